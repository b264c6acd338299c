/*
 * Shows the main mission's button under a row of three difficulty tabs and keeps both in step with
 * the rest of the campaign screen. The chosen difficulty and the selected mission live in
 * UIDataCache, where sequence id 0 means the main mission. Changes are written there first and
 * then announced by events, which this node also listens to between onEnter and onExit. Touching
 * the button selects the main mission; when another mission is selected, the same event takes the
 * highlight away.
 */
#include "screens/campaign/MainMissionNode.h"

#include <string>

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/MissionManager.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/MissionMainButton.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {
// Indexed by difficulty, in step with TAB_TEXTS and the unlock stages; the same index is stored as
// the tab id and used for the viewed flag, so the order must stay aligned.
const char* const TAB_ICONS[3] = {TexturesConst::MISSION_ICON_EASY, TexturesConst::MISSION_ICON_NORMAL,
                                  TexturesConst::MISSION_ICON_HARD};
const int TAB_TEXTS[3] = {TextDefine::NORMAL, TextDefine::HARD, TextDefine::NIGHTMARE};

// Read from the save on each call, so a check made later sees progress gained since the tabs were
// built.
int reachedStage() { return GameDataMgr::getInst(0)->getMissionSaver()->getStageId(); }
}  // namespace

MainMissionNode::~MainMissionNode() { ResourceManager::getInstance()->releaseResources(this); }

bool MainMissionNode::init() {
    if (!Node::init()) return false;
    frame_ = UIHelper::createScale9Sprite(TexturesConst::MISSION_TITLE_BG, 302, 64, 32, 32, 32, 8);
    titleBar_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::MISSION_TITLE_TEXTURE);
    if (frame_ == nullptr || titleBar_ == nullptr) return false;
    frame_->setPreferredSize(Size(302, 242));
    addChild(frame_);
    frame_->addChild(titleBar_);
    LabelEx* title = LabelManager::createLabel(TextDefine::Main_Mission, 1, 36, 0xffffff, false);
    titleBar_->addChild(title);
    LayoutUtil::layoutParentLeft(title, 20, 0);
    initDifficult();
    mainButton_ = createAutoreleased<MissionMainButton>();
    // initDifficult returns nothing; a null tabBar_ is how its failure shows, and it is tested
    // here before layout uses the bar.
    if (mainButton_ == nullptr || tabBar_ == nullptr) return false;
    mainButton_->setName("main_mission");
    addChild(mainButton_);
    setContentSize(frame_->getPreferredSize());
    layout();
    return true;
}

void MainMissionNode::initDifficult() {
    RedDotMgr::getInstance()->checkDifficult();
    ResourceManager* resources = ResourceManager::getInstance();
    difficultBackground_ = resources->createSprite(this, TexturesConst::MISSION_DIFFICULT_BG);
    if (difficultBackground_ == nullptr) return;
    tabBar_ = TabCtrl::create();
    difficultBackground_->addChild(tabBar_);
    const int stage = reachedStage();
    GLProgram* grey = ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP);
    for (int i = 0; i < 3; ++i) {
        // Builds the picture of one tab in one of three looks. It is called three times within the
        // same loop pass, so capturing i by reference is sound, and each call creates new sprites
        // because every look needs its own children.
        auto image = [&](int look) -> Node* {
            // look 0 normal, 1 selected, 2 disabled
            Sprite* bg = resources->createSprite(this, TexturesConst::MISSION_DIFFICULT_ITEM_BG);
            if (bg == nullptr) return nullptr;
            Sprite* icon = resources->createSprite(this, TAB_ICONS[i]);
            Sprite* lock = look == 2 ? resources->createSprite(this, TexturesConst::COMMON_ICON_LOCK) : nullptr;
            // Z orders inside a tab: glow 0, icon 1, text 2, padlock 5, so the glow stays behind
            // the icon and the padlock covers everything.
            if (lock != nullptr) bg->addChild(lock, 5);
            if (icon != nullptr) {
                bg->addChild(icon, 1);
                LayoutUtil::layoutParentCenter(icon);
                // An unselected tab gets a grey icon; a disabled one is instead darkened to 63 of
                // 255, about a quarter of its brightness.
                if (look == 0 && grey != nullptr) icon->setGLProgramState(GLProgramState::create(grey));
                if (look == 2) icon->setColor(Color3B(63, 63, 63));
            }
            if (LabelEx* text =
                    LabelManager::createLabel(TAB_TEXTS[i], look == 1 ? 2 : 1, 30, Color3B(255, 255, 236), false)) {
                bg->addChild(text, 2);
                UIHelper::fitWidth(text, bg->getContentSize().width - 4);
                LayoutUtil::layoutParentBottom(text);
                // The picture and the padlock keep to the room above the text.
                const float room = bg->getContentSize().height - text->getBoundingBox().size.height - 2;
                for (Sprite* picture : {icon, lock}) {
                    if (picture == nullptr) continue;
                    UIHelper::fitHeight(picture, room);
                    LayoutUtil::layoutParentTop(picture, 0, -1);
                }
            }
            if (look == 1) {
                if (Sprite* glow = resources->createSprite(this, TexturesConst::MISSION_DIFFICULT_SELECTED)) {
                    glow->setBlendFunc(BlendFunc::additive());
                    bg->addChild(glow, 0);
                    LayoutUtil::layoutParentCenter(glow);
                }
            }
            return bg;
        };
        MenuItemImage* tab = tabBar_->addTab(image(0), image(1), image(2), nullptr);
        if (tab == nullptr) continue;
        tab->setName("difficulty_" + std::to_string(i));
        // Reaching exactly the unlock stage is enough. The state is set once while building,
        // whereas verifyDifficult reads the stage anew.
        tab->setEnabled(stage >= MissionManager::DIFFCULT_UNLOCK_STAGE_ID[i]);
        RedDotMgr::getInstance()->addDifficultDot(tab, i, 0, 0);
    }
    tabBar_->setContentSize(Size(297, 126));
    tabBar_->layoutH(0, 8);
    tabBar_->setSelectedScale(1.1f);
    // The stored tab is selected before the callbacks are attached, so this first selection cannot
    // run onTabChanged, which needs mainButton_; init creates that only after this method.
    tabBar_->selected(UIDataCache::getInstance()->getDifficultTabId(), false);
    tabBar_->setCallback([this](Ref*) { onTabChanged(); });
    tabBar_->setVerifyCallback([this](int index) { return verifyDifficult(index); });
    addChild(difficultBackground_);
}

