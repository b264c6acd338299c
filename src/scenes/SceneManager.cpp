/*
 * Switches scenes, remembers where the back key leads, and puts popups, toasts and the tutorial
 * dialog over the current scene. goScene is the central path: it builds the new scene, clears the
 * popups, hands the scene to the director and only then updates the current id. The tutorial
 * dialog can outlive a scene: pauseTutorial detaches it under an extra reference and
 * resumeTutorial attaches it to whichever scene is current by then. Popups go through PopupMgr,
 * while toasts and the tutorial sit directly on the system layer.
 */
#include "scenes/SceneManager.h"

#include <algorithm>

#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/util/TestConst.h"
#include "config/TextDefine.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/TutorialSaver.h"
#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Layer.h"
#include "engine/core/TransformActions.h"
#include "managers/ResultCode.h"
#include "managers/StringManager.h"
#include "scenes/BaseScene.h"
#include "scenes/SceneFactory.h"
#include "scenes/UIDataCache.h"
#include "ui/CommonItem.h"
#include "ui/GameMessageBox.h"
#include "ui/LackItemsPopup.h"
#include "ui/PopupMgr.h"
#include "ui/RewardPopup.h"
#include "ui/ToarstView.h"
#include "ui/TutorialDialog.h"

namespace {

// Null means silence, used for the loading and battle scenes. A scene without a sound of its own
// gets the general switching sound.
const char* entrySound(int sceneId) {
    switch (sceneId) {
        case SceneManager::HOME:
            return SoundsConst::ENTER_HOME;
        case SceneManager::MAIN:
            return SoundsConst::ENTER_COMMAND_CENTER;
        case SceneManager::RESEARCH:
            return SoundsConst::ENTER_RESEARCH;
        case SceneManager::MINE:
            return SoundsConst::ENTER_MINE;
        case SceneManager::BACKPACK:
            return SoundsConst::ENTER_STORE;
        case SceneManager::SHOP:
            return SoundsConst::ENTER_SHOP;
        case SceneManager::LOADING:
        case SceneManager::BATTLE:
            return nullptr;
        default:
            return SoundsConst::SWITCH_SCENE;
    }
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    static SceneManager instance;
    return &instance;
}

SceneManager::SceneManager() : factory_(createGameScene) { UiServices::setSceneHost(this); }

// A dialog still followed at process exit is left to the process: the picture caches that its
// release would touch are gone by then.
SceneManager::~SceneManager() { UiServices::setSceneHost(nullptr); }

// An empty function restores the default factory, so goScene can call factory_ without testing it.
void SceneManager::setSceneFactory(SceneFactory factory) { factory_ = factory ? std::move(factory) : createGameScene; }

void SceneManager::reset() {
    // The reference from pauseTutorial has to go back while tutorialNode_ still points at the
    // dialog; track(nullptr) then gives back the second one and clears the pointer.
    if (tutorialHeld_ && tutorialNode_ != nullptr) tutorialNode_->release();
    tutorialHeld_ = false;
    track(nullptr);
    current_ = nullptr;
    currentId_ = -1;
    backMap_.clear();
    keybackEnabled_ = true;
}

void SceneManager::goScene(int sceneId, bool recordBack) {
    // Asking for the scene that is already current does nothing, not even clearing its popups.
    if (sceneId == currentId_) return;
    if (sceneId < COVER || sceneId > BATTLE) {
        QV_LOGE("scenes: no scene has the id %d; staying in scene %d", sceneId, currentId_);
        return;
    }
    // Built before anything changes, so that a scene that cannot be built leaves the player here.
    engine::Scene* scene = factory_(sceneId);
    if (scene == nullptr) {
        QV_LOGE("scenes: scene %d could not be built; staying in scene %d", sceneId, currentId_);
        return;
    }
    // Done after the new scene is known to exist, so a failed change leaves the open popups alone
    // too.
    PopupMgr::getInstance()->clear();
    const int leaving = currentId_;
    runWithScene(scene);
    if (leaving == MAIN) {
        UIDataCache::getInstance()->snapshotMission();
        UIDataCache::getInstance()->snapshotPlayer();
    }
    // Going from HOME to SHOP stores HOME as the back target of SHOP. UPGRADE is recorded only on
    // the way to SHOP. When the condition fails, an earlier entry for sceneId stays in force. The
    // first scene passes with -1, which goBack reads as COVER.
    if (recordBack && (leaving <= CHAMPIONSHIP || (leaving == UPGRADE && sceneId == SHOP))) backMap_[sceneId] = leaving;
    SoundManager::getInstance()->clearLoopEffect();
    // The first scene after start or reset comes up without an entry sound.
    if (leaving != -1) {
        if (const char* sound = entrySound(sceneId)) SoundManager::getInstance()->playEffect(sound);
    }
    currentId_ = sceneId;
    // The scene type is read when the transition ends, not captured here.
    scene->setOnEnterTransitionFinishedCallback(
        [] { PopupMgr::getInstance()->onEnterScene(SceneManager::getInstance()->getCurrentSceneType()); });
}

// Back is ignored on the loading scene and ends the application on the cover. Elsewhere it follows
// the recorded entry and passes false, so the return trip is not recorded: after HOME to SHOP and
// back, HOME does not get SHOP as its own back target, which would send the player round in a
// circle.
void SceneManager::goBack() {
    if (currentId_ == LOADING) return;
    if (currentId_ == COVER) {
        engine::Director::getInstance()->end();
        return;
    }
    auto entry = backMap_.find(currentId_);
    if (entry == backMap_.end()) entry = backMap_.emplace(currentId_, COVER).first;
    // A back entry of -1 (the first scene's) leads to the cover scene too.
    goScene(entry->second < 0 ? COVER : entry->second, false);
}

// Returns -1 both for a scene without an entry and for one recorded as the first scene.
int SceneManager::getBackEntry(int sceneId) const {
    auto entry = backMap_.find(sceneId);
    return entry == backMap_.end() ? -1 : entry->second;
}

void SceneManager::runWithScene(engine::Scene* scene) {
    current_ = scene;
    engine::Director* director = engine::Director::getInstance();
    // Only a director with neither a running nor a waiting scene is started; otherwise the new
    // scene replaces the present one.
    if (director->getRunningScene() == nullptr && director->getNextScene() == nullptr) {
        director->runWithScene(scene);
    } else {
        director->replaceScene(scene);
    }
}

// Null when there is no scene or when it does not derive from BaseScene, as with the battle.
BaseScene* SceneManager::getCurrentScene() const { return dynamic_cast<BaseScene*>(current_); }

// Before the first scene the result is null, so callers have to test it.
engine::Node* SceneManager::sceneLayer(bool system) const {
    if (BaseScene* scene = getCurrentScene()) {
        return system ? static_cast<engine::Node*>(scene->getSystemLayer()) : scene->getPopupLayer();
    }
    return current_;  // the battle scene has no layers: its own children at the top
}

engine::Node* SceneManager::getPopupLayer() { return sceneLayer(false); }

engine::Node* SceneManager::getSystemLayer() { return sceneLayer(true); }

void SceneManager::setShopTabIdx(int tab) { UIDataCache::getInstance()->setShopTabIdx(tab); }

TutorialBattleInput* SceneManager::getBattleInput() { return currentId_ == BATTLE ? battleInput(current_) : nullptr; }

// Opens the dialog of a tutorial group unless that group is already recorded as done; without a
// TutorialSaver it opens regardless. In a battle the game is paused as well, and the dialog's
// callback resumes it.
void SceneManager::showTutorial(int groupId, const std::vector<engine::Node*>& focusNodes, float delay) {
    if (TestConst::DEBUG && !TestConst::TUTORIAL) return;
    auto* tutorials = dynamic_cast<TutorialSaver*>(GameDataMgr::getInst(0)->getSaver(TutorialSaver::NAME));
    if (tutorials != nullptr && tutorials->isTutorial(groupId)) return;
    engine::Node* layer = getSystemLayer();
    if (layer == nullptr) return;
    TutorialDialog* dialog = TutorialDialog::create(groupId, focusNodes, delay);
    if (dialog == nullptr) return;
    layer->addChild(dialog);
    dialog->setPosition(layer->getContentSize().width / 2, layer->getContentSize().height / 2);
    track(dialog);
    if (currentId_ == BATTLE) {
        engine::Scene* battle = current_;
        pauseBattle(battle);
        dialog->setCallback([battle](engine::Ref*) { resumeBattle(battle); });
    }
}

void SceneManager::pauseTutorial() {
    // A second pause is ignored, because its extra reference would have only one release to match
    // it.
    if (tutorialNode_ == nullptr || tutorialHeld_) return;
    tutorialNode_->retain();
    tutorialHeld_ = true;
    tutorialNode_->removeFromParent(false);
}

// Puts the dialog on the system layer of the current scene, which may differ from the one it was
// paused in. A dialog that still has a parent is not added again.
void SceneManager::resumeTutorial() {
    if (tutorialNode_ == nullptr) return;
    engine::Node* layer = getSystemLayer();
    if (layer != nullptr && tutorialNode_->getParent() == nullptr) layer->addChild(tutorialNode_);
    // Given back only after the dialog is attached again.
    if (tutorialHeld_) tutorialNode_->release();
    tutorialHeld_ = false;
    // Any callback set earlier is cleared, so the resumed dialog no longer runs it.
    if (auto* dialog = dynamic_cast<TutorialDialog*>(tutorialNode_)) dialog->setCallback(nullptr);
}

// Ends the tracking without removing the dialog from its layer. A paused dialog has no parent, so
// these may be the last references to it.
void SceneManager::releaseTutorial() {
    if (tutorialNode_ == nullptr) return;
    if (tutorialHeld_) tutorialNode_->release();
    tutorialHeld_ = false;
    track(nullptr);
}

// Holds one reference on the tracked dialog, separate from the one pauseTutorial adds, so that
// getTutorialNode can still ask a removed dialog for its parent.
void SceneManager::track(engine::Node* node) {
    // Retained before the old one is released, so that tracking the same node again cannot destroy
    // it in between.
    if (node != nullptr) node->retain();
    if (tutorialKept_ != nullptr) tutorialKept_->release();
    tutorialNode_ = node;
    tutorialKept_ = node;
}

// A paused dialog has no parent either; tutorialHeld_ is what tells it apart from one that is
// gone.
engine::Node* SceneManager::getTutorialNode() {
    // A dialog that went with its scene (or closed) without pausing holds nothing any more: the back
    // key and the next scene's tutorial must not wait for it.
    if (tutorialNode_ != nullptr && !tutorialHeld_ && tutorialNode_->getParent() == nullptr) track(nullptr);
    return tutorialNode_;
}

void SceneManager::showToarstView(const std::string& text) {
    engine::Node* layer = getSystemLayer();
    ToarstView* toast = layer != nullptr ? ToarstView::create(text) : nullptr;
    if (toast == nullptr) return;
    layer->addChild(toast);
    toast->setPosition(layer->getContentSize().width / 2, layer->getContentSize().height / 2);
    toast->setOpacity(0);
    // The toast lives 1.4 seconds: 0.2 to fade in, 1.0 at rest and 0.2 to fade out while moving 50
    // upwards, after which it removes itself.
    toast->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.2f), engine::DelayTime::create(1.0f),
         engine::Spawn::create({engine::FadeOut::create(0.2f), engine::MoveBy::create(0.2f, engine::Vec2(0, 50))}),
         engine::RemoveSelf::create()}));
}

