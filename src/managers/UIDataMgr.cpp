/*
 * Computes the stats and power ratings of weapons, accessories, cubes, skins, skills and monsters
 * from the config tables and the player's document. The compute functions fill a record from
 * config rows; the getters around them feed in saved values, raw values or saved values plus
 * offsets. Getters return pointers to member records, one per getter, so a current and an offset
 * result can be held side by side, but the next call of the same getter overwrites its record.
 * Weapon extras and capacity ratings call other getters internally and overwrite their records as
 * well.
 */
#include "managers/UIDataMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/util/MStringUtils.h"
#include "config/AccessoryConfig.h"
#include "config/ConfigMath.h"
#include "config/CubeConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillStarupConfig.h"
#include "config/SkinConfig.h"
#include "config/StageInfoConfig.h"
#include "config/WeaponConfig.h"
#include "config/WeaponEvolvePlusConfig.h"
#include "config/WeaponStarupConfig.h"
#include "config/ZombieConfig.h"
#include "document/AccessoryItemSaver.h"
#include "document/GameDataMgr.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "document/WeaponSaver.h"
#include "managers/AccessoryMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/SkillMgr.h"
#include "managers/WeaponMgr.h"

namespace {

// The second operand is 64 bits wide, so the addition cannot wrap for int inputs before it is
// clamped.
int sum(int a, std::int64_t b) { return saturateToInt(a + b); }

// `value` added `times` times, saturating.
int addTimes(int base, int value, int times) { return saturateToInt(base + std::int64_t{value} * times); }

}  // namespace

// Instance 0 or 1 reads the GameDataMgr with the same index; other indexes give null.
UIDataMgr* UIDataMgr::getInst(int index) {
    static UIDataMgr instances[2] = {UIDataMgr(0), UIDataMgr(1)};
    if (index < 0 || index > 1) return nullptr;
    return &instances[index];
}

GameDataMgr* UIDataMgr::data() const { return GameDataMgr::getInst(index_); }

// Reads "base", "base|per level" or "base|per level|per star". For "10|2|5" at level 3 and star 2
// the result is 10 + 2 x 2 + 2 x 5 = 24. Any other number of pieces gives 0.
int UIDataMgr::processParam(const std::string& text, int level, int star) {
    std::vector<std::string> pieces;
    MStringUtils::SeperateString(text, '|', pieces);
    // Level 1 is the base, so it adds no step; lower levels count as 1 and cannot make the steps
    // negative.
    const std::int64_t steps = std::int64_t{std::max(level, 1)} - 1;
    switch (pieces.size()) {
        case 1:
            return MStringUtils::toInt32(pieces[0]);
        case 2:
            return saturateToInt(MStringUtils::toInt32(pieces[0]) + steps * MStringUtils::toInt32(pieces[1]));
        case 3:
            return saturateToInt(MStringUtils::toInt32(pieces[0]) + steps * MStringUtils::toInt32(pieces[1]) +
                                 std::int64_t{star} * MStringUtils::toInt32(pieces[2]));
        default:
            return 0;
    }
}

// Fills the weapon's own stats, without accessories, skin or cube; atkBonus, atkExtra and spdBonus
// stay 0 here. The record is cleared first, so an unknown id or a star without a row leaves every
// field at 0.
void UIDataMgr::computeWeaponBase(int id, int star, int level, int evo, WeaponData& out) const {
    out = WeaponData{};
    const WeaponConfigItem* row = WeaponConfig::getConfig()->getItemByConfigId(id);
    if (row == nullptr) return;
    // Star and level are capped at the weapon's maximum, so an offset beyond it shows the stats of
    // the maximum.
    star = std::min(star, WeaponMgr::getMaxStar(id));
    level = std::min(level, WeaponMgr::getMaxLevel(id));
    const WeaponStarupConfigItem* starRow = WeaponStarupConfig::getConfig()->getItemAt(star);
    if (starRow == nullptr) return;
    out.atk = WeaponConfig::getAttack(*row, level, starRow->getAtkGrowthRate());
    out.spd = row->getSpd();
    out.critical = row->getCritical();
    out.criDmg = row->getCriDmg();
    out.antiNormal = row->getAntiNormal();
    out.antiSpeed = row->getAntiSpeed();
    out.antiStrong = row->getAntiStrong();
    out.antiBoss = row->getAntiBoss();
    out.accessory1 = row->getAccessory1();
    out.accessory2 = row->getAccessory2();
    out.accessory3 = row->getAccessory3();
    out.accessory4 = row->getAccessory4();
    out.cube = row->getCube();
    out.skin = row->getSkin();
    out.special1 = row->getSpecial1();
    out.special2 = row->getSpecial2();
    // The plus row counts once per evolution level: an attack of 50 at evo 3 adds 150. Weapons
    // without such a row keep their values.
    if (const WeaponEvolvePlusConfigItem* plus = WeaponEvolvePlusConfig::getConfig()->getItemByConfigId(id)) {
        out.atk = addTimes(out.atk, plus->getAtk(), evo);
        out.spd = addTimes(out.spd, plus->getSpd(), evo);
        out.antiNormal = addTimes(out.antiNormal, plus->getAntiNormal(), evo);
        out.antiSpeed = addTimes(out.antiSpeed, plus->getAntiSpeed(), evo);
        out.antiStrong = addTimes(out.antiStrong, plus->getAntiStrong(), evo);
        out.antiBoss = addTimes(out.antiBoss, plus->getAntiBoss(), evo);
        out.critical = addTimes(out.critical, plus->getCritical(), evo);
        out.criDmg = addTimes(out.criDmg, plus->getCriDmg(), evo);
    }
}

