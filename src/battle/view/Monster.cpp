/*
 * Shows one battle monster as a node built from a skeleton, a shadow and, for battle index 0, an
 * hp bar. The battle drives it by polling: updateData reads the bound model each frame and passes
 * on what changed, while the listener calls onBehit and onDie push hits and death in between.
 * Animations go through playBehavior, which looks behaviour names up in the model's sprite data.
 * initWithModel must have bound a live model before polling starts. After onDie the model pointer
 * is null, polling does nothing, and the death action alone carries the sprite to its removal from
 * the manager.
 */
#include "battle/view/Monster.h"

#include <algorithm>

#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "battle/model/DebuffContainerModel.h"
#include "battle/model/DebuffModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterSpriteData.h"
#include "battle/model/SpeedManager.h"
#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/BattleViewRandom.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/FatalEffect.h"
#include "battle/view/MonsterBloodBar.h"
#include "battle/view/MonsterSpriteMgr.h"
#include "battle/view/RecycleManager.h"
#include "battle/view/SkillViewKit.h"
#include "config/ZombieModelConfig.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int FATTY_MODEL_ID = 203;

// The result is never null, so callers can position it and add it as a child without a check. An
// empty path skips the cache and goes straight to the bare skeleton.
SkeletonAnimationExt* makeSkeleton(const std::string& jsonPath) {
    SpineData* data = jsonPath.empty() ? nullptr : SpineDataCache::getInstance()->addSpineData(jsonPath, 1.0f);
    SkeletonAnimationExt* skeleton = data ? SkeletonAnimationExt::create(data) : nullptr;
    // A monster without a usable skeleton is still a node the battle can follow.
    return skeleton ? skeleton : engine::createAutoreleased<SkeletonAnimationExt>();
}

// A frozen body: its luminance in icy blue over three quarters of its own colour, the look of the
// freeze program, drawn by the stock program so that frozen monsters batch with the others.
constexpr engine::Color4B FROST_WASH{89, 179, 255, 191};
// Zero alpha means no wash at all; freeze(false) and clearDebuff use it to bring back the body's
// own colours.
constexpr engine::Color4B NO_WASH{0, 0, 0, 0};

}  // namespace

Monster::Monster(MonsterModel* model, int battleIndex) : battleIndex_(battleIndex), model_(model) {}

Monster* Monster::create(MonsterModel* model, int battleIndex) {
    return engine::createAutoreleased<Monster>(model, battleIndex);
}

bool Monster::init() {
    if (!Node::init() || !model_) return false;
    const MonsterSpriteVariable* data = model_->getData();
    skeleton_ = makeSkeleton(data ? data->file : std::string());
    const engine::Vec2 bottom = model_->getBottomOffset();
    skeleton_->setPosition(-bottom.x, model_->getFlyHeight() - bottom.y);
    addChild(skeleton_, 0);
    skeleton_->setScale(model_->getBodyScale());

    // One action object is kept and replayed for each hit: red at once, then back to white within
    // 0.2 s.
    hitTint_ =
        engine::Sequence::create({engine::TintTo::create(0, 255, 0, 0), engine::TintTo::create(0.2f, 255, 255, 255)});
    // The callback comes last, so the sprite stays with its manager for the 1.8 s delay and the
    // 0.5 s fade, 2.3 s in all. die() runs this on the skeleton, not on the node itself.
    deathAction_ =
        engine::Sequence::create({engine::DelayTime::create(DEATH_DELAY), engine::FadeOut::create(DEATH_FADE),
                                  engine::CallFunc::create([this] { leaveManager(); })});

    shadow_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::MONSTER_SHADOW, false);
    if (!shadow_) shadow_ = engine::Sprite::create();
    addChild(shadow_, -1);
    shadow_->setScale(model_->getBodyScale() * 0.8f);
    shadow_->setPosition(0, 0);

    // Other battle indexes get no bar, so code that uses bloodBar_ has to allow for null.
    if (battleIndex_ == 0) {
        bloodBar_ = MonsterBloodBar::create();
        addChild(bloodBar_);
    }
    initWithModel(model_);
    UIHelper::setCascadeOpacityEnabled(this);
    return true;
}

