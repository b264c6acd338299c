#pragma once
// The battlefield and interface of one battle index. Each frame it steps its battle model by the
// frame time and then every sprite manager; it routes the player's touches to the skill bar, the
// weapon-switch area and the cannon, pauses and resumes the battlefield, shows the boss warning
// once, opens the battle's tutorial groups and, when the model reports the battle finished,
// shows the result. Battle 1 (the championship opponent) is a miniature without touches,
// panels or music. The view only reads the model; it never decides the battle.

#include <map>
#include <vector>

#include "battle/view/BulletSpriteMgr.h"
#include "battle/view/MonsterBulletSpriteMgr.h"
#include "battle/view/MonsterSpriteMgr.h"
#include "battle/view/SkillSpriteMgr.h"
#include "engine/core/Layer.h"

namespace engine {
class Event;
class Sprite;
class Touch;
}  // namespace engine

class CannonView;
class Castle;
class DefInfoPanel;
class VsPanel;
class ShakeLayer;
class SkillBarView;
class WeaponSpritesView;

class BattleLayer : public engine::Layer {
public:
    static constexpr float WIN_RESULT_DELAY = 3.0f;
    static constexpr int Z_SHAKE = 0, Z_UI = 10, Z_WALL = 1, Z_WEAPON = 1000, Z_SWITCH = 2000, Z_WARNING = 10000;
    static constexpr int Z_PAUSE = 15, Z_RESULT = 20;

    explicit BattleLayer(int battleIndex) : battleIndex_(battleIndex) {}
    static BattleLayer* create(int battleIndex);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    ~BattleLayer() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    void pauseGame(bool showPanel);
    void resumeGame();
    // Pauses a subtree, children first, skipping the virtual node and what is under it.
    void pauseNode(engine::Node* node);
    void resumeNode(engine::Node* node);
    void stopAttackMode();
    void stopShooting();
    void changeWeapon();
    void showWarning();
    void showResult();
    void checkTutorial();
    void onEnterForeground();
    engine::Vec2 convertToGameSpace(const engine::Vec2& screenPoint) const;
    bool isIgnoreShootPos(const engine::Vec2& screenPoint) const;

    virtual engine::Node* getVirtualNode() const { return virtualNode_; }
    engine::Node* getUILayer() const { return uiLayer_; }
    bool isResultShowed() const { return resultShowed_; }
    bool isPaused() const { return paused_; }
    bool isWarningShowed() const { return warningShowed_; }
    int getBattleIndex() const { return battleIndex_; }
    float getPlayTime() const { return playTime_; }
    ShakeLayer* getShakeLayer() const { return shakeLayer_; }
    engine::Sprite* getBattlefield() const { return battlefield_; }
    Castle* getWall() const { return wall_; }
    CannonView* getCannon() const { return cannon_; }
    SkillBarView* getSkillBar() const { return skillBar_; }
    DefInfoPanel* getInfoPanel() const { return infoPanel_; }
    VsPanel* getVsPanel() const { return vsPanel_; }
    engine::Node* getTopBar() const { return topBar_; }
    engine::Node* getSwitchArea() const { return switchArea_; }
    engine::Node* getResultPage() const { return resultPage_; }
    MonsterSpriteMgr& getMonsterSprites() { return monsterSprites_; }
    BulletSpriteMgr& getBulletSprites() { return bulletSprites_; }
    MonsterBulletSpriteMgr& getMonsterBulletSprites() { return monsterBulletSprites_; }
    SkillSpriteMgr& getSkillSprites() { return skillSprites_; }
    const std::map<int, bool>& getTutorialShown() const { return tutorialShown_; }
    int getSkillTouch() const { return skillTouch_; }
    int getCannonTouch() const { return cannonTouch_; }
    int getSwitchTouch() const { return switchTouch_; }

private:
    void initSprites();
    void initInterface();
    void initVirtualNode();
    void initLayout();
    void initEvents();
    void showResultPage(bool win, bool championship);
    void openTutorial(int group, float after, engine::Node* focus);
    bool isInSwitchArea(const engine::Vec2& screenPoint) const;
    int stageMode() const;

    const int battleIndex_;
    engine::Node* virtualNode_ = nullptr;
    ShakeLayer* shakeLayer_ = nullptr;
    engine::Node* uiLayer_ = nullptr;
    engine::Sprite* battlefield_ = nullptr;
    CannonView* cannon_ = nullptr;
    Castle* wall_ = nullptr;
    engine::Node* towerDown_ = nullptr;
    engine::Node* towerUp_ = nullptr;
    BulletSpriteMgr bulletSprites_;
    MonsterSpriteMgr monsterSprites_;
    MonsterBulletSpriteMgr monsterBulletSprites_;
    SkillSpriteMgr skillSprites_;
    WeaponSpritesView* weapons_ = nullptr;
    SkillBarView* skillBar_ = nullptr;
    DefInfoPanel* infoPanel_ = nullptr;
    VsPanel* vsPanel_ = nullptr;
    engine::Node* topBar_ = nullptr;
    engine::Node* switchArea_ = nullptr;
    engine::Node* resultPage_ = nullptr;
    bool resultShowed_ = false;
    bool paused_ = false;
    bool warningShowed_ = false;
    int skillTouch_ = -1;
    int cannonTouch_ = -1;
    int switchTouch_ = -1;
    float playTime_ = 0;
    std::map<int, bool> tutorialShown_;
};
