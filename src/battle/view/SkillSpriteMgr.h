#pragma once
// Keeps one skill sprite per cast skill of the battle: creates the sprite class of the skill id
// (the kinds register their class here), adds it to the container at z 1024, calls its
// updateData every frame while its model is listed, and takes it away when the model is gone.

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "battle/view/SkillAim.h"
#include "battle/view/SkillNode.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

class SkillSpriteMgr {
public:
    static constexpr int Z_ORDER = 1024;
    using Factory = std::function<SkillNode*()>;

    SkillSpriteMgr() = default;
    SkillSpriteMgr(const SkillSpriteMgr&) = delete;
    SkillSpriteMgr& operator=(const SkillSpriteMgr&) = delete;
    virtual ~SkillSpriteMgr();

    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }

    // The sprite class of a skill id: a factory of new, auto-released sprites. An empty one
    // removes it. Skill ids without a class get no sprite.
    static void registerKind(int skillId, Factory factory);
    static bool hasKind(int skillId);

    void update(engine::Node* container, float dt);
    // The sprite of the entry's skill id, bound and initialised; null for an id without a class.
    SkillNode* createSkill(const SkillEntry& entry);
    void clear();
    const std::unordered_map<int, engine::RefPtr<SkillNode>>& getSprites() const { return sprites_; }

    // Marks the monsters the skill would hit at the container point; with keep false every mark
    // goes. Markers are pooled: a monster that stays aimed keeps its marker.
    void aimAt(int skillId, const engine::Vec2& point, int aimType, bool keep, bool releaseOld);
    // Makes the current marks exactly these monsters (monsters without a sprite get none).
    void aimAt(int skillId, const std::vector<int>& monsterIds, bool releaseOld);
    // One use of the marker less; unused, it is hidden and pooled.
    void releaseAim(SkillAim* aim);
    void releaseAim(int monsterId);
    const std::map<int, engine::RefPtr<SkillAim>>& getMarks() const { return currentMarks_; }
    const std::vector<engine::RefPtr<SkillAim>>& getMarkerPool() const { return markerPool_; }

private:
    static std::map<int, Factory>& kinds();
    // Every mark goes and the pool empties.
    void clearMarks();

    int battleId_ = 0;
    std::unordered_map<int, engine::RefPtr<SkillNode>> sprites_;
    std::map<int, engine::RefPtr<SkillAim>> currentMarks_;
    std::map<int, engine::RefPtr<SkillAim>> previousMarks_;
    std::map<SkillAim*, int> markerUses_;
    std::vector<engine::RefPtr<SkillAim>> markerPool_;
};
