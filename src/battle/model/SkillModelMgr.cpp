/*
 * Builds the skill data of a battle from the equipped weapons, turns a cast into a running skill
 * and steps the skills until they end. init fills data_, which cast consults for readiness and
 * which each skill then reads through a raw pointer. update advances the cooldowns first, then the
 * skills, and drops the finished ones last. onWeaponChanged only rebuilds the list of offered ids;
 * cast does not consult that list, so callers must choose from it themselves.
 */
#include "battle/model/SkillModelMgr.h"

#include <algorithm>
#include <cmath>

#include "battle/model/AircraftBombardModel.h"
#include "battle/model/BarbedWallModel.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/GrenadeModel.h"
#include "battle/model/HeavyBombModel.h"
#include "battle/model/LaserBeamModel.h"
#include "battle/model/LightningModel.h"
#include "battle/model/LiquidNitrogenModel.h"
#include "battle/model/MissionBase.h"
#include "battle/model/NapalmModel.h"
#include "battle/model/RocketBarrageModel.h"
#include "config/WeaponConfig.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/SkillItemSaver.h"
#include "engine/base/Log.h"
#include "managers/StatRecords.h"
#include "managers/UIDataMgr.h"

namespace {

constexpr int kEquipSlots = 4;
constexpr int kSpecialRange = 200;
constexpr int kSpecialPowerFactor = 120;

}  // namespace

bool SkillModelMgr::isWeaponSkill(int id) { return WeaponConfig::isCannon(id) || WeaponConfig::isTower(id); }

SkillModelMgr::SkillModelMgr(BattleModel& battle) : battle_(battle), battleIndex_(battle.getBattleIndex()) {}

SkillModelMgr::~SkillModelMgr() = default;

void SkillModelMgr::init() {
    // The skills go before the data, so that none is left pointing at a freed data entry.
    models_.clear();
    data_.clear();
    skillIds_.clear();
    activeSkillIds_.clear();
    GameDataMgr* document = GameDataMgr::getInst(battleIndex_);
    const float hpRate = battle_.getMission() ? battle_.getMission()->getHpRate() : 1.0f;
    const int charges = document ? document->getMaterial(GameConstants::MATERIAL_AIR_BOMB) : 0;
    // The power scales with the mission's hit point rate and is cut to a whole number: a rate of
    // 1.25 gives 150. The cooldown length is 0, yet isCooldown wants a timer above it, so the
    // skill becomes ready only after the timer has run, and that takes a charge.
    auto special = std::make_unique<SkillDataModel>(SPECIAL_SKILL, static_cast<int>(hpRate * kSpecialPowerFactor), 0.0f,
                                                    charges, 0);
    special->setRange(kSpecialRange);
    special->setUnitCount(charges);
    data_[SPECIAL_SKILL] = std::move(special);
    UIDataMgr* stats = UIDataMgr::getInst(battleIndex_);
    // Without a document the loop does not run, and the air bombardment is the only skill with
    // data.
    for (int slot = 0; document && slot < kEquipSlots; ++slot) {
        const int weapon = document->getEquippedWeapon(slot);
        if (weapon == 0) continue;
        skillIds_.push_back(weapon);
        const SkillItemSaver* saver = document->getSkill(weapon);
        const SkillData* numbers = saver && stats ? stats->getSkillData(saver) : nullptr;
        if (!numbers) {
            QV_LOGW("SkillModelMgr: weapon %d has no skill numbers; its skill has no charges", weapon);
            // The entry keeps getData from returning null for an equipped weapon. With no charges
            // its timer stands still at 0, so cast refuses it.
            data_[weapon] = std::make_unique<SkillDataModel>(weapon, 0, 0.0f, 0, 0);
            continue;
        }
        // The configured cooldown is in milliseconds and the data counts seconds: 15000 becomes
        // 15.0.
        auto data = std::make_unique<SkillDataModel>(weapon, numbers->damage, static_cast<float>(numbers->cd) / 1000.0f,
                                                     numbers->num, numbers->param);
        data->initParam(saver->getItemId());
        data_[weapon] = std::move(data);
    }
    // onWeaponChanged returns at once when the flag is unchanged, so the flag is set to the
    // opposite value first to force the list to be built for the main cannon.
    backup_ = true;
    onWeaponChanged(false);
    nextSeq_ = 0;
}

