/*
 * Matches the skill sprites to the model list once per update, keyed by seqId, so two casts of the
 * same skill have a sprite each. Factories from a table shared by all managers make the sprites,
 * and sprites_ holds them until their entry is gone or clear runs.
 */
#include "battle/view/SkillSpriteMgr.h"

#include <unordered_set>
#include <vector>

#include "battle/view/BattleViewServices.h"
#include "battle/view/UnlistedSprites.h"

std::map<int, SkillSpriteMgr::Factory>& SkillSpriteMgr::kinds() {
    // Built on first use, so kinds can register from static initialisers of other files in
    // whatever order those run.
    static std::map<int, Factory> table;
    return table;
}

void SkillSpriteMgr::registerKind(int skillId, Factory factory) {
    if (factory) {
        kinds()[skillId] = std::move(factory);
    } else {
        kinds().erase(skillId);
    }
}

bool SkillSpriteMgr::hasKind(int skillId) { return kinds().count(skillId) != 0; }

SkillSpriteMgr::~SkillSpriteMgr() { clear(); }

void SkillSpriteMgr::update(engine::Node* container, float dt) {
    (void)dt;
    BattleSkillAccess* skills = BattleSkillAccess::get();
    if (!skills || !container) return;
    const std::vector<SkillEntry> models = skills->getModels(battleId_);
    std::unordered_set<int> listed;
    for (const SkillEntry& entry : models) {
        listed.insert(entry.seqId);
        auto it = sprites_.find(entry.seqId);
        SkillNode* sprite = it == sprites_.end() ? nullptr : it->second.get();
        if (!sprite) {
            sprite = createSkill(entry);
            // Nothing is stored for a failed creation, so the entry is tried again on the next
            // update.
            if (!sprite) continue;
            container->addChild(sprite, Z_ORDER);
            sprites_[entry.seqId] = sprite;
        }
        // The entry is renewed before updateData, which reads it; a new sprite gets its first
        // update in the same pass.
        sprite->setEntry(entry);
        sprite->updateData();
    }
    dropUnlistedSprites(sprites_, listed, [](SkillNode* sprite) { sprite->leave(); });
}

SkillNode* SkillSpriteMgr::createSkill(const SkillEntry& entry) {
    auto it = kinds().find(entry.skillId);
    if (it == kinds().end()) {
        reportMissingBattlePart("sprite class of skill " + std::to_string(entry.skillId));
        return nullptr;
    }
    SkillNode* sprite = it->second();
    if (!sprite) return nullptr;
    sprite->setModel(entry.model);
    sprite->setEntry(entry);
    sprite->setBattleId(battleId_);
    // Comes last because it uses the entry and the battle id.
    sprite->initSprites();
    return sprite;
}

void SkillSpriteMgr::clear() {
    clearMarks();
    for (auto& [seqId, sprite] : sprites_) {
        (void)seqId;
        sprite->leave();
    }
    sprites_.clear();
}
