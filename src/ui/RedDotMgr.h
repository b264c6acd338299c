#pragma once
// The notification badges: one tree per feature. The checks (RedDotChecks.cpp) decide which keys
// are lit from the player document and the managers and never add a badge; the screens, while
// they build themselves, ask for a badge on a node when its tree or key is lit, and the manager
// records it in that tree so that a key going dark takes exactly its badges off every screen.
// GL thread only.

#include "document/DocumentServices.h"
#include "managers/ManagerHooks.h"
#include "ui/RedDotTree.h"

namespace engine {
class Node;
}

enum class RedDotKind {
    Achievement,
    GameEvent,
    Weapon,
    Sign,
    Energy,
    Shop,
    Mail,
    Combat,
    Mine,
    Store,
    Difficult,
    HeadIcon,
};

class RedDotMgr : public RedDotSink, public RedDotChecks {
public:
    static constexpr int TAG_RED_DOT = 667;
    static constexpr int Z_RED_DOT = 101;

    static RedDotMgr* getInstance();

    RedDotTree& getTree(RedDotKind kind);

    // A badge on the node, recorded in the tree; nothing when the node already has a badge.
    void addRedDot(RedDotTree* tree, engine::Node* node, float dx, float dy);
    void removeRedDot(RedDotTree* tree);

    // Root badges: when the root has a key.
    void addAchievementDot(engine::Node* node, float dx, float dy);
    void addGameEventDot(engine::Node* node, float dx, float dy);
    void addSignDot(engine::Node* node, float dx, float dy);
    void addEnergyDot(engine::Node* node, float dx, float dy);
    void addWeaponRootDot(engine::Node* node, float dx, float dy);
    void addShopDot(engine::Node* node, float dx, float dy);
    void addMailDot(engine::Node* node, float dx, float dy);
    void addCombatDot(engine::Node* node, float dx, float dy);
    void addMineDot(engine::Node* node, float dx, float dy);
    void addStoreDot(engine::Node* node, float dx, float dy);
    void addHeadIconDot(engine::Node* node, float dx, float dy);

    // Key badges: when the key is present (the key is never created here).
    void addHeadIconItemDot(engine::Node* node, int iconId, float dx, float dy);
    void addShopTabDot(int tab, engine::Node* node, float dx, float dy);
    void addDifficultDot(engine::Node* node, int difficulty, float dx, float dy);
    void addGameEventItemDot(int eventId, engine::Node* node, float dx, float dy);
    void addMineItemDot(int mineId, engine::Node* node, float dx, float dy);
    void addWeaponDot(int weaponId, engine::Node* node, float dx, float dy);
    void addStoreItemDot(int materialId, engine::Node* node, float dx, float dy);
    void addWeaponCatalogDot(int catalog, engine::Node* node, float dx, float dy);
    void addMailItemDot(int seqId, engine::Node* node, float dx, float dy);

    // Two-level badges: when both keys are present.
    void addWeaponAccessoryDot(int weaponId, int position, engine::Node* node, float dx, float dy);
    void addGameEventWeeklyItemDot(int eventId, int day, engine::Node* node, float dx, float dy);

    // Every check once, after the player document is loaded (checkDifficult excepted).
    void init();
    void checkWeapon() override;
    void checkWeapon(int weaponId);
    void checkWeaponEquipPos(int weaponId, int position);
    void checkStore();
    void checkMine() override;
    void checkDifficult();
    void checkCombat() override;
    void checkEnergy() override;
    void checkAchievement() override;
    void checkHeadIcon() override;
    void checkGameEvents() override;
    void checkShop() override;
    void checkMail() override;
    void checkSign() override;

    // Empties every tree (their badges taken off): a new document, or the end of a test.
    void reset();

    RedDotMgr(const RedDotMgr&) = delete;
    RedDotMgr& operator=(const RedDotMgr&) = delete;

private:
    RedDotMgr();
    ~RedDotMgr() override;
    void addRootDot(RedDotKind kind, engine::Node* node, float dx, float dy);
    void addKeyDot(RedDotKind kind, int key, engine::Node* node, float dx, float dy);
    void addTwoLevelDot(RedDotKind kind, int key, int subKey, engine::Node* node, float dx, float dy);
    // Step R on a root left without keys.
    void removeRootDotsWhenDark(RedDotKind kind);

    RedDotTree trees_[12];
    bool checkingGameEvents_ = false;
};
