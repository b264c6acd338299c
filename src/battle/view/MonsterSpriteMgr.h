#pragma once
// Keeps one monster sprite per live monster of the battle model: creates it (from the pool when
// one of the same monster id waits there), drives it once per frame and takes it back at the end
// of its death, into the pool of the battle index.

#include <unordered_map>

#include "battle/view/Monster.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class Monster;
class MonsterModel;

class MonsterSpriteMgr {
public:
    MonsterSpriteMgr() = default;
    MonsterSpriteMgr(const MonsterSpriteMgr&) = delete;
    MonsterSpriteMgr& operator=(const MonsterSpriteMgr&) = delete;
    virtual ~MonsterSpriteMgr() = default;

    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }

    void update(engine::Node* container, float dt);
    Monster* createMonster(MonsterModel* model);
    Monster* getMonster(int seqId) const;
    void removeMonster(Monster* monster);
    // Unregisters the sprites from the live models of the battle and forgets every sprite.
    void clear();
    std::size_t size() const { return sprites_.size(); }
    const std::unordered_map<int, engine::RefPtr<Monster>>& getSprites() const { return sprites_; }
    // Sprites built (not taken from the pool) since this manager was made.
    int getCreatedCount() const { return created_; }

private:
    int battleId_ = 0;
    int created_ = 0;
    std::unordered_map<int, engine::RefPtr<Monster>> sprites_;
};
