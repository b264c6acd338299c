#pragma once
// What the battle layer uses of the weapon sprites, the skill bar, the top bar, the pause panel,
// the result pages, the battle sounds and the tutorial. Those parts are built elsewhere and
// register here (tests register recording ones); until they do, the layer builds the battle
// without them and says so once in the log.

#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// The main cannon sprite as the battle layer drives it; points are screen points.
class CannonView {
public:
    virtual engine::Node* getNode() = 0;
    // Starts shooting, then aims at the point.
    virtual void touchBegan(const engine::Vec2& screenPoint) = 0;
    virtual void touchMoved(const engine::Vec2& screenPoint) = 0;
    // Both end shooting.
    virtual void touchEnded(const engine::Vec2& screenPoint) = 0;
    virtual void touchCancelled() = 0;
    virtual bool isActive() const = 0;
    virtual void setActive(bool active) = 0;

protected:
    ~CannonView() = default;
};

// The battle's cannons and towers; getNode() goes on the shake layer and owns the rest.
class WeaponSpritesView {
public:
    virtual engine::Node* getNode() = 0;
    virtual CannonView* getCannon() = 0;
    // Null when the slot is empty.
    virtual engine::Node* getTowerDown() = 0;
    virtual engine::Node* getTowerUp() = 0;
    virtual void changeCannon() = 0;
    virtual void updateData() = 0;

protected:
    ~WeaponSpritesView() = default;
};

// The skill button bar of the local battle; points are screen points.
class SkillBarView {
public:
    virtual engine::Node* getNode() = 0;
    virtual void setBattleId(int battleIndex) = 0;
    virtual void loadData() = 0;
    virtual void skillReset() = 0;
    // Null when there is no button at that position.
    virtual engine::Node* getSkillButton(int position) = 0;
    // True when the point lies on a ready skill button, which becomes the aimed skill.
    virtual bool touchBegan(const engine::Vec2& screenPoint) = 0;
    virtual void touchMoved(const engine::Vec2& screenPoint) = 0;
    virtual void touchEnded(const engine::Vec2& screenPoint) = 0;
    virtual void touchCancelled(const engine::Vec2& screenPoint) = 0;
    virtual void cancelAim() = 0;
    virtual void updateAim(float dt) = 0;

protected:
    ~SkillBarView() = default;
};

class BattleViewServices {
public:
    // The installed services; null until something installs them. The caller keeps ownership.
    static BattleViewServices* get();
    static void install(BattleViewServices* services);

    // Auto-released parts (their nodes hold them); null when the part cannot be made.
    virtual WeaponSpritesView* createWeaponSprites(int battleIndex) = 0;
    virtual SkillBarView* createSkillBar(int battleIndex) = 0;
    virtual engine::Node* createTopBar(int battleIndex) = 0;
    // The top bar switches to its boss display.
    virtual void onBossTime(engine::Node* topBar) = 0;
    virtual engine::Node* createPausePanel() = 0;
    // The result page of a campaign, survival or boss-rush battle, or of the opponent's battle.
    virtual engine::Node* createResultPage(int battleIndex) = 0;
    virtual engine::Node* createChampionshipResultPage() = 0;

    // The ground marker of a cast skill: a circle of radius width for aim type 2, else a
    // rectangle of that size; null when there is none.
    virtual engine::Node* createGroundMarker(int aimType, float width, float height) = 0;

    // Opens a tutorial group with its focus nodes; nothing for a group already done.
    virtual void showTutorial(int group, const std::vector<engine::Node*>& focus) = 0;
    // A tutorial dialog is open.
    virtual bool isTutorialShown() = 0;

    // The battle sounds' roar memory.
    virtual void clearSounds() = 0;
    virtual void zombieRoar(int soundId) = 0;

protected:
    ~BattleViewServices() = default;
};

// Logs once per kind of missing part.
void reportMissingBattlePart(const std::string& part);
