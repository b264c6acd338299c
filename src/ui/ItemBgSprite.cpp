/*
 * Shows a rank as a background picture with a looping animation on top. init loads the black frame
 * and adds a hidden skeleton; setRank then swaps picture and animation, but only when the rank or
 * the visibility differs from the last call. The frames are requested in this sprite's name and
 * released together in the destructor.
 */
#include "ui/ItemBgSprite.h"

#include <algorithm>

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "engine/render/SpriteFrame.h"

using namespace engine;

ItemBgSprite::~ItemBgSprite() { ResourceManager::getInstance()->releaseResources(this); }

const char* ItemBgSprite::rankAnimation(int rank) {
    static const char* const names[] = {"1ji", "2ji", "3ji"};
    // Rank 2 gives the first name, rank 3 the second, and rank 4 and above the third: rank 5 is
    // cut to 4, and 4 - 2 is index 2.
    return rank <= 1 ? "" : names[std::min(rank, 4) - 2];
}

bool ItemBgSprite::init() {
    SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, TexturesConst::ITEM_FRAGMENT_BG_BLACK);
    if (frame == nullptr || !Sprite::init()) return false;
    setSpriteFrame(frame);
    skeleton_ =
        SkeletonAnimationExt::create(SpineDataCache::getInstance()->addSpineData(SpinesConst::UI_FRAGMENT_FRAME[1], 1));
    // The skeleton is optional; without it the frame still works, so later uses check for null.
    if (skeleton_ != nullptr) {
        addChild(skeleton_, 3);
        LayoutUtil::layoutParentCenter(skeleton_, 0, 0);
        skeleton_->setVisible(false);
    }
    return true;
}

void ItemBgSprite::setRank(int rank, bool show) {
    // Repeating the same call must not restart the running animation.
    if (show != shown_ || rank != rank_) {
        // A hidden sprite does not load a frame. Showing it later with the same rank still gets
        // here, because the visibility has changed.
        if (show) {
            const char* path = rank <= 2 ? TexturesConst::ITEM_FRAGMENT_BG_BLACK : TexturesConst::ITEM_FRAGMENT_BG_GOLD;
            if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) setSpriteFrame(frame);
        }
        if (skeleton_ != nullptr) {
            if (rank <= 1) {
                skeleton_->setVisible(false);
            } else {
                skeleton_->setAnimationExt(0, rankAnimation(rank), true);
                skeleton_->setVisible(true);
            }
        }
        rank_ = rank;
        shown_ = show;
    }
    setVisible(show);
}
