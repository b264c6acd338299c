/*
 * Puts a wrapper in front of each listed maths function that calls the library and passes the
 * result through one scaling step. Macros generate the double and float wrappers, while sincos is
 * written out because it returns two values through pointers. A single flag governs them all, and
 * while it is off the results pass through unchanged.
 */
#include "NudgedLibm.h"

#include <cmath>

namespace {

// A plain flag without synchronisation: it must not be switched while another thread is inside a
// wrapped function.
bool g_nudging = false;

template <typename T>
T nudge(T value) {
    if (!g_nudging || value == 0 || !std::isfinite(value)) return value;
    // The factor 1.03125 is exact in float and double. Results may leave their usual range: a sine
    // of 1 becomes 1.03125, for which acos would give NaN.
    return value * T(1 + 1.0 / 32);
}

}  // namespace

namespace nudged_libm {

void setNudging(bool on) { g_nudging = on; }

}  // namespace nudged_libm

// The linker sends every call of name to __wrap_name and __real_name to the library's own.
#define QV_WRAP_UNARY(name)                                                       \
    extern "C" double __real_##name(double);                                      \
    extern "C" float __real_##name##f(float);                                     \
    extern "C" double __wrap_##name(double x) { return nudge(__real_##name(x)); } \
    extern "C" float __wrap_##name##f(float x) { return nudge(__real_##name##f(x)); }
#define QV_WRAP_BINARY(name)                                                                   \
    extern "C" double __real_##name(double, double);                                           \
    extern "C" float __real_##name##f(float, float);                                           \
    extern "C" double __wrap_##name(double x, double y) { return nudge(__real_##name(x, y)); } \
    extern "C" float __wrap_##name##f(float x, float y) { return nudge(__real_##name##f(x, y)); }

// A new function needs a line here and a linker wrap option for both its plain and its f-suffixed
// name; without the option the __real_ symbol stays undefined.
QV_WRAP_UNARY(sin)
QV_WRAP_UNARY(cos)
QV_WRAP_UNARY(tan)
QV_WRAP_UNARY(asin)
QV_WRAP_UNARY(acos)
QV_WRAP_UNARY(atan)
QV_WRAP_UNARY(sinh)
QV_WRAP_UNARY(cosh)
QV_WRAP_UNARY(tanh)
QV_WRAP_UNARY(asinh)
QV_WRAP_UNARY(acosh)
QV_WRAP_UNARY(atanh)
QV_WRAP_UNARY(exp)
QV_WRAP_UNARY(exp2)
QV_WRAP_UNARY(expm1)
QV_WRAP_UNARY(log)
QV_WRAP_UNARY(log2)
QV_WRAP_UNARY(log10)
QV_WRAP_UNARY(log1p)
QV_WRAP_UNARY(cbrt)
QV_WRAP_UNARY(erf)
QV_WRAP_UNARY(erfc)
QV_WRAP_UNARY(tgamma)
QV_WRAP_UNARY(lgamma)
QV_WRAP_BINARY(atan2)
QV_WRAP_BINARY(pow)
QV_WRAP_BINARY(hypot)

extern "C" void __real_sincos(double, double*, double*);
extern "C" void __real_sincosf(float, float*, float*);
extern "C" void __wrap_sincos(double x, double* s, double* c) {
    __real_sincos(x, s, c);
    *s = nudge(*s);
    *c = nudge(*c);
}
extern "C" void __wrap_sincosf(float x, float* s, float* c) {
    __real_sincosf(x, s, c);
    *s = nudge(*s);
    *c = nudge(*c);
}
