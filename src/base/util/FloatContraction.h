#pragma once
// a * b + c in this library's own code, rounded as the library is built: the product and the sum
// each on its own (qv_exact_floats), or once if the build fused them. The battle's determinism
// test calls it to tell how the library was built.

float multiplyAddAsBuilt(float a, float b, float c);
