// Sprite sheets (frame plists) on their picture, read from files.
// Dictionary: plist
//
// Promises: every frame the cache takes from a sheet has a non-negative size, and removing the
// sheet removes every frame it added (aliases included).

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Plist.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/fuzz/PictureFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    fuzz::freshFiles();
    const std::string sheet = std::string(fuzz::kWritable) + "sheet.plist";
    FUZZ_CHECK(fuzz::files().setFile(sheet, input));
    FUZZ_CHECK(fuzz::putPicture("sheet.png"));

    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeAllSpriteFrames();
    const bool added = cache.addSpriteFramesWithFile(sheet, std::string(fuzz::kWritable) + "sheet.png");
    const engine::PlistParseResult parsed = engine::parsePlist(input);
    FUZZ_CHECK(parsed.value.has_value() == parsed.error.empty());
    engine::AutoreleasePool::instance().drain();
    if (!added) {
        FUZZ_CHECK(cache.size() == 0);
        return 0;
    }
    FUZZ_CHECK(parsed.value && cache.isSpriteFramesWithFileLoaded(sheet));
    if (const engine::PlistValue* frames = parsed.value->find("frames")) {
        for (const auto& entry : frames->members()) {
            const engine::SpriteFrame* frame = cache.getSpriteFrameByName(entry.first);
            if (!frame) continue;
            FUZZ_CHECK(frame->getRect().size.width >= 0 && frame->getRect().size.height >= 0);
        }
    }
    cache.removeSpriteFramesFromFile(sheet);
    FUZZ_CHECK(cache.size() == 0);
    return 0;
}
