/*
 * Shows a level as a group of stars whose pictures climb through tiers from empty to rainbow.
 * buildStars creates the sprites and their sweeping lights, all empty; loadData then turns the
 * level into a tier per star and swaps the pictures. The tier is the common index into the path
 * tables and paths_, and layout chains the stars along a row or a column.
 */
#include "ui/StarLvNode.h"

#include "base/BrightenSprite.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SweepLight.h"
#include "base/TexturesConst.h"
#include "engine/render/SpriteFrame.h"

using namespace engine;

namespace {

// Both tables are indexed by tier, so their order has to follow EMPTY to RAINBOW.
const char* const kFivePointed[] = {TexturesConst::STAR_EMPTY,   TexturesConst::STAR_COPPER,
                                    TexturesConst::STAR_SILVER,  TexturesConst::STAR_GOLD,
                                    TexturesConst::STAR_CRYSTAL, TexturesConst::STAR_RAINBOW};
const char* const kFourPointed[] = {TexturesConst::STAR_FOUR_EMPTY,   TexturesConst::STAR_FOUR_COPPER,
                                    TexturesConst::STAR_FOUR_SILVER,  TexturesConst::STAR_FOUR_GOLD,
                                    TexturesConst::STAR_FOUR_CRYSTAL, TexturesConst::STAR_FOUR_RAINBOW};

}  // namespace

StarLvNode* StarLvNode::create(Aligment aligment, Style style) {
    return createAutoreleased<StarLvNode>(aligment, style);
}

// Gives back the frames that loadData requested with this node as owner.
StarLvNode::~StarLvNode() { ResourceManager::getInstance()->releaseResources(this); }

const char* StarLvNode::tierPath(int style, int tier) {
    return style == STYLE_FIVE ? kFivePointed[tier] : kFourPointed[tier];
}

int StarLvNode::tierOf(int level, int star) {
    // Full rounds give the base tier, and the remainder lifts the first stars by one. If STARS
    // were 5, level 7 would give 7 / 5 = 1 and 7 % 5 = 2: stars 0 and 1 at tier 2, the rest at
    // tier 1.
    const int tier = level / STARS + (star < level % STARS ? 1 : 0);
    // Results outside the range become RAINBOW, which keeps the index inside the tables.
    return tier < EMPTY || tier > RAINBOW ? RAINBOW : tier;
}

int StarLvNode::latestStar(int level) {
    // The star raised last: level 1 gives star 0, level STARS the last one, and STARS + 1 star 0
    // again. At level 0 the remainder is negative or zero, and the result is star 0.
    const int star = (level - 1) % STARS;
    return star < 0 ? 0 : star;
}

bool StarLvNode::init() {
    if (!Node::init()) return false;
    return buildStars(false);
}

bool StarLvNode::buildStars(bool rebuild) {
    paths_.clear();
    for (int tier = EMPTY; tier <= RAINBOW; ++tier) paths_.emplace_back(tierPath(style_, tier));
    for (int i = 0; i < STARS; ++i) {
        // The light is a child of its star and goes with it.
        if (rebuild && stars_[i] != nullptr) removeChild(stars_[i], true);
        stars_[i] = BrightenSprite::create(paths_[EMPTY]);
        lights_[i] = SweepLight::create(paths_[EMPTY]);
        if (stars_[i] == nullptr || lights_[i] == nullptr) return false;
        // Earlier stars lie on top, since neighbours overlap.
        addChild(stars_[i], STARS - i);
        stars_[i]->addChild(lights_[i]);
        // The first argument grows by 0.05 per star, so the lights do not sweep in step.
        lights_[i]->startSweep(static_cast<float>(i) * 0.05f, 0.7f, 1.3f);
        LayoutUtil::layoutParentCenter(lights_[i], 0, 0);
        shownTiers_[i] = EMPTY;
    }
    const Size star = stars_[0]->getContentSize();
    if (aligment_ == ALIGN_ROW) {
        // The 40 allows for the overlaps of 10 that layout puts between neighbours; the two
        // numbers belong together.
        setContentSize(Size(STARS * star.width - 40, star.height));
    } else if (aligment_ == ALIGN_COLUMN) {
        setContentSize(Size(star.width, STARS * star.height - 40));
    }
    layout();
    return true;
}

void StarLvNode::layout() {
    // With another alignment the node neither sets its own size nor places the stars.
    if (aligment_ != ALIGN_ROW && aligment_ != ALIGN_COLUMN) return;
    for (int i = 0; i < STARS; ++i) {
        if (aligment_ == ALIGN_ROW) {
            if (i == 0) {
                LayoutUtil::layoutParentLeft(stars_[0], 0, 0);
            } else {
                LayoutUtil::layoutRight(stars_[i], stars_[i - 1], -10, 0);
            }
        } else if (i == 0) {
            LayoutUtil::layoutParentTop(stars_[0], 0, 0);
        } else {
            LayoutUtil::layoutBottom(stars_[i], stars_[i - 1], 0, 10);
        }
    }
}

void StarLvNode::loadData(int level) {
    level_ = level;
    ResourceManager* resources = ResourceManager::getInstance();
    for (int i = 0; i < STARS; ++i) {
        const int tier = tierOf(level, i);
        shownTiers_[i] = tier;
        lights_[i]->setVisible(tier > EMPTY);
        // Without a frame the star keeps its previous picture.
        if (SpriteFrame* frame = resources->createFrame(this, paths_[tier])) stars_[i]->setSpriteFrame(frame);
    }
    layout();
}

void StarLvNode::loadSetting(Aligment aligment, Style style) {
    if (aligment == aligment_ && style == style_) return;
    aligment_ = aligment;
    style_ = style;
    // The new stars start out empty and level_ is not applied to them; loadData has to follow to
    // show a level.
    buildStars(true);
}

BrightenSprite* StarLvNode::startLatestBright() {
    // Goes by the level last given to loadData.
    BrightenSprite* star = stars_[latestStar(level_)];
    star->startShine(3, 1, 0.3f);
    return star;
}
