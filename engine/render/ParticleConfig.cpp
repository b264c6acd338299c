#include "engine/render/ParticleConfig.h"

#include <zlib.h>

#include "engine/render/Base64.h"
#include "engine/render/Plist.h"

namespace engine {

std::optional<std::string> inflateIfCompressed(std::string_view data, size_t maxSize) {
  bool gzip = data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0x1F &&
              static_cast<unsigned char>(data[1]) == 0x8B;
  bool zlib = data.size() >= 2 && (static_cast<unsigned char>(data[0]) & 0x0F) == 8 &&
              ((static_cast<unsigned char>(data[0]) << 8) | static_cast<unsigned char>(data[1])) % 31 == 0;
  if (!gzip && !zlib) return std::string(data);
  z_stream stream{};
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;  // +32: either header
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  std::string out;
  char buffer[16384];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    out.append(buffer, sizeof buffer - stream.avail_out);
    if (out.size() > maxSize) {
      status = Z_MEM_ERROR;
      break;
    }
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

std::optional<ParticleConfig> ParticleConfig::fromPlist(const PlistValue& root, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<ParticleConfig> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!root.isDict()) return fail("particle file root is not a dictionary");
  ParticleConfig c;
  auto f = [&](const char* key, float fallback = 0) { return root.floatAt(key, fallback); };
  auto color = [&](const char* prefix) {
    std::string p(prefix);
    return ParticleColor{f((p + "Red").c_str()), f((p + "Green").c_str()), f((p + "Blue").c_str()),
                         f((p + "Alpha").c_str())};
  };
  c.maxParticles = root.intAt("maxParticles");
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
  c.startRadius = f("maxRadius");
  c.startRadiusVar = f("maxRadiusVariance");
  c.endRadius = f("minRadius", kRadiusEqualToStart);
  c.endRadiusVar = f("minRadiusVariance");
  c.rotatePerSecond = f("rotatePerSecond");
  c.rotatePerSecondVar = f("rotatePerSecondVariance");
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
    std::optional<std::string> png = inflateIfCompressed(*raw);
    if (!png) return fail("embedded picture does not inflate");
    c.textureImageData = std::move(*png);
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

}  // namespace engine