void SkillModelMgr::onWeaponChanged(bool backup) {
    if (backup == backup_) return;
    backup_ = backup;
    activeSkillIds_.clear();
    GameDataMgr* document = GameDataMgr::getInst(battleIndex_);
    if (!document) return;
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        // Slots 0 and 1 hold the main and the backup cannon, and just one of them counts. With
        // weapons 11, 13, 21 and 22 equipped, the main cannon gives 11, 21, 22 and the backup
        // gives 13, 21, 22.
        if ((slot == 1 && !backup) || (slot == 0 && backup)) continue;
        const int weapon = document->getEquippedWeapon(slot);
        if (isWeaponSkill(weapon)) activeSkillIds_.push_back(weapon);
    }
}

SkillModel* SkillModelMgr::cast(int id, int x, int y) {
    SkillDataModel* data = getData(id);
    if (!data || !data->isCooldown()) return nullptr;
    // The skill is built before the charge is used, so an id without a kind costs nothing, and the
    // kind's init still sees the data as it was before this cast.
    std::unique_ptr<SkillModel> model = createModel(id, static_cast<float>(x), static_cast<float>(y), data);
    if (!model) return nullptr;
    models_.push_back(std::move(model));
    data->cast();
    const int ms = battle_.getBattleTimeMs();
    BattleReplayModel* replay = battle_.getReplay();
    if (id == SPECIAL_SKILL) {
        battle_.getData()->specialSkill();
        if (replay) replay->recordUseNuclear(ms);
    }
    // The air bombardment gets this record as well as the one above. The point is stored in the
    // same whole numbers the skill was built from.
    if (replay) replay->recordCastSkill(ms, id, x, y);
    return models_.back().get();
}

SkillModel* SkillModelMgr::castSpecialSkill() {
    SkillModel* model = cast(SPECIAL_SKILL, 0, 0);
    // A battle with any other index casts without spending a material.
    if (model && battleIndex_ == 0) {
        GameDataMgr::getInst(0)->updateMaterial(GameConstants::MATERIAL_AIR_BOMB, -1, 0);
    }
    return model;
}

std::unique_ptr<SkillModel> SkillModelMgr::createModel(int id, float x, float y, const SkillDataModel* data) {
    std::unique_ptr<SkillModel> model;
    switch (id) {
        case 0:
            model = std::make_unique<AircraftBombardModel>();
            break;
        case 11:
            model = std::make_unique<GrenadeModel>();
            break;
        case 12:
            model = std::make_unique<BarbedWallModel>();
            break;
        case 13:
            model = std::make_unique<HeavyBombModel>();
            break;
        case 14:
            model = std::make_unique<LaserBeamModel>();
            break;
        case 21:
            model = std::make_unique<RocketBarrageModel>();
            break;
        case 22:
            model = std::make_unique<NapalmModel>();
            break;
        case 23:
            model = std::make_unique<LiquidNitrogenModel>();
            break;
        case 24:
            model = std::make_unique<LightningModel>();
            break;
        default:
            // Leaving here uses up no sequence number.
            return nullptr;
    }
    model->setBattle(&battle_);
    model->setBattleId(battleIndex_);
    model->setId(id);
    model->setSeqId(nextSeq_++);
    model->setData(data);
    model->setDest(engine::Vec2(x, y));
    // init comes last because a kind may read its battle, data and destination there.
    model->init();
    return model;
}

void SkillModelMgr::update(float dt) {
    for (auto& [id, data] : data_) data->update(dt);
    // A cast during the walk (the robot, the playback) comes after the loop; index by position.
    for (std::size_t i = 0; i < models_.size(); ++i) models_[i]->update(dt);
    // Erasing waits until the walk is over, since it shifts positions. A pointer returned by cast
    // is good only until its skill is dropped here.
    clearFinished();
}

void SkillModelMgr::clearFinished() {
    models_.erase(std::remove_if(models_.begin(), models_.end(), [](const auto& m) { return m->isFinished(); }),
                  models_.end());
}

SkillDataModel* SkillModelMgr::getData(int id) const {
    auto it = data_.find(id);
    return it == data_.end() ? nullptr : it->second.get();
}
