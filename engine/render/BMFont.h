#pragma once
// A loaded bitmap font: its description and the textures of its pages, cached by file.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Labels hold a reference, so clearing the cache never pulls a font from under a label.
struct BMFont : Ref {
    BMFontConfiguration config;
    std::vector<RefPtr<Texture2D>> pages;

    // The cached font, or loaded now (pages beside the .fnt file); null (logged) when the file or a
    // page picture is missing or the description is refused.
    static BMFont* get(const std::string& fntPath);
    static void clearCache();
};

}  // namespace engine
