/*
 * Runs one monster from its setup to its death. The battle id, battle and config are set first,
 * then init derives stats and scaled geometry, and update steps the monster each frame. An update
 * advances debuffs, timers and speed managers, then hands the frame either to the push-back or to
 * the step of the current status. Those steps share one animation clock that setStatus restarts,
 * and strikes land through hitDefender. Damage enters by beHit, which may end in enterDeath; the
 * object itself stays alive until its owner removes it.
 */
#include "battle/model/MonsterModel.h"

#include <algorithm>

#include "battle/model/BattleConstants.h"
#include "battle/model/BattleEffects.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BossBloodModel.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MonsterBulletLauncher.h"
#include "battle/model/MonsterListener.h"
#include "battle/model/MonsterSpriteData.h"
#include "battle/model/RandomManager.h"
#include "config/ConfigMath.h"
#include "config/items/ZombieConfigItem.h"
#include "engine/base/Log.h"

MonsterModel::MonsterModel()
    : moveSpdMgr_(std::make_unique<SpeedManager>()), atkSpdMgr_(std::make_unique<SpeedManager>()) {
    // The battle id is still 0 here. This container keeps the pointer non-null until init replaces
    // it, along with anything it has gathered by then.
    debuffs_ = std::make_unique<DebuffContainerModel>(this, battleId_);
}

MonsterModel::~MonsterModel() = default;

void MonsterModel::init(int monId, int seqId, float x, float y, float hpRate, float atkRate) {
    monId_ = monId;
    seqId_ = seqId;
    x_ = x;
    y_ = y;
    if (config_) {
        const int aspd = config_->getAspd();
        if (aspd > 0) {
            // Attack speed is in attacks per 1000 s: 500 gives an attack every 2 s. Zero or less
            // would divide badly, so the default interval stays.
            attackInterval_ = 1000.0f / static_cast<float>(aspd);
        } else {
            QV_LOGW("MonsterModel: monster %d has attack speed %d; it keeps an attack every %.1f s", monId, aspd,
                    static_cast<double>(attackInterval_));
        }
        hp_ = truncateToInt(static_cast<float>(config_->getBlood()) * hpRate);
        fullHp_ = hp_;
        attackPower_ = truncateToInt(static_cast<float>(config_->getAtk()) * atkRate);
        range_ = config_->getRange();
        moveSpeed_ = config_->getMove();
        // This multiplies the current scale, so a second init on the same object would apply the
        // body rate twice.
        bodyScale_ *= config_->getBodyRate();
        modelId_ = config_->getModelId();
        type_ = config_->getType();
    }
    // The lookup needs the model id that the config has just supplied, so it must follow the
    // config block.
    spriteData_ = MonsterSpriteData::getInstance()->getData(modelId_);
    if (spriteData_) {
        const float s = bodyScale_;
        const MonsterSpriteVariable& data = *spriteData_;
        attackKind_ = data.attack;
        bodySize_ = engine::Size(data.bodySize.width * s, data.bodySize.height * s);
        headOffset_ = engine::Vec2(s * (data.headOffset.x - data.bottomOffset.x),
                                   s * (data.flyHeight + data.headOffset.y - data.bottomOffset.y));
        bottomOffset_ = engine::Vec2(s * data.bottomOffset.x, s * data.bottomOffset.y);
        flyHeight_ = s * data.flyHeight;
        centerOffset_ = engine::Vec2(0, flyHeight_ + bodySize_.height / 2);
    }
    // The container learns the battle index now that the generator has set it.
    debuffs_ = std::make_unique<DebuffContainerModel>(this, battleId_);
}

void MonsterModel::update(float dt) {
    if (isDead()) return;
    debuffs_->update(dt);
    // The debuff step can end the monster's life, so death is checked again before any timer
    // moves.
    if (isDead()) return;
    timeSinceAttack_ += dt;
    moveSpdMgr_->update(dt);
    atkSpdMgr_->update(dt);
    // The push is handled before the stop count, so a stopped monster still slides. The attack
    // timer above also runs on during both.
    if (status_ == MonsterStatus::REPEL) {
        repel(dt);
        return;
    }
    if (stopCount_ > 0) return;
    updateActions(dt);
}

