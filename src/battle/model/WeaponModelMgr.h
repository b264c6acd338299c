#pragma once
// The weapons of one battle from the player's four equip slots: the main and backup cannon and
// the lower and upper tower. Steps them every frame and swaps the cannons on the player's switch.

#include <memory>

class BattleModel;
class CannonModel;
class TowerModel;

class WeaponModelMgr {
public:
    // Equip slots of the weapon saver.
    static constexpr int MAIN_SLOT = 0;
    static constexpr int BACKUP_SLOT = 1;
    static constexpr int LOWER_TOWER_SLOT = 2;
    static constexpr int UPPER_TOWER_SLOT = 3;

    explicit WeaponModelMgr(BattleModel& battle);
    ~WeaponModelMgr();

    void init();
    // Weapons 11 to 14; none for any other id.
    std::unique_ptr<CannonModel> createCannon(int weaponId);
    // Weapons 21 to 24; none for any other id.
    std::unique_ptr<TowerModel> createTower(int weaponId, bool lower);
    // 0 main, 1 backup; null when the slot is empty.
    CannonModel* getCannon(int index) const;
    // 0 lower, 1 upper; null when the slot is empty.
    TowerModel* getTower(int index) const;
    void update(float dt);
    // Swaps main and backup; false without both.
    bool changeCannon();
    bool isChanged() const { return changed_; }

private:
    BattleModel& battle_;
    std::unique_ptr<CannonModel> cannons_[2];
    std::unique_ptr<TowerModel> towers_[2];
    bool changed_ = false;
    int battleIndex_;
};
