/*
 * Turns atlas text into a list of pages and a list of regions, then serves page textures and
 * texture coordinates from them. createFromFile reads a file and hands its text to parse, which
 * walks it line by line; addPage and addRegion fill the same two lists from code. A region refers
 * to its page by index in the page list. Parsing loads no picture: pageTexture does that when
 * first asked and keeps the result in the page, while regionUV only reads what is already there.
 */
#include "engine/skeleton/TextureAtlas.h"

#include <charconv>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FrameUV.h"
#include "engine/render/PathParts.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Carriage returns count as blanks, so text with CR LF line ends parses like LF text once it is
// split at the line feeds. The result is a view into the caller's characters and must not outlive
// them.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Accepts exactly one decimal integer, with blanks around it allowed: " 12 " gives 12, while
// "1.5", an empty value and a number too large for int return false.
bool parseInt(std::string_view s, int& out) {
    s = trim(s);
    if (s.empty()) return false;
    // from_chars accepts a minus sign but no plus, so a plus is removed first.
    if (s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars reports success for "12x" after reading 12; comparing the end pointer is what
    // refuses the leftover text.
    return ec == std::errc() && end == s.data() + s.size();
}

// "a, b" into two integers.
bool parsePair(std::string_view value, int& a, int& b) {
    // Splits at the first comma, so "1, 2, 3" leaves "2, 3" for the second number, which parseInt
    // refuses.
    size_t comma = value.find(',');
    if (comma == std::string_view::npos) return false;
    return parseInt(value.substr(0, comma), a) && parseInt(value.substr(comma + 1), b);
}

// Keeps the first error.
struct Failure {
    // May be null when the caller does not want the reason; the failure is still recorded in
    // failed.
    std::string* out;
    int line = 0;
    bool failed = false;
    void operator()(const std::string& what) {
        if (failed) return;
        failed = true;
        if (out) *out = "atlas line " + std::to_string(line) + ": " + what;
    }
};

}  // namespace

RefPtr<TextureAtlas> TextureAtlas::createFromFile(const std::string& path) {
    std::optional<std::string> text = FileUtils::getInstance().getContents(path);
    if (!text) {
        QV_LOGE("TextureAtlas: cannot read %s", path.c_str());
        return {};
    }
    std::string error;
    // The atlas's own folder is passed on because page names are relative to it.
    RefPtr<TextureAtlas> atlas = parse(*text, directoryOf(path), &error);
    if (!atlas) QV_LOGE("TextureAtlas: %s: %s", path.c_str(), error.c_str());
    return atlas;
}

RefPtr<TextureAtlas> TextureAtlas::parse(const std::string& text, const std::string& folder, std::string* error) {
    RefPtr<TextureAtlas> atlas = makeRef<TextureAtlas>();
    Failure fail{error};
    // Says what a line without a colon means: a page name at the start of the text or after a
    // blank line, a region name otherwise.
    enum class Expect { Page, PageOrRegionProperty, RegionProperty } expect = Expect::Page;
    // Points at the region being filled, or is null while lines still belong to the page. It
    // points into regions_, so it is set anew after each push_back, which may move the elements.
    AtlasRegion* region = nullptr;
    std::string_view rest(text);
    while (!rest.empty() && !fail.failed) {
        size_t eol = rest.find('\n');
        std::string_view raw = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        // Blank lines are counted too, so the number in an error matches the line in the text,
        // starting at 1.
        ++fail.line;
        std::string_view line = trim(raw);
        if (line.empty()) {
            expect = Expect::Page;
            region = nullptr;
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            if (expect == Expect::Page) {
                // The size stays 0 by 0 unless a size property follows; regionUV then falls back
                // on the texture's size.
                atlas->addPage(std::string(line), 0, 0, folder);
            } else {
                AtlasRegion r;
                r.name = std::string(line);
                // A page was read before this branch can be reached, so the index is at least 0.
                r.page = static_cast<int>(atlas->pages_.size()) - 1;
                atlas->regions_.push_back(r);
                region = &atlas->regions_.back();
            }
            expect = expect == Expect::Page ? Expect::PageOrRegionProperty : Expect::RegionProperty;
            continue;
        }
        if (expect == Expect::Page) {
            fail("expected a page name, found a property");
            break;
        }
        std::string_view key = trim(line.substr(0, colon));
        std::string_view value = trim(line.substr(colon + 1));
        // The same key can belong to either level: "size" before the first region name sets the
        // page's size, and after it the region's.
        if (!region) {
            AtlasPage& page = atlas->pages_.back();
            if (key == "size") {
                if (!parsePair(value, page.width, page.height) || page.width <= 0 || page.height <= 0)
                    fail("bad page size");
            }
            // format, filter, repeat and anything newer: not needed for drawing.
            continue;
        }
        if (key == "rotate") {
            if (value == "true" || value == "90") {
                region->rotated = true;
            } else if (value == "false" || value == "0") {
                region->rotated = false;
            } else {
                fail("bad rotate value");
            }
        } else if (key == "xy") {
            if (!parsePair(value, region->x, region->y) || region->x < 0 || region->y < 0) fail("bad xy");
        } else if (key == "size") {
            // Unlike a page, a region may have a size of zero; only negative values are refused.
            if (!parsePair(value, region->width, region->height) || region->width < 0 || region->height < 0)
                fail("bad region size");
        } else if (key == "orig") {
            if (!parsePair(value, region->originalWidth, region->originalHeight) || region->originalWidth < 0 ||
                region->originalHeight < 0)
                fail("bad orig");
        } else if (key == "offset") {
            // No sign check here: a negative offset is accepted, unlike a negative xy.
            if (!parsePair(value, region->offsetX, region->offsetY)) fail("bad offset");
        } else if (key == "index") {
            if (!parseInt(value, region->index)) fail("bad index");
        }
    }
    if (fail.failed) return {};
    // Done after the loop because orig may be absent or come before size. A region with size 64,
    // 32 and no orig ends up with an original size of 64 by 32.
    for (AtlasRegion& r : atlas->regions_) {
        if (r.originalWidth == 0 && r.originalHeight == 0) {
            r.originalWidth = r.width;
            r.originalHeight = r.height;
        }
    }
    return atlas;
}

