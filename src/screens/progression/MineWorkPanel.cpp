/*
 * Lets the player pick a number of workers and of half hours with two sliders and start the mine
 * with that choice. Each slider change runs loadData() again for the same mine, which recomputes
 * cost, reward, labels and the start button from the slider positions. The sliders are the only
 * store of the choice: loadData() and onStart() both read it from there. mineId_ separates a newly
 * shown mine, whose sliders are reset, from a refresh, which keeps them. A successful start is
 * reported through startCallback_.
 */
#include "screens/progression/MineWorkPanel.h"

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
#include "ui/MineSlider.h"

using namespace engine;

namespace {

const Color4B BAR_COLOR(57, 56, 55, 255);
const Color3B SHORT_COLOR(255, 51, 51);
const Color3B MET_COLOR(255, 255, 255);
// Used at two depths: for the title inside the bar and for the value label inside that title.
// Looking up this tag twice from a bar therefore leads to its value.
constexpr int VALUE_TAG = 1;

// One unit is half an hour, so 3 units read "1.5h".
std::string hoursText(int units) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1fh", static_cast<double>(units) * 0.5);
    return text;
}

}  // namespace

MineWorkPanel::~MineWorkPanel() { ResourceManager::getInstance()->releaseResources(this); }

bool MineWorkPanel::init() {
    if (!Node::init()) return false;
    // Set before the init steps, since the background and the menu copy this size.
    setContentSize(Size(498, 454));
    if (!initBackground() || !initButtons() || !initItems()) return false;
    layout();
    return true;
}

// Needs background_, to which the finished bar is added. value is an output and is assigned even
// when the result is null, so callers have to check the returned bar.
LayerColor* MineWorkPanel::createBar(const char* icon, LabelEx*& value) {
    ResourceManager* resources = ResourceManager::getInstance();
    LayerColor* bar = LayerColor::create(BAR_COLOR, 490, 40);
    Sprite* title = resources->createSprite(this, TexturesConst::MINE_TITLE_BG);
    Sprite* picture = resources->createSprite(this, icon);
    value = LabelManager::createLabel("0", 0, 24, 0xFDB239, false);
    if (bar == nullptr || title == nullptr || picture == nullptr || value == nullptr) return nullptr;
    bar->setIgnoreAnchorPointForPosition(false);
    bar->addChild(title, 0, VALUE_TAG);
    title->addChild(picture);
    value->setAnchorPoint(Vec2(1, 0.5f));
    title->addChild(value, 0, VALUE_TAG);
    LayoutUtil::layoutParentLeft(picture, 10, 0);
    LayoutUtil::layoutParentRight(value, -20, 0);
    LayoutUtil::layoutParentCenter(title, 0, 0);
    background_->addChild(bar);
    return bar;
}

// Two of these share the width of one bar: 242 + 242 leaves a gap of 6 in 490 when layout() puts
// them at the left and right edges.
LayerColor* MineWorkPanel::createHeader(int textId) {
    LayerColor* header = LayerColor::create(BAR_COLOR, 242, 40);
    LabelEx* text = LabelManager::createLabel(textId, 0, 24, 0xFFF5A6, false);
    if (header == nullptr || text == nullptr) return nullptr;
    header->setIgnoreAnchorPointForPosition(false);
    header->addChild(text);
    LayoutUtil::layoutParentCenter(text, 0, 0);
    background_->addChild(header);
    return header;
}

bool MineWorkPanel::initBackground() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (background_ == nullptr) return false;
    background_->setPreferredSize(getContentSize());
    addChild(background_);
    workersBar_ = createBar(TexturesConst::WORKER, workersLabel_);
    timeBar_ = createBar(TexturesConst::CLOCK, timeLabel_);
    costHeader_ = createHeader(TextDefine::COST);
    rewardHeader_ = createHeader(TextDefine::Reward);
    // The four parts are checked together here; a null one fails init() before layout() would use
    // it.
    return workersBar_ != nullptr && timeBar_ != nullptr && costHeader_ != nullptr && rewardHeader_ != nullptr;
}

bool MineWorkPanel::initButtons() {
    startButton_ = MineButtons::create("mine_start", StringManager::getInstance()->getString(TextDefine::MINE_START),
                                       Size(154, 66), Vec2(0, 0), [this](Ref*) { onStart(); });
    if (startButton_ == nullptr) return false;
    Menu* menu = Menu::create({startButton_});
    if (menu == nullptr) return false;
    menu->setPosition(Vec2(0, 0));
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    return true;
}

