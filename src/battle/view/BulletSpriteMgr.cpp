/*
 * Matches bullet nodes to the model's bullet list once per update, using the model's seq id as the
 * key. A bullet seen for the first time gets a node from createBullet, every listed one with a
 * node is updated, and entries no longer listed are dropped at the end.
 */
#include "battle/view/BulletSpriteMgr.h"

#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/view/RecycleManager.h"
#include "battle/view/UnlistedSprites.h"

void BulletSpriteMgr::update(engine::Node* container, float dt) {
    (void)dt;
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleId_);
    BulletModelMgr* bullets = battle ? battle->getBulletModelMgr() : nullptr;
    if (!bullets || !container) return;
    listed_.clear();
    for (const auto& held : bullets->getBullets()) {
        const WeaponBulletModel* model = held.get();
        listed_.insert(model->getSeqId());
        auto it = sprites_.find(model->getSeqId());
        Bullet* sprite = it == sprites_.end() ? nullptr : it->second.get();
        if (!sprite) {
            sprite = createBullet(model);
            // The id is already listed but has no node in the map, so the next update tries again.
            if (!sprite) continue;
            container->addChild(sprite, Z_ORDER);
            sprites_[model->getSeqId()] = sprite;
        }
        sprite->updateData();
    }
    // The callback is empty because the nodes return themselves to the pool.
    dropUnlistedSprites(sprites_, listed_, [](Bullet*) {});
}

Bullet* BulletSpriteMgr::createBullet(const WeaponBulletModel* model) {
    const int type = Bullet::typeOfWeapon(model->getWeaponId());
    if (RecycleManager* pool = RecycleManager::getInstance(battleId_)) {
        // The cast relies on Bullet::recyle filing nodes under this kind and their own type, so
        // the class fits too.
        if (auto* reused = static_cast<Bullet*>(pool->getNode(RecycleManager::KIND_BULLET, type))) {
            reused->reset(model);
            return reused;
        }
    }
    Bullet* bullet = Bullet::createOfType(type, battleId_);
    if (!bullet) return nullptr;
    // Counts newly built nodes only, not reused ones.
    ++created_;
    bullet->reset(model);
    return bullet;
}
