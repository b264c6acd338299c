#pragma once
// The model's floats round the same on every build: each product and each sum is rounded on its
// own, never fused into one multiply-add (which rounds once and so gives other battles). The
// model's library is built that way whatever the compiler's default; this computation, compiled
// with the rest of the model, lets a test see whether the build fuses.

namespace FloatContraction {

// a * b + c as the model writes its arithmetic.
float multiplyAdd(float a, float b, float c);

}  // namespace FloatContraction
