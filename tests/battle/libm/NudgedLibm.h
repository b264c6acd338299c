#pragma once
// The maths library shim of this test: while nudging, every finite non-zero result of a wrapped
// function grows by 1/32 of itself. Another platform's library differs by an ulp or two; the
// larger step makes a leftover call change the battle's course even where it only decides a
// hit at the edge of a range.

namespace nudged_libm {

void setNudging(bool on);

}  // namespace nudged_libm
