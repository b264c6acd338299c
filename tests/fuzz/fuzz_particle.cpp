// Particle plists, with the picture they may carry inside (Base64 of gzip or PNG bytes).
// Dictionary: plist
//
// Promises: an accepted file's emitter and its node run for a while without going past the
// particle count the file sets.

#include <algorithm>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/fuzz/PictureFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<engine::ParticleConfig> config =
        engine::ParticleConfig::fromText(fuzz::text(data, size), &error);
    if (!config) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    if (!config->textureImageData.empty()) engine::Image().loadPNG(config->textureImageData);
    const int most = std::max(config->maxParticles, 0);
    engine::ParticleEmitter emitter(*config);
    for (int step = 0; step < 30; ++step) {
        emitter.update(step % 10 == 0 ? 0.5f : 1.0f / 30, 3.0f * step, -2.0f * step);
        FUZZ_CHECK(emitter.particleCount() <= most);
    }

    engine::Image image;
    FUZZ_CHECK(image.loadPNG(fuzz::smallPng()));
    engine::RefPtr<engine::Texture2D> texture = engine::makeRef<engine::Texture2D>();
    FUZZ_CHECK(texture->initWithImage(image));
    if (engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(*config, texture.get())) {
        system->setPositionType(static_cast<engine::ParticleSystem::PositionType>(size % 3));
        for (int step = 0; step < 10; ++step) system->update(1.0f / 60);
        FUZZ_CHECK(system->getParticleCount() <= most);
    }
    engine::AutoreleasePool::instance().drain();
    return 0;
}
