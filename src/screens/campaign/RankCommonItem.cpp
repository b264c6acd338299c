/*
 * Extends the base ranking row with backgrounds and a cup that depend on the rank. RankItem::init
 * calls initBackground before the labels exist and layout after them, so anything that needs
 * rankLabel_ belongs in layout or loadData. loadData swaps the pictures and their visibility, then
 * hands over to RankItem::loadData, which fills the texts and, for non-null data, calls back into
 * this class's layout.
 */
#include "screens/campaign/RankCommonItem.h"

#include "base/LabelEx.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "net/RankItemData.h"

namespace {
// Both tables are in rank order and are read at rank - 1, so rank 3 takes the last entry.
// isTopThree has to hold before they are indexed.
const char* const kCups[] = {TexturesConst::RANK_CUP1, TexturesConst::RANK_CUP2, TexturesConst::RANK_CUP3};
const char* const kBackgrounds[] = {TexturesConst::RANK_ITEM_BG_1, TexturesConst::RANK_ITEM_BG_2,
                                    TexturesConst::RANK_ITEM_BG_3};
bool isTopThree(int rank) { return rank >= 1 && rank <= 3; }
}  // namespace

RankCommonItem* RankCommonItem::create(const engine::Size& size) {
    return engine::createAutoreleased<RankCommonItem>(size);
}

bool RankCommonItem::initBackground() {
    // 0 means that no rank has been shown yet; it differs from the ranks 1 to 3, so the first of
    // these to be loaded does set its frames.
    shownRank_ = 0;
    plainBackground_ = UIHelper::createScale9Sprite(TexturesConst::RANK_ITEM_BG_0, 256, 82, 128, 2, 50, 2);
    if (plainBackground_ == nullptr) return false;
    plainBackground_->setPreferredSize(size_);
    addChild(plainBackground_, 0);
    ResourceManager* resources = ResourceManager::getInstance();
    topThreeBackground_ = resources->createSprite(this, TexturesConst::RANK_ITEM_BG_1);
    rankCup_ = resources->createSprite(this, TexturesConst::RANK_CUP1);
    // The background comes before the cup in this list because both get the same z order, where
    // the later child is drawn on top. Either may be missing without failing the row.
    for (engine::Sprite* sprite : {topThreeBackground_, rankCup_}) {
        if (sprite == nullptr) continue;
        sprite->setVisible(false);
        addChild(sprite);
    }
    return RankItem::initBackground();
}

void RankCommonItem::layout() {
    LayoutUtil::layoutParentCenter(plainBackground_);
    if (topThreeBackground_ != nullptr) LayoutUtil::layoutParentCenter(topThreeBackground_);
    RankItem::layout();
    // The base layout has to place the rank label first, since the cup is centred on it. The label
    // serves as the anchor even while it is hidden.
    if (rankCup_ != nullptr && rankLabel_ != nullptr) LayoutUtil::layoutCenter(rankCup_, rankLabel_);
}

void RankCommonItem::loadData(const RankItemData* data) {
    auto show = [](engine::Node* node, bool visible) {
        if (node != nullptr) node->setVisible(visible);
    };
    if (data == nullptr) {
        show(topThreeBackground_, false);
        show(rankCup_, false);
        show(plainBackground_, true);
    } else {
        const int rank = data->rank;
        // Frames are fetched again only when the rank changes. Visibility is set outside this
        // test, because null data may have hidden the sprites while shownRank_ kept its value.
        if (rank != shownRank_) {
            shownRank_ = rank;
            if (isTopThree(rank)) {
                ResourceManager* resources = ResourceManager::getInstance();
                if (engine::SpriteFrame* cup = resources->createFrame(this, kCups[rank - 1]))
                    if (rankCup_ != nullptr) rankCup_->setSpriteFrame(cup);
                if (engine::SpriteFrame* bg = resources->createFrame(this, kBackgrounds[rank - 1]))
                    if (topThreeBackground_ != nullptr) topThreeBackground_->setSpriteFrame(bg);
            }
        }
        const bool top = isTopThree(rank);
        show(rankCup_, top);
        show(topThreeBackground_, top);
        show(plainBackground_, !top);
        show(rankLabel_, !top);
    }
    RankItem::loadData(data);
}
