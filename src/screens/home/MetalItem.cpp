/*
 * Draws a medal picture with a centred row of stars under it, both derived from one honour level
 * through PlayerMgr. loadData turns the level into a medal number, a star count and a number of
 * lit stars, swaps pictures where needed and then calls layout. startPassAction animates a change
 * of level and relies on an earlier loadData having set the star count. The empty and lit star
 * frames are created once in init and shared by the whole row.
 */
#include "screens/home/MetalItem.h"

#include <cmath>

#include "base/BrightenSprite.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/core/TransformActions.h"
#include "engine/render/SpriteFrame.h"
#include "managers/PlayerMgr.h"

MetalItem::~MetalItem() { ResourceManager::getInstance()->releaseResources(this); }

bool MetalItem::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    shownMedal_ = 0;
    resources->addTexture(this, TexturesConst::METAL_01);
    medal_ = BrightenSprite::create(TexturesConst::METAL_01);
    emptyStar_ = resources->createFrame(this, TexturesConst::METAL_STAR_EMPTY);
    litStar_ = resources->createFrame(this, TexturesConst::METAL_STAR);
    if (medal_ == nullptr || emptyStar_ == nullptr || litStar_ == nullptr) return false;
    addChild(medal_);
    // The loop variable is a reference to the pointer, so each new star is stored in stars_ itself
    // and not in a copy.
    for (BrightenSprite*& star : stars_) {
        star = BrightenSprite::createWithTexture(emptyStar_->getTexture());
        if (star == nullptr) return false;
        star->setSpriteFrame(emptyStar_.get());
        // Stars stay hidden until loadData knows how many the level has.
        star->setVisible(false);
        addChild(star);
    }
    setContentSize(engine::Size(150, 150));
    return true;
}

// Shows the first starCount_ stars and lights the first of those. With a star count of 3 and 1
// lit, star 0 gets the lit frame, stars 1 and 2 the empty one, and stars 3 and 4 are hidden.
void MetalItem::loadData(int honourLevel) {
    if (medal_ == nullptr) return;
    PlayerMgr* player = PlayerMgr::getInstance();
    starCount_ = player->getMaxStar(honourLevel);
    const int medal = player->getMetal(honourLevel);
    const int lit = player->getStar(honourLevel);
    for (int i = 0; i < STAR_COUNT; ++i) {
        stars_[i]->setVisible(i < starCount_);
        if (i < starCount_) stars_[i]->setSpriteFrame(i < lit ? litStar_.get() : emptyStar_.get());
    }
    // The medal frame is fetched only when the number changes. The start value 0 belongs to the
    // picture set in init, so a medal number of 0 keeps that picture.
    if (medal != shownMedal_) {
        shownMedal_ = medal;
        if (engine::SpriteFrame* frame =
                ResourceManager::getInstance()->createFrame(this, ResourceClass::getHonorMetal(medal)))
            medal_->setSpriteFrame(frame);
    }
    // The star count decides where the row starts, so the positions are worked out again after
    // each load.
    layout();
}

void MetalItem::layout() {
    if (medal_ == nullptr) return;
    LayoutUtil::layoutParentTop(medal_);
    // Rounded down so that neighbouring stars sit a whole number of units apart.
    const float width = std::floor(stars_[0]->getContentSize().width);
    const float medalBottom = medal_->getBoundingBox().getMinY();
    const float centre = getContentSize().width / 2;
    for (int i = 0; i < starCount_ && i < STAR_COUNT; ++i) {
        BrightenSprite* star = stars_[i];
        star->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        // Centres the row on the medal. With centre 75, three stars and width 20, the stars land
        // at x 55, 75 and 95. The top-centre anchor makes them hang from the medal's lower edge.
        star->setPosition(engine::Vec2(centre + (i + 0.5f - starCount_ / 2.0f) * width, medalBottom));
    }
}

bool MetalItem::isStarLit(int index) const {
    const BrightenSprite* star = getStar(index);
    // getStar gives null for an index outside the row, which counts as not lit.
    return star != nullptr && star->isFrameDisplayed(litStar_.get());
}

void MetalItem::shine(BrightenSprite* sprite, float popScale) {
    sprite->startShine(3, 1, 0.3f);
    const float base = sprite->getBaseScale();
    // Ends a scale action still running from an earlier shine, which would otherwise compete with
    // the new one. Scaling from the base scale, not the current one, keeps repeated shines from
    // adding up.
    sprite->stopAllActions();
    sprite->setScale(base * popScale);
    sprite->runAction(engine::ScaleTo::create(0.3f, base));
}

void MetalItem::startPassAction(int fromLevel, int toLevel) {
    if (medal_ == nullptr) return;
    PlayerMgr* player = PlayerMgr::getInstance();
    // Within one medal only the gained stars change: going from 1 star to 3 lights and shines
    // indices 1 and 2. When the star number does not rise, the loop does nothing.
    if (player->getMetal(fromLevel) == player->getMetal(toLevel)) {
        const int from = player->getStar(fromLevel);
        const int to = player->getStar(toLevel);
        for (int i = from; i < to && i < starCount_ && i < STAR_COUNT; ++i) {
            stars_[i]->setSpriteFrame(litStar_.get());
            shine(stars_[i], 1.1f);
        }
        return;
    }
    // With a new medal the star count may differ too, so everything is reloaded before the shine
    // starts.
    loadData(toLevel);
    for (BrightenSprite* star : stars_) shine(star, 1.1f);
    shine(medal_, 1.05f);
}
