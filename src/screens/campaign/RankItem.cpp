/*
 * Lays out a ranking row and turns one RankItemData into its texts and icons. init runs
 * initBackground, initLabels and layout in that order; the first and last are virtual, so
 * subclasses add their own parts there and call the base version. loadData picks the score form by
 * rank type, shows the matching parts, hides the others and lays the row out again. Labels, medal
 * and cup icon may be null and are tested before use, while a missing head sprite makes init fail.
 */
#include "screens/campaign/RankItem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/DataHelper.h"
#include "config/PlayerRankConfig.h"
#include "config/TextDefine.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "net/RankItemData.h"
#include "screens/home/HeadSprite.h"
#include "screens/home/MetalItem.h"

namespace {

// Placement of a node by its left edge (or right edge with align 1) at x, vertically centred.
void placeAt(engine::Node* node, float align, float x, float height) {
    // The target point is corrected by the node's own anchor. A node 80 wide with anchor 0.5,
    // placed with align 0 at x = 210, gets position 250 and covers 210 to 290. Align 0.5 centres
    // the node on x. The bounding box includes the scale, which matters for the medal at half
    // size.
    if (node == nullptr) return;
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2& anchor = node->getAnchorPoint();
    node->setPosition(x + (anchor.x - align) * box.size.width, height / 2 + (anchor.y - 0.5f) * box.size.height);
}

}  // namespace

RankItem::~RankItem() { ResourceManager::getInstance()->releaseResources(this); }

int RankItem::honourLevelOfScore(int score) {
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (const PlayerRankConfigItem* row : PlayerRankConfig::getConfig()->rows) {
        lowest = std::min(lowest, row->getConfigId());
        highest = std::max(highest, row->getConfigId());
    }
    // With no rows the limits keep their start values and are the wrong way round, which
    // std::clamp does not allow; level 1 is the answer then.
    if (lowest > highest) return 1;
    // Example: with levels 1 to 20 in the table, score 1234 gives level 12, and 2550 gives 20
    // instead of 25.
    return std::clamp(score / 100, lowest, highest);
}

bool RankItem::init() {
    if (!engine::TableViewCell::init()) return false;
    // Set before the rest because layout reads the content size to place things from the right
    // edge.
    setContentSize(size_);
    if (!initBackground()) return false;
    initLabels();
    layout();
    return true;
}

bool RankItem::initBackground() {
    headSprite_ = engine::createAutoreleased<HeadSprite>();
    if (headSprite_ == nullptr) return false;
    addChild(headSprite_, 1);
    return true;
}

void RankItem::initLabels() {
    rankLabel_ = LabelManager::createLabel("1", 0, 30, 0xFFFFEC, false);
    nameLabel_ = LabelManager::createLabel("Name", 4, 30, 0xFFFFEC, false);
    scoreLabel_ = LabelManager::createLabel("0", 0, 30, 0xFFFFEC, false);
    scoreTitleLabel_ = LabelManager::createLabel(TextDefine::CP, 0, 30, 0xFED78B, false);
    for (LabelEx* label : {rankLabel_, nameLabel_, scoreLabel_, scoreTitleLabel_})
        if (label != nullptr) addChild(label, 1);
    medal_ = engine::createAutoreleased<MetalItem>();
    if (medal_ != nullptr) {
        medal_->setScale(0.5f);
        addChild(medal_, 1);
    }
    stageLabel_ = LabelManager::createLabel(std::string(), 0, 30, 0xFED78B, false);
    if (stageLabel_ != nullptr) addChild(stageLabel_, 1);
    cupIcon_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::CUP_ICON);
    if (cupIcon_ != nullptr) addChild(cupIcon_);
}

void RankItem::layout() {
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    placeAt(rankLabel_, 0.5f, 45, h);
    placeAt(headSprite_, 0.5f, 158, h);
    placeAt(nameLabel_, 0, 210, h);
    // The title, the stage, the cup icon and the medal share the space left of the score. They do
    // not collide, because loadData shows at most one of them for a given type.
    placeAt(scoreTitleLabel_, 0, w - 180, h);
    placeAt(stageLabel_, 0, w - 180, h);
    placeAt(cupIcon_, 0, w - 180, h);
    placeAt(medal_, 0, w - 190, h);
    // Placed by its right edge, so scores of different length end in the same column.
    placeAt(scoreLabel_, 1, w - 20, h);
}