void MonsterModel::updateActions(float dt) {
    switch (status_) {
        case MonsterStatus::WALK:
            walk(dt);
            break;
        case MonsterStatus::ATTACK:
            attackAnimation(dt);
            break;
        case MonsterStatus::ATTACK2:
            attack2Animation(dt);
            break;
        case MonsterStatus::BEHIT:
            beHitAnimation(dt);
            break;
        case MonsterStatus::BLOCK:
            blockAnimation(dt);
            break;
        case MonsterStatus::SKILL:
            skillAnimation(dt);
            break;
        case MonsterStatus::SKILL_ATTACK:
            skillAttackAnimation(dt);
            break;
        case MonsterStatus::SPECIAL:
            specialAnimation(dt);
            break;
        // WAIT is handled here: the monster strikes when its interval is over, or walks again if
        // it has been moved out of reach.
        default:
            if (isCanAttack()) {
                attack(dt);
            } else {
                setStatus(MonsterStatus::WALK);
            }
            break;
    }
}

float MonsterModel::wallEdge() {
    if (!battle_ || !battle_->getCastle()) return 0;
    return battle_->getCastle()->getWallObj(y_)->getRightEdge();
}

void MonsterModel::walk(float dt) {
    x_ -= static_cast<float>(moveSpeed_) * dt * moveSpdMgr_->getRate();
    if (x_ < wallEdge() + static_cast<float>(range_)) walkFinished();
}

void MonsterModel::walkFinished() { setStatus(MonsterStatus::WAIT); }

// The 20 units of slack keep a waiting monster from flickering between WAIT and WALK. With the
// wall edge at 100 and a range of 600 it walks until x is below 700, yet can attack below 720.
bool MonsterModel::isCanAttack() { return x_ < wallEdge() + static_cast<float>(range_) + 20.0f; }

void MonsterModel::attack(float) {
    // The timer runs from the start of one attack to the start of the next and also counts while
    // walking, so a long approach lets the first attack begin at once. The attack speed rate
    // scales the strike animation, not this interval.
    if (attackInterval_ < timeSinceAttack_) {
        timeSinceAttack_ = 0;
        setStatus(MonsterStatus::ATTACK);
    }
}

void MonsterModel::attackAnimation(float dt) {
    if (advanceStrike(dt * atkSpdMgr_->getRate(), hitTime_)) attackFinished();
}

bool MonsterModel::advanceStrike(float step, float hitAt) {
    animTime_ += step;
    // The hit is tested before the end, so one long step can do both. With a hit at 0.4, a
    // duration of 1.0 and steps of 0.3, the clock reads 0.3, 0.6 (hit), 0.9 and 1.2 (finished).
    // hitDone_ prevents a second blow at 0.9.
    if (!hitDone_ && animTime_ > hitAt) {
        hitDefender(0, 0, 1);
        hitDone_ = true;
    }
    if (animTime_ > animDuration_) {
        hitDone_ = false;
        return true;
    }
    return false;
}

void MonsterModel::attackFinished() { setStatus(isCanAttack() ? MonsterStatus::WAIT : MonsterStatus::WALK); }

void MonsterModel::attack2Animation(float dt) {
    if (advanceStrike(dt * atkSpdMgr_->getRate(), hit2Time_)) attack2Finished();
}

void MonsterModel::attack2Finished() { setStatus(isCanAttack() ? MonsterStatus::WAIT : MonsterStatus::WALK); }

void MonsterModel::beHitAnimation(float dt) {
    animTime_ += dt;
    if (animTime_ > animDuration_) {
        if (hp_ < fullHp_ / 2) setStatus(MonsterStatus::WALK);
        animTime_ = 0;
    }
}

void MonsterModel::skillAnimation(float dt) {
    animTime_ += dt;
    if (animTime_ > animDuration_) setStatus(MonsterStatus::SKILL_ATTACK);
}

