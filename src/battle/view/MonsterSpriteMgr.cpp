/*
 * Matches sprites to models by seq id: update looks up each living model, obtains a sprite for a
 * new one and then refreshes it. A dying model is only skipped there; its sprite stays in the map
 * until removeMonster takes it out and files it in the pool under its monster id, where
 * createMonster looks first.
 */
#include "battle/view/MonsterSpriteMgr.h"

#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/JuliModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/view/Monster.h"
#include "battle/view/MonsterKinds.h"
#include "battle/view/RecycleManager.h"

void MonsterSpriteMgr::update(engine::Node* container, float dt) {
    (void)dt;
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleId_);
    if (!battle || !container) return;
    for (const auto& held : battle->getMonsterModelMgr()->getMonsters()) {
        MonsterModel* model = held.get();
        // Without this, a dead model that is still listed would get a new sprite after its old one
        // was removed.
        if (model->getStatus() == MonsterStatus::DIE) continue;
        Monster* sprite = getMonster(model->getSeqId());
        if (!sprite) {
            sprite = createMonster(model);
            if (!sprite) continue;
            container->addChild(sprite);
            sprites_[model->getSeqId()] = sprite;
        }
        sprite->updateData();
    }
}

Monster* MonsterSpriteMgr::createMonster(MonsterModel* model) {
    if (RecycleManager* pool = RecycleManager::getInstance(battleId_)) {
        // The unchecked cast relies on this kind holding monsters only.
        if (auto* reused = static_cast<Monster*>(pool->getNode(RecycleManager::KIND_MONSTER, model->getMonId()))) {
            reused->initWithModel(model);
            return reused;
        }
    }
    Monster* monster = nullptr;
    switch (model->getModelId()) {
        case 904:
            monster = Juli::create(model, battleId_);
            break;
        case 905:
            monster = JixieZombie::create(model, battleId_);
            break;
        case 906:
            monster = LavaTyrant::create(model, battleId_);
            break;
        default:
            monster = Monster::create(model, battleId_);
            break;
    }
    if (monster) ++created_;
    return monster;
}

Monster* MonsterSpriteMgr::getMonster(int seqId) const {
    auto it = sprites_.find(seqId);
    return it == sprites_.end() ? nullptr : it->second.get();
}

void MonsterSpriteMgr::removeMonster(Monster* monster) {
    if (!monster) return;
    // The map may hold the last reference, so this one keeps the sprite alive through the erase
    // and the detaching.
    engine::RefPtr<Monster> keep(monster);
    auto it = sprites_.find(monster->getSeqId());
    // An entry that now holds another sprite under the same seq id stays.
    if (it != sprites_.end() && it->second.get() == monster) sprites_.erase(it);
    // A sprite without a parent is not pooled, so a repeated call cannot pool it twice.
    if (monster->getParent()) {
        if (RecycleManager* pool = RecycleManager::getInstance(battleId_)) {
            pool->recyleNode(RecycleManager::KIND_MONSTER, monster->getMonId(), monster);
        }
        monster->removeFromParent();
    }
}

void MonsterSpriteMgr::clear() {
    if (BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleId_)) {
        for (const auto& held : battle->getMonsterModelMgr()->getMonsters()) {
            // Listed models can outlive the sprites, so their listener pointers go before the map
            // drops its references.
            held->setListener(nullptr);
            if (auto* juli = dynamic_cast<JuliModel*>(held.get())) juli->setCustomListener(nullptr);
        }
    }
    sprites_.clear();
}
