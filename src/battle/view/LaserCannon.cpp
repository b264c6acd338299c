/*
 * Draws a continuous beam by clipping long, looping beam parts to the length the model reports.
 * initSprite builds the parts once; updateData then shows or hides them, cuts the stencil anew and
 * turns the beam with the barrel. The spine parts and the backdrop may be missing and are tested
 * before use, while the clip and its stencil are used unchecked, so initSprite has to run first.
 * The sound id also records whether the loop is playing.
 */
#include "battle/view/LaserCannon.h"

#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "battle/model/CannonModel.h"
#include "battle/model/LaserCannonModel.h"
#include "battle/view/SkillViewKit.h"
#include "battle/view/ViewSprites.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace {

const engine::Color4F kWhite(1, 1, 1, 1);
const engine::Color3B kBeamBlue(0, 180, 255);

// Returns null when the data or the skeleton is missing, and the caller leaves that part out.
// Opacity 178 of 255 is about 70 percent.
SkeletonAnimationExt* beamPart(SpineData* data, const char* animation) {
    SkeletonAnimationExt* part = data ? SkeletonAnimationExt::create(data) : nullptr;
    if (!part) return nullptr;
    part->setBlendFunc(engine::BlendFunc::additive());
    part->setAnimationExt(0, animation, true);
    part->setOpacity(178);
    return part;
}

}  // namespace

LaserCannon* LaserCannon::create(CannonModel* model) {
    return model ? engine::createAutoreleased<LaserCannon>(model) : nullptr;
}

LaserCannon::~LaserCannon() {
    // The sound loops, so a cannon destroyed while firing has to stop it here.
    if (laserSound_) SoundManager::getInstance()->stopEffect(laserSound_);
}

void LaserCannon::initSprite() {
    Cannon::initSprite();
    stencil_ = engine::DrawNode::create(2.0f);
    // The first rectangle has no width, so no beam can show before updateData draws the real one.
    stencil_->drawSolidRect({0, -150}, {0, 150}, kWhite);
    clip_ = engine::ClippingNode::create(stencil_);
    addChild(clip_);
    SpineData* data = SpineDataCache::getInstance()->addSpineData(SpinesConst::LASER_BEAM[1], 1.0f);
    if ((beam1_ = beamPart(data, "atk_01"))) {
        beam1_->setScale(5.0f, 0.5f);
        clip_->addChild(beam1_, 1024);
    }
    beamBg_ = view_sprites::scale9(TexturesConst::LASER_BEAM_BG, 1024, 420, 210, 1, 20, 1);
    if (beamBg_) {
        beamBg_->setPreferredSize({1500, 420});
        beamBg_->setAnchorPoint({0.14f, 0.5f});
        beamBg_->setColor(kBeamBlue);
        beamBg_->setScaleY(0.2f);
        beamBg_->setOpacity(178);
        clip_->addChild(beamBg_, 1025);
    }
    if ((beam2_ = beamPart(data, "atk_02"))) {
        beam2_->setScaleY(0.5f);
        clip_->addChild(beam2_, 1024);
    }
    if ((hit_ = beamPart(data, "jiguang_hit"))) {
        hit_->setScale(0.5f);
        addChild(hit_);
        hitLight_ = skill_view::picture(this, TexturesConst::GUN_LIGHT);
        hitLight_->setBlendFunc(engine::BlendFunc::brighten());
        hitLight_->setColor(kBeamBlue);
        hitLight_->setScale(0.6f);
        hitLight_->setOpacity(178);
        // As a child of the hit glow, the light follows its position, rotation and visibility.
        hit_->addChild(hitLight_);
    }
}

// Shooting is enough on its own; an automatic cannon also fires whenever it has a target, -1
// meaning none. Either way the model must be active.
bool LaserCannon::isFiring() const {
    const bool wants = model_->isShooting() || (model_->isAuto() && model_->getTargetId() != -1);
    return wants && model_->isActive();
}

void LaserCannon::updateData() {
    Cannon::updateData();
    const bool firing = isFiring();
    clip_->setVisible(firing);
    if (hit_) hit_->setVisible(firing);
    const auto* laser = dynamic_cast<const LaserCannonModel*>(model_);
    // Any other kind of model gives length 0, and the beam then ends at the muzzle.
    const float length = laser ? laser->getLaserLength() : 0;
    const float barrel = static_cast<float>(model_->getBarrelLength());
    // Without clearing, earlier and longer rectangles would stay in the stencil and the beam could
    // not get shorter.
    stencil_->clear();
    // The clip's origin is the muzzle, so the cut begins a barrel's length behind it: barrel 80
    // and length 400 leave x from -80 to 400.
    stencil_->drawSolidRect({-barrel, -150}, {length, 150}, kWhite);
    const engine::Vec2 muzzle = model_->getAtkPos();
    clip_->setRotation(model_->getAngle());
    clip_->setPosition(muzzle);
    if (hit_) {
        // Stretching the muzzle vector carries the glow to the beam's end: with barrel 80, length
        // 400 and the muzzle at (80, 0) the factor is 6, giving (480, 0), 400 past the muzzle. A
        // zero barrel would divide by zero, so the glow stays at the muzzle.
        hit_->setPosition(barrel > 0 ? muzzle * ((length + barrel) / barrel) : muzzle);
        hit_->setRotation(model_->getAngle());
    }
    if (battleId_ != 0) return;
    SoundManager* sounds = SoundManager::getInstance();
    // The id is tested so that the loop starts once per burst and not at every update.
    if (firing && !laserSound_) {
        laserSound_ = sounds->playEffect(SoundsConst::LASER_SHOOTING, true);
    } else if (!firing && laserSound_) {
        sounds->stopEffect(laserSound_);
        laserSound_ = 0;
    }
}
