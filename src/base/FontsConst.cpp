/*
 * Defines each FontsConst array by expanding Fonts.def with its path.
 */
#include "base/FontsConst.h"

#define QV_FONT(name, path) const char FontsConst::name[] = path;
#include "base/assets/Fonts.def"
#undef QV_FONT
