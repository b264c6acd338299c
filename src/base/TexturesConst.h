#pragma once
// Paths of the single images of the application package. Each constant is one object, so its
// address is as stable as its text; the paths live in base/assets/Textures.def.

class TexturesConst {
public:
#define QV_TEXTURE(name, path) static const char name[];
#include "base/assets/Textures.def"
#undef QV_TEXTURE
};