// Binds the sprite to a model and undoes what a previous death left behind: faded skeleton and
// shadow, the DIE status and the lost part. The ids, head offset and sprite data are copied
// because they are still needed once model_ is null. It touches the skeleton and shadow, so init()
// calls it only after creating both.
void Monster::initWithModel(MonsterModel* model) {
    model_ = model;
    if (!model_) return;
    seqId_ = model_->getSeqId();
    monId_ = model_->getMonId();
    modelId_ = model_->getModelId();
    headOffset_ = model_->getHeadOffset();
    data_ = model_->getData();
    model_->setListener(this);
    skeleton_->setColor(engine::Color3B(255, 255, 255));
    skeleton_->setOpacity(255);
    status_ = 0;
    intact_ = true;
    shadow_->setOpacity(128);
    if (bloodBar_) {
        const engine::Vec2 bottom = model_->getBottomOffset();
        bloodBar_->setPosition(bottom.x, bottom.y + model_->getBodySize().height);
        bloodBar_->setType(model_->getTypeId());
    }
    fullHp_ = model_->getFullHp();
    // Starting from full hp means a model at full hp does not bring the bar up on the first poll.
    lastHp_ = fullHp_;
    roarCount_ = 0;
}

// The order matters: updateStatus comes before updateSpeed, so a newly started animation gets its
// time scale in the same frame. updateStatus also sees the debuff mask of the previous poll,
// because updateDebuff runs after it.
void Monster::updateData() {
    if (status_ == static_cast<int>(MonsterStatus::DIE) || !model_) return;
    updatePosition();
    updateStatus();
    updateHp(model_->getHp());
    updateDebuff();
    updateSpeed();
    updateSound();
}

void Monster::updatePosition() { setPosition(model_->getPosition()); }

void Monster::setPosition(const engine::Vec2& position) {
    Node::setPosition(position);
    // Monsters lower on the field are drawn in front: y = 300 gives z 700, while y = 100 gives z
    // 900.
    setLocalZOrder(static_cast<int>(1000 - position.y));
    // Nodes that have lost their parent are dropped here; until then the list's own reference
    // keeps them valid, so reading getParent() is fine.
    std::erase_if(attached_, [](const Attached& held) { return !held.node->getParent(); });
    for (const Attached& held : attached_) held.node->setPosition(position + held.offset);
}

void Monster::setColor(const engine::Color3B& color) {
    Node::setColor(color);
    skeleton_->setColor(color);
}

void Monster::updateStatus() {
    // A frozen body holds its pose and its old status_. Once the freeze bit is gone, the next poll
    // finds the difference and starts the animation for whatever status the model has by then.
    if (debuffMask_ & DEBUFF_FREEZE) return;
    const int status = static_cast<int>(model_->getStatus());
    if (status != status_) {
        status_ = status;
        playStatus(status);
        animSpeedScale_ = model_->getCurAnimSpeedScale();
    }
    const float scale = model_->getBodyScale();
    // Walking towards positive x mirrors the skeleton with a negative x scale. Every other case
    // sets both axes again, which also undoes an earlier mirroring.
    if (status_ == static_cast<int>(MonsterStatus::WALK) && model_->getDir().x > 0) {
        skeleton_->setScale(-scale, scale);
    } else {
        skeleton_->setScale(scale);
    }
}

void Monster::playStatus(int status) {
    switch (static_cast<MonsterStatus>(status)) {
        case MonsterStatus::WAIT:
            stand();
            break;
        case MonsterStatus::WALK:
            walk();
            break;
        case MonsterStatus::ATTACK:
            attack();
            break;
        case MonsterStatus::ATTACK2:
            attack2();
            break;
        case MonsterStatus::BEHIT:
        case MonsterStatus::REPEL:
            behit();
            break;
        case MonsterStatus::DIE:
            die();
            break;
        case MonsterStatus::BLOCK:
            block();
            break;
        case MonsterStatus::SKILL:
            skill();
            break;
        case MonsterStatus::SKILL_ATTACK:
            skillAttack();
            break;
        case MonsterStatus::SPECIAL:
            special();
            break;
        default:
            break;
    }
}

void Monster::updateHp(int hp) {
    if (!bloodBar_ || hp == lastHp_) return;
    // Widened to 64 bits because hp * 100 passes the int range above about 21 million hp. The
    // division truncates: 199 of 300 hp gives 66. A full hp of 0 gives 0 instead of dividing by
    // zero.
    const int percent = fullHp_ == 0 ? 0 : static_cast<int>(static_cast<int64_t>(hp) * 100 / fullHp_);
    bloodBar_->updateData(static_cast<float>(percent));
    lastHp_ = hp;
}

