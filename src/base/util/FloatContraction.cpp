/*
 * Keeps one multiply-add in its own source file, compiled with this library's settings.
 */
#include "base/util/FloatContraction.h"

float multiplyAddAsBuilt(float a, float b, float c) { return a * b + c; }
