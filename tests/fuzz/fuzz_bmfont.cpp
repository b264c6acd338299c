// Bitmap font descriptions (.fnt text).
// Dictionary: fnt
//
// Promises: an accepted description has a common line, page 0 and a glyph; with its page
// pictures present it loads as a font, and labels lay out any text with it (never to a negative
// height when the line height is not negative).

#include "engine/base/AutoreleasePool.h"
#include "engine/render/BMFont.h"
#include "engine/render/Label.h"
#include "tests/fuzz/PictureFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    std::string error;
    const std::optional<engine::BMFontConfiguration> config = engine::BMFontConfiguration::parse(input, &error);
    FUZZ_CHECK(config.has_value() == error.empty());
    if (!config) return 0;
    FUZZ_CHECK(!config->pages.empty() && !config->pages[0].empty() && !config->glyphs.empty());

    fuzz::freshFiles();
    const std::string path = std::string(fuzz::kWritable) + "font.fnt";
    FUZZ_CHECK(fuzz::files().setFile(path, input));
    bool allPages = true;
    for (const std::string& page : config->pages) allPages = fuzz::putPicture(page) && allPages;
    engine::BMFont::clearCache();
    engine::BMFont* font = engine::BMFont::get(path);
    if (allPages) FUZZ_CHECK(font != nullptr);
    if (font) {
        FUZZ_CHECK(font->pages.size() <= config->pages.size());
        // Every glyph the font has, then the text itself, wrapped and not.
        std::string all;
        for (const auto& entry : config->glyphs) {
            if (all.size() > 512) break;
            const char32_t c = entry.first;
            if (c < 0x80) {
                all += static_cast<char>(c);
            } else if (c < 0x800) {
                all += static_cast<char>(0xC0 | (c >> 6));
                all += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        for (const std::string& text : {all, std::string(input.substr(0, 256))}) {
            for (int width : {0, 40}) {
                engine::Label* label =
                    engine::Label::createWithBMFont(path, text, engine::TextHAlignment::Center, width);
                FUZZ_CHECK(label != nullptr);
                if (config->lineHeight >= 0) FUZZ_CHECK(label->getContentSize().height >= 0);
            }
        }
    }
    engine::AutoreleasePool::instance().drain();
    engine::BMFont::clearCache();
    return 0;
}
