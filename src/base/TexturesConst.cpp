/*
 * Expands the texture list into the definitions behind the header's declarations, so both come
 * from one list.
 */
#include "base/TexturesConst.h"

#define QV_TEXTURE(name, path) const char TexturesConst::name[] = path;
#include "base/assets/Textures.def"
#undef QV_TEXTURE
