#pragma once
// Keeps one bullet node per live player bullet of the battle model: creates it (from the pool
// of its sub-type when one waits there), moves it each frame and forgets the nodes whose model
// has left the list. The nodes recycle themselves when their model finishes (the exploding
// kinds at the end of their explosion).

#include <unordered_map>
#include <unordered_set>

#include "battle/view/Bullet.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class BulletSpriteMgr {
public:
    static constexpr int Z_ORDER = 999;

    BulletSpriteMgr() = default;
    BulletSpriteMgr(const BulletSpriteMgr&) = delete;
    BulletSpriteMgr& operator=(const BulletSpriteMgr&) = delete;
    virtual ~BulletSpriteMgr() = default;

    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }

    void update(engine::Node* container, float dt);
    Bullet* createBullet(const WeaponBulletModel* model);
    void clear() { sprites_.clear(); }
    const std::unordered_map<int, engine::RefPtr<Bullet>>& getSprites() const { return sprites_; }
    int getCreatedCount() const { return created_; }

private:
    int battleId_ = 0;
    int created_ = 0;
    std::unordered_map<int, engine::RefPtr<Bullet>> sprites_;
    // The seq ids listed this frame; kept to spare a new set each frame.
    std::unordered_set<int> listed_;
};