int TextureAtlas::addPage(const std::string& name, int width, int height, const std::string& folder) {
    AtlasPage page;
    page.name = name;
    page.path = withoutUpLevels(folder + name);  // one file, one texture, whoever names it
    page.width = width;
    page.height = height;
    pages_.push_back(std::move(page));
    return static_cast<int>(pages_.size()) - 1;
}

int TextureAtlas::addPage(Texture2D* texture, const std::string& name) {
    int index = addPage(name, texture ? texture->pixelsWide() : 0, texture ? texture->pixelsHigh() : 0);
    pages_[index].texture = texture;
    // With a null texture the page is marked as failed, so pageTexture returns null instead of
    // trying to load a file by this name.
    pages_[index].loadFailed = !texture;
    return index;
}

int TextureAtlas::addRegion(const AtlasRegion& region) {
    regions_.push_back(region);
    AtlasRegion& r = regions_.back();
    // Filled in only when both values are 0; if just one is set, both are kept as given.
    if (r.originalWidth == 0 && r.originalHeight == 0) {
        r.originalWidth = r.width;
        r.originalHeight = r.height;
    }
    return static_cast<int>(regions_.size()) - 1;
}

// Linear search; with duplicate names the first region added wins. The pointer goes into regions_,
// so adding a region later can invalidate it.
const AtlasRegion* TextureAtlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& r : regions_) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

Texture2D* TextureAtlas::pageTexture(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
    AtlasPage& page = pages_[index];
    // loadFailed makes a failure final: later calls return null without another load or log line.
    if (!page.texture && !page.loadFailed) {
        page.texture = TextureCache::getInstance().addImage(page.path);
        if (!page.texture) {
            page.loadFailed = true;
            QV_LOGE("TextureAtlas: cannot load page picture %s", page.path.c_str());
        }
    }
    return page.texture.get();
}

QuadUV TextureAtlas::regionUV(const AtlasRegion& region) const {
    float w = 0, h = 0;
    if (region.page >= 0 && region.page < static_cast<int>(pages_.size())) {
        const AtlasPage& page = pages_[region.page];
        w = static_cast<float>(page.width);
        h = static_cast<float>(page.height);
        // The page size from the atlas wins over the texture's. With neither known, or a page
        // index out of range, w and h reach frameUV without a usable size.
        if ((w <= 0 || h <= 0) && page.texture) {
            w = static_cast<float>(page.texture->pixelsWide());
            h = static_cast<float>(page.texture->pixelsHigh());
        }
    }
    Rect frame(static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.width),
               static_cast<float>(region.height));
    return frameUV(frame, region.rotated, Rect(0, 0, frame.size.width, frame.size.height), w, h);
}

}  // namespace engine
