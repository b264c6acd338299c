/*
 * Shows how the snipe and lightning towers react to their models. For the snipe tower a lock moves
 * one reused crosshair into the target monster's parent, and a shot draws the tracer and then
 * takes the crosshair off; the RefPtr keeps it alive in between. The lightning tower plays a
 * charge-up skeleton for the attack and, on the shot, puts short-lived bolt sprites into the
 * battle container. Monsters are looked up by sequence id each time, and the sounds started here
 * play in battle 0 only.
 */
#include "battle/view/SnipeTower.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "battle/model/LightningTowerModel.h"
#include "battle/model/TowerModel.h"
#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/BattleViewRandom.h"
#include "battle/view/Monster.h"
#include "battle/view/MonsterSpriteMgr.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Sprite.h"

namespace {

Monster* monsterOf(int battleIndex, int seqId) {
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleIndex);
    MonsterSpriteMgr* monsters = registry ? registry->getMonsterMgr() : nullptr;
    return monsters ? monsters->getMonster(seqId) : nullptr;
}

}  // namespace

SnipeTower* SnipeTower::create(TowerModel* model, int battleIndex) {
    return model ? engine::createAutoreleased<SnipeTower>(model, battleIndex) : nullptr;
}

// aim_ is null when init failed or never ran. The crosshair hangs in the monster's parent, not
// under the tower, so the tower has to remove it itself.
SnipeTower::~SnipeTower() {
    if (aim_) {
        aim_->stopAim();
        if (aim_->getParent()) aim_->removeFromParent();
    }
}

bool SnipeTower::init() {
    if (!Tower::init()) return false;
    aim_ = SnipeAim::create();
    if (!aim_) return false;
    aim_->setBattleId(battleId_);
    aim_->setSrcPos(model_->getPosition());
    return true;
}

// Needs a successful init, as aim_ is used without a null test. A target id of -1 means none;
// stopAim then hides the crosshair, while taking it off its parent is left to onLostTarget.
void SnipeTower::updateData() {
    Tower::updateData();
    aim_->setSrcPos(model_->getAtkPos());
    if (model_->getTargetId() == -1) aim_->stopAim();
    setPosition(model_->getPosition());
}

void SnipeTower::onLockTarget() {
    // Takes the crosshair off the former monster's parent; a node can have only one parent, so the
    // addChild below relies on this.
    onLostTarget();
    Monster* monster = monsterOf(battleId_, model_->getTargetId());
    if (!monster || !monster->getParent()) return;
    const engine::Vec2 head = monster->getHeadOffset();
    monster->getParent()->addChild(aim_.get(),
                                   static_cast<int>(static_cast<float>(monster->getLocalZOrder()) + head.y));
    // The crosshair is a sibling of the monster, so both share coordinates and the head position
    // is a plain sum.
    aim_->setPosition(monster->getPosition() + head);
    aim_->setTarget(monster);
    aim_->startAim({});
}

void SnipeTower::onShoot() {
    Tower::onShoot();
    if (battleId_ == 0) SoundManager::getInstance()->playEffect(SoundsConst::SNIPE_SHOOT, false);
    // The tracer ends at the crosshair's position, so it is drawn while the crosshair is still on
    // the monster.
    aim_->showTrack();
    onLostTarget();
}

void SnipeTower::onLostTarget() {
    aim_->stopAim();
    if (aim_->getParent()) {
        aim_->setTarget(nullptr);
        aim_->removeFromParent();
    }
}

LightningTower* LightningTower::create(TowerModel* model, int battleIndex) {
    return model ? engine::createAutoreleased<LightningTower>(model, battleIndex) : nullptr;
}

void LightningTower::initSprites() {
    Tower::initSprites();
    if (SpineData* data = SpineDataCache::getInstance()->addSpineData(SpinesConst::DIANTA_ATTACK[1], 1.0f))
        charge_ = SkeletonAnimationExt::create(data);
    if (!charge_) return;
    charge_->setVisible(false);
    addChild(charge_);
}

void LightningTower::onAttackAnimation() {
    // Without the skeleton or its animation the whole charge-up is skipped, sound included.
    if (!charge_ || !charge_->checkAnimationExist("1_play")) return;
    charge_->setVisible(true);
    if (engine::TrackEntry* entry = charge_->setAnimation(0, "1_play", false)) {
        SkeletonAnimationExt* charge = charge_;
        charge_->setTrackCompleteListener(entry, [charge](engine::TrackEntry*) { charge->setVisible(false); });
    }
    if (battleId_ == 0) SoundManager::getInstance()->playEffect(SoundsConst::LIGHTNINGTOWER_GATHER, false);
}

void LightningTower::onShoot() {
    Tower::onShoot();
    auto* lightning = dynamic_cast<LightningTowerModel*>(model_);
    if (!lightning) return;
    const std::vector<int> targets = lightning->getTargetIds();
    const int count = lightning->getTargetCount();
    if (targets.empty()) return;
    // The bolts draw from the view's stream: the game stream also decides the battle.
    Random& random = battleViewRandom();
    std::vector<int> order = {0, 1, 2, 3};
    for (int i = 3; i >= 2; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.nextInt(2))]);
    engine::Node* container = skill_view::container(battleId_);
    if (!container) return;
    static const char* const kBolts[] = {TexturesConst::LIGHTNING_1, TexturesConst::LIGHTNING_2,
                                         TexturesConst::LIGHTNING_3, TexturesConst::LIGHTNING_4};
    for (int i = 0; i < count; ++i) {
        // The modulo wraps when the count exceeds the ids: with 3 targets and a count of 4 the
        // fourth bolt goes to the first monster again.
        Monster* monster = monsterOf(battleId_, targets[static_cast<size_t>(i) % targets.size()]);
        if (!monster) break;
        const engine::Vec2 from = model_->getAtkPos();
        const engine::Vec2 to = monster->getPosition() + monster->getHeadOffset();
        const float distance = from.distance(to);
        const float angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
        engine::Sprite* bolt = skill_view::picture(this, kBolts[order[static_cast<size_t>(random.nextInt(4))]]);
        bolt->setAnchorPoint({0.055f, 0.5f});
        bolt->setBlendFunc(engine::BlendFunc::additive());
        container->addChild(bolt, 1280);
        bolt->setFlippedX(random.nextInt(2) % 2 == 1);
        bolt->setFlippedY(random.nextInt(2) % 2 == 1);
        // A distance of 800 gives scale 1. The height changes at half the rate of the length, so
        // short bolts stay thicker: distance 400 gives 0.5 by 0.75, distance 1600 gives 2 by 1.5.
        const float scaleX = distance / 800;
        bolt->setScale(scaleX, 1 - (1 - scaleX) * 0.5f);
        bolt->setRotation(-angle);
        bolt->setPosition(from);
        // The tower keeps no pointer to the bolt, so the bolt takes itself out of the container
        // after its fade.
        bolt->runAction(engine::Sequence::create({engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
        ++bolts_;
        if (battleId_ == 0) SoundManager::getInstance()->playEffect(SoundsConst::LIGHTNINGTOWER_SHOT, false);
    }
}
