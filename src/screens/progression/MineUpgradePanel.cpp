/*
 * Shows a mine's level values next to those of the following level, with the coin price, and
 * carries out the upgrade. init() builds the nodes once, background first because the rows and the
 * cost item become its children, and then places them. loadData() fills them for one mine and can
 * run again at any time after init(). A press on the button goes through onUpgrade() to MineMgr
 * and, on success, back into loadData(). rows_, currents_ and nexts_ run in parallel: index i is
 * the same row in all three.
 */
#include "screens/progression/MineUpgradePanel.h"

#include <cstdio>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/MineItemSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/MineMgr.h"
#include "managers/ResultCode.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "screens/progression/MineButtons.h"
#include "screens/progression/MineSaverAccess.h"
#include "ui/CommonItem.h"

using namespace engine;

namespace {

// The format must take exactly one double. snprintf cuts the text at 31 characters plus the
// terminator, so a long result is shortened and cannot run past the buffer.
std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string percentText(int value) { return std::to_string(value) + "%"; }

// The level's four values in row order.
std::vector<std::string> valuesAt(int level) {
    // The order here must match the text ids in initBackground(), because loadData() pairs value
    // and row by index alone. The time comes in half hours: a getMaxTime() of 5 gives 5 * 0.5,
    // shown as "2.5h".
    const MineMgr* mines = MineMgr::getInst();
    return {std::to_string(level), std::to_string(mines->getMaxWorker(level)),
            formatted("%.1fh", mines->getMaxTime(level) * 0.5), percentText(mines->getEfficiency(level))};
}

}  // namespace

// The sprites were created with this panel as their owner, so the same pointer hands their
// resources back.
MineUpgradePanel::~MineUpgradePanel() { ResourceManager::getInstance()->releaseResources(this); }

bool MineUpgradePanel::init() {
    if (!Node::init()) return false;
    if (!initBackground() || !initButtons() || !initItems()) return false;
    layout();
    return true;
}

// Builds one row around two labels that the caller made and keeps. On failure it returns null
// before anything is attached, so the caller's references are the only ones to drop.
Scale9Sprite* MineUpgradePanel::createAttribute(int textId, LabelEx* current, LabelEx* next) {
    Scale9Sprite* row = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    Sprite* head = ResourceManager::getInstance()->createSprite(this, TexturesConst::ATTR_BG_122_60);
    LabelEx* headLabel = LabelManager::createLabel(textId, 0, 28, 0xFFFFEC, false);
    Sprite* arrow = ResourceManager::getInstance()->createSprite(this, TexturesConst::UPGRADE_ARROW);
    if (row == nullptr || head == nullptr || headLabel == nullptr || arrow == nullptr) return nullptr;
    row->setPreferredSize(Size(490, 60));
    row->addChild(head);
    headLabel->enableShadow(Color4B(0, 0, 0, 255), Size(2, -2), 0);
    head->addChild(headLabel);
    row->addChild(arrow);
    // Anchored at its right edge, the current value grows leftwards, away from the arrow; the next
    // value is anchored at its left edge and grows to the right.
    current->setAnchorPoint(Vec2(1, 0.5f));
    row->addChild(current);
    next->setAnchorPoint(Vec2(0, 0.5f));
    row->addChild(next);
    LayoutUtil::layoutParentLeft(head, 0, 0);
    LayoutUtil::layoutParentLeft(headLabel, 8, 0);
    // Half the head's width moves the arrow to the middle of the space right of the head. With a
    // head 122 wide in the 490 row, that is 245 + 61 = 306, the middle of 122 to 490.
    LayoutUtil::layoutParentCenter(arrow, head->getContentSize().width / 2, 0);
    LayoutUtil::layoutLeft(current, arrow, -10, 0);
    LayoutUtil::layoutRight(next, arrow, 10, 0);
    return row;
}

