#pragma once
// Keeps one node per live monster projectile of the battle model: creates it (from the pool of
// its type id when one waits there), moves it each frame and ends it (bomb) in the first frame
// its model is no longer listed.

#include <unordered_map>
#include <unordered_set>

#include "battle/view/MonsterBullet.h"
#include "engine/base/Ref.h"

class MonsterBulletSpriteMgr {
public:
    static constexpr int Z_ORDER = 1024;

    MonsterBulletSpriteMgr() = default;
    MonsterBulletSpriteMgr(const MonsterBulletSpriteMgr&) = delete;
    MonsterBulletSpriteMgr& operator=(const MonsterBulletSpriteMgr&) = delete;
    virtual ~MonsterBulletSpriteMgr() = default;

    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }

    void update(engine::Node* container, float dt);
    MonsterBullet* createBullet(const MonsterBulletModel* model);
    void clear() { sprites_.clear(); }
    const std::unordered_map<int, engine::RefPtr<MonsterBullet>>& getSprites() const { return sprites_; }

private:
    int battleId_ = 0;
    std::unordered_map<int, engine::RefPtr<MonsterBullet>> sprites_;
    // The seq ids listed this frame; kept to spare a new set each frame.
    std::unordered_set<int> listed_;
};
