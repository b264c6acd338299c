#pragma once
// Paths of the sound files of the application package. The sound manager keys its tables by the
// address of these constants, so each is one object; the paths live in base/assets/Sounds.def.

class SoundsConst {
public:
#define QV_SOUND(name, path) static const char name[];
#include "base/assets/Sounds.def"
#undef QV_SOUND
};
