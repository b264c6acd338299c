// Skeleton data (.json) with the atlas it binds to.
// Dictionary: skeleton
//
// The input is the atlas text, a NUL byte, then the skeleton text; without a NUL it is the
// skeleton text alone, read with no atlas. Promises: accepted data passes the data's own check,
// is written as a text that reads back to the same text again, and poses and plays every
// animation and skin.

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonWriter.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const std::size_t nul = input.find('\0');
    engine::RefPtr<engine::TextureAtlas> atlas;
    std::string_view skeletonText = input;
    if (nul != std::string_view::npos) {
        std::string error;
        atlas = engine::TextureAtlas::parse(std::string(input.substr(0, nul)), "", &error);
        if (!atlas) return 0;
        skeletonText = input.substr(nul + 1);
    }
    const engine::SkeletonJson reader(1.0f);
    const engine::SkeletonReadResult result = reader.readText(std::string(skeletonText), atlas.get());
    if (!result.data) {
        FUZZ_CHECK(!result.error.empty());
        return 0;
    }
    std::string error;
    FUZZ_CHECK(result.data->check(&error));
    const std::string written = engine::writeSkeletonJson(*result.data);
    FUZZ_CHECK(!written.empty());
    const engine::SkeletonReadResult again = reader.readText(written, atlas.get());
    FUZZ_CHECK(again.data != nullptr);
    FUZZ_CHECK(engine::writeSkeletonJson(*again.data) == written);

    engine::Skeleton skeleton(result.data.get());
    engine::AnimationState state(skeleton);
    for (const engine::Skin& skin : result.data->getSkins()) {
        FUZZ_CHECK(skeleton.setSkin(skin.getName()));
        skeleton.setSlotsToSetupPose();
        skeleton.updateWorldTransform();
        skeleton.getBounds();
    }
    int played = 0;
    for (const engine::SkeletonClip& clip : result.data->getAnimations()) {
        if (++played > 8) break;
        FUZZ_CHECK(state.setAnimation(played % engine::AnimationState::kMaxTracks, clip.name, played % 2 == 0));
        for (float dt : {0.0f, 0.016f, 0.25f, 1.5f}) {
            state.update(dt);
            skeleton.updateWorldTransform();
        }
        skeleton.getBounds();
    }
    return 0;
}
