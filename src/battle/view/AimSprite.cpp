/*
 * Draws the aids that show where a dragged skill will land. Each kind builds its pictures in
 * init(), takes its size from setRangeParamA() and follows the finger through aimAt(). Arrow and
 * fan stay in place and turn toward the point, while the others move and are clamped to the shared
 * arena, which has to be set before aiming.
 */
#include "battle/view/AimSprite.h"

#include <algorithm>
#include <cmath>

#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/MathHelper.h"
#include "battle/model/BattleConstants.h"
#include "battle/view/SkillViewKit.h"
#include "battle/view/ViewSprites.h"
#include "engine/core/TransformActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

engine::Rect AimSprite::_area;

namespace {

// Degrees in one radian, 180 divided by pi.
constexpr float kDegrees = 57.29578f;

// The point must be in the coordinates of the aid's parent, like its position. atan2 counts
// counterclockwise and node rotation clockwise, hence the minus: a point straight above gives -90.
// The turn is a 0.01 s action, so the rotation is not yet changed on return.
void turnToward(engine::Node* aid, const engine::Vec2& point) {
    const engine::Vec2 from = aid->getPosition();
    const float angle = -std::atan2(point.y - from.y, point.x - from.x) * kDegrees;
    aid->runAction(engine::RotateTo::create(0.01f, angle));
}

// The glowing nine-slice of the row and the rectangle.
engine::Scale9Sprite* rectPicture() {
    engine::Scale9Sprite* rect = view_sprites::scale9(TexturesConst::AIM_RECT, 128, 128, 48, 48, 48, 48);
    if (rect) rect->setBlendFunc(engine::BlendFunc::additive());
    return rect;
}

}  // namespace

AimSprite::~AimSprite() { ResourceManager::getInstance()->releaseResources(this); }

bool AimSprite::init() {
    // Lets a fade of the aid reach its child pictures as well.
    setCascadeOpacityEnabled(true);
    return Node::init();
}

// The aid is autoreleased, so the caller has to add it to a parent or retain it.
AimSprite* AimSprite::createOfType(int aimType) {
    switch (aimType) {
        case 1:
            return engine::createAutoreleased<AimArrow>();
        case 2:
            return engine::createAutoreleased<AimCircle>();
        case 3:
            return engine::createAutoreleased<AimFan>();
        case 4:
            return engine::createAutoreleased<AimRow>();
        case 5:
            return engine::createAutoreleased<AimRect>();
        case 6:
            return engine::createAutoreleased<AimWall>();
        default:
            return nullptr;
    }
}

void AimSprite::aimAt(const engine::Vec2& point) { setPosition(limitPosWithArea(point, getBoundingBox().size)); }

// In an arena from x 100 to 1100, a box 200 wide keeps its centre within 200 to 1000. The upper
// bound is applied last, so a box 1200 wide gets 500 and lines up with the arena's right edge.
engine::Vec2 AimSprite::limitPosWithArea(const engine::Vec2& point, const engine::Size& size) const {
    const float halfW = size.width / 2, halfH = size.height / 2;
    float x = std::max(point.x, _area.origin.x + halfW);
    x = std::min(x, _area.origin.x + halfW + (_area.size.width - size.width));
    float y = std::max(point.y, _area.origin.y + halfH);
    y = std::min(y, _area.origin.y + halfH + (_area.size.height - size.height));
    return {x, y};
}

bool AimArrow::init() {
    if (!AimSprite::init()) return false;
    arrow_ = view_sprites::scale9(TexturesConst::AIM_ARROW, 256, 95, 36, 5, 132, 5);
    if (!arrow_) return false;
    // Anchored at its left end, the arrow grows away from the cannon when it is stretched.
    arrow_->setAnchorPoint({0, 0.5f});
    arrow_->setPosition(20, 0);
    arrow_->setBlendFunc(engine::BlendFunc::additive());
    addChild(arrow_);
    baseLength_ = arrow_->getContentSize().width;
    return true;
}

void AimArrow::aimAt(const engine::Vec2& point) {
    // The arrow ends short of the finger and never shrinks below its initial width. With a base
    // length of 256, a distance of 500 gives 380 and a distance of 300 gives 256.
    const float length = std::max(getPosition().distance(point) - 120.0f, baseLength_);
    arrow_->setPreferredSize({length, arrow_->getContentSize().height});
    turnToward(this, point);
    finishedAimAt();
}

bool AimCircle::init() {
    if (!AimSprite::init()) return false;
    quarterWidth_ = skill_view::addCircleQuarters(this, this, TexturesConst::AIM_CIRCLE, true);
    return true;
}

void AimCircle::setRangeParamA(float radius) {
    AimSprite::setRangeParamA(radius);
    // Draws the circle a tenth larger than the radius: a radius of 200 on quarters 200 wide gives
    // a scale of 1.1.
    setScale(radius * 1.1f / quarterWidth_);
}

