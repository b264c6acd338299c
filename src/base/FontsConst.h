#pragma once
// Font files of the application package; the paths live in base/assets/Fonts.def.

class FontsConst {
public:
#define QV_FONT(name, path) static const char name[];
#include "base/assets/Fonts.def"
#undef QV_FONT
};
