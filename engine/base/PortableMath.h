#pragma once
// Trigonometry that gives the same floats on every platform: built only from +, -, *, / and sqrt,
// which IEEE 754 rounds the same everywhere, so results never depend on the platform's maths
// library. Its library is built without fused multiply-adds (qv_exact_floats: one would round
// differently), and needs float arithmetic without excess precision (SSE or NEON, not the x87 unit).
//
// Accuracy against correctly rounded results: within 2 ulp for sin, cos and atan, 3 ulp for
// atan2, 4 ulp for tan and 1 ulp for hypot. The angle reduction is exact for |x| up to about
// 6000; beyond, results near the zeros lose digits, and above 2^22 they are finite but not
// accurate (still the same on every platform). Special values follow the C library: NaN in,
// NaN out; sin, cos and tan of an infinity are NaN; atan2 handles signed zeros and infinities
// as std::atan2 does.

namespace engine::portable {

float sin(float x);
float cos(float x);
float tan(float x);
float atan(float x);
// The direction of (x, y) in radians, in [-pi, pi].
float atan2(float y, float x);
// sqrt(x*x + y*y), rounded at each step: no scaling, so squares that overflow (above about
// 1.8e19) or fall below the normal range (below about 1e-19) are not guarded against.
float hypot(float x, float y);

}  // namespace engine::portable
