#pragma once
// Navigation: builds the scene of an id and hands it to the engine, records and walks the back
// map, hosts the tutorial overlay across scene changes, holds the back-key switch, and offers the
// feedback every screen uses (toasts, error toasts, rewards, shortages, top-up, network error).
// Registers itself as the UI kit's scene host. GL thread only.

#include <functional>
#include <map>
#include <vector>

#include "document/ItemAmount.h"
#include "ui/UiServices.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class BaseScene;
class PopupBase;

class SceneManager : public SceneHost {
public:
    static constexpr int COVER = 0;
    static constexpr int HOME = 1;
    static constexpr int MAIN = 2;
    static constexpr int RESEARCH = 3;
    static constexpr int EQUIP = 4;
    static constexpr int MINE = 5;
    static constexpr int BACKPACK = 6;
    static constexpr int RANK = 7;
    static constexpr int ACHIEVEMENT = 8;
    static constexpr int EVENT = 9;
    static constexpr int COMBAT_CENTER = 10;
    static constexpr int CHAMPIONSHIP = 11;
    static constexpr int SHOP = 12;
    static constexpr int UPGRADE = 13;
    static constexpr int LOADING = 14;
    static constexpr int BATTLE = 15;

    // Builds an initialised, auto-released scene of an id, or null when it cannot.
    using SceneFactory = std::function<engine::Scene*(int sceneId)>;

    static SceneManager* getInstance();

    // Switches to the scene of the id; the current id does nothing. A scene that cannot be built
    // leaves the player where they are (logged).
    void goScene(int sceneId, bool recordBack) override;
    void goBack() override;
    void runWithScene(engine::Scene* scene);
    // The current scene when it is a BaseScene (the battle scene is not), else null.
    BaseScene* getCurrentScene() const;
    engine::Scene* getRunningScene() const { return current_; }
    int getCurrentSceneType() const { return currentId_; }
    // -1 when the id has no entry.
    int getBackEntry(int sceneId) const;

    bool isKeybackEanbled() const { return keybackEnabled_; }
    void setKeybackEnabled(bool enabled) override { keybackEnabled_ = enabled; }

    void showTutorial(int groupId, const std::vector<engine::Node*>& focusNodes, float delay);
    void pauseTutorial() override;
    void resumeTutorial();
    void releaseTutorial();
    // Null once the dialog has left the screen without being paused for the next scene (its
    // scene went, or it closed).
    virtual engine::Node* getTutorialNode() override;
    virtual void setTutorialNode(engine::Node* node) override { track(node); }

    void showToarstView(const std::string& text);
    // Code 0 nothing; else the error sound, and for 1, 2, 3 and 5 a toast; the list is not read.
    void showGameError(int code, const ItemAmounts* items = nullptr);
    void showRewards(const ItemAmounts& rewards, std::function<void(PopupBase*)> callback) override;
    // The reward popup under a title text (0: its usual title); an empty list shows nothing.
    void showRewards(const ItemAmounts& rewards, int titleTextId, std::function<void(PopupBase*)> callback);
    void showReward(int itemId, int count, std::function<void(PopupBase*)> callback);
    // The needs (material id, needed count); null does nothing. Shortages that auto-fill cannot
    // buy get the error toast of what is missing instead of an empty offer.
    void showLackView(const ItemAmounts* needs, std::function<void()> callback);
    void showRecharge();
    void showNetworkError();

    engine::Node* getPopupLayer() override;
    engine::Node* getSystemLayer() override;
    void setShopTabIdx(int tab) override;
    TutorialBattleInput* getBattleInput() override;

    // The scene builder (the game's own by default); tests put in theirs.
    void setSceneFactory(SceneFactory factory);
    // Forgets the current scene, the back map and the tutorial (tests; the engine keeps its scene).
    void reset();

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

private:
    SceneManager();
    ~SceneManager() override;
    engine::Node* sceneLayer(bool system) const;

    engine::Scene* current_ = nullptr;  // held by the engine
    int currentId_ = -1;
    std::map<int, int> backMap_;
    // Follows a dialog: it holds a reference while followed, so that the pointer never outlives it.
    void track(engine::Node* node);

    engine::Node* tutorialNode_ = nullptr;
    engine::Node* tutorialKept_ = nullptr;
    bool tutorialHeld_ = false;
    bool keybackEnabled_ = true;
    SceneFactory factory_;
};
