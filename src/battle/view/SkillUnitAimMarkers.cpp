/*
 * Draws the aim outlines of skill units, a circle and a rectangle, each with four corner pictures
 * that close in on the outline. init builds the pictures at a neutral size, and setRadius or
 * setRange then fits them and starts the corner movement, again from the outside on each call.
 */
#include "battle/view/SkillUnitAimMarkers.h"

#include <cmath>

#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "battle/view/SkillViewKit.h"
#include "battle/view/ViewSprites.h"
#include "engine/core/TransformActions.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace {

// Clockwise from the upper right, in the order of the corner rotations 45, 135, 225 and 315 set in
// the circle's init.
constexpr float kDirections[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

}  // namespace

SkillUnitAimCircle* SkillUnitAimCircle::create() { return engine::createAutoreleased<SkillUnitAimCircle>(); }

SkillUnitAimCircle::~SkillUnitAimCircle() { ResourceManager::getInstance()->releaseResources(this); }

bool SkillUnitAimCircle::init() {
    if (!Node::init()) return false;
    circle_ = engine::Node::create();
    addChild(circle_);
    quarterWidth_ = skill_view::addCircleQuarters(this, circle_, TexturesConst::SKILL_AIM_CIRCLE, false);
    for (int i = 0; i < 4; ++i) {
        corners_[i] = skill_view::picture(this, TexturesConst::SKILL_AIM_CORNER);
        corners_[i]->setScale(0.5f);
        // The middle of the bottom edge is the point that gets placed and turned about.
        corners_[i]->setAnchorPoint({0.5f, 0});
        corners_[i]->setRotation(static_cast<float>(i) * 90 + 45);
        addChild(corners_[i]);
    }
    return true;
}

void SkillUnitAimCircle::setRadius(float radius) {
    circle_->setScale(radius / quarterWidth_);
    // A point of the circle on the diagonal lies at 0.7071 of the radius on each axis. For radius
    // 100 a corner starts at 80.71 on both axes and moves 10 inwards to 70.71, which is on the
    // circle.
    const float reach = radius * 0.7071067811865475f + 10;
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 direction(kDirections[i][0], kDirections[i][1]);
        corners_[i]->setPosition(direction * reach);
        // MoveBy is relative, so a movement still running from an earlier call would carry the
        // corner past the outline.
        corners_[i]->stopAllActions();
        corners_[i]->runAction(engine::MoveBy::create(1.0f, direction * -10.0f));
    }
}

SkillUnitAimRect* SkillUnitAimRect::create() { return engine::createAutoreleased<SkillUnitAimRect>(); }

SkillUnitAimRect::~SkillUnitAimRect() { ResourceManager::getInstance()->releaseResources(this); }

bool SkillUnitAimRect::init() {
    if (!Node::init()) return false;
    rect_ = view_sprites::scale9(TexturesConst::SKILL_AIM_RECT, 128, 128, 60, 60, 60, 60);
    if (!rect_) return false;
    addChild(rect_);
    for (engine::Sprite*& corner : corners_) {
        corner = skill_view::picture(this, TexturesConst::SKILL_AIM_CORNER);
        corner->setAnchorPoint({0.5f, 0});
        corner->setScale(0.5f);
        addChild(corner);
    }
    return true;
}

void SkillUnitAimRect::setRange(float width, float height) {
    // Resizing the nine-part picture keeps its border thickness, which scaling would not.
    rect_->setPreferredSize({width, height});
    for (int i = 0; i < 4; ++i) {
        const float dx = kDirections[i][0], dy = kDirections[i][1];
        // Angle from the centre to the corner, along which the picture points and moves. For 300
        // by 100 the upper right one is about 18.4 degrees, giving a rotation of 71.6; it starts
        // near (159.5, 53.2) and ends at (150, 50), the corner itself.
        const float a = std::atan2(height * dy / 2, width * dx / 2);
        corners_[i]->setRotation(90 - a * 57.29578f);
        corners_[i]->setPosition(width * dx / 2 + 10 * std::cos(a), height * dy / 2 + 10 * std::sin(a));
        corners_[i]->stopAllActions();
        corners_[i]->runAction(engine::MoveBy::create(1.0f, {-10 * std::cos(a), -10 * std::sin(a)}));
    }
}