bool MineWorkPanel::initItems() {
    workersSlider_ = createAutoreleased<MineSlider>();
    timeSlider_ = createAutoreleased<MineSlider>();
    costItem_ = createAutoreleased<CommonItem>();
    rewardItem_ = createAutoreleased<CommonItem>();
    if (workersSlider_ == nullptr || timeSlider_ == nullptr || costItem_ == nullptr || rewardItem_ == nullptr)
        return false;
    workersSlider_->setName("mine_workers");
    timeSlider_->setName("mine_time");
    // Passing the stored id makes loadData() treat the call as a refresh, so the position the
    // player has just dragged to is not overwritten.
    const MineSlider::Callback changed = [this](Ref*, SliderEventType type) {
        if (type == SliderEventType::PercentChanged) loadData(mineId_);
    };
    for (MineSlider* slider : {workersSlider_, timeSlider_}) {
        slider->setSliderCallback(changed);
        background_->addChild(slider);
    }
    for (CommonItem* item : {costItem_, rewardItem_}) {
        item->setScale(0.7f);
        background_->addChild(item);
    }
    return true;
}

// Bars come before whatever hangs under them. The gaps of 86 leave room for the sliders: the
// workers bar spans 5 to 45 from the top, the time bar 131 to 171 and the headers 257 to 297, with
// each slider 40 below its bar.
void MineWorkPanel::layout() {
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    LayoutUtil::layoutParentTop(workersBar_, 0, -5);
    LayoutUtil::layoutBottom(timeBar_, workersBar_, 0, -86);
    LayoutUtil::layoutBottomLeft(costHeader_, timeBar_, 0, -86);
    LayoutUtil::layoutBottomRight(rewardHeader_, timeBar_, 0, -86);
    LayoutUtil::layoutBottom(workersSlider_, workersBar_, 0, -40);
    LayoutUtil::layoutBottom(timeSlider_, timeBar_, 0, -40);
    LayoutUtil::layoutBottom(costItem_, costHeader_, 0, -10);
    LayoutUtil::layoutBottom(rewardItem_, rewardHeader_, 0, -10);
    LayoutUtil::layoutBottom(startButton_, background_, 0, -10);
}

void MineWorkPanel::loadData(int mineId) {
    // mineId_ starts at -1, so the first load of mine 0 also counts as new. Suppose a mine allows
    // 4 workers: its first load sets the slider to 4, and once the player drags it to 2, later
    // loads of that mine leave the choice alone.
    const bool changed = mineId != mineId_;
    // Stored before the sliders are touched, because their callback reads it.
    mineId_ = mineId;
    const MineItemSaver* item = MineSaverAccess::item(mineId);
    const int level = item != nullptr ? item->getLevel() : 0;
    const MineMgr* mines = MineMgr::getInst();
    const int maxWorkers = mines->getMaxWorker(level);
    const int maxTime = mines->getMaxTime(level);
    // "Percent" is a plain count here, of workers or of half hours. The maximum goes first so that
    // the position set below is measured against this mine's range and not the previous mine's.
    workersSlider_->setMaxPercent(maxWorkers);
    timeSlider_->setMaxPercent(maxTime);
    // A new mine starts at the full choice.
    if (changed) {
        workersSlider_->setPercent(maxWorkers);
        timeSlider_->setPercent(maxTime);
    }
    const int workers = workersSlider_->getPercent();
    const int units = timeSlider_->getPercent();
    GameDataMgr* data = GameDataMgr::getInst(0);
    const auto [costId, costAmount] = mines->getCost(mineId, workers, units);
    // An amount that exactly covers the cost counts as met; the workers label below follows the
    // same rule, turning red only when fewer are owned than chosen.
    costItem_->setNumColor(data->getMaterial(costId) >= costAmount ? MET_COLOR : SHORT_COLOR);
    costItem_->loadData(costId, costAmount, -1);
    workersLabel_->setColor(data->getMaterial(GameConstants::MATERIAL_WORKER) < workers ? SHORT_COLOR : MET_COLOR);
    const auto [rewardId, rewardAmount] = mines->getReward(mineId, workers, units);
    rewardItem_->loadData(rewardId, rewardAmount, -1);
    workersLabel_->setString(std::to_string(workers));
    timeLabel_->setString(hoursText(units));
    // Only an empty choice disables the button: 0 workers for 4 units does, while a red cost does
    // not. Whether the job can really start is left to MineMgr::start().
    startButton_->setEnabled(workers >= 1 && units >= 1);
}

void MineWorkPanel::onStart() {
    const int code = MineMgr::getInst()->start(mineId_, workersSlider_->getPercent(), timeSlider_->getPercent());
    if (code != ResultCode::OK) {
        SceneManager::getInstance()->showGameError(code, nullptr);
        return;
    }
    // Runs last, with nothing of the panel used afterwards, so the receiver is free to switch
    // pages. A refused start returns above, leaving the sliders as they are.
    if (startCallback_) startCallback_(this);
}
