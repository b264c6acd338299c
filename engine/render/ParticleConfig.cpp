/*
 * Turns particle plists into settings and keeps the results by path. fileFor reads the text,
 * fromText parses it into a plist tree, and fromPlist copies the keys into a ParticleConfig,
 * decoding an embedded picture on the way. A parse failure travels back as an empty result with a
 * reason, which fileFor logs. A successful result is shared and const, so systems made from one
 * file can read it without copying the picture bytes.
 */
#include "engine/render/ParticleConfig.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Gzip.h"
#include "engine/render/Base64.h"
#include "engine/render/Plist.h"

namespace engine {

namespace {
// An embedded picture inflating to more than this is refused.
constexpr size_t kMaxEmbeddedPicture = 64u << 20;
}  // namespace

std::optional<ParticleConfig> ParticleConfig::fromPlist(const PlistValue& root, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<ParticleConfig> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!root.isDict()) return fail("particle file root is not a dictionary");
    ParticleConfig c;
    // The fallback is 0 unless a call names another, as duration, finishParticleSize and minRadius
    // do with their sentinels.
    auto f = [&](const char* key, float fallback = 0) { return root.floatAt(key, fallback); };
    auto color = [&](const char* prefix) {
        std::string p(prefix);
        return ParticleColor{f((p + "Red").c_str()), f((p + "Green").c_str()), f((p + "Blue").c_str()),
                             f((p + "Alpha").c_str())};
    };
    c.maxParticles = root.intAt("maxParticles");
    // The count is held to 0..100000 before the rate is derived from it below, so a file asking
    // for 500000 gets the rate of 100000.
    if (c.maxParticles < 0) c.maxParticles = 0;
    if (c.maxParticles > 100000) c.maxParticles = 100000;
    c.duration = f("duration", kDurationInfinite);
    c.life = f("particleLifespan");
    c.lifeVar = f("particleLifespanVariance");
    c.angle = f("angle");
    c.angleVar = f("angleVariance");
    c.sourceX = f("sourcePositionx");
    c.sourceY = f("sourcePositiony");
    c.sourceVarX = f("sourcePositionVariancex");
    c.sourceVarY = f("sourcePositionVariancey");
    c.startColor = color("startColor");
    c.startColorVar = color("startColorVariance");
    c.endColor = color("finishColor");
    c.endColorVar = color("finishColorVariance");
    c.startSize = f("startParticleSize");
    c.startSizeVar = f("startParticleSizeVariance");
    c.endSize = f("finishParticleSize", kSizeEqualToStart);
    c.endSizeVar = f("finishParticleSizeVariance");
    c.startSpin = f("rotationStart");
    c.startSpinVar = f("rotationStartVariance");
    c.endSpin = f("rotationEnd");
    c.endSpinVar = f("rotationEndVariance");
    c.blend.src = static_cast<uint32_t>(root.intAt("blendFuncSource", BlendFunc::kSrcAlpha));
    c.blend.dst = static_cast<uint32_t>(root.intAt("blendFuncDestination", BlendFunc::kOneMinusSrcAlpha));
    // Only 1 selects the radius mode; every other value falls back to gravity.
    c.mode = root.intAt("emitterType") == 1 ? Mode::Radius : Mode::Gravity;
    c.gravityX = f("gravityx");
    c.gravityY = f("gravityy");
    c.speed = f("speed");
    c.speedVar = f("speedVariance");
    c.radialAccel = f("radialAcceleration");
    c.radialAccelVar = f("radialAccelVariance");
    c.tangentialAccel = f("tangentialAcceleration");
    c.tangentialAccelVar = f("tangentialAccelVariance");
    c.rotationIsDir = root.boolAt("rotationIsDir");
    // The radius runs from maxRadius at birth to minRadius at the end of life.
    c.startRadius = f("maxRadius");
    c.startRadiusVar = f("maxRadiusVariance");
    c.endRadius = f("minRadius", kRadiusEqualToStart);
    c.endRadiusVar = f("minRadiusVariance");
    c.rotatePerSecond = f("rotatePerSecond");
    c.rotatePerSecondVar = f("rotatePerSecondVariance");
    // A rate in the file wins, even 0. Otherwise it is the one that keeps the system about full:
    // 100 particles living 2 seconds give 50 per second. With no life either, the rate stays 0 and
    // nothing is emitted.
    if (root.find("emissionRate")) {
        c.emissionRate = f("emissionRate");
    } else if (c.life > 0) {
        c.emissionRate = static_cast<float>(c.maxParticles) / c.life;
    }
    c.textureFileName = root.stringAt("textureFileName");
    std::string embedded = root.stringAt("textureImageData");
    if (!embedded.empty()) {
        std::optional<std::string> raw = decodeBase64(embedded);
        if (!raw) return fail("embedded picture is not Base64");
        // The decoded bytes themselves tell whether they are gzip. Anything else is taken as the
        // picture as it stands, and whether it is a valid PNG shows only when a system loads it.
        if (isGzipData(*raw)) {
            std::optional<std::string> png = inflateGzip(*raw, kMaxEmbeddedPicture);
            if (!png) return fail("embedded picture does not inflate");
            c.textureImageData = std::move(*png);
        } else {
            c.textureImageData = std::move(*raw);
        }
    }
    return c;
}

std::optional<ParticleConfig> ParticleConfig::fromText(std::string_view plistText, std::string* error) {
    PlistParseResult parsed = parsePlist(plistText);
    if (!parsed.value) {
        if (error) *error = parsed.error;
        return std::nullopt;
    }
    return fromPlist(*parsed.value, error);
}

ParticleFileCache& ParticleFileCache::getInstance() {
    static ParticleFileCache instance;
    return instance;
}

std::shared_ptr<const ParticleFile> ParticleFileCache::fileFor(const std::string& plistFile) {
    auto found = files_.find(plistFile);
    if (found != files_.end()) return found->second;
    std::optional<std::string> text = FileUtils::getInstance().getContents(plistFile);
    if (!text) {
        QV_LOGE("ParticleSystem: cannot read %s", plistFile.c_str());
        return nullptr;
    }
    std::string error;
    std::optional<ParticleConfig> config = ParticleConfig::fromText(*text, &error);
    if (!config) {
        QV_LOGE("ParticleSystem: %s: %s", plistFile.c_str(), error.c_str());
        return nullptr;
    }
    auto file = std::make_shared<ParticleFile>();
    // Moving the picture out keeps the config small, as each system's emitter copies the config.
    // clear() makes the moved-from string definitely empty, which a move alone does not promise.
    file->picture = std::move(config->textureImageData);
    config->textureImageData.clear();
    file->config = std::move(*config);
    files_[plistFile] = file;
    return file;
}

// A caller still holding the shared pointer keeps its file; the next fileFor reads the path again.
void ParticleFileCache::removeFile(const std::string& plistFile) { files_.erase(plistFile); }

void ParticleFileCache::removeAllFiles() { files_.clear(); }

}  // namespace engine
