#pragma once
// The settings of a particle system as the common particle plist format gives them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/BlendFunc.h"

namespace engine {

class PlistValue;

struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;  // 0..1
};

struct ParticleConfig {
    enum class Mode { Gravity = 0, Radius = 1 };
    static constexpr float kSizeEqualToStart = -1;  // an end size that keeps the start size
    static constexpr float kRadiusEqualToStart = -1;
    static constexpr float kDurationInfinite = -1;

    int maxParticles = 0;
    float duration = kDurationInfinite;
    float emissionRate = 0;  // particles per second; the file's life and count give it when absent
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;  // degrees, 0 pointing right, counter-clockwise
    float sourceX = 0, sourceY = 0, sourceVarX = 0, sourceVarY = 0;
    ParticleColor startColor, startColorVar, endColor, endColorVar;
    float startSize = 0, startSizeVar = 0, endSize = kSizeEqualToStart, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;  // degrees
    BlendFunc blend = BlendFunc::alphaNonPremultiplied();
    Mode mode = Mode::Gravity;
    // Gravity mode.
    float gravityX = 0, gravityY = 0;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;
    // Radius mode.
    float startRadius = 0, startRadiusVar = 0, endRadius = kRadiusEqualToStart, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    // Texture: a file beside the plist, or the picture inside it (Base64 of gzip or plain PNG bytes).
    std::string textureFileName;
    std::string textureImageData;  // decoded PNG bytes; empty when the file names a picture

    // Null (reason in error) when the root is not a dictionary or the embedded picture is corrupt.
    static std::optional<ParticleConfig> fromPlist(const PlistValue& root, std::string* error = nullptr);
    static std::optional<ParticleConfig> fromText(std::string_view plistText, std::string* error = nullptr);
};

// A particle file as read and parsed once, shared by every system made from it.
struct ParticleFile {
    ParticleConfig config;  // textureImageData moved out into picture
    std::string picture;    // the embedded PNG bytes; empty when the file names a picture
};

// Particle files by path, each read and parsed on its first request and kept until removed, as
// the texture cache keeps the pictures. A file that cannot be read or parsed is not kept: every
// request reads it again and logs why it failed.
class ParticleFileCache {
public:
    static ParticleFileCache& getInstance();

    // Null (logged) when the file is missing or malformed.
    std::shared_ptr<const ParticleFile> fileFor(const std::string& plistFile);
    void removeFile(const std::string& plistFile);
    void removeAllFiles();
    size_t size() const { return files_.size(); }

private:
    ParticleFileCache() = default;
    std::map<std::string, std::shared_ptr<const ParticleFile>> files_;
};

}  // namespace engine