// Code 0 means success and does nothing. Any other code plays the error sound, but only 1, 2, 3
// and 5 have a text to show.
void SceneManager::showGameError(int code, const ItemAmounts* items) {
    (void)items;
    if (code == 0) return;
    SoundManager::getInstance()->playEffect(SoundsConst::ERROR);
    int textId = 0;
    switch (code) {
        case 1:
            textId = TextDefine::Insufficient_coin;
            break;
        case 2:
            textId = TextDefine::Insufficient_crystal;
            break;
        case 3:
            textId = TextDefine::Insufficient_material;
            break;
        case 5:
            textId = TextDefine::Too_many_tasks;
            break;
        default:
            return;
    }
    showToarstView(StringManager::getInstance()->getString(textId));
}

void SceneManager::showRewards(const ItemAmounts& rewards, std::function<void(PopupBase*)> callback) {
    showRewards(rewards, 0, std::move(callback));
}

void SceneManager::showRewards(const ItemAmounts& rewards, int titleTextId, std::function<void(PopupBase*)> callback) {
    // With nothing to show, the callback is not run either, so a caller must not count on it for
    // an empty list.
    if (rewards.empty()) return;
    auto* popup = engine::createAutoreleased<RewardPopup>();
    if (popup == nullptr) return;
    popup->loadData(rewards, titleTextId);
    popup->setCallback(std::move(callback));
    PopupMgr::getInstance()->addPopup(popup, true);
}

