#pragma once
// Calls that the UI kit makes into subsystems built above it: scene hosting, the screens' own
// popups, the UI state cache's upgrade flags and the platform's rating. Each of those registers its side at
// start-up (tests register recording ones); until then a call does nothing, returns the
// offline answer and is logged once.

#include <functional>
#include <string>

#include "document/ItemAmount.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine
class PopupBase;

// The battle layer of the running battle scene, as the tutorial hands it touches.
class TutorialBattleInput {
public:
    virtual ~TutorialBattleInput() = default;
    virtual void stopAttackMode() = 0;
    virtual void touchBegan(engine::Touch* touch) = 0;
    virtual void touchMoved(engine::Touch* touch) = 0;
    virtual void touchEnded(engine::Touch* touch) = 0;
};

// The scene manager's side.
class SceneHost {
public:
    virtual ~SceneHost() = default;
    // Layers of the current scene; null while there is no current scene.
    virtual engine::Node* getPopupLayer() = 0;
    virtual engine::Node* getSystemLayer() = 0;
    virtual engine::Node* getTutorialNode() = 0;
    virtual void setTutorialNode(engine::Node* node) = 0;
    // Keeps the tutorial node alive and takes it off its scene.
    virtual void pauseTutorial() = 0;
    virtual void setKeybackEnabled(bool enabled) = 0;
    virtual void goBack() = 0;
    virtual void goScene(int sceneId, bool recordBack) = 0;
    // A reward popup over everything; the callback runs when it is dismissed.
    virtual void showRewards(const ItemAmounts& rewards, std::function<void(PopupBase*)> callback) = 0;
    // The UI state cache's shop tab, read by the shop scene when it opens.
    virtual void setShopTabIdx(int tab) = 0;
    // The battle layer while the current scene is the battle, else null.
    virtual TutorialBattleInput* getBattleInput() = 0;
};

// Popups of the home and event screens that the kit opens.
class ScreenPopupFactory {
public:
    virtual ~ScreenPopupFactory() = default;
    // Auto-released popups, or null.
    virtual PopupBase* createRechargePopup() = 0;
    virtual PopupBase* createDailySignPopup() = 0;
    virtual PopupBase* createGameEventPopup(int eventId) = 0;
    // The lucky wheel of the home scene.
    virtual PopupBase* createTurntableView() { return nullptr; }
};

// The UI state cache's upgrade flags: the upgrade panels set them, the research scene's gift-pack
// offers read and clear them on its next entry.
class UpgradeFlags {
public:
    virtual ~UpgradeFlags() = default;
    // The weapon (by key) and the skill that the upgrade panels were last about.
    virtual int getWeaponId() const = 0;
    virtual int getSkillId() const = 0;
    virtual bool getWeaponEvolved() const = 0;
    virtual void setWeaponEvolved(bool value) = 0;
    virtual bool getWeaponStaruped() const = 0;
    virtual void setWeaponStaruped(bool value) = 0;
    virtual bool getSkillStaruped() const = 0;
    virtual void setSkillStaruped(bool value) = 0;
};

// The store rating on the platform side.
class RatingService {
public:
    virtual ~RatingService() = default;
    virtual void rate() = 0;
};

// The registered sides; the registering side keeps them alive (null unregisters).
class UiServices {
public:
    static void setSceneHost(SceneHost* host);
    static void setPopupFactory(ScreenPopupFactory* factory);
    static void setUpgradeFlags(UpgradeFlags* flags);
    static void setRatingService(RatingService* service);

    // Null (logged once) while nothing is registered.
    static SceneHost* sceneHost();
    static ScreenPopupFactory* popupFactory();
    static UpgradeFlags* upgradeFlags();
    static RatingService* ratingService();

    // Shorthands that give the offline answer without a registered side.
    static engine::Node* getPopupLayer();
    static engine::Node* getSystemLayer();
    static engine::Node* getTutorialNode();
};