bool AimFan::init() {
    if (!AimSprite::init()) return false;
    engine::Sprite* fan = skill_view::picture(this, TexturesConst::AIM_FAN);
    engine::Sprite* gradient = skill_view::picture(this, TexturesConst::AIM_CIRCLE_GRADIENT);
    // Only the part of the pictures under this stencil shows. It is empty until setRangeParamA()
    // draws the slice.
    stencil_ = engine::DrawNode::create(2.0f);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil_);
    gradient->setBlendFunc(engine::BlendFunc::additive());
    gradient->setAnchorPoint({0, 0});
    gradient->setScale(2);
    // Both pictures pivot on their lower left corner, so a clockwise turn of 45 centres them on
    // the positive x axis, the direction that turnToward() points at the finger.
    gradient->setRotation(45);
    fan->setBlendFunc(engine::BlendFunc::additive());
    fan->setAnchorPoint({0, 0});
    fan->setRotation(45);
    clip->addChild(gradient);
    clip->addChild(fan);
    clip->setScale(1.5f);
    addChild(clip);
    for (engine::Sprite*& side : sides_) {
        side = skill_view::picture(this, TexturesConst::AIM_SIDE);
        side->setAnchorPoint({0, 0.5f});
        // Stretches the edge line to a length of 750 whatever the picture's width; a width of 0
        // would divide by zero.
        if (side->getContentSize().width > 0) side->setScaleX(750.0f / side->getContentSize().width);
        side->setBlendFunc(engine::BlendFunc::additive());
        addChild(side);
    }
    return true;
}

void AimFan::setRangeParamA(float degrees) {
    AimSprite::setRangeParamA(degrees);
    // An unchanged angle keeps the slice already drawn. fanAngle_ starts at 0, so a first call
    // with 0 draws nothing.
    if (std::fabs(degrees - fanAngle_) < 0.00001f) return;
    fanAngle_ = degrees;
    const float half = degrees / 2 / kDegrees;
    const std::vector<engine::Vec2> slice = MathHelper::getPolygonOfCircleArc(600, 30, -half, half);
    stencil_->clear();
    if (!slice.empty())
        stencil_->drawPolygon(slice.data(), static_cast<int>(slice.size()), engine::Color4F(0.5f, 0.5f, 0.5f, 0.5f), 0,
                              engine::Color4F(0, 0, 0, 0));
    ++redraws_;
    // The edges lie half the angle to either side of the middle: 60 degrees turns them by -30 and
    // 30.
    sides_[0]->setRotation(-degrees / 2);
    sides_[1]->setRotation(degrees / 2);
}

void AimFan::aimAt(const engine::Vec2& point) {
    turnToward(this, point);
    finishedAimAt();
}

bool AimRow::init() {
    if (!AimSprite::init()) return false;
    rect_ = rectPicture();
    if (!rect_) return false;
    addChild(rect_);
    return true;
}

void AimRow::setRangeParamA(float height) {
    AimSprite::setRangeParamA(height);
    rect_->setPreferredSize({BattleConstants::BATTLE_WIDTH_WITHOUT_WALL, height});
}

void AimRow::aimAt(const engine::Vec2& point) {
    // The box is as wide as the arena, so x always comes out at the arena's centre and only y
    // follows the finger.
    setPosition(limitPosWithArea(point, {_area.size.width, rangeA_}));
    finishedAimAt();
}

bool AimRect::init() {
    if (!AimSprite::init()) return false;
    rect_ = rectPicture();
    if (!rect_) return false;
    const float d = (BattleConstants::BATTLE_Y_MIN + 20) / HEIGHT;
    // Puts the anchor halfway between a bottom margin d and a second margin at the top, so that
    // this point of the column sits on the line chosen in aimAt(). Were BATTLE_Y_MIN 100, margins
    // of 120 and 140 out of 700 would give about 0.486.
    rect_->setAnchorPoint({0.5f, d + (1 - d - (260 - BattleConstants::BATTLE_Y_MIN - 20) / HEIGHT) * 0.5f});
    addChild(rect_);
    setSize(0, HEIGHT);
    return true;
}

void AimRect::setSize(float width, float height) {
    // Kept because aimAt() clamps the column by this width.
    width_ = width;
    rect_->setPreferredSize({width, height});
}

void AimRect::aimAt(const engine::Vec2& point) {
    // Only x is used, so the height passed here has no effect; y is fixed at the middle of the
    // battlefield.
    const float x = limitPosWithArea(point, {width_, HEIGHT}).x;
    constexpr int kMiddle =
        static_cast<int>(BattleConstants::BATTLE_Y_MIN) + static_cast<int>(BattleConstants::BATTLE_HEIGHT) / 2;
    setPosition(x, static_cast<float>(kMiddle));
}

bool AimWall::init() {
    if (!AimSprite::init()) return false;
    strip_ = view_sprites::scale9(TexturesConst::AIM_WALL, 60, 200, 10, 64, 10, 64);
    if (!strip_) return false;
    addChild(strip_);
    return true;
}

void AimWall::setRangeParamA(float height) {
    AimSprite::setRangeParamA(height);
    strip_->setPreferredSize({60, height + extraHeight_});
}

void AimWall::aimAt(const engine::Vec2& point) {
    const engine::Size size = strip_->getContentSize();
    // Clamping with a box 120 shorter lets the strip reach up to 60 past the arena at the top and
    // bottom.
    const float y = limitPosWithArea(point, {size.width, size.height - 120}).y;
    // The finger's x is ignored: the strip's left edge stays 15 right of the arena's left edge.
    setPosition(_area.origin.x + 15 + size.width / 2, y);
    finishedAimAt();
}
