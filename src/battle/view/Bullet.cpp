/*
 * Draws the player's bullets and takes each node through a loop: createOfType builds it, reset
 * binds it to a model, updateData copies the model's position and angle, and recyle hands it to
 * the pool for the next reset. Plain, shotgun and heavy bullets go back as soon as updateData sees
 * a finished model. The exploding kinds play their explosion first and go back when it ends.
 * Grenade and ice share that path and differ in their Look, their model class and, for ice, in
 * layers that stay hidden until the explosion.
 */
#include "battle/view/Bullet.h"

#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "battle/model/GrenadeBulletModel.h"
#include "battle/model/IceBulletModel.h"
#include "battle/model/ShotgunBulletModel.h"
#include "battle/model/WeaponBulletModel.h"
#include "battle/view/RecycleManager.h"
#include "battle/view/ShakeLayer.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

int Bullet::typeOfWeapon(int weaponId) {
    // Weapons 12 to 23; every other weapon shoots plain bullets.
    static constexpr int kTable[12] = {SHOTGUN, HEAVY, PLAIN, PLAIN, PLAIN,   PLAIN,
                                       PLAIN,   PLAIN, PLAIN, PLAIN, GRENADE, ICE};
    // The range test guards the lookup, so the index stays within 0 to 11: weapon 22 reads entry
    // 10, GRENADE, and weapon 24 gives PLAIN without touching the table.
    return weaponId >= 12 && weaponId <= 23 ? kTable[weaponId - 12] : PLAIN;
}

Bullet* Bullet::createOfType(int type, int battleIndex) {
    Bullet* bullet = nullptr;
    switch (type) {
        case SHOTGUN:
            bullet = new ShotgunBullet();
            break;
        case HEAVY:
            bullet = new HeavycannonBullet();
            break;
        case GRENADE:
            bullet = new GrenadeBullet();
            break;
        case ICE:
            bullet = new IceBullet();
            break;
        default:
            bullet = new Bullet();
            break;
    }
    // The type and battle index are set before init, because initLook already uses the index to
    // find the container for the lower explosion.
    bullet->setType(type);
    bullet->setBattleId(battleIndex);
    // Until autorelease the node belongs to this function, so a failed init has to delete it.
    if (!bullet->init()) {
        delete bullet;
        return nullptr;
    }
    bullet->autorelease();
    return bullet;
}

bool Bullet::init() {
    if (!Node::init()) return false;
    picture_ = skill_view::picture(this, TexturesConst::GUN_BULLET);
    picture_->setScaleY(0.5f);
    picture_->setBlendFunc(engine::BlendFunc::additive());
    addChild(picture_);
    return true;
}

Bullet::~Bullet() { ResourceManager::getInstance()->releaseResources(this); }

void Bullet::reset(const WeaponBulletModel* model) {
    model_ = model;
    if (model_) setRotation(model_->getAngle());
}

void Bullet::updateData() {
    if (!model_) return;
    setPosition(model_->getPosition());
    setRotation(model_->getAngle());
    if (model_->isFinished()) recyle();
}

void Bullet::recyle() {
    // Leaving the parent may drop the last other reference, for instance when there is no pool;
    // this one keeps the node alive until the function ends.
    engine::RefPtr<Bullet> keep(this);
    if (RecycleManager* pool = RecycleManager::getInstance(battleId_))
        pool->recyleNode(RecycleManager::KIND_BULLET, type_, this);
    if (getParent()) removeFromParent();
}

void ShotgunBullet::reset(const WeaponBulletModel* model) {
    model_ = model;
    picture_->stopAllActions();
    // A pooled pellet comes back with the scale its last flight left, so it is set again before
    // the action starts. Over the model's duration it goes from 1 by 0.5 to 0 by 1, shrinking to
    // nothing along x while it doubles along y.
    picture_->setScale(1, 0.5f);
    if (auto* pellet = dynamic_cast<const ShotgunBulletModel*>(model)) {
        picture_->runAction(engine::ScaleTo::create(pellet->getDuration(), 0, 1));
    }
}

bool HeavycannonBullet::init() {
    // Calls Node::init and not Bullet::init, which would add the plain streak as well.
    if (!Node::init()) return false;
    picture_ = skill_view::picture(this, TexturesConst::HEAVYCANNON_BULLET);
    picture_->setBlendFunc(engine::BlendFunc::additive());
    addChild(picture_);
    return true;
}

bool ExplodingBullet::initLook(const Look& look) {
    if (!Node::init()) return false;
    // Only the address is kept, so a Look must outlive its nodes; both callers pass a
    // function-local static.
    look_ = &look;
    picture_ = skill_view::picture(this, look.picture);
    addChild(picture_);
    SpineData* data = SpineDataCache::getInstance()->addSpineData(look.skeleton, 1.0f);
    lower_ = data ? SkeletonAnimationExt::create(data) : nullptr;
    // An empty skeleton stands in when the data is missing, so reset, bomb and recyle can use the
    // layer without a null check.
    if (!lower_) lower_ = engine::createAutoreleased<SkeletonAnimationExt>();
    // The lower layer joins the battle's container and not this node, which is why bomb places it
    // and recyle removes it separately. It may be without a parent in the pool, so lower_ holds a
    // reference, while upper_ is owned as a child.
    if (engine::Node* container = skill_view::container(battleId_)) container->addChild(lower_.get());
    lower_->setScale(0.7f);
    upper_ = data ? SkeletonAnimationExt::create(data) : nullptr;
    if (!upper_) upper_ = engine::createAutoreleased<SkeletonAnimationExt>();
    addChild(upper_);
    upper_->setScale(lower_->getScale());
    upper_->setCompleteListener([this](engine::TrackEntry* entry) { onAnimationFinished(entry); });
    light_ = skill_view::picture(this, TexturesConst::GRENADE_LIGHT);
    upper_->addChild(light_);
    // The light is a child of upper_, so the scales multiply: 0.7 times 0.7 draws it at 0.49.
    light_->setScale(upper_->getScale());
    light_->setBlendFunc(engine::BlendFunc::brighten());
    light_->setColor(look.light);
    light_->setOpacity(0);
    trail_ = skill_view::particles(look.trail);
    if (trail_) {
        picture_->addChild(trail_);
        // Half the picture's height centres the trail before the offset is added: at a height of
        // 20 the grenade's offset of -10, -4 gives the point -10, 6.
        trail_->setPosition(look.trailOffset.x, picture_->getContentSize().height / 2 + look.trailOffset.y);
        trail_->setPositionType(engine::ParticleSystem::PositionType::Relative);
    }
    return true;
}

