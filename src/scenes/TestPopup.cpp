/*
 * Lets a developer step through difficulties and move the stored stage of the chosen one. The
 * buttons call updateStage() and updateDifficult() with a step of 1 or -1, and init() calls both
 * with 0 to fill the labels. difficulty_ is the shared state: it picks the name shown and the
 * stage that is read and written. Changing the difficulty only changes the view, while changing
 * the stage writes to the mission saver and saves the game data.
 */
#include "scenes/TestPopup.h"

#include <algorithm>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/TexturesConst.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/base/Ref.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"

namespace {

const char* const kDifficultyNames[TestPopup::DIFFICULTY_COUNT] = {"EASY", "NORMAL", "HARD"};

}  // namespace

TestPopup* TestPopup::create() { return engine::createAutoreleased<TestPopup>(); }

HighlightButton* TestPopup::createBtn(const std::string& text, std::function<void()> callback) {
    HighlightButton* button =
        HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2, 2,
                                          engine::Size(154, 66), [callback](engine::Ref*) { callback(); });
    if (button == nullptr) return nullptr;
    if (LabelEx* label = LabelManager::createLabel(text, 0, 30, 0xFDB239, false)) {
        button->addChild(label);
        LayoutUtil::layoutParentCenter(label);
    }
    return button;
}

bool TestPopup::init() {
    if (!CommonPopup::init()) return false;
    setContentSize(engine::Size(600, 400));
    initStageNode();
    // The labels must exist by now, as both calls write their text. A step of 0 still runs the
    // whole of updateStage(), so opening the popup stores and saves the stage, and a stored 0
    // becomes 1.
    updateDifficult(0);
    updateStage(0);
    layout();
    return true;
}

void TestPopup::initStageNode() {
    buttons_[0] = createBtn("+1", [this] { updateStage(1); });
    buttons_[1] = createBtn("-1", [this] { updateStage(-1); });
    buttons_[2] = createBtn("->", [this] { updateDifficult(1); });
    buttons_[3] = createBtn("<-", [this] { updateDifficult(-1); });
    std::vector<engine::MenuItem*> items;
    for (HighlightButton* button : buttons_) {
        if (button != nullptr) items.push_back(button);
    }
    if (LabelEx* text = LabelManager::createLabel("\xE5\x8D\xB8\xE8\xBD\xBD\xE5\xA1\x94", 4, 30, 0xFFFFEC, false)) {
        unloadItem_ = engine::MenuItemLabel::create(text, [this](engine::Ref*) { unloadTowers(); });
        if (unloadItem_ != nullptr) items.push_back(unloadItem_);
    }
    if (engine::Menu* menu = engine::Menu::create(items)) {
        addChild(menu, 5);
        // The buttons are children of the menu and the labels children of the popup. Origin and
        // size are made the same because layout() places the ones against the others.
        menu->setPosition(0, 0);
        menu->setContentSize(getContentSize());
    }
    stageLabel_ = LabelManager::createLabel("000000", 0, 30, 0xFFFFEC, false);
    difficultyLabel_ = LabelManager::createLabel("000000", 0, 30, 0xFFFFEC, false);
    if (stageLabel_ != nullptr) addChild(stageLabel_, 5);
    if (difficultyLabel_ != nullptr) addChild(difficultyLabel_, 5);
}

void TestPopup::layout() {
    CommonPopup::layout();
    if (stageLabel_ == nullptr || difficultyLabel_ == nullptr) return;
    // The order matters, since items are placed against ones already placed: the stage label, -1
    // and +1 beside it, <- below -1, then the difficulty label and -> to the right. The second
    // placing of the stage label moves only the label, as its neighbours are done.
    LayoutUtil::layoutParentTop(stageLabel_, 0, -50);
    if (buttons_[1]) LayoutUtil::layoutLeft(buttons_[1], stageLabel_, -20, 0);
    if (buttons_[0]) LayoutUtil::layoutRight(buttons_[0], stageLabel_, 20, 0);
    if (buttons_[3] && buttons_[1]) LayoutUtil::layoutBottom(buttons_[3], buttons_[1], 0, -20);
    if (buttons_[3]) LayoutUtil::layoutRight(difficultyLabel_, buttons_[3], 20, 0);
    if (buttons_[2]) LayoutUtil::layoutRight(buttons_[2], difficultyLabel_, 20, 0);
    LayoutUtil::layoutParentTop(stageLabel_, 0, -20);
    if (unloadItem_ && buttons_[3]) LayoutUtil::layoutBottomLeft(unloadItem_, buttons_[3], 0, -20);
}

void TestPopup::updateStage(int delta) {
    MissionStageSaver* mission = GameDataMgr::getInst(0)->getMissionSaver();
    if (mission == nullptr) return;
    // The stage never goes below 1: from 1, a step of -1 gives max(1, 0) = 1. There is no upper
    // limit here.
    const int stage = std::max(1, mission->getDifficultStageId(difficulty_) + delta);
    if (stageLabel_ != nullptr) stageLabel_->setString("zone " + std::to_string(stage));
    mission->setDifficultStageId(difficulty_, stage);
    GameDataMgr::getInst(0)->save();
}

void TestPopup::updateDifficult(int delta) {
    // Stops at both ends instead of wrapping, which also keeps the index inside kDifficultyNames:
    // from 2, a step of 1 gives 3 and is cut back to 2.
    difficulty_ = std::clamp(difficulty_ + delta, 0, DIFFICULTY_COUNT - 1);
    if (difficultyLabel_ != nullptr) difficultyLabel_->setString(kDifficultyNames[difficulty_]);
    MissionStageSaver* mission = GameDataMgr::getInst(0)->getMissionSaver();
    if (stageLabel_ != nullptr && mission != nullptr) {
        stageLabel_->setString("zone " + std::to_string(mission->getDifficultStageId(difficulty_)));
    }
}

void TestPopup::unloadTowers() {
    GameDataMgr::getInst(0)->equip(2, 0, true);
    GameDataMgr::getInst(0)->equip(3, 0, true);
}
