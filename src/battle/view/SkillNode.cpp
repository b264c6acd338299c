/*
 * Binds a cast skill to its nodes on the battle container: a ground marker made once in
 * initSprites and unit nodes that syncUnits matches to the model's unit list by id. Marker and
 * units are children of the container, not of the sprite, so leave has to take them out itself.
 * The battle id and the entry must be set before initSprites, which reads both.
 */
#include "battle/view/SkillNode.h"

#include <unordered_set>

#include "base/ResourceManager.h"
#include "battle/model/BattleConstants.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"

SkillNode::~SkillNode() {
    leave();
    ResourceManager::getInstance()->releaseResources(this);
}

void SkillNode::leave() {
    if (marker_ && marker_->getParent()) marker_->removeFromParent();
    for (auto& [id, unit] : units_) {
        (void)id;
        // Units that remove themselves stay in the container, so their effect can play out after
        // the skill sprite has gone.
        if (!unit->removesItself() && unit->getParent()) unit->removeFromParent();
    }
    if (getParent()) removeFromParent();
}

void SkillNode::initSprites() {
    if (!entry_.model) return;
    float width = 0, height = 0, offset = 0;
    // Type 2 is as wide as it is high, type 5 is a column of fixed height and type 4 a row across
    // the field. With a range of 200 they measure 200 by 200, 200 by the field height plus 260,
    // and the field width by 200. Other types get no marker.
    switch (entry_.aimType) {
        case 2:
            width = height = entry_.aimRange;
            break;
        case 5:
            width = entry_.aimRange;
            height = BattleConstants::BATTLE_HEIGHT + 260;
            offset = -98;
            break;
        case 4:
            width = BattleConstants::BATTLE_WIDTH_WITHOUT_WALL;
            height = entry_.aimRange;
            break;
        default:
            return;
    }
    BattleViewServices* services = BattleViewServices::get();
    engine::Node* marker = services ? services->createGroundMarker(entry_.aimType, width, height) : nullptr;
    if (!marker) {
        reportMissingBattlePart("skill ground marker");
        return;
    }
    marker_ = marker;
    if (engine::Node* container = skill_view::container(battleId_)) container->addChild(marker);
    marker->setPosition(entry_.dest + engine::Vec2(0, offset));
}

void SkillNode::updateData() {
    // The marker goes once the entry has no model; the parent check makes later calls harmless.
    if (!entry_.model && marker_ && marker_->getParent()) marker_->removeFromParent();
}

void SkillNode::syncUnits(const UnitFactory& make, const UnitOrder& order, bool skipFinished) {
    BattleSkillAccess* skills = BattleSkillAccess::get();
    if (!entry_.model || !skills) return;
    const std::vector<SkillUnitEntry> units = skills->getUnits(battleId_, entry_.model);
    std::unordered_set<int> listed;
    for (const SkillUnitEntry& unit : units) {
        listed.insert(unit.id);
        auto it = units_.find(unit.id);
        if (it != units_.end()) {
            it->second->setEntry(unit);
            it->second->updateData();
            continue;
        }
        // Only units without a node are skipped here; one that finishes later still gets its
        // updates above.
        if (skipFinished && unit.finished) continue;
        SkillUnitNode* node = make();
        if (!node) continue;
        node->setBattleId(battleId_);
        node->setEntry(unit);
        // Needs the battle id and the entry set just before.
        node->initSprites();
        if (engine::Node* container = skill_view::container(battleId_)) container->addChild(node, order(unit));
        units_[unit.id] = node;
    }
    // A unit that ended takes its node along when the node would otherwise stay for good.
    for (auto& [id, node] : units_) {
        // The node stays in units_ after leaving the container, so the parent check keeps it from
        // being removed again on the next frame.
        if (!listed.count(id) && !node->removesItself() && node->getParent()) node->removeFromParent();
    }
}

SkillUnitNode::~SkillUnitNode() { ResourceManager::getInstance()->releaseResources(this); }

void SkillUnitNode::onAnimationFinished(engine::TrackEntry*) { remove(0); }

void SkillUnitNode::remove(float delay) {
    // The removal is run as an action even for a delay of 0, so onAnimationFinished does not take
    // the node out directly.
    runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::RemoveSelf::create()}));
}