// Walking follows the move speed rate and attacks follow the attack speed rate, each times the
// scale stored when the status began: 1.2 at a rate of 0.5 plays at 0.6. Other statuses play at 1,
// replacing what playBehavior set earlier in the same poll.
void Monster::updateSpeed() {
    float scale = 1.0f;
    switch (static_cast<MonsterStatus>(status_)) {
        case MonsterStatus::WALK:
            scale = animSpeedScale_ * model_->getMoveSpdMgr()->getRate();
            break;
        case MonsterStatus::ATTACK:
        case MonsterStatus::ATTACK2:
        case MonsterStatus::SKILL_ATTACK:
            scale = animSpeedScale_ * model_->getAtkSpdMgr()->getRate();
            break;
        default:
            break;
    }
    skeleton_->setTimeScale(scale);
}

// Roars once per binding. The count goes up even when there is no config row or the battle is not
// the local one, so the lookup is not repeated each frame.
void Monster::updateSound() {
    if (roarCount_ != 0) return;
    const ZombieModelConfigItem* row = ZombieModelConfig::getConfig()->getItemByConfigId(modelId_);
    if (row && battleIndex_ == 0) {
        if (BattleViewServices* services = BattleViewServices::get()) {
            services->zombieRoar(row->getSound());
        } else {
            reportMissingBattlePart("battle sound manager");
        }
    }
    roarCount_ += 1;
}

// A behaviour counts only if the sprite data maps its name to an animation and the loaded skeleton
// really has that animation.
bool Monster::isBehaviorExist(const std::string& name) const {
    if (!data_) return false;
    auto it = data_->behavior.find(name);
    return it != data_->behavior.end() && skeleton_->checkAnimationExist(it->second);
}

// Tries the name, then the fallback, and leaves the current animation running if neither exists.
// That is why a "_dropped" variant may be missing from a monster's data: the plain one plays
// instead.
void Monster::playBehavior(const std::string& name, bool loop, const std::string& fallback) {
    const std::string& chosen = isBehaviorExist(name) ? name : fallback;
    if (!isBehaviorExist(chosen)) return;
    skeleton_->setAnimationExt(0, data_->behavior.at(chosen), loop);
    // This scale lasts when the call comes from outside the poll, as in onDie, since no
    // updateSpeed follows to replace it.
    if (model_) skeleton_->setTimeScale(model_->getCurAnimSpeedScale());
}

void Monster::stand() { playBehavior(dropped("wait", "wait_dropped"), true, "wait"); }
void Monster::walk() { playBehavior(dropped("walk", "walk_dropped"), true, "walk"); }
void Monster::attack() { playBehavior(dropped("attack", "attack_dropped"), false, "attack"); }
void Monster::attack2() { playBehavior("attack2", false, "attack2"); }
void Monster::skill() { playBehavior(dropped("skill", "skill_dropped"), false, "skill"); }
void Monster::skillAttack() { playBehavior(dropped("skill_attack", "skill_attack_dropped"), true, "skill_attack"); }
void Monster::block() { playBehavior("block", false, "block"); }
void Monster::special() { playBehavior("special", false, "special"); }

void Monster::behit() {
    const bool hasDrop = data_ && data_->hasDrop;
    // The part falls off once, on the first hit reaction that finds hp below half: with 100 full
    // hp, 49 triggers it and 50 does not. Clearing intact_ also switches the other behaviours to
    // their "_dropped" names through dropped().
    if (hasDrop && model_ && model_->getHp() < model_->getFullHp() / 2 && intact_) {
        intact_ = false;
        playBehavior("behit_dropping", false, "behit");
    } else if (!intact_) {
        playBehavior("behit_dropped", false, "behit");
    } else {
        playBehavior("behit", false, "behit");
    }
}

