#pragma once
// The stat calculator: turns the configuration and a player document into the stats of weapons,
// accessories, cubes, skins, skills and monsters, and into power ratings. One calculator per
// battle index reads the document bound to GameDataMgr of the same index at every call.
//
// Each operation returns a pointer to its own member record, overwritten by the next call that
// writes the same record (nested calls overwrite the records they use): callers copy what they
// keep. GL thread only.

#include <map>
#include <string>

#include "managers/StatRecords.h"

class AccessoryItemSaver;
class GameDataMgr;
class SkillItemSaver;
class WeaponItemSaver;

class UIDataMgr {
public:
    // Battle index 0 or 1; null for any other index.
    static UIDataMgr* getInst(int index);

    // The value of a parameter text "base|per level above 1|per star" at a level (below 1 read as
    // 1) and star: no piece 0, one piece its number, four or more pieces 0.
    static int processParam(const std::string& text, int level, int star);

    // Weapons: by form id from the tables alone, or by saver with accessories, skin and cube when
    // extras is set (zeroed for a null saver). The offset form previews the saver's star, level
    // and evolution level plus the offsets for the given form id.
    const WeaponData* getWeaponBaseData(int id, int star, int level, int evo);
    const WeaponData* getWeaponData(const WeaponItemSaver* weapon, bool extras);
    const WeaponData* getWeaponOffsetData(const WeaponItemSaver* weapon, int id, int dStar, int dLevel, int dEvo,
                                          bool extras);
    // Adds the equipped accessories, the worn skin and the weapon's cube (when unlocked).
    void addWeaponExtraData(const WeaponItemSaver* weapon, WeaponData& data);

    // Accessories, cubes (3001-3008) and skins (4000-4999); the level is read as at least 1.
    const BaseData* getAccessoryBaseData(int id, int star, int level, bool cubeActive);
    const BaseData* getAccessoryData(const AccessoryItemSaver* accessory, bool cubeActive);
    const BaseData* getAccessoryOffsetData(const AccessoryItemSaver* accessory, int id, int dStar, int dLevel,
                                           bool cubeActive);

    // Skills, with the extra units of the weapon's cube while the cubes are active.
    const SkillData* getSkillBaseData(int id, int level, int star);
    const SkillData* getSkillData(const SkillItemSaver* skill);
    const SkillData* getSkillOffsetData(const SkillItemSaver* skill, int id, int dLevel, int dStar);

    // The cube of the weapon's current form; 0 without a row.
    int getWeaponCube(int weaponId);
    // "skill_num" of the cube at the level (at least 1); 0 without a row.
    static int getCubeSkillNum(int cube, int level);
    // Null when the zombie table has no such monster.
    const MonsterData* getMonsterData(int id);

    // Power ratings.
    int getSkillCapacity(int id, int star, int level);
    int getOffsetCapacity(const WeaponItemSaver* weapon, const SkillItemSaver* skill, int id, int dStar, int dLevel,
                          bool withSkill);
    int getCapacity(const WeaponItemSaver* weapon, const SkillItemSaver* skill, bool withSkill);
    // Every equipped weapon with its skill.
    int getTotalCapacity();

    // Stage id to map index ("map_cube_id" - 1); a later row of a stage replaces an earlier one.
    static std::map<int, int> getStageMap();

    int getBattleIndex() const { return index_; }

private:
    explicit UIDataMgr(int index) : index_(index) {}
    GameDataMgr* data() const;
    void computeWeaponBase(int id, int star, int level, int evo, WeaponData& out) const;
    void computeAccessoryBase(int id, int star, int level, bool cubeActive, BaseData& out) const;
    void computeSkillBase(int id, int level, int star, SkillData& out);

    int index_;
    WeaponData weaponData_;
    WeaponData weaponOffsetData_;
    WeaponData weaponBaseData_;
    BaseData accessoryData_;
    BaseData accessoryOffsetData_;
    BaseData accessoryBaseData_;
    SkillData skillData_;
    SkillData skillOffsetData_;
    SkillData skillBaseData_;
    MonsterData monsterData_;
};