void SceneManager::showReward(int itemId, int count, std::function<void(PopupBase*)> callback) {
    showRewards(ItemAmounts{{itemId, count}}, std::move(callback));
}

// Offers the player a way to get what is missing. Crystals alone lead straight to the top-up;
// other shortages open a purchase popup if something can be bought, and otherwise an error text.
// The callback is attached only to the purchase popup, so on the other paths it never runs.
void SceneManager::showLackView(const ItemAmounts* needs, std::function<void()> callback) {
    if (needs == nullptr) return;
    ItemAmounts shortages;
    for (const ItemAmount& need : *needs) {
        const int owned = GameDataMgr::getInst(0)->getMaterial(need.first);
        // Stores the missing part, not the full need: with 320 held and 500 needed, the entry is
        // 180.
        if (owned < need.second) shortages.push_back({need.first, need.second - owned});
    }
    if (shortages.size() == 1 && shortages.front().first == GameConstants::MATERIAL_CRYSTAL) {
        showRecharge();
        return;
    }
    if (shortages.empty()) {
        QV_LOGW("scenes: a shortage view for needs that are all held; nothing to offer");
        return;
    }
    auto* popup = engine::createAutoreleased<LackItemsPopup>();
    if (popup == nullptr) return;
    // The data has to be loaded before getPurchases can tell whether there is anything to buy.
    popup->loadData(shortages, 0);
    if (popup->getPurchases().empty()) {
        // Nothing to buy: name what is missing, and offer the top-up when crystals are short too.
        showGameError(ResultCode::shortageOf(shortages.front().first), nullptr);
        const bool crystalsShort = std::any_of(shortages.begin(), shortages.end(), [](const ItemAmount& shortage) {
            return shortage.first == GameConstants::MATERIAL_CRYSTAL;
        });
        if (crystalsShort) showRecharge();
        return;
    }
    // The popup passes itself to its callback, which the wrapper drops. An empty function is not
    // wrapped, since calling it would throw.
    if (callback) popup->setCallback([callback](PopupBase*) { callback(); });
    PopupMgr::getInstance()->addPopup(popup, true);
}

void SceneManager::showRecharge() {
    ScreenPopupFactory* factory = UiServices::popupFactory();
    // Without a registered factory the request ends silently.
    if (factory == nullptr) return;
    PopupMgr::getInstance()->addPopup(factory->createRechargePopup(), true);
}

void SceneManager::showNetworkError() {
    // The only popup here that is added without the overlay flag.
    PopupMgr::getInstance()->addPopup(
        GameMessageBox::create(StringManager::getInstance()->getString(TextDefine::Network_error), 0, nullptr, nullptr),
        false);
}