const WeaponData* UIDataMgr::getWeaponBaseData(int id, int star, int level, int evo) {
    computeWeaponBase(id, star, level, evo, weaponBaseData_);
    return &weaponBaseData_;
}

const WeaponData* UIDataMgr::getWeaponData(const WeaponItemSaver* weapon, bool extras) {
    weaponData_ = WeaponData{};
    if (weapon == nullptr) return &weaponData_;
    computeWeaponBase(weapon->getItemId(), weapon->getStar(), weapon->getLevel(), weapon->getEvoLv(), weaponData_);
    if (extras) addWeaponExtraData(weapon, weaponData_);
    return &weaponData_;
}

// The id is passed separately from the weapon, so the stats can be shown for another config row,
// while the star, level and evolution offsets start from the saved weapon. Extras come from what
// that weapon wears now.
const WeaponData* UIDataMgr::getWeaponOffsetData(const WeaponItemSaver* weapon, int id, int dStar, int dLevel, int dEvo,
                                                 bool extras) {
    weaponOffsetData_ = WeaponData{};
    if (weapon == nullptr) return &weaponOffsetData_;
    computeWeaponBase(id, sum(weapon->getStar(), dStar), sum(weapon->getLevel(), dLevel), sum(weapon->getEvoLv(), dEvo),
                      weaponOffsetData_);
    if (extras) addWeaponExtraData(weapon, weaponOffsetData_);
    return &weaponOffsetData_;
}

// Needs a record already filled by computeWeaponBase, because the cube id is taken from it. The
// additions touch only the BaseData fields, so that id is still intact when the cube is looked up
// last.
void UIDataMgr::addWeaponExtraData(const WeaponItemSaver* weapon, WeaponData& out) {
    if (weapon == nullptr) return;
    for (int slot = 0; slot < WeaponItemSaver::ACCESSORY_SLOTS; ++slot) {
        const int accessoryId = weapon->getEquippedAccessory(slot);
        // The returned record is reused for the next slot, so it has to be added at once. An id
        // without a stored accessory adds zeros.
        if (accessoryId != 0) out.add(*getAccessoryData(data()->getAccessory(accessoryId), false));
    }
    // Skins have no star or level, so both are passed as 0.
    out.add(*getAccessoryBaseData(weapon->getSkin(), 0, 0, false));
    const AccessoryItemSaver* cube = data()->getAccessory(out.cube);
    // A missing or locked cube adds nothing, but the accessories and the skin added above remain.
    if (cube == nullptr || AccessoryMgr::isLock(out.cube, cube->getLevel())) return;
    out.add(*getAccessoryData(cube, data()->isCubeActive()));
}

