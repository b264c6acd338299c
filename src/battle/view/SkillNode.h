#pragma once
// The base of the skill sprites: one node per cast skill on the battle container, bound to its
// model, with the ground marker of the cast and one unit node per unit of the skill. The unit
// synchronisation that every skill sprite runs lives here.

#include <functional>
#include <unordered_map>
#include <vector>

#include "battle/view/BattleSkillAccess.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class TrackEntry;
}

class SkillUnitNode;

class SkillNode : public engine::Node {
public:
    ~SkillNode() override;

    virtual void updateData();
    virtual void initSprites();
    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }
    virtual const SkillModel* getModel() const { return entry_.model; }
    virtual void setModel(const SkillModel* model) { entry_.model = model; }

    // What the manager knows of the model this frame (seq id, skill id, aim).
    void setEntry(const SkillEntry& entry) { entry_ = entry; }
    const SkillEntry& getEntry() const { return entry_; }
    engine::Node* getGroundMarker() const { return marker_.get(); }
    // The sprite leaves its parent, and with it its marker and the unit nodes that would stay for
    // good.
    void leave();
    const std::unordered_map<int, engine::RefPtr<SkillUnitNode>>& getUnits() const { return units_; }

protected:
    // The depth of a unit node in the container from its unit's y: (int)(1000 - y + bias).
    static int unitOrder(float y, float bias) { return static_cast<int>(1000 - y + bias); }

    using UnitFactory = std::function<SkillUnitNode*()>;
    using UnitOrder = std::function<int(const SkillUnitEntry&)>;
    // One node per unit of the model: a listed unit with a node gets its updateData, one without
    // is made, added to the container and kept (its first update comes next frame). With
    // skipFinished a unit that is finished before it has a node gets none. Nodes of units that
    // left the list and do not remove themselves are taken out of the container.
    void syncUnits(const UnitFactory& make, const UnitOrder& order, bool skipFinished);

    int battleId_ = 0;
    SkillEntry entry_;
    engine::RefPtr<engine::Node> marker_;
    std::unordered_map<int, engine::RefPtr<SkillUnitNode>> units_;
};

// The base of the unit nodes: a child of the battle container (not of its skill sprite) that
// shows one unit and takes itself away after its effect.
class SkillUnitNode : public engine::Node {
public:
    ~SkillUnitNode() override;

    virtual void updateData() = 0;
    virtual void initSprites() = 0;
    virtual void onAnimationFinished(engine::TrackEntry* entry);
    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }
    virtual const SkillUnitModel* getModel() const { return entry_.model; }
    virtual void setModel(const SkillUnitModel* model) { entry_.model = model; }
    // Kinds whose node stays after its effect (the heavy bomb and napalm) answer false; the skill
    // sprite removes them when their unit ends.
    virtual bool removesItself() const { return true; }

    // After delay seconds the node takes itself out of its parent.
    void remove(float delay);
    void setEntry(const SkillUnitEntry& entry) { entry_ = entry; }
    const SkillUnitEntry& getEntry() const { return entry_; }

protected:
    int battleId_ = 0;
    SkillUnitEntry entry_;
};
