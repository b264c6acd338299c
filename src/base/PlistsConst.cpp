/*
 * Expands the path list into definitions of the arrays declared in the header.
 */
#include "base/PlistsConst.h"

#define QV_PLIST(name, plist, picture) const char* const PlistsConst::name[2] = {plist, picture};
#include "base/assets/Plists.def"
#undef QV_PLIST