void MonsterModel::skillAttackAnimation(float dt) {
    if (advanceStrike(dt, hitTime_)) setStatus(isCanAttack() ? MonsterStatus::WAIT : MonsterStatus::WALK);
}

void MonsterModel::blockAnimation(float dt) {
    animTime_ += dt;
    if (animTime_ > animDuration_) {
        setStatus(MonsterStatus::WALK);
        animTime_ = 0;
    }
}

void MonsterModel::specialAnimation(float dt) {
    animTime_ += dt;
    if (animTime_ > animDuration_) setStatus(MonsterStatus::WALK);
}

void MonsterModel::hitDefender(float yOffset, int bulletType, float rate) {
    if (!battle_) return;
    const float attackOffsetY = spriteData_ ? spriteData_->attackOffset.y : 0.0f;
    const float attackOffsetX = spriteData_ ? spriteData_->attackOffset.x : 0.0f;
    const int damage = truncateToInt(static_cast<float>(attackPower_) * rate);
    // Kind 0 strikes the castle directly and kind 1 launches a bullet; other kinds deal nothing.
    // yOffset and bulletType matter only to the bullet.
    if (attackKind_ == 0) {
        battle_->getCastle()->beHit(damage, BattleConstants::MONSTER_HITWALL_POS, y_ + attackOffsetY, seqId_);
        BattleEffects::shake(battleId_, 2);
    } else if (attackKind_ == 1) {
        MonsterBulletLauncher* launcher = battle_->getMonsterBulletLauncher();
        if (!launcher) {
            battle_->reportMissingMonsterBullets();
            return;
        }
        // Bullet type 0 means the launcher's own type for this model id.
        const int type = bulletType != 0 ? bulletType : launcher->getTypeId(modelId_);
        launcher->createBullet(type, damage, x_ - attackOffsetX, y_ + attackOffsetY + yOffset);
    }
}

void MonsterModel::setStatus(MonsterStatus status) {
    // Death is final: a late animation end or push cannot bring the monster back to another
    // status.
    if (isDead()) return;
    animDuration_ = getAnimDuration(status);
    animTime_ = 0;
    // ATTACK_HIT and ATTACK2_HIT serve as keys into the duration table, giving the moment of the
    // blow inside the strike.
    if (status == MonsterStatus::ATTACK) hitTime_ = getAnimDuration(MonsterStatus::ATTACK_HIT);
    if (status == MonsterStatus::ATTACK2) hit2Time_ = getAnimDuration(MonsterStatus::ATTACK2_HIT);
    status_ = status;
    hitDone_ = false;
}

float MonsterModel::getAnimDuration(MonsterStatus status) const {
    if (!spriteData_) return 0;
    const int key = castMonsterStatus(status);
    auto duration = spriteData_->durations.find(key);
    // A status without a duration lasts no time: it ends in the step after it starts.
    if (duration == spriteData_->durations.end()) return 0;
    auto scale = spriteData_->scales.find(key);
    // The scale stretches the time: a duration of 0.8 with a scale of 1.5 lasts 1.2. A missing
    // scale leaves it unchanged.
    return scale == spriteData_->scales.end() ? duration->second : duration->second * scale->second;
}

float MonsterModel::getCurAnimSpeedScale() const {
    if (!spriteData_) return 1;
    auto scale = spriteData_->scales.find(castMonsterStatus(status_));
    return scale == spriteData_->scales.end() ? 1.0f : scale->second;
}

void MonsterModel::beHit(int damage, bool critical) {
    if (isDead()) return;
    // The loss is capped at what is left, so the boss bar never drops by more than the monster
    // had. With 30 hit points and 50 damage, the bar loses 30 while the listener is told 50.
    const int dealt = std::min(damage, hp_);
    hp_ = std::max(hp_ - dealt, 0);
    const int half = fullHp_ / 2;
    // The drop reaction plays on the hit that takes the monster from at least half to below it.
    if (spriteData_ && spriteData_->hasDrop && hp_ < half && half <= static_cast<long long>(hp_) + damage) {
        setStatus(MonsterStatus::BEHIT);
    }
    if (isBoss() && battle_ && battle_->getBossBloodModel()) battle_->getBossBloodModel()->updateHp(-dealt);
    if (listener_) listener_->onBehit(damage, critical);
    // Death comes last, so the listener hears of the hit before the death and the status ends as
    // DIE, not BEHIT.
    if (hp_ == 0) die(false);
}

