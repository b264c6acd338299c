/*
 * Builds the parts of a reward row once and refills them whenever the row is reused. init creates
 * the background, the cup and the range label; loadData chooses between cup and range, changes the
 * background if needed and makes the goods cells anew. All of these are children of the
 * background, so layout places them relative to it, and it runs after each load and each change of
 * size.
 */
#include "screens/campaign/RankRewardItem.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/MStringUtils.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "ui/CommonItem.h"

namespace {

const char* const kCups[] = {TexturesConst::RANK_CUP1, TexturesConst::RANK_CUP2, TexturesConst::RANK_CUP3};
const char* const kBackgrounds[] = {TexturesConst::RANK_REWARD_ITEM_BG_1, TexturesConst::RANK_REWARD_ITEM_BG_2,
                                    TexturesConst::RANK_REWARD_ITEM_BG_3};

// Also guards the two arrays above, which are indexed with rank - 1: 1 to 3 pass, 0 and 4 do not.
bool isTopThree(int rank) { return rank >= 1 && rank <= 3; }

}  // namespace

RankRewardItem::~RankRewardItem() { ResourceManager::getInstance()->releaseResources(this); }

bool RankRewardItem::init() {
    if (!engine::TableViewCell::init()) return false;
    background_ = UIHelper::createScale9Sprite(TexturesConst::RANK_REWARD_ITEM_BG, 256, 126, 200, 1, 20, 1);
    if (background_ == nullptr) return false;
    backgroundImage_ = TexturesConst::RANK_REWARD_ITEM_BG;
    addChild(background_);
    rankCup_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::RANK_CUP1);
    if (rankCup_ != nullptr) background_->addChild(rankCup_);
    rangeLabel_ = LabelManager::createLabel(std::string(), 0, 30, engine::Color3B(255, 255, 236), false);
    if (rangeLabel_ != nullptr) background_->addChild(rangeLabel_);
    // Comes last because the override stretches the background and lays out the children, which
    // must exist by then.
    setContentSize(engine::Size(WIDTH, HEIGHT));
    return true;
}

void RankRewardItem::setContentSize(const engine::Size& size) {
    engine::TableViewCell::setContentSize(size);
    // The size can be set before init has made the background; there is nothing to stretch or
    // place yet.
    if (background_ == nullptr) return;
    background_->setPreferredSize(size);
    layout();
}

void RankRewardItem::loadData(int rankTo, int rankFrom, const ItemAmounts& rewards) {
    // The last place alone decides: rankTo 2 shows the second cup, while rankTo 10 with rankFrom 4
    // shows "4-10".
    const bool top = isTopThree(rankTo);
    if (top && rankCup_ != nullptr) {
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, kCups[rankTo - 1]))
            rankCup_->setSpriteFrame(frame);
    }
    if (!top && rangeLabel_ != nullptr) rangeLabel_->setString(MStringUtils::toString("%d-%d", rankFrom, rankTo));
    const std::string image = top ? kBackgrounds[rankTo - 1] : TexturesConst::RANK_REWARD_ITEM_BG;
    if (image != backgroundImage_) {
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, image)) {
            // Recorded only once the frame was obtained, so after a failure the next loadData
            // tries again.
            backgroundImage_ = image;
            background_->setSpriteFrame(frame);
            // The stretchable middle is what init's borders leave of the 256 by 126 picture: 256 -
            // 200 - 20 = 36 wide and 126 - 1 - 1 = 124 high.
            background_->setCapInsets(engine::Rect(200, 1, 36, 124));
            background_->setPreferredSize(getContentSize());
        }
    }
    // Both are set each time, since a reused row may have shown the other one for its previous
    // tier.
    if (rankCup_ != nullptr) rankCup_->setVisible(top);
    if (rangeLabel_ != nullptr) rangeLabel_->setVisible(!top);
    // The cells must leave the background first; clearing the vector only drops this row's
    // references, and the old goods would stay on screen.
    for (const auto& cell : rewardCells_) cell->removeFromParent();
    rewardCells_.clear();
    for (const auto& [itemId, count] : rewards) {
        auto* cell = engine::createAutoreleased<CommonItem>();
        // A cell that cannot be made is left out, and the next one takes its place in the line.
        if (cell == nullptr) continue;
        cell->loadData(itemId, count, -1);
        cell->setScale(0.6f);
        background_->addChild(cell);
        rewardCells_.emplace_back(cell);
    }
    layout();
}

void RankRewardItem::layout() {
    if (background_ == nullptr) return;
    LayoutUtil::layoutParentLeft(background_);
    // Cup and range share the badge point 65 units in from the left.
    for (engine::Node* node : {static_cast<engine::Node*>(rankCup_), static_cast<engine::Node*>(rangeLabel_)})
        if (node != nullptr) LayoutUtil::layout(node, 0.5f, 0.5f, background_, 0, 0.5f, true, 65, 0);
    engine::Node* previous = nullptr;
    for (const auto& cell : rewardCells_) {
        // The first cell starts 190 units in, to the right of the cup or range; the others each
        // follow their predecessor, so the vector's order is the order on screen.
        if (previous == nullptr) {
            LayoutUtil::layoutParentLeft(cell.get(), 190, 0);
        } else {
            LayoutUtil::layoutRight(cell.get(), previous);
        }
        previous = cell.get();
    }
}
