#pragma once
// Skeletons of the application package: index 0 the atlas, index 1 the skeleton JSON (what the
// skeleton data cache takes), index 2 the atlas picture. The paths live in base/assets/Spines.def.

class SpinesConst {
public:
#define QV_SPINE(name, atlas, json, picture) static const char* const name[3];
#include "base/assets/Spines.def"
#undef QV_SPINE
};
