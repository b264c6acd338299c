/*
 * Multiplies and adds run-time arguments, so the build's own rounding shows in the result.
 */
#include "battle/model/FloatContraction.h"

float FloatContraction::multiplyAdd(float a, float b, float c) { return a * b + c; }
