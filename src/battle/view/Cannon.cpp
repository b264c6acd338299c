/*
 * Shows one cannon and passes the player's touches to its model. Touches change the model alone,
 * by starting or ending the shooting and setting the angle; the sprite follows when updateData
 * reads that angle back and when onShoot plays the effects of a shot. The node and its model are
 * tied by a listener that init sets and the destructor clears.
 */
#include "battle/view/Cannon.h"

#include <cmath>

#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/CannonModel.h"
#include "battle/model/WeaponModelMgr.h"
#include "battle/view/ShakeLayer.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/InstantActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int kMachineGun = 11, kShotgun = 12, kHeavyCannon = 13;

}  // namespace

// A null model is refused here, so init and the touch methods can use model_ without checking it.
Cannon* Cannon::create(CannonModel* model) { return model ? engine::createAutoreleased<Cannon>(model) : nullptr; }

Cannon::~Cannon() {
    // The model may be gone before its sprite: it is told only while its battle still holds it.
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleId_);
    WeaponModelMgr* weapons = battle ? battle->getWeaponModelMgr() : nullptr;
    // The pointers are only compared at first; model_ is used once one of the battle's two cannon
    // slots is found to hold it, since a model that is gone must not be touched.
    for (int i = 0; weapons && i < 2; ++i)
        if (weapons->getCannon(i) == model_) model_->setListener(nullptr);
    ResourceManager::getInstance()->releaseResources(this);
}

bool Cannon::init() {
    if (!Node::init()) return false;
    initSprite();
    // Registered after initSprite, so the muzzle light that onShoot needs already exists.
    model_->setListener(this);
    setPosition(model_->getPosition());
    if (weapon_.skeleton) weapon_.skeleton->setPosition(0, 0);
    return true;
}

void Cannon::initSprite() {
    weapon_.build(this, model_->getModelId(), model_->getWeaponId());
    muzzleLight_ = skill_view::picture(this, TexturesConst::GUN_LIGHT);
    muzzleLight_->setBlendFunc(engine::BlendFunc::brighten());
    muzzleLight_->setScale(0.4f);
    muzzleLight_->setColor(engine::Color3B(200, 60, 0));
    muzzleLight_->setOpacity(0);
    addChild(muzzleLight_, 1);
    // Only the machine gun gets a fire sprite, so muzzleFire_ has to be checked wherever it is
    // used.
    if (model_->getWeaponId() == kMachineGun) {
        muzzleFire_ = skill_view::picture(this, TexturesConst::GUN_FIRE);
        muzzleFire_->setAnchorPoint({0, 0.5f});
        muzzleFire_->setBlendFunc(engine::BlendFunc::additive());
        muzzleFire_->setVisible(false);
        addChild(muzzleFire_, 2);
    }
}

float Cannon::angleToward(const engine::Vec2& localPoint) {
    // The sign is flipped because the model's angle grows clockwise while atan2 grows
    // counter-clockwise: the point 1, 1 gives -45, and 0, -5 gives 90.
    float angle = -std::atan2(localPoint.y, localPoint.x) * 57.29578f;
    // The barrel never turns to its back: the point -1, 1 would give -135 and is held at -90.
    if (angle > 90) angle = 90;
    if (angle < -90) angle = -90;
    return angle;
}

void Cannon::aimAt(const engine::Vec2& worldPoint) {
    // The point is first brought into this node's space, so the angle is measured from the
    // cannon's own origin.
    if (model_) model_->aim(angleToward(convertToNodeSpace(worldPoint)));
}

void Cannon::updateData() {
    weapon_.turnBarrel(model_->getAngle());
    if (muzzleFire_) {
        // The fire shows for one update per shot: onShoot raises the flag, this update shows the
        // sprite and lowers the flag, and the next one hides it unless another shot came.
        muzzleFire_->setVisible(fire_);
        if (fire_) fire_ = false;
    }
}

void Cannon::onShoot() {
    weapon_.playAttack();
    // Undoes the sign flip of angleToward to get back to the usual direction for cos and sin. With
    // a barrel length of 90 the distance is 100, so an angle of -45 puts the muzzle near 70.7,
    // 70.7.
    const double a = -static_cast<double>(model_->getAngle()) * M_PI / 180.0;
    const double d = model_->getBarrelLength() + 10;
    const engine::Vec2 muzzle(static_cast<float>(std::cos(a) * d), static_cast<float>(std::sin(a) * d));
    muzzleLight_->setPosition(muzzle);
    muzzleLight_->setOpacity(255);
    // With quick fire the last shot's fade may still be running and would go on pulling the
    // opacity down beside the new one.
    muzzleLight_->stopAllActions();
    muzzleLight_->runAction(engine::FadeOut::create(0.1f));
    if (muzzleFire_) {
        muzzleFire_->setPosition(muzzle);
        muzzleFire_->setRotation(model_->getAngle());
    }
    const int type = model_->getWeaponId();
    if (type == kHeavyCannon || type == kShotgun) {
        if (engine::ParticleSystem* smoke = skill_view::particles(PlistsConst::GUN_SMOKE[0])) {
            addChild(smoke);
            smoke->resetSystem();
            smoke->setPosition(muzzle);
            smoke->setRotation(model_->getAngle());
            // The cannon runs the timer, so the callback holds its own reference to the smoke; the
            // parent is checked because the smoke may have been taken off before the half second
            // is over.
            engine::RefPtr<engine::ParticleSystem> held(smoke);
            runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([held] {
                                                    if (held->getParent()) held->removeFromParent();
                                                })}));
        }
    }
    ShakeLayer::shakeBattle(battleId_, 1);
    SoundManager* sounds = SoundManager::getInstance();
    if (type == kMachineGun) {
        if (battleId_ == 0) {
            static const char* const kShots[] = {SoundsConst::MACHINEGUN_SHOT_1, SoundsConst::MACHINEGUN_SHOT_2,
                                                 SoundsConst::MACHINEGUN_SHOT_3};
            ++shotCount_;
            // The count is raised first and then taken modulo 3, so the sounds rotate: count 1
            // plays the second, 2 the third and 3 the first.
            sounds->playEffect(kShots[shotCount_ % 3], false);
        }
        // Set outside the test for battle 0, so the fire is seen in other battles whose shots are
        // silent.
        fire_ = true;
    } else if (type == kShotgun && battleId_ == 0) {
        sounds->playEffect(SoundsConst::SHOTGUN_SHOT, false);
    } else if (type == kHeavyCannon && battleId_ == 0) {
        sounds->playEffect(SoundsConst::HEAVYGUN_SHOT, false);
    }
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::night_light, nullptr);
}

void Cannon::touchBegan(const engine::Vec2& screenPoint) {
    // Shooting starts before the first aim, the order that the CannonView interface promises.
    model_->startShoot();
    aimAt(screenPoint);
}

void Cannon::touchMoved(const engine::Vec2& screenPoint) { aimAt(screenPoint); }

// The release point is ignored, so the barrel keeps the angle of the last move.
void Cannon::touchEnded(const engine::Vec2&) { model_->endShoot(); }

void Cannon::touchCancelled() { model_->endShoot(); }

bool Cannon::isActive() const { return model_->isActive(); }

void Cannon::setActive(bool active) { model_->setViewActive(active); }
