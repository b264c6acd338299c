// Texture atlases of skeletons (.atlas text).
// Dictionary: atlas
//
// Promises: every region of an accepted atlas lies on one of its pages; its own text reads back
// to the same atlas.

#include "engine/skeleton/SkeletonWriter.h"
#include "engine/skeleton/TextureAtlas.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::RefPtr<engine::TextureAtlas> atlas =
        engine::TextureAtlas::parse(std::string(fuzz::text(data, size)), "pages/", &error);
    if (!atlas) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const auto& pages = atlas->getPages();
    for (const engine::AtlasRegion& region : atlas->getRegions()) {
        FUZZ_CHECK(region.page >= 0 && static_cast<std::size_t>(region.page) < pages.size());
        FUZZ_CHECK(atlas->findRegion(region.name) != nullptr);
        const engine::AtlasPage& page = pages[static_cast<std::size_t>(region.page)];
        if (page.width > 0 && page.height > 0) atlas->regionUV(region);
    }
    const std::string written = engine::writeAtlasText(*atlas);
    engine::RefPtr<engine::TextureAtlas> again = engine::TextureAtlas::parse(written, "pages/", &error);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(again->getRegions().size() == atlas->getRegions().size());
    FUZZ_CHECK(again->getPages().size() == pages.size());
    FUZZ_CHECK(engine::writeAtlasText(*again) == written);
    return 0;
}
