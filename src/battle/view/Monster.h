#pragma once
// The sprite of one monster of the battle model: its skeleton with a shadow and, in the local
// battle, an hp bar. Each frame it turns the model's position, status, hp, debuffs and speed
// factors into a z order, animations, mirroring, effects and the bar; the model's hit and death
// notices add a red flash, a damage number and blood, and the death animation before the node
// goes back to its manager and the pool. The model is read only while it is alive: after its
// death notice the sprite never touches it again.

#include <string>
#include <vector>

#include "battle/model/MonsterListener.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class Action;
class ParticleSystem;
class Sprite;
}  // namespace engine

class MonsterBloodBar;
class MonsterModel;
class SkeletonAnimationExt;
struct MonsterSpriteVariable;

class Monster : public engine::Node, public MonsterListener {
public:
    static constexpr float DEATH_DELAY = 1.8f;
    static constexpr float DEATH_FADE = 0.5f;
    static constexpr int DEBUFF_FREEZE = 1, DEBUFF_PALSY = 2, DEBUFF_BURN = 4;

    Monster(MonsterModel* model, int battleIndex);
    static Monster* create(MonsterModel* model, int battleIndex);
    bool init() override;
    ~Monster() override;

    virtual void updateData();
    virtual void walk();
    virtual void skill();
    void onBehit(int damage, bool critical) override;
    void onDie(bool animate) override;
    virtual void initWithModel(MonsterModel* model);

    void setPosition(const engine::Vec2& position) override;
    using engine::Node::setPosition;
    void setColor(const engine::Color3B& color) override;

    int getSeqId() const { return seqId_; }
    int getMonId() const { return monId_; }
    int getStatus() const { return status_; }
    int getBattleIndex() const { return battleIndex_; }
    engine::Vec2 getHeadOffset() const { return headOffset_; }
    // The model while it lives; null once the monster died.
    MonsterModel* getModel() const { return model_; }
    SkeletonAnimationExt* getSkeleton() const { return skeleton_; }
    MonsterBloodBar* getBloodBar() const { return bloodBar_; }
    engine::Sprite* getShadow() const { return shadow_; }
    int getDebuffMask() const { return debuffMask_; }
    bool isIntact() const { return intact_; }
    engine::ParticleSystem* getFrostEffect() const { return frost_; }
    engine::Node* getPalsyEffect() const { return palsy_; }
    engine::Node* getBurnEffect() const { return burn_; }
    std::size_t getAttachedCount() const { return attached_.size(); }

    void attachNode(engine::Node* node);
    void detachNode(engine::Node* node);

    void stand();
    void attack();
    void attack2();
    void skillAttack();
    void block();
    void special();
    void behit();
    void die();
    void dieFinished();
    void freeze(bool on);
    void palsy(bool on);
    void burn(bool on);
    void updateDebuff();
    void clearDebuff();
    void updatePosition();
    void updateStatus();
    void updateHp(int hp);
    void updateSpeed();
    void updateSound();
    bool isBehaviorExist(const std::string& name) const;
    void playBehavior(const std::string& name, bool loop, const std::string& fallback);

protected:
    // The behaviour name: the "_dropped" one once the monster lost its part.
    std::string dropped(const std::string& intactName, const std::string& droppedName) const {
        return intact_ ? intactName : droppedName;
    }

    const int battleIndex_;
    SkeletonAnimationExt* skeleton_ = nullptr;
    int status_ = 0;
    MonsterModel* model_ = nullptr;
    bool intact_ = true;

private:
    void playStatus(int status);
    void forgetAttached();
    // Back to the battle's monster manager, which pools the sprite.
    void leaveManager();

    engine::RefPtr<engine::Action> hitTint_;
    engine::RefPtr<engine::Action> deathAction_;
    // The attached nodes and their offsets from the monster.
    struct Attached {
        engine::RefPtr<engine::Node> node;
        engine::Vec2 offset;
    };
    std::vector<Attached> attached_;
    engine::Sprite* shadow_ = nullptr;
    MonsterBloodBar* bloodBar_ = nullptr;
    engine::ParticleSystem* frost_ = nullptr;
    engine::Node* palsy_ = nullptr;
    engine::Node* burn_ = nullptr;
    int seqId_ = -1;
    int monId_ = -1;
    int fullHp_ = 0;
    int lastHp_ = 0;
    int debuffMask_ = 0;
    float animSpeedScale_ = 1;
    float roarCount_ = 0;
    // Copied at binding, so that the death can be shown without the model.
    int modelId_ = 0;
    engine::Vec2 headOffset_;
    const MonsterSpriteVariable* data_ = nullptr;
};
