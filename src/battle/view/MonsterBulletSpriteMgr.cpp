/*
 * Keeps one sprite per projectile in the battle model, matched by sequence id. Each update creates
 * sprites for new ids, moves the known ones and ends those whose id is gone. Without a battle,
 * bullet manager or container it returns early and leaves the sprites untouched.
 */
#include "battle/view/MonsterBulletSpriteMgr.h"

#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/MonsterBulletModelMgr.h"
#include "battle/view/RecycleManager.h"
#include "battle/view/UnlistedSprites.h"

void MonsterBulletSpriteMgr::update(engine::Node* container, float dt) {
    (void)dt;
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleId_);
    MonsterBulletModelMgr* bullets = battle ? battle->getMonsterBulletModelMgr() : nullptr;
    if (!bullets || !container) return;
    listed_.clear();
    for (const auto& held : bullets->getBullets()) {
        const MonsterBulletModel* model = held.get();
        listed_.insert(model->getSeqId());
        auto it = sprites_.find(model->getSeqId());
        MonsterBullet* sprite = it == sprites_.end() ? nullptr : it->second.get();
        if (!sprite) {
            sprite = createBullet(model);
            // Nothing is stored on failure, so the next update tries this projectile again.
            if (!sprite) continue;
            container->addChild(sprite, Z_ORDER);
            sprites_[model->getSeqId()] = sprite;
        }
        // Also runs for a sprite just created, which puts it in place in its first frame.
        sprite->updateStatus();
    }
    dropUnlistedSprites(sprites_, listed_, [](MonsterBullet* sprite) { sprite->bomb(); });
}

MonsterBullet* MonsterBulletSpriteMgr::createBullet(const MonsterBulletModel* model) {
    const int type = model->getTypeId();
    MonsterBullet* bullet = nullptr;
    if (RecycleManager* pool = RecycleManager::getInstance(battleId_)) {
        bullet = static_cast<MonsterBullet*>(pool->getNode(RecycleManager::KIND_MONSTER_BULLET, type));
    }
    if (!bullet) {
        bullet = MonsterBullet::create(type);
        if (!bullet) return nullptr;
    }
    // Set for pooled and new bullets alike, since bomb() later uses this id to find the pool.
    bullet->setBattleId(battleId_);
    bullet->reset(model, type);
    return bullet;
}
