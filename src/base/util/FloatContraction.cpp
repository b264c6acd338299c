#include "base/util/FloatContraction.h"

float MultiplyAddAsBuilt(float a, float b, float c) { return a * b + c; }
