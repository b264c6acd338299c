/*
 * Defines each skeleton's three paths by expanding Spines.def through QV_SPINE.
 */
#include "base/SpinesConst.h"

#define QV_SPINE(name, atlas, json, picture) const char* const SpinesConst::name[3] = {atlas, json, picture};
#include "base/assets/Spines.def"
#undef QV_SPINE