// Handles rows that are filled repeatedly: what one call hides or shows, the next sets afresh for
// its own data.
void RankItem::loadData(const RankItemData* data) {
    auto show = [](engine::Node* node, bool visible) {
        if (node != nullptr) node->setVisible(visible);
    };
    if (data == nullptr) {
        for (engine::Node* node : {static_cast<engine::Node*>(scoreTitleLabel_), static_cast<engine::Node*>(medal_),
                                   static_cast<engine::Node*>(stageLabel_), static_cast<engine::Node*>(headSprite_),
                                   static_cast<engine::Node*>(cupIcon_)})
            show(node, false);
        for (LabelEx* label : {nameLabel_, scoreLabel_, rankLabel_})
            if (label != nullptr) label->setString(std::string());
        // The row stays as it was placed; the next non-null data ends in a layout of its own.
        return;
    }
    StringManager* strings = StringManager::getInstance();
    // A negative rank reads as the NA text; 0 and above are printed as they are.
    if (rankLabel_ != nullptr)
        rankLabel_->setString(data->rank < 0 ? strings->getString(TextDefine::NA) : std::to_string(data->rank));
    // Long names are cut, so that they keep clear of the score column.
    if (nameLabel_ != nullptr) nameLabel_->setString(DataHelper::limitPlayerName(data->name, true));
    if (headSprite_ != nullptr) {
        headSprite_->loadData(data->icon);
        // Undoes the hiding done by an earlier null load.
        headSprite_->setVisible(true);
    }
    const int type = data->rankType;
    const int score = data->score;
    switch (type) {
        case RankItemData::TYPE_POWER:
            if (scoreTitleLabel_ != nullptr) scoreTitleLabel_->setString(strings->getString(TextDefine::CP));
            if (scoreLabel_ != nullptr) scoreLabel_->setString(std::to_string(score));
            break;
        case RankItemData::TYPE_USERLEVEL:
            // The score packs two values: 1234 means level 12, which becomes the medal further
            // down, and 34 percent.
            if (scoreLabel_ != nullptr) scoreLabel_->setString(std::to_string(score % 100) + "%");
            break;
        case RankItemData::TYPE_STAGE:
            // Packed in the same way, with the stage in the hundreds: 1234 gives 34% here and
            // stage 12 in the mission name.
            if (scoreLabel_ != nullptr) scoreLabel_->setString(std::to_string(score % 100) + "%");
            if (stageLabel_ != nullptr)
                stageLabel_->setString(
                    StringManager::replace(strings->getMissionName(0), std::to_string(score / 100), "#", 1));
            break;
        case RankItemData::TYPE_SURVIVE:
        case RankItemData::TYPE_BOSSRUSH:
            if (scoreTitleLabel_ != nullptr) scoreTitleLabel_->setString(strings->getString(TextDefine::SCORE));
            if (scoreLabel_ != nullptr) scoreLabel_->setString(std::to_string(score));
            break;
        case RankItemData::TYPE_CHAMPIONSHIP:
            if (scoreLabel_ != nullptr) scoreLabel_->setString(std::to_string(score));
            break;
        default:
            break;
    }
    if (type == RankItemData::TYPE_USERLEVEL && medal_ != nullptr) medal_->loadData(honourLevelOfScore(score));
    // These four calls run for every type, including unknown ones, so a part left visible by the
    // row's previous type goes away.
    show(scoreTitleLabel_,
         type == RankItemData::TYPE_POWER || type == RankItemData::TYPE_SURVIVE || type == RankItemData::TYPE_BOSSRUSH);
    show(medal_, type == RankItemData::TYPE_USERLEVEL);
    show(stageLabel_, type == RankItemData::TYPE_STAGE);
    show(cupIcon_, type == RankItemData::TYPE_CHAMPIONSHIP);
    // Comes last because the new texts have new widths, on which the right-aligned score depends.
    // The call is virtual, so the parts of a subclass move along with the row.
    layout();
}
