#pragma once
// Typed access to a bound document: instance 0 is the local player, instance 1 a championship
// opponent. Adds the side effects of material changes and the pairing of accessories and weapons.

#include <map>
#include <memory>
#include <string>

#include "document/ItemAmount.h"

class AccessoryItemSaver;
class BaseSaver;
class GameDocument;
class MissionStageSaver;
class SkillItemSaver;
class WeaponItemSaver;

class GameDataMgr {
public:
    // Battle index 0 (local player) or 1 (opponent); null for any other index.
    static GameDataMgr* getInst(int index);

    // Binds the document (null unbinds).
    void setup(GameDocument* document);
    bool isSetuped() const { return setuped_; }
    // The bound document; null while none is bound.
    GameDocument* getDocument() const { return document_; }
    // Writes the bound document (only the loaded local one is ever written); false when nothing
    // was written.
    bool save();
    // Posts the named custom event with the data pointer.
    static void updateEvent(const std::string& name, void* data);

    MissionStageSaver* getMissionSaver();
    // The bound document's saver of that name, created with its defaults; null for a name that no
    // saver has.
    BaseSaver* getSaver(const std::string& name);
    // The item, or its defaults while it has none (nothing is added to the document); null for id 0.
    const WeaponItemSaver* getWeapon(int weaponId);
    const SkillItemSaver* getSkill(int weaponId);
    const AccessoryItemSaver* getAccessory(int accessoryId);
    // The item to change, created when missing; call only for a change that is kept. Null for id 0.
    WeaponItemSaver* createWeapon(int weaponId);
    SkillItemSaver* createSkill(int weaponId);
    AccessoryItemSaver* createAccessory(int accessoryId);
    std::string getPlayerName();

    // The plain count; 0 for id 0 and for a material never held.
    int getMaterial(int id);
    // Material id -> masked count.
    const std::map<int, int>& getMaterials();
    // True when every pair is held in at least its count (true for an empty list).
    bool hasMaterials(const ItemAmounts& list);

    // Adds delta with its side effects (statistics, coin achievement, worker total, weapon dot).
    void updateMaterial(int id, int delta, int reason);
    // updateMaterial on instance 0 for each pair (negated when !add), then one UI_updateMaterial.
    void updateMaterials(const ItemAmounts& list, int reason, bool add);

    bool isWeaponEquipped(int weaponId);
    int getEquippedWeapon(int slot);
    // Refuses a weapon already equipped unless forced; saves.
    void equip(int slot, int weaponId, bool force);
    // 0 done; 1 already on this weapon; 2 on another weapon and not forced.
    int equipAccessory(int accessoryId, int weaponId, int slot, bool force);
    // All eight cubes (accessories 3001..3008) unlocked.
    bool isCubeActive(int unused = 0);
    // Unlocks the weapons whose unlock stage the campaign has reached.
    void checkWeaponUnlock();

    GameDataMgr();
    ~GameDataMgr();

private:
    // The bound document, or a never-loaded stand-in (logged) so that early calls cannot crash.
    GameDocument* doc();

    GameDocument* document_ = nullptr;
    bool setuped_ = false;
    std::unique_ptr<GameDocument> unbound_;
};