ExplodingBullet::~ExplodingBullet() {
    // The lower layer hangs in another node's child list, so destroying this node would not take
    // it off the screen.
    if (lower_ && lower_->getParent()) lower_->removeFromParent();
}

void ExplodingBullet::reset(const WeaponBulletModel* model) {
    model_ = model;
    if (light_) light_->setOpacity(0);
    picture_->setVisible(true);
    exploded_ = false;
    // recyle took the lower layer out of the container, so a node from the pool must put it back
    // before it can explode again.
    if (!lower_->getParent()) {
        if (engine::Node* container = skill_view::container(battleId_)) container->addChild(lower_.get());
    }
}

void ExplodingBullet::updateData() {
    if (!model_) return;
    setPosition(model_->getPosition());
    // Only the picture turns, not the whole node as in the base class, so the upper explosion is
    // not tilted by the flight angle.
    picture_->setRotation(model_->getAngle());
    // exploded_ makes a finished model start the explosion once, even if updates continue while it
    // plays. The node is not recycled here, since that would cut the animation off.
    if (isOwnModel(model_) && model_->isFinished() && !exploded_) {
        // Must come before bomb, which may start the delayed recyle on this same node; stopping
        // afterwards would cancel it.
        stopAllActions();
        picture_->setVisible(false);
        bomb();
    }
}

void ExplodingBullet::bomb() {
    const engine::Vec2 at = model_ ? model_->getPosition() : getPosition();
    setPosition(at);
    lower_->setPosition(at);
    if (lower_->checkAnimationExist(look_->downAnimation)) lower_->setAnimationExt(0, look_->downAnimation, false);
    if (upper_->checkAnimationExist(look_->upAnimation)) {
        upper_->setAnimationExt(0, look_->upAnimation, false);
    } else {
        // Without the animation no completion comes: the node goes back once its flash is over.
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { recyle(); })}));
    }
    exploded_ = true;
    // Only battle 0 is heard, while the shake goes to whichever battle owns the bullet. The Look
    // decides whether the sound comes before or after the shake.
    if (battleId_ == 0 && look_->soundBeforeShake) SoundManager::getInstance()->playEffect(look_->sound);
    ShakeLayer::shakeBattle(battleId_, 3);
    light_->setOpacity(255);
    light_->runAction(engine::FadeOut::create(0.5f));
    if (battleId_ == 0 && !look_->soundBeforeShake) SoundManager::getInstance()->playEffect(look_->sound);
}

void ExplodingBullet::onAnimationFinished(engine::TrackEntry*) { recyle(); }

void ExplodingBullet::recyle() {
    // Bullet::recyle may release the last outside reference, and lower_ is still needed after it.
    engine::RefPtr<Bullet> keep(this);
    Bullet::recyle();
    if (lower_->getParent()) lower_->removeFromParent();
}

bool GrenadeBullet::init() {
    static const Look look{TexturesConst::TOWER_GRENADE_BULLET,
                           SpinesConst::GRENADE_EXPLODE[1],
                           "shouliudan_down",
                           "shouliudan_up",
                           engine::Color3B(255, 80, 0),
                           PlistsConst::LIUDAN[0],
                           engine::Vec2(-10, -4),
                           SoundsConst::BOMB_1,
                           true};
    return initLook(look);
}

bool GrenadeBullet::isOwnModel(const WeaponBulletModel* model) const {
    // The cast gives null for a model of another class; updateData then still moves the node but
    // never explodes it.
    return dynamic_cast<const GrenadeBulletModel*>(model) != nullptr;
}

bool IceBullet::init() {
    static const Look look{TexturesConst::TOWER_ICE_BULLET,
                           SpinesConst::LIQUID_NITROGEN[1],
                           "skill_down",
                           "skill_up",
                           engine::Color3B(0, 80, 255),
                           PlistsConst::BINGDAN[0],
                           engine::Vec2(-10, 0),
                           SoundsConst::ICE_BULLET_BOMB,
                           false};
    return initLook(look);
}

void IceBullet::reset(const WeaponBulletModel* model) {
    ExplodingBullet::reset(model);
    if (model) setPosition(model->getPosition());
    // Both layers stay hidden in flight, so bomb has to show them before the base class starts
    // their animations.
    lower_->setVisible(false);
    upper_->setVisible(false);
}

void IceBullet::bomb() {
    lower_->setVisible(true);
    upper_->setVisible(true);
    ExplodingBullet::bomb();
}

bool IceBullet::isOwnModel(const WeaponBulletModel* model) const {
    return dynamic_cast<const IceBulletModel*>(model) != nullptr;
}