// Answers whether a difficulty may be chosen. An index outside 0 to 2 is refused silently; a
// locked one is refused with a message in which the "#" of the text is replaced by the stage to
// complete.
bool MainMissionNode::verifyDifficult(int index) {
    if (index < 0 || index > 2) return false;
    const int unlock = MissionManager::DIFFCULT_UNLOCK_STAGE_ID[index];
    if (reachedStage() >= unlock) return true;
    const std::string text = StringManager::replace(
        StringManager::getInstance()->getString(TextDefine::COMPETE_ZONE_TO_UNLOCK), std::to_string(unlock), "#", 1);
    SceneManager::getInstance()->showToarstView(text);
    return false;
}

void MainMissionNode::onTabChanged() {
    const int index = tabBar_->getSelectedIndex();
    // Stored before the button is refreshed and the event is sent, so whoever reads the tab id in
    // response finds the new difficulty.
    UIDataCache::getInstance()->setDifficultTabId(index);
    mainButton_->updateData(false);
    MissionStageSaver* saver = GameDataMgr::getInst(0)->getMissionSaver();
    // Only the first visit to a difficulty changes the save; later tab changes skip the write.
    if (!saver->isDifficultViewed(index)) {
        saver->setDifficultViewed(index);
        RedDotMgr::getInstance()->checkDifficult();
        // The flag is saved at once, so the difficulty's red dot stays away after a restart.
        GameDataMgr::getInst(0)->save();
    }
    // Tells other listeners that the difficulty changed. While this node is on stage its own
    // handler runs too and refreshes the button again.
    GameDataMgr::updateEvent(EventDef::UI_updateMainMission, nullptr);
}

void MainMissionNode::layout() {
    LayoutUtil::layoutParentTop(frame_);
    LayoutUtil::layoutParentTop(titleBar_);
    LayoutUtil::layoutParentBottom(mainButton_, 0, 4);
    if (difficultBackground_ != nullptr) {
        // The difficulty row is placed relative to the main button, so the button has to be
        // positioned first.
        LayoutUtil::layoutTop(difficultBackground_, mainButton_, 0, 2);
        LayoutUtil::layoutParentCenter(tabBar_);
    }
}

void MainMissionNode::initTouchEvent() {
    // onEnter can run more than once, but the listener is kept after onExit; the guard prevents a
    // second one from handling each touch twice.
    if (touchListener_ != nullptr) return;
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    EventDispatcher::getInstance().addNodeListener(touchListener_, this);
}

bool MainMissionNode::onTouchBegan(Touch* touch, Event*) {
    if (!UIHelper::isVisibleParent(this)) return false;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Only the button's own box reacts; touches on the tabs or the frame are left to other
    // listeners.
    if (!mainButton_->getBoundingBox().containsPoint(point)) return false;
    // Selection happens on press, not on release. The touch is claimed even if the button was
    // already selected.
    onSelected();
    return true;
}

void MainMissionNode::onSelected() {
    // A repeated touch ends here, so no further selection event is sent.
    if (mainButton_->isSelected()) return;
    mainButton_->selected();
    // Must precede the dispatch: onMissionSelected reads this id to decide on the highlight, and
    // an old id would unselect the button just selected.
    UIDataCache::getInstance()->setMissionSeqId(0);
    EventCustom event(EventDef::UI_missionSelectedUpdate);
    EventDispatcher::getInstance().dispatch(event);
}

void MainMissionNode::onUnselected() { mainButton_->unselected(); }

// Follows the cached id, whoever changed it: 0 highlights the main button, and another value, such
// as 2, removes the highlight.
void MainMissionNode::onMissionSelected() {
    if (UIDataCache::getInstance()->getMissionSeqId() == 0) {
        mainButton_->selected();
    } else {
        mainButton_->unselected();
    }
}

void MainMissionNode::onEnter() {
    Node::onEnter();
    CustomEventMgr* events = CustomEventMgr::getInstance();
    // Both handlers capture a plain this pointer and are tied to this node as their owner, which
    // lets onExit remove them with one call.
    events->addEvent(
        EventDef::UI_missionSelectedUpdate, [this](EventCustom*) { onMissionSelected(); }, this);
    events->addEvent(
        EventDef::UI_updateMainMission, [this](EventCustom*) { mainButton_->updateData(false); }, this);
    initTouchEvent();
}

void MainMissionNode::onExit() {
    Node::onExit();
    CustomEventMgr::getInstance()->removeAllEvents(this);
}
