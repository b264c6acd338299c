#pragma once
// A particle system node: settings from a particle plist (picture beside it or embedded), one
// textured quad per particle, updated every frame while the node is in the running scene.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/RenderCommands.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // Free: particles stay where they were born in the world when the emitter moves.
    // Relative: they stay in the parent's space (move with the parent, not with the emitter).
    // Grouped: they move with the emitter.
    enum class PositionType { Free, Relative, Grouped };

    // Null (logged) when the file is missing or malformed, or its picture cannot be loaded.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture);
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

    // Empties the system and starts again.
    void resetSystem();
    // Stops emitting; live particles finish their lives.
    void stopSystem();
    bool isActive() const { return emitter_->isActive(); }
    int getParticleCount() const { return emitter_->particleCount(); }
    int getTotalParticles() const { return emitter_->config().maxParticles; }
    void setTotalParticles(int count) { emitter_->config().maxParticles = count < 0 ? 0 : count; }
    float getEmissionRate() const { return emitter_->emissionRate(); }
    void setEmissionRate(float rate) { emitter_->setEmissionRate(rate); }
    float getDuration() const { return emitter_->config().duration; }
    void setDuration(float seconds) { emitter_->config().duration = seconds; }
    const ParticleConfig& getConfig() const { return emitter_->config(); }
    ParticleConfig& getConfig() { return emitter_->config(); }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    // Removes the node from its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    const BlendFunc& getBlendFunc() const { return emitter_->config().blend; }
    void setBlendFunc(const BlendFunc& blend) { emitter_->config().blend = blend; }
    Texture2D* getTexture() const { return texture_.get(); }
    // Particles show the whole texture.
    void setTexture(Texture2D* texture) {
        texture_ = texture;
        uv_ = QuadUV();
    }
    // Particles show the frame: its texture, its rectangle (a picture of a shared sheet).
    void setSpriteFrame(SpriteFrame* frame);
    const std::vector<Particle>& getParticles() const { return emitter_->particles(); }
    // Where a particle is drawn, in the node's space.
    Vec2 particlePosition(const Particle& particle) const;

private:
    // The emitter's origin in the frame that its particles keep (world, parent or none).
    Vec2 currentOrigin() const;
    // What places every particle of a frame: the origin and the map into this node's space.
    struct Placement {
        bool grouped = false;
        Vec2 origin;
        AffineTransform toNode;
    };
    Placement placement() const;
    static Vec2 placeParticle(const Placement& placed, const Particle& particle);

    std::optional<ParticleEmitter> emitter_;  // inline: updated every frame beside the node
    RefPtr<Texture2D> texture_;
    QuadUV uv_;
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = false;
    std::vector<Vertex> world_;
    std::vector<uint16_t> indices_;
    TrianglesCommand command_;
};

}  // namespace engine
