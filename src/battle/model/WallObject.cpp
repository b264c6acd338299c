/*
 * Supplies a do-nothing hit handler, so wall objects ignore damage unless they override it.
 */
#include "battle/model/WallObject.h"

void WallObject::hitDefender(int, float, float, int, bool) {}
