/*
 * Defines the sound path constants by expanding Sounds.def through QV_SOUND.
 */
#include "base/SoundsConst.h"

#define QV_SOUND(name, path) const char SoundsConst::name[] = path;
#include "base/assets/Sounds.def"
#undef QV_SOUND
