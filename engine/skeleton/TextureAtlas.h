#pragma once
// A texture atlas in the common text form: pages (picture files) with named regions.
//
//   <blank line>
//   page.png                  a page: the picture file, beside the atlas file
//   size: 256,256             page properties (size in pixels; format, filter and repeat are
//   format: RGBA8888          read and ignored)
//   filter: Linear,Linear
//   repeat: none
//   arm_pic                   a region of the page
//     rotate: false           true (or 90): stored a quarter turn clockwise, as sprite sheets
//     xy: 2, 2                top-left corner in the page, pixels from the page's top-left
//     size: 64, 32            the packed picture's size as displayed
//     orig: 64, 32            the original picture's size before trimming
//     offset: 0, 0            the packed picture's bottom-left within the original, from the
//     index: -1               original's bottom-left; index: frame number, -1 for none
//
// A blank line ends a page; the next line names the next page. Regions keep file order.
// Pictures load lazily, on the first draw that needs them, through the texture cache.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct AtlasPage {
    std::string name = {};      // the picture file as named in the atlas
    std::string path = {};      // the picture's path (atlas folder + name)
    int width = 0, height = 0;  // 0 when the atlas gives no size (the picture's size is used)
    RefPtr<Texture2D> texture;  // loaded on first use
    bool loadFailed = false;
};

struct AtlasRegion {
    std::string name = {};
    int page = 0;
    int x = 0, y = 0;           // in the page, from its top-left
    int width = 0, height = 0;  // packed size as displayed
    int originalWidth = 0, originalHeight = 0;
    int offsetX = 0, offsetY = 0;
    bool rotated = false;
    int index = -1;
};

class TextureAtlas : public Ref {
public:
    TextureAtlas() = default;

    // Reads an atlas file; null (error logged) when missing or malformed.
    static RefPtr<TextureAtlas> createFromFile(const std::string& path);
    // Parses atlas text; page pictures are looked up in the folder given ("" or ending in "/").
    // Null with the reason in error when malformed.
    static RefPtr<TextureAtlas> parse(const std::string& text, const std::string& folder, std::string* error);

    // ---- building ----
    int addPage(const std::string& name, int width, int height, const std::string& folder = "");
    // A page that shows a texture already loaded (its size is the texture's).
    int addPage(Texture2D* texture, const std::string& name = "");
    // Returns the new region's index. originalWidth/Height of 0 take the packed size.
    int addRegion(const AtlasRegion& region);

    const std::vector<AtlasPage>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }
    const AtlasRegion* findRegion(const std::string& name) const;

    // The page's texture, loaded through the texture cache on first call (needs a GL context);
    // null when the picture cannot be loaded (logged once).
    Texture2D* pageTexture(int page);
    // Texture coordinates of a region's corners (quad order), for its page's size. The page's
    // texture must be loaded when the atlas gives no page size.
    QuadUV regionUV(const AtlasRegion& region) const;

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

}  // namespace engine