bool MineUpgradePanel::initBackground() {
    setContentSize(Size(498, 454));
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (background_ == nullptr) return false;
    background_->setPreferredSize(getContentSize());
    addChild(background_);
    for (int textId : {TextDefine::MINE_Level, TextDefine::MINE_Max_Worker, TextDefine::MINE_Max_Time,
                       TextDefine::MINE_Efficiency}) {
        // The references are held from creation on, so an early return below releases the labels.
        RefPtr<LabelEx> current(LabelManager::createLabel("0", 0, 30, 0xFDB239, false));
        RefPtr<LabelEx> next(LabelManager::createLabel("0", 0, 30, 0xFDB239, false));
        if (!current || !next) return false;
        RefPtr<Scale9Sprite> row(createAttribute(textId, current.get(), next.get()));
        if (!row) return false;
        row->setContentSize(Size(490, 60));
        background_->addChild(row.get());
        rows_.push_back(row);
        currents_.push_back(current);
        nexts_.push_back(next);
    }
    costHeader_ = LayerColor::create(Color4B(57, 56, 55, 255), 490, 40);
    LabelEx* cost = LabelManager::createLabel(TextDefine::MINE_Cost, 0, 24, 0xFFF5A6, false);
    if (costHeader_ == nullptr || cost == nullptr) return false;
    costHeader_->setIgnoreAnchorPointForPosition(false);
    background_->addChild(costHeader_);
    costHeader_->addChild(cost);
    LayoutUtil::layoutParentCenter(cost, 0, 0);
    return true;
}

bool MineUpgradePanel::initButtons() {
    upgradeButton_ = MineButtons::create("mine_level_up", StringManager::getInstance()->getString(TextDefine::UPGRADE),
                                         Size(154, 66), Vec2(0, 0), [this](Ref*) { onUpgrade(); });
    if (upgradeButton_ == nullptr) return false;
    Menu* menu = Menu::create({upgradeButton_});
    if (menu == nullptr) return false;
    // At the origin and with the panel's size, the menu shares the panel's coordinates, which lets
    // layout() place the button against background_.
    menu->setPosition(Vec2(0, 0));
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    return true;
}

bool MineUpgradePanel::initItems() {
    costItem_ = createAutoreleased<CommonItem>();
    if (costItem_ == nullptr) return false;
    costItem_->setScale(0.7f);
    background_->addChild(costItem_);
    return true;
}

// The rows form a chain, each hung under the one before, so they must be placed in index order.
// Four rows of 60, 4 from the top and 2 apart, end at 4 + 240 + 6 = 250; the cost bar follows at
// 253.
void MineUpgradePanel::layout() {
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (i == 0) {
            LayoutUtil::layoutParentTop(rows_[0].get(), 0, -4);
        } else {
            LayoutUtil::layoutBottom(rows_[i].get(), rows_[i - 1].get(), 0, -2);
        }
    }
    LayoutUtil::layoutParentTop(costHeader_, 0, -253);
    LayoutUtil::layoutBottom(costItem_, costHeader_, 0, -12);
    LayoutUtil::layoutBottom(upgradeButton_, background_, 0, -10);
}

void MineUpgradePanel::loadData(int mineId) {
    mineId_ = mineId;
    const MineItemSaver* item = MineSaverAccess::item(mineId);
    // A mine without a record is shown as level 0.
    const int level = item != nullptr ? item->getLevel() : 0;
    const MineMgr* mines = MineMgr::getInst();
    const int top = mines->getMaxLevel();
    // At the highest level both columns show the same values and the button is hidden. With a top
    // of 10, level 9 compares 9 with 10, and level 10 compares 10 with itself.
    const int next = level < top ? level + 1 : level;
    const std::vector<std::string> now = valuesAt(level);
    const std::vector<std::string> after = valuesAt(next);
    for (size_t i = 0; i < now.size(); ++i) {
        currents_[i]->setString(now[i]);
        nexts_[i]->setString(after[i]);
    }
    upgradeButton_->setVisible(level < top);
    const int cost = mines->getUpgradeCost(mineId);
    // Owning exactly the price is enough: 100 coins against a cost of 100 stay white. The colour
    // is only a hint; upgrade() decides in onUpgrade().
    const bool short_ = cost > GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_COIN);
    costItem_->setNumColor(short_ ? Color3B(255, 51, 51) : Color3B(255, 255, 255));
    costItem_->loadData(GameConstants::MATERIAL_COIN, cost, -1);
}

void MineUpgradePanel::onUpgrade() {
    const int code = MineMgr::getInst()->upgrade(mineId_);
    if (code != ResultCode::OK) {
        SceneManager::getInstance()->showGameError(code, nullptr);
        return;
    }
    // The reload reads the record again, so level, price, colour and button all follow the
    // upgrade. After a refused one the page is left as it was.
    loadData(mineId_);
}
