/*
 * Shows monster projectiles as nodes that copy position and angle from their model and go to the
 * recycle pool when they end. create() picks the class by type; after that a sprite goes through
 * setBattleId, reset, repeated updateStatus and finally bomb. The plain bullet leaves at once in
 * bomb(), while the rocket first plays its explosion and then calls the same base step.
 */
#include "battle/view/MonsterBullet.h"

#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "battle/model/MonsterBulletModel.h"
#include "battle/view/RecycleManager.h"
#include "battle/view/ShakeLayer.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

// init() is virtual, so the rocket builds its own parts here. The result is autoreleased: a caller
// that keeps it must add it to a parent or hold a reference.
MonsterBullet* MonsterBullet::create(int typeId) {
    MonsterBullet* bullet = typeId == RPG_TYPE ? new RpgBullet() : new MonsterBullet();
    if (!bullet->init()) {
        delete bullet;
        return nullptr;
    }
    bullet->autorelease();
    return bullet;
}

// Types without a case of their own, 0 and 3 among them, use the gun bullet.
const char* MonsterBullet::pictureOf(int typeId) {
    switch (typeId) {
        case 1:
            return TexturesConst::DANCER_BRICK;
        case 2:
            return TexturesConst::MONSTER_BULLET;
        case 4:
            return TexturesConst::SNAKE_SALIVA;
        case 5:
            return TexturesConst::JAVELIN;
        default:
            return TexturesConst::GUN_BULLET;
    }
}

bool MonsterBullet::init() {
    if (!Node::init()) return false;
    picture_ = skill_view::picture(this, TexturesConst::GUN_BULLET);
    addChild(picture_);
    return true;
}

MonsterBullet::~MonsterBullet() { ResourceManager::getInstance()->releaseResources(this); }

void MonsterBullet::reset(const MonsterBulletModel* model, int typeId) {
    model_ = model;
    // type_ starts at -1, so the first reset to a real type sets the picture; a sprite reused for
    // the same type skips that work.
    if (typeId != type_) {
        type_ = typeId;
        initSprite();
    }
}

void MonsterBullet::initSprite() {
    // The picture is held as a plain node because the rocket keeps a skeleton there; only a sprite
    // can take a new frame.
    auto* sprite = dynamic_cast<engine::Sprite*>(picture_);
    if (!sprite) return;
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, pictureOf(type_), false)) {
        sprite->setSpriteFrame(frame);
    }
    if (type_ == 0) {
        sprite->setBlendFunc(engine::BlendFunc::additive());
        sprite->setScaleY(0.5f);
    } else {
        // Both settings are put back, so a sprite that was type 0 before does not stay additive
        // and half as high.
        sprite->setBlendFunc(engine::BlendFunc::alphaNonPremultiplied());
        sprite->setScaleY(1.0f);
    }
}

void MonsterBullet::updateStatus() {
    if (!model_) return;
    setPosition(model_->getPosition());
    setRotation(model_->getAngle());
}

void MonsterBullet::bomb() {
    // Holds the bullet until the function ends, since removeFromParent() may drop the last other
    // reference. battleId_ chooses the pool, so it must be set before this runs.
    engine::RefPtr<MonsterBullet> keep(this);
    if (RecycleManager* pool = RecycleManager::getInstance(battleId_)) {
        pool->recyleNode(RecycleManager::KIND_MONSTER_BULLET, type_, this);
    }
    removeFromParent();
}

bool RpgBullet::init() {
    // Calls Node::init() and not the base bullet's, which would add a gun bullet picture to the
    // rocket.
    if (!Node::init()) return false;
    picture_ = skill_view::skeleton(SpinesConst::RPG_BULLET[1]);
    addChild(picture_);
    picture_->setScale(0.4f);
    explosion_ = skill_view::skeleton(SpinesConst::RPG_EXPLODE[1]);
    addChild(explosion_);
    explosion_->setScale(3);
    explosion_->setPosition(0, -30);
    explosion_->setVisible(false);
    smoke_ = skill_view::particles(PlistsConst::P_RPG_SMOKE[0]);
    fire_ = skill_view::particles(PlistsConst::P_RPG_FIRE[0]);
    // The offset follows the picture's scale: at 0.4 the smoke and fire sit at about (66.8, 8).
    const engine::Vec2 exhaust(picture_->getScaleX() * 167, picture_->getScaleX() * 20);
    for (engine::ParticleSystem* particles : {smoke_, fire_}) {
        if (!particles) continue;
        addChild(particles);
        particles->setPosition(exhaust);
    }
    return true;
}

// Does its work even for an unchanged type, because an earlier bomb() left the rocket hidden, the
// explosion visible and the emitters stopped.
void RpgBullet::reset(const MonsterBulletModel* model, int typeId) {
    type_ = typeId;
    model_ = model;
    picture_->setVisible(true);
    explosion_->setVisible(false);
    for (engine::ParticleSystem* particles : {smoke_, fire_}) {
        if (particles) particles->resetSystem();
    }
}

void RpgBullet::bomb() {
    picture_->setVisible(false);
    explosion_->setVisible(true);
    for (engine::ParticleSystem* particles : {smoke_, fire_}) {
        if (particles) particles->stopSystem();
    }
    // Without the explosion animation there is nothing to wait for, so the rocket leaves at once
    // and the field does not shake.
    if (!explosion_->checkAnimationExist("effect")) {
        MonsterBullet::bomb();
        return;
    }
    explosion_->setAnimationExt(1, "effect", false);
    // The rocket stays in its container for another second so the explosion can be seen, and only
    // then goes to the pool.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(EXPLOSION_SECONDS), engine::CallFunc::create([this] { MonsterBullet::bomb(); })}));
    ShakeLayer::shakeBattle(battleId_, 5);
}