// Chooses the table by the kind of id: cube, then skin, and everything else as an accessory. Cube
// and accessory values are texts scaled by level and star through processParam, while skin values
// are plain numbers. The cube's attack goes into the per mille atkBonus, that of skins and
// accessories into the flat atk; speed is a bonus for all three.
void UIDataMgr::computeAccessoryBase(int id, int star, int level, bool cubeActive, BaseData& out) const {
    out = BaseData{};
    level = std::max(level, 1);
    auto param = [&](const std::string& text) { return processParam(text, level, star); };
    if (MaterialMgr::isCube(id)) {
        const CubeConfigItem* row = CubeConfig::getConfig()->getItemByConfigId(id);
        if (row == nullptr) return;
        // Must be set before atkBonus, which reads it. With an attack of 100 and an extra of 50,
        // atkBonus is 150 while cubes are active and 100 otherwise; atkExtra is 50 either way.
        out.atkExtra = param(row->getAtkExtra());
        out.atkBonus = sum(param(row->getAtk()), cubeActive ? out.atkExtra : 0);
        out.spdBonus = param(row->getSpd());
        out.critical = param(row->getCritical());
        out.criDmg = param(row->getCriDmg());
        out.antiNormal = param(row->getAntiNormal());
        out.antiSpeed = param(row->getAntiSpeed());
        out.antiStrong = param(row->getAntiStrong());
        out.antiBoss = param(row->getAntiBoss());
    } else if (MaterialMgr::isSkin(id)) {
        const SkinConfigItem* row = SkinConfig::getConfig()->getItemByConfigId(id);
        if (row == nullptr) return;
        out.atk = row->getAtk();
        out.spdBonus = row->getSpd();
        out.critical = row->getCritical();
        out.criDmg = row->getCriDmg();
        out.antiNormal = row->getAntiNormal();
        out.antiSpeed = row->getAntiSpeed();
        out.antiStrong = row->getAntiStrong();
        out.antiBoss = row->getAntiBoss();
    } else {
        const AccessoryConfigItem* row = AccessoryConfig::getConfig()->getItemByConfigId(id);
        if (row == nullptr) return;
        out.atk = param(row->getAtk());
        out.spdBonus = param(row->getSpd());
        out.critical = param(row->getCritical());
        out.criDmg = param(row->getCriDmg());
        out.antiNormal = param(row->getAntiNormal());
        out.antiSpeed = param(row->getAntiSpeed());
        out.antiStrong = param(row->getAntiStrong());
        out.antiBoss = param(row->getAntiBoss());
    }
}

const BaseData* UIDataMgr::getAccessoryBaseData(int id, int star, int level, bool cubeActive) {
    computeAccessoryBase(id, star, level, cubeActive, accessoryBaseData_);
    return &accessoryBaseData_;
}

const BaseData* UIDataMgr::getAccessoryData(const AccessoryItemSaver* accessory, bool cubeActive) {
    accessoryData_ = BaseData{};
    if (accessory == nullptr) return &accessoryData_;
    computeAccessoryBase(accessory->getItemId(), accessory->getStar(), accessory->getLevel(), cubeActive,
                         accessoryData_);
    return &accessoryData_;
}

const BaseData* UIDataMgr::getAccessoryOffsetData(const AccessoryItemSaver* accessory, int id, int dStar, int dLevel,
                                                  bool cubeActive) {
    accessoryOffsetData_ = BaseData{};
    if (accessory == nullptr) return &accessoryOffsetData_;
    computeAccessoryBase(id, sum(accessory->getStar(), dStar), sum(accessory->getLevel(), dLevel), cubeActive,
                         accessoryOffsetData_);
    return &accessoryOffsetData_;
}

// Damage is the base plus growth x star rate x level: base 100, growth 10, rate 1.5 and level 4
// give 160. The level counts in full, so level 1 already includes one step of growth. An unknown
// id or a star without a row leaves the record at 0.
void UIDataMgr::computeSkillBase(int id, int level, int star, SkillData& out) {
    out = SkillData{};
    const SkillConfigItem* row = SkillConfig::getConfig()->getItemByConfigId(id);
    if (row == nullptr) return;
    star = std::min(star, SkillMgr::getMaxStar());
    level = std::min(level, SkillMgr::getMaxLevel());
    const SkillStarupConfigItem* starRow = SkillStarupConfig::getConfig()->getItemAt(star);
    if (starRow == nullptr) return;
    const float growth = static_cast<float>(row->getDmgGrowth()) * starRow->getAtkGrowthRate();
    out.damage = truncateToInt(std::fmaf(growth, static_cast<float>(level), static_cast<float>(row->getDamage())));
    out.cd = row->getCd();
    out.num = row->getNum();
    out.param = row->getParam();
    // The last digit of a skill id is the evolution stage, so 10012 / 10 gives weapon 1001.
    const int cube = getWeaponCube(id / 10);
    const AccessoryItemSaver* cubeSaver = data()->getAccessory(cube);
    // The cube adds to the number only if it is stored, has at least level 1 and the cubes are
    // active.
    if (cubeSaver != nullptr && cubeSaver->getLevel() > 0 && data()->isCubeActive())
        out.num = sum(out.num, getCubeSkillNum(cube, cubeSaver->getLevel()));
}

const SkillData* UIDataMgr::getSkillBaseData(int id, int level, int star) {
    computeSkillBase(id, level, star, skillBaseData_);
    return &skillBaseData_;
}

const SkillData* UIDataMgr::getSkillData(const SkillItemSaver* skill) {
    skillData_ = SkillData{};
    if (skill == nullptr) return &skillData_;
    computeSkillBase(skill->getItemId(), skill->getLevel(), skill->getStar(), skillData_);
    return &skillData_;
}