bool MonsterModel::beHitBySkill(int, int damage, float repelDistance, float dirX, float dirY) {
    beHit(damage, false);
    // The push follows the damage, and beRepel ignores a monster that the hit has killed.
    // Distances below 1 do not push.
    if (repelDistance >= 1) beRepel(repelDistance, dirX, dirY);
    return true;
}

// beHit calls this with false, so during a played recording lethal damage leaves the monster at 0
// hit points but not dead.
void MonsterModel::die(bool animate) {
    // Monsters of the opponent's battle against a recording die only by the replayed deaths.
    if (!animate && battle_ && battle_->isPlayingRecording()) return;
    // A dead monster stays dead: no second notice.
    enterDeath(true);
}

void MonsterModel::enterDeath(bool animate) {
    if (isDead()) return;
    stopCount_ = 0;
    // The status changes before the notice, so a listener that calls back already sees a dead
    // monster and cannot start a second death.
    status_ = MonsterStatus::DIE;
    if (listener_) listener_->onDie(animate);
}

float MonsterModel::randomBossY() {
    const int span = static_cast<int>(BattleConstants::BATTLE_HEIGHT);
    return BattleConstants::BATTLE_Y_MIN + static_cast<float>(RandomManager::getBossLocationNextInt(span, battleId_));
}

void MonsterModel::beRepel(float distance, float dirX, float dirY) {
    if (isDead()) return;
    status_ = MonsterStatus::REPEL;
    pushDir_ = engine::Vec2(dirX, dirY);
    // Constant braking that covers the distance in 0.8 s and ends at speed 0, for a direction of
    // length 1. A distance of 64 gives an acceleration of -200 and a start speed of 160: 160 * 0.8
    // - 100 * 0.64 = 64.
    pushAcceleration_ = -2.0f * distance / 0.8f / 0.8f;
    pushSpeed_ = -0.8f * pushAcceleration_;
}

void MonsterModel::repel(float dt) {
    // The exact motion formula needs the speed from the start of the step, so pushSpeed_ is
    // updated only after the move. The path then hardly depends on the frame rate.
    const float step = pushSpeed_ * dt + pushAcceleration_ * dt * dt / 2.0f;
    const float before = x_;
    x_ += step * pushDir_.x;
    y_ += step * pushDir_.y;
    const float bound = static_cast<float>(range_) + BattleConstants::MONSTER_HITWALL_POS;
    // With a bound of 700, a push from 705 to 695 leaves the monster at 705, and one that ends
    // short of the bound after starting at 690 puts it at 700.
    if (x_ < bound) x_ = std::max(bound, before);
    x_ = std::min(x_, BattleConstants::BATTLE_WIDTH);
    y_ = std::clamp(y_, BattleConstants::BATTLE_Y_MIN, BattleConstants::BATTLE_Y_MAX);
    pushSpeed_ += pushAcceleration_ * dt;
    if (pushSpeed_ < 0) repelFinished();
}

void MonsterModel::repelFinished() { setStatus(MonsterStatus::WALK); }

bool MonsterModel::isCollision(float px, float py) const {
    // The box is centred on x and stands on the flight height, edges included: a 30 by 150 body at
    // (100, 50) without flight spans 85 to 115 and 50 to 200.
    const float left = x_ - bodySize_.width / 2;
    const float bottom = y_ + flyHeight_;
    return px >= left && px <= left + bodySize_.width && py >= bottom && py <= bottom + bodySize_.height;
}

int MonsterModel::getDebuffResist(int debuffType) const {
    if (!config_) return 0;
    switch (debuffType) {
        case 0:
            return config_->getResistFreeze();
        case 1:
            return config_->getResistParalysis();
        case 2:
            return config_->getResistBurn();
        default:
            return 0;
    }
}
