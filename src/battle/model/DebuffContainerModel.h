#pragma once
// The debuffs on one monster, at most one per type, stepped in type order. Owns them.

#include <map>
#include <memory>

#include "battle/model/DebuffModel.h"

class MonsterModel;

class DebuffContainerModel {
public:
    DebuffContainerModel(MonsterModel* monster, int battleIndex);

    // The monster's resistance shortens the duration; an existing debuff of the type is renewed.
    // Unknown types add nothing.
    void addDebuff(int type, float duration, int monsterSeqId, float interval, int damage);
    void update(float dt);
    const std::map<int, std::unique_ptr<DebuffModel>>& getDebuffs() const { return debuffs_; }
    bool hasDebuff(int type) const { return debuffs_.count(type) != 0; }
    void clear() { debuffs_.clear(); }

private:
    MonsterModel* monster_;
    int battleIndex_;
    std::map<int, std::unique_ptr<DebuffModel>> debuffs_;
};
