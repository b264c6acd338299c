/*
 * Puts a particle emitter into the node tree and draws its particles as one batch of textured
 * quads. Loading finds a texture and hands it to initWithConfig, which creates the emitter;
 * update, draw, resetSystem and stopSystem dereference that emitter, so they need a successful
 * init first. update passes the node's current origin to the emitter, which stamps it on newborn
 * particles, and draw compares that stamp with the origin of the moment to place each one.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FrameUV.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/PathParts.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// Each quad takes four vertices and indices are 16-bit: 16383 quads use vertices 0 to 65531.
// Particles beyond that are simulated but not drawn.
constexpr size_t kMaxDrawnParticles = 65535 / 4;
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createAutoreleasedWith<ParticleSystem>([&](ParticleSystem& p) { return p.initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
    return createAutoreleasedWith<ParticleSystem>([&](ParticleSystem& p) { return p.initWithConfig(config, texture); });
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    std::shared_ptr<const ParticleFile> file = ParticleFileCache::getInstance().fileFor(plistFile);
    if (!file) return false;
    const ParticleConfig& config = file->config;
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* texture = nullptr;
    if (!config.textureFileName.empty()) {
        std::string beside = directoryOf(plistFile) + config.textureFileName;
        FileUtils& files = FileUtils::getInstance();
        // The picture beside the plist goes before one found by its bare name. The cache is asked
        // too, so a texture stored under that key counts even when no such file exists.
        if (cache.getTextureForKey(beside) || !files.fullPathForFilename(beside).empty()) {
            texture = cache.addImage(beside);
        } else if (cache.getTextureForKey(config.textureFileName) ||
                   !files.fullPathForFilename(config.textureFileName).empty()) {
            texture = cache.addImage(config.textureFileName);
        }
    }
    if (!texture && !file->picture.empty()) {
        // The embedded picture, cached under the file's name for the next system of this file.
        std::string key = plistFile + "#" + config.textureFileName;
        texture = cache.getTextureForKey(key);
        if (!texture) {
            Image image;
            if (image.loadPNG(file->picture)) texture = cache.addImage(image, key);
        }
    }
    if (!texture) {
        QV_LOGE("ParticleSystem: %s has no usable picture", plistFile.c_str());
        return false;
    }
    return initWithConfig(config, texture);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture) {
    if (!Node::init()) return false;
    // The emitter gets its own copy of the config, so changes to it do not reach the shared
    // particle file. It starts from the default seed, so systems with equal settings and equal
    // steps look alike.
    emitter_.emplace(config);
    texture_ = texture;
    setAnchorPoint(Vec2(0, 0));
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::resetSystem() { emitter_->reset(); }

void ParticleSystem::stopSystem() { emitter_->stop(); }

// Must use the same frame as placement(), since placeParticle subtracts one origin from the other:
// world for Free, parent for Relative. Grouped particles move with the node and need no origin.
Vec2 ParticleSystem::currentOrigin() const {
    switch (positionType_) {
        case PositionType::Free:
            return convertToWorldSpace(Vec2());
        case PositionType::Relative:
            return getPosition();
        default:
            return Vec2();
    }
}

ParticleSystem::Placement ParticleSystem::placement() const {
    Placement placed;
    placed.grouped = positionType_ == PositionType::Grouped;
    if (placed.grouped) return placed;
    if (positionType_ == PositionType::Free) {
        const AffineTransform toWorld = getNodeToWorldTransform();
        placed.origin = toWorld.apply(Vec2());
        placed.toNode = toWorld.inverted();
    } else {
        placed.origin = getPosition();
        placed.toNode = getParentToNodeTransform();
    }
    return placed;
}

Vec2 ParticleSystem::placeParticle(const Placement& placed, const Particle& p) {
    Vec2 position(p.x, p.y);
    if (placed.grouped) return position;
    // The particle keeps its place in the world (or parent) while the emitter moves: undo the move
    // since its birth, measured in this node's space.
    Vec2 moved = Vec2(p.startX, p.startY) - placed.origin;
    // Born at origin (100, 0) with the emitter now at (130, 0) and no rotation or scale, a
    // particle shifts by (-30, 0) and so stays where it was. The difference is converted as a
    // vector, since a translation must not be added to it.
    return position + placed.toNode.applyToVector(moved);
}

Vec2 ParticleSystem::particlePosition(const Particle& p) const { return placeParticle(placement(), p); }

void ParticleSystem::setSpriteFrame(SpriteFrame* frame) {
    // A frame without a texture changes nothing; the picture in use stays.
    if (!frame || !frame->getTexture()) return;
    texture_ = frame->getTexture();
    const Rect& rect = frame->getRect();
    uv_ = frameUV(rect, frame->isRotated(), Rect(0, 0, rect.size.width, rect.size.height),
                  static_cast<float>(texture_->pixelsWide()), static_cast<float>(texture_->pixelsHigh()));
}

void ParticleSystem::update(float dt) {
    Vec2 origin = currentOrigin();
    emitter_->update(dt, origin.x, origin.y);
    // Done last, since leaving the parent may drop the last reference to this node.
    if (autoRemove_ && !emitter_->isRunning() && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& t, uint32_t) {
    const std::vector<Particle>& particles = emitter_->particles();
    if (particles.empty() || !texture_) return;
    size_t count = std::min(particles.size(), kMaxDrawnParticles);
    world_.resize(count * 4);
    // Index values depend only on the quad's number, so those already written stay valid and only
    // new quads are filled in; the list does not shrink when fewer particles are drawn.
    if (indices_.size() < count * 6) {
        size_t old = indices_.size() / 6;
        indices_.resize(count * 6);
        for (size_t i = old; i < count; ++i) appendQuadIndices(&indices_[i * 6], static_cast<uint16_t>(i));
    }
    const uint8_t opacity = getDisplayedOpacity();
    const QuadUV& uv = uv_;
    const Placement placed = placement();
    for (size_t i = 0; i < count; ++i) {
        const Particle& p = particles[i];
        Vec2 at = placeParticle(placed, p);
        float half = p.size / 2;
        // Opacity scales the alpha alone: an alpha byte of 200 under an opacity of 128 gives 200 *
        // 128 / 255 = 100.
        Color4B color(colorByteFromFloat(p.color.r), colorByteFromFloat(p.color.g), colorByteFromFloat(p.color.b),
                      static_cast<uint8_t>(colorByteFromFloat(p.color.a) * opacity / 255));
        AffineTransform local = t * AffineTransform::translation(at.x, at.y);
        // The rightmost transform acts first: the quad, centred on (0, 0), turns about its own
        // middle and then moves to its place.
        if (p.rotation != 0) local = local * AffineTransform::rotation(-p.rotation * kDegToRad);
        fillQuad(&world_[i * 4], local, -half, -half, half, half, uv, color);
    }
    command_.init(getGlobalZOrder(), texture_->glName(),
                  GLRenderer::stockProgram(renderer, GLProgramCache::kPositionTextureColorNoMVP), nullptr,
                  emitter_->config().blend, world_.data(), static_cast<uint32_t>(count * 4), indices_.data(),
                  static_cast<uint32_t>(count * 6));
    renderer.submit(command_);
}

}  // namespace engine
