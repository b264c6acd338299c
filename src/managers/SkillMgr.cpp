/*
 * Works out what the next level, star or evolution of a skill costs, decides whether the step is
 * allowed, and carries it out on the player's document. The three actions run the same course:
 * copy the cost, test coins and items, test the limit, find the stored skill, and stop there when
 * only checking. Otherwise they change the saver first, then pay, save and post the UI event. The
 * cost getters share the static s_costTmp, so a pointer they return shows the result of the latest
 * call, whichever getter that was.
 */
#include "managers/SkillMgr.h"

#include <limits>

#include "base/util/EventDef.h"
#include "config/SkillConfig.h"
#include "config/SkillStarupConfig.h"
#include "config/SkillUpgradeConfig.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/SkillItemSaver.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"

BaseCost SkillMgr::s_costTmp;

namespace {

constexpr int REASON_UPGRADE = 1;

GameDataMgr* data() { return GameDataMgr::getInst(0); }

// The coin and item tests shared by the three actions; OK when both are held.
int affordable(const BaseCost& cost) {
    // Coins are tested first, so a player short of both coins and items gets NOT_ENOUGH_COIN.
    if (data()->getMaterial(GameConstants::MATERIAL_COIN) < cost.amount) return ResultCode::NOT_ENOUGH_COIN;
    if (!data()->hasMaterials(cost.items)) return ResultCode::NOT_ENOUGH_MATERIAL;
    return ResultCode::OK;
}

// Called after the saver has been changed, so that the single save stores the new value together
// with its payment. The event comes last, when the document already holds both.
void payAndAnnounce(const BaseCost& cost) {
    data()->updateMaterial(GameConstants::MATERIAL_COIN, -cost.amount, REASON_UPGRADE);
    data()->updateMaterials(cost.items, REASON_UPGRADE, false);
    data()->save();
    GameDataMgr::updateEvent(EventDef::UI_updateSkill, nullptr);
}

}  // namespace

const SkillUpgradeConfigItem* SkillMgr::getUpgradeConfigItem(int level) {
    return SkillUpgradeConfig::getConfig()->getItemForLevel(level);
}

bool SkillMgr::isUpgrade(int level) { return getUpgradeConfigItem(level) != nullptr; }

// Rows ending at 10 and 20 move the value from 0 to 11 and then to 21, so canUpgrade still lets
// level 20 step to 21. A row ending at the int maximum is taken unchanged, because adding 1 would
// overflow.
int SkillMgr::getMaxLevel() {
    int maxLevel = 0;
    for (const SkillUpgradeConfigItem* row : SkillUpgradeConfig::getConfig()->rows) {
        if (maxLevel < row->getEndLv())
            maxLevel = row->getEndLv() == std::numeric_limits<int>::max() ? row->getEndLv() : row->getEndLv() + 1;
    }
    return maxLevel;
}

bool SkillMgr::canUpgrade(int level) { return level >= 0 && level < getMaxLevel() && isUpgrade(level); }

bool SkillMgr::canUpStar(int star) { return star >= 0 && SkillStarupConfig::getConfig()->canStarUp(star); }

int SkillMgr::getMaxStar() { return SkillStarupConfig::getConfig()->getMaxStar(); }

bool SkillMgr::isUpStar(int star) { return SkillStarupConfig::getConfig()->getItemAt(star) != nullptr; }

int SkillMgr::getEvoTarget(int skillId) {
    const SkillConfigItem* row = SkillConfig::getConfig()->getItemByConfigId(skillId);
    return row != nullptr ? row->getEvolveTarget() : 0;
}

// Without a row for the level, the result stays as reset leaves it; the pointer itself is not
// null, so callers cannot use it to tell whether a step exists.
const BaseCost* SkillMgr::getUpgradeCost(int level) {
    s_costTmp.reset(0);
    if (const SkillUpgradeConfigItem* row = getUpgradeConfigItem(level)) {
        s_costTmp.amount = SkillUpgradeConfig::getUpgradeCoins(*row, level);
        s_costTmp.items = MaterialMgr::getCostItems(row->getItem());
    }
    return &s_costTmp;
}

const BaseCost* SkillMgr::getUpStarCost(int, int star) {
    s_costTmp.reset(0);
    if (const SkillStarupConfigItem* row = SkillStarupConfig::getConfig()->getItemByStar(star)) {
        s_costTmp.amount = row->getCoin();
        s_costTmp.items = MaterialMgr::getCostItems(row->getItem());
    }
    return &s_costTmp;
}

const BaseCost* SkillMgr::getEvolveCost(int skillId) {
    s_costTmp.reset(0);
    if (const SkillConfigItem* row = SkillConfig::getConfig()->getItemByConfigId(skillId)) {
        s_costTmp.amount = row->getEvolveCost();
        s_costTmp.items = MaterialMgr::getCostItems(row->getEvolveItem());
    }
    return &s_costTmp;
}

// Cost and limit go by the level passed in, while the stored level is the one raised, so the
// caller passes the skill's current level.
int SkillMgr::upgrade(int skillKey, int level, bool checkOnly) {
    // Copied by value, because another cost getter call would refill s_costTmp while this cost is
    // still needed for the payment.
    const BaseCost cost = *getUpgradeCost(level);
    if (const int shortage = affordable(cost); shortage != ResultCode::OK) return shortage;
    // Past the last upgrade row the cost is empty: the maximum is what stops a free level-up.
    if (!canUpgrade(level)) return ResultCode::AT_MAXIMUM;
    const SkillItemSaver* skill = data()->getSkill(skillKey);
    if (skill == nullptr) return ResultCode::AT_MAXIMUM;
    if (checkOnly) return ResultCode::OK;
    data()->createSkill(skillKey)->setLevel(skill->getLevel() + 1);
    payAndAnnounce(cost);
    return ResultCode::OK;
}

int SkillMgr::upStar(int skillKey, int star, bool checkOnly) {
    if (star < 0) return ResultCode::AT_MAXIMUM;
    const BaseCost cost = *getUpStarCost(skillKey, star);
    if (const int shortage = affordable(cost); shortage != ResultCode::OK) return shortage;
    if (!canUpStar(star)) return ResultCode::AT_MAXIMUM;
    const SkillItemSaver* skill = data()->getSkill(skillKey);
    // A skill that is not stored gives the same code as one at its highest star.
    if (skill == nullptr) return ResultCode::AT_MAXIMUM;
    if (checkOnly) return ResultCode::OK;
    data()->createSkill(skillKey)->setStar(skill->getStar() + 1);
    payAndAnnounce(cost);
    return ResultCode::OK;
}

// Evolving replaces only the item id in the saver; the skill key, level and star stay as they are.
int SkillMgr::evolve(int skillKey, int skillId, bool checkOnly) {
    const BaseCost cost = *getEvolveCost(skillId);
    if (const int shortage = affordable(cost); shortage != ResultCode::OK) return shortage;
    // Refusing a skill without a target also keeps the id 0 from being written below.
    if (!isEvolve(skillId)) return ResultCode::AT_MAXIMUM;
    const SkillItemSaver* skill = data()->getSkill(skillKey);
    if (skill == nullptr) return ResultCode::AT_MAXIMUM;
    if (checkOnly) return ResultCode::OK;
    data()->createSkill(skillKey)->setItemId(getEvoTarget(skillId));
    payAndAnnounce(cost);
    return ResultCode::OK;
}
