/*
 * Shows the goods of one stage reward in a panel that grows with their number. loadData replaces
 * the cells, doubles the counts if the current mission's video ad was viewed, and then resizes the
 * panel, redraws the title bar and lays everything out. The size has to be set before the bar is
 * drawn, because the bar takes its width from it.
 */
#include "screens/campaign/StageDropPanel.h"

#include <algorithm>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/MaterialMgr.h"
#include "managers/StringManager.h"
#include "scenes/UIDataCache.h"
#include "ui/CommonItem.h"

namespace {
constexpr float PANEL_HEIGHT = 190.0f;
constexpr float TITLE_HEIGHT = 32.0f;
const engine::Color4F TITLE_COLOR(0.992f, 0.698f, 0.223f, 0.5f);
}  // namespace

StageDropPanel::~StageDropPanel() { ResourceManager::getInstance()->releaseResources(this); }

bool StageDropPanel::init() {
    if (!Node::init()) return false;
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (background_ == nullptr) return false;
    background_->setPreferredSize(engine::Size(640, PANEL_HEIGHT));
    addChild(background_);
    setContentSize(background_->getPreferredSize());
    titleBar_ = engine::DrawNode::create(2);
    titleBar_->setAnchorPoint(engine::Vec2(0, 0));
    background_->addChild(titleBar_);
    // Needs the content size set above: 640 - 10 gives a bar 630 wide.
    drawTitleBar();
    titleLabel_ = LabelManager::createLabel(TextDefine::Reward, 0, 24, 0xFFF5A6, false);
    if (titleLabel_ == nullptr) return false;
    titleLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
    titleBar_->addChild(titleLabel_);
    setAnchorPoint(engine::Vec2(0, 0));
    layout();
    return true;
}

void StageDropPanel::drawTitleBar() {
    const float width = getContentSize().width - 10;
    // The drawing is cleared first, or a narrower bar would be drawn over the old wider one.
    titleBar_->clear();
    titleBar_->drawSolidRect(engine::Vec2(0, 0), engine::Vec2(width, TITLE_HEIGHT), TITLE_COLOR);
    titleBar_->setContentSize(engine::Size(width, TITLE_HEIGHT));
}

void StageDropPanel::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentTop(titleBar_, 0, -5);
    LayoutUtil::layoutParentLeft(titleLabel_, 5, 0);
    // Runs in ascending order because each cell is placed against the one before it; the first
    // hangs below the title bar's left end.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (i == 0) {
            LayoutUtil::layoutBottomLeft(cells_[i].get(), titleBar_, 0, -5);
        } else {
            LayoutUtil::layoutRight(cells_[i].get(), cells_[i - 1].get(), 5, 0);
        }
    }
}

void StageDropPanel::loadData(int rewardId) {
    const MissionItemSaver* item =
        GameDataMgr::getInst(0)->getMissionSaver()->getMissionItem(UIDataCache::getInstance()->getMissionSeqId());
    // Without a saved item for the mission the reward counts as not doubled.
    const bool doubled = item != nullptr && item->getViewedVideoAd();
    // Taken off the background before the references are dropped; otherwise the goods of the
    // previous reward would remain visible.
    for (auto& cell : cells_) cell->removeFromParent();
    cells_.clear();
    const ItemAmounts rewards = MaterialMgr::getRewardItems(rewardId);
    for (const auto& [materialId, count] : rewards) {
        CommonItem* cell = engine::createAutoreleased<CommonItem>();
        if (cell == nullptr) continue;
        if (doubled) cell->setNumColor(engine::Color3B(255, 0, 0));
        // A count of 5 is shown as 10 when doubled, in the red set just before.
        cell->loadData(materialId, doubled ? count * 2 : count, -1);
        cell->setScale(0.7f);
        background_->addChild(cell);
        cells_.emplace_back(cell);
    }
    // With no cells there is no width to measure, so the background keeps the size it had.
    if (!cells_.empty()) {
        // The bounding box includes the 0.7 scale, so this is the width as seen on the panel.
        const float cellWidth = cells_.front()->getBoundingBox().size.width;
        // At least three columns are reserved. With cells 70 wide, two goods give (70 + 5) * 3 + 5
        // = 230, and five give 380.
        const int columns = std::max(3, static_cast<int>(rewards.size()));
        background_->setPreferredSize(engine::Size((cellWidth + 5) * static_cast<float>(columns) + 5, PANEL_HEIGHT));
    }
    // Takes over the background's new size, which drawTitleBar reads next.
    setContentSize(background_->getPreferredSize());
    drawTitleBar();
    std::string title = StringManager::getInstance()->getString(TextDefine::Reward);
    if (doubled) title += "x2";
    titleLabel_->setString(title);
    layout();
}
