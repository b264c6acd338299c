#pragma once
// Plist files of the application package, each with its picture: index 0 the plist, index 1 the
// picture. The paths live in base/assets/Plists.def.

class PlistsConst {
public:
#define QV_PLIST(name, plist, picture) static const char* const name[2];
#include "base/assets/Plists.def"
#undef QV_PLIST
};