const SkillData* UIDataMgr::getSkillOffsetData(const SkillItemSaver* skill, int id, int dLevel, int dStar) {
    skillOffsetData_ = SkillData{};
    if (skill == nullptr) return &skillOffsetData_;
    computeSkillBase(id, sum(skill->getLevel(), dLevel), sum(skill->getStar(), dStar), skillOffsetData_);
    return &skillOffsetData_;
}

// Goes through the stored weapon and reads the row of its current item id, not of the id passed
// in. Gives 0 for a weapon that is not stored.
int UIDataMgr::getWeaponCube(int weaponId) {
    const WeaponItemSaver* weapon = data()->getWeapon(weaponId);
    if (weapon == nullptr) return 0;
    const WeaponConfigItem* row = WeaponConfig::getConfig()->getItemByConfigId(weapon->getItemId());
    return row != nullptr ? row->getCube() : 0;
}

int UIDataMgr::getCubeSkillNum(int cube, int level) {
    const CubeConfigItem* row = CubeConfig::getConfig()->getItemByConfigId(cube);
    // Star 0 is passed, so a per star piece in the text would add nothing.
    return row != nullptr ? processParam(row->getSkillNum(), std::max(level, 1), 0) : 0;
}

// Unlike the other getters, this gives null for an unknown id instead of a zeroed record, so
// callers must check.
const MonsterData* UIDataMgr::getMonsterData(int id) {
    const ZombieConfigItem* row = ZombieConfig::getConfig()->getItemByConfigId(id);
    if (row == nullptr) return nullptr;
    monsterData_.atk = row->getAtk();
    monsterData_.type = row->getType();
    return &monsterData_;
}

// Takes star before level, the reverse of getSkillBaseData; both are ints, so swapped arguments
// would compile unnoticed.
int UIDataMgr::getSkillCapacity(int id, int star, int level) {
    const SkillData* skill = getSkillBaseData(id, level, star);
    const SkillConfigItem* row = SkillConfig::getConfig()->getItemByConfigId(id);
    if (row == nullptr) return 0;
    return SkillConfig::getPowerRating(*row, skill->damage, skill->num);
}

int UIDataMgr::getOffsetCapacity(const WeaponItemSaver* weapon, const SkillItemSaver* skill, int id, int dStar,
                                 int dLevel, bool withSkill) {
    const WeaponData d = *getWeaponOffsetData(weapon, id, dStar, dLevel, 0, true);
    const int attack = truncateToInt(static_cast<float>(d.atk) * (static_cast<float>(d.atkBonus) / 1000.0f + 1.0f));
    const int rate = truncateToInt(static_cast<float>(d.spd) * (static_cast<float>(d.spdBonus) / 1000.0f + 1.0f));
    const float chance = static_cast<float>(d.critical) / 1000.0f;
    const float factor = static_cast<float>(d.criDmg) / 1000.0f;
    // Average damage factor of a hit: critical hits weighted by their chance, normal hits counting
    // as 1.
    const float critical = std::fmaf(chance, factor, 1.0f - chance);
    const std::int64_t anti = std::int64_t{d.antiNormal} + d.antiSpeed + d.antiStrong + d.antiBoss;
    // Dividing the sum of the four per mille bonuses by 4000 uses their average, as if the monster
    // types were met equally often.
    const float against = static_cast<float>(anti) / 4000.0f + 1.0f;
    const float weaponRating =
        ((static_cast<float>(attack) * (static_cast<float>(rate) / 1000.0f)) * critical) * against;
    float skillRating = 0.0f;
    if (withSkill && skill != nullptr)
        skillRating = static_cast<float>(getSkillCapacity(skill->getItemId(), skill->getStar(), skill->getLevel()));
    return truncateToInt(skillRating + weaponRating);
}

int UIDataMgr::getCapacity(const WeaponItemSaver* weapon, const SkillItemSaver* skill, bool withSkill) {
    // The weapon's item id is read below, so null has to be answered here; the skill is not rated
    // then.
    if (weapon == nullptr) return 0;
    return getOffsetCapacity(weapon, skill, weapon->getItemId(), 0, 0, withSkill);
}

int UIDataMgr::getTotalCapacity() {
    std::int64_t total = 0;
    for (int slot = 0; slot < WeaponSaver::EQUIP_SLOTS; ++slot) {
        // A skill is stored under its weapon's key, so one id finds both. Empty slots hold 0 and
        // are skipped, and the sum is kept in 64 bits until the final clamp.
        const int id = data()->getEquippedWeapon(slot);
        if (id != 0) total += getCapacity(data()->getWeapon(id), data()->getSkill(id), true);
    }
    return saturateToInt(total);
}

std::map<int, int> UIDataMgr::getStageMap() { return StageInfoConfig::getConfig()->getStageMap(); }
