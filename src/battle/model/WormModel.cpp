/*
 * Sets up a worm from a borrowed config row and then puts its own model, hit points and sprite
 * data over the result. The order matters: the row goes in before the base init, the worm's own
 * values after it.
 */
#include "battle/model/WormModel.h"

#include "battle/model/BattleModel.h"
#include "battle/model/MissionBase.h"
#include "battle/model/MonsterKindFactory.h"
#include "battle/model/MonsterSpriteData.h"
#include "config/ConfigMath.h"
#include "config/ZombieConfig.h"

void WormModel::init(int monId, int seqId, float x, float y, float hpRate, float atkRate) {
    if (battle_ && battle_->getMission()) {
        const ZombieConfigItem* lender = nullptr;
        for (int id : battle_->getMission()->getMonsterIds()) {
            const ZombieConfigItem* row = ZombieConfig::getConfig()->getItemByConfigId(id);
            // There is no break, so a later match replaces an earlier one.
            if (row && row->getModelId() == LENDER_MODEL) lender = row;
        }
        if (lender) setConfig(lender);
    }
    MonsterModel::init(monId, seqId, x, y, hpRate, atkRate);
    modelId_ = MonsterKindFactory::WORM;
    // The fraction is dropped: 105 hit points become 31. fullHp_ follows, so the worm starts at
    // full health.
    hp_ = truncateToInt(static_cast<float>(hp_) * HP_SHARE);
    fullHp_ = hp_;
    // Without sprite data the values from the base init stay in place.
    if (const MonsterSpriteVariable* data = MonsterSpriteData::getInstance()->getData(modelId_)) {
        spriteData_ = data;
        attackKind_ = data->attack;
        bodySize_ = engine::Size(data->bodySize.width * bodyScale_, data->bodySize.height * bodyScale_);
        headOffset_ = engine::Vec2(bodyScale_ * data->headOffset.x, bodyScale_ * data->headOffset.y);
    }
    setStatus(MonsterStatus::SPECIAL);
}