void Monster::die() {
    debuffMask_ = 0;
    // A frozen monster's skeleton is paused, so it must be resumed or the death animation would
    // stand still.
    skeleton_->resume();
    // Monsters with a special death choose between the two animations at random, and "die" also
    // steps in when "die_special" is missing. For the rest, "die_dropping" is for a monster that
    // still has its part.
    if (data_ && data_->hasSpecialDie) {
        playBehavior(battleViewRandom().nextInt(2) % 2 == 1 ? "die" : "die_special", false, "die");
    } else {
        playBehavior(data_ && data_->hasDrop && intact_ ? "die_dropping" : "die", false, "die");
    }
    updateHp(0);
    if (modelId_ == FATTY_MODEL_ID && battleIndex_ == 0) {
        SoundManager::getInstance()->playEffect(SoundsConst::ZOMBIE_TUMMY_BROKEN);
    }
    // The same action object is reused, so an earlier run is stopped before it starts again.
    skeleton_->stopAction(deathAction_.get());
    skeleton_->runAction(deathAction_.get());
    shadow_->stopAllActions();
    shadow_->runAction(
        engine::Sequence::create({engine::DelayTime::create(DEATH_DELAY), engine::FadeOut::create(DEATH_FADE)}));
    // Runs before the sweep below, which would otherwise remove the debuff effects while burn_,
    // palsy_ and frost_ still pointed at them.
    clearDebuff();
    // Collected first and removed afterwards, because removing a child changes the list being
    // walked. Damage numbers, blood and frost that is still dying down go here; the skeleton,
    // shadow and bar stay.
    std::vector<engine::Node*> extras;
    for (engine::Node* child : getChildren()) {
        if (child != shadow_ && child != bloodBar_ && child != skeleton_) extras.push_back(child);
    }
    for (engine::Node* child : extras) child->removeFromParent();
}

void Monster::onDie(bool animate) {
    // Set before anything else, so that updateData stops at its first line from now on.
    status_ = static_cast<int>(MonsterStatus::DIE);
    if (animate) {
        die();
    } else {
        dieFinished();
    }
    // The model leaves the battle now; from here on the sprite lives on its copies.
    if (model_) model_->setListener(nullptr);
    model_ = nullptr;
}

void Monster::dieFinished() {
    shadow_->setOpacity(0);
    skeleton_->setOpacity(0);
    forgetAttached();
    leaveManager();
}

// The registry or its monster manager can be missing; then the sprite is simply left where it is.
void Monster::leaveManager() {
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleIndex_);
    if (MonsterSpriteMgr* manager = registry ? registry->getMonsterMgr() : nullptr) manager->removeMonster(this);
}

void Monster::forgetAttached() { attached_.clear(); }

void Monster::onBehit(int damage, bool critical) {
    // A second hit during the 0.2 s fade restarts the flash from full red.
    skeleton_->stopAction(hitTint_.get());
    skeleton_->runAction(hitTint_.get());
    // Battle index 1 shows the flash only, without number or blood.
    if (battleIndex_ == 1) return;
    if (damage != 0) {
        FatalEffect* number = nullptr;
        // Takes a number from the pool first and creates one only when the pool is missing or has
        // none to give.
        if (RecycleManager* pool = RecycleManager::getInstance(battleIndex_)) {
            number = static_cast<FatalEffect*>(pool->getNode(RecycleManager::KIND_FATAL, 0));
        }
        if (!number) number = FatalEffect::create(battleIndex_);
        if (number) {
            addChild(number);
            number->reset(damage, critical);
            number->show(skeleton_);
        }
    }
    if (engine::ParticleSystem* blood = skill_view::particles(PlistsConst::BEHIT_BLOOD[0])) {
        addChild(blood);
        blood->resetSystem();
        // Without a model the blood falls back to the node's origin, still shifted 10 to the left.
        const engine::Vec2 centre = model_ ? model_->getCenterOffset() : engine::Vec2();
        blood->setPosition(centre.x - 10, centre.y);
        blood->runAction(engine::Sequence::create({engine::DelayTime::create(0.4f), engine::RemoveSelf::create()}));
    }
}

// Folds the active debuffs into a bit mask and switches only the effects whose bit changed. Type 0
// sets bit 1 (freeze), type 1 sets 2 (palsy) and type 2 sets 4 (burn). Going from mask 1 to 5
// changes only bit 4, so burn(true) runs and the freeze is left alone.
void Monster::updateDebuff() {
    int mask = 0;
    for (const auto& [key, debuff] : model_->getDebuffContainer()->getDebuffs()) {
        (void)key;
        const int type = debuff->getType();
        // The range check keeps the shift inside a signed int; types outside it show no effect.
        if (type >= 0 && type < 31) mask |= 1 << type;
    }
    if (mask == debuffMask_) return;
    const int changed = mask ^ debuffMask_;
    if (changed & DEBUFF_FREEZE) freeze((mask & DEBUFF_FREEZE) != 0);
    if (changed & DEBUFF_PALSY) palsy((mask & DEBUFF_PALSY) != 0);
    if (changed & DEBUFF_BURN) burn((mask & DEBUFF_BURN) != 0);
    debuffMask_ = mask;
}

void Monster::freeze(bool on) {
    if (on) {
        if (frost_) {
            frost_->resetSystem();
        } else if ((frost_ = skill_view::particles(PlistsConst::SHUANG[0]))) {
            addChild(frost_, 2);
            const float flyHeight = model_ ? model_->getFlyHeight() : 0;
            const float bodyHeight = model_ ? model_->getBodySize().height : 0;
            frost_->setPosition(0, flyHeight + bodyHeight);
        }
        skeleton_->setWash(FROST_WASH);
        skeleton_->pause();
        return;
    }
    // The emitter stops at once, but its node stays 3 s so that particles already in the air can
    // die out. frost_ is cleared right away, so a new freeze in that time gets its own emitter.
    if (frost_) {
        frost_->stopSystem();
        frost_->runAction(engine::Sequence::create({engine::DelayTime::create(3.0f), engine::RemoveSelf::create()}));
        frost_ = nullptr;
    }
    skeleton_->setWash(NO_WASH);
    skeleton_->resume();
}

namespace {

engine::Node* effectSkeleton(const char* jsonPath, const char* animation) {
    SkeletonAnimationExt* effect = makeSkeleton(jsonPath);
    if (effect->checkAnimationExist(animation)) effect->setAnimationExt(0, animation, true);
    return effect;
}

}  // namespace

// The effect is built on first use and then only hidden and shown, so repeated palsy does not load
// it again. burn() works the same way.
void Monster::palsy(bool on) {
    if (!on) {
        if (palsy_) palsy_->setVisible(false);
        return;
    }
    if (palsy_) {
        palsy_->setVisible(true);
        return;
    }
    palsy_ = effectSkeleton(SpinesConst::LIGHTNING[1], "zhuangtai");
    addChild(palsy_, 2);
    const float bodyHeight = model_ ? model_->getBodySize().height : 0;
    palsy_->setPosition(0, bodyHeight * 0.5f + (model_ ? model_->getFlyHeight() : 0));
}

void Monster::burn(bool on) {
    if (!on) {
        if (burn_) burn_->setVisible(false);
        return;
    }
    if (burn_) {
        burn_->setVisible(true);
        return;
    }
    burn_ = effectSkeleton(SpinesConst::BURN[1], "ranshao");
    addChild(burn_, 2);
    const float bodyHeight = model_ ? model_->getBodySize().height : 0;
    burn_->setPosition(0, bodyHeight * 0.5f + (model_ ? model_->getFlyHeight() : 0));
}

// Unlike switching a debuff off, this removes the effect nodes. The pointers hold no reference, so
// each is set to null along with the removal; the next debuff builds its effect anew.
void Monster::clearDebuff() {
    for (engine::Node** effect : {&burn_, &palsy_}) {
        if (*effect) (*effect)->removeFromParent();
        *effect = nullptr;
    }
    if (frost_) frost_->removeFromParent();
    frost_ = nullptr;
    skeleton_->setWash(NO_WASH);
    skeleton_->resume();
}

// Makes a node follow the monster at its present distance: a node at (120, 80) by a monster at
// (100, 50) keeps the offset (20, 30). Positions are subtracted as they stand, so both must use
// the same parent space. Attaching a node again only refreshes its offset.
void Monster::attachNode(engine::Node* node) {
    if (!node) return;
    const engine::Vec2 offset = node->getPosition() - getPosition();
    auto it =
        std::find_if(attached_.begin(), attached_.end(), [node](const Attached& held) { return held.node == node; });
    if (it != attached_.end()) {
        it->offset = offset;
    } else {
        attached_.push_back({node, offset});
    }
}

void Monster::detachNode(engine::Node* node) {
    std::erase_if(attached_, [node](const Attached& held) { return held.node == node; });
}

Monster::~Monster() { ResourceManager::getInstance()->releaseResources(this); }
