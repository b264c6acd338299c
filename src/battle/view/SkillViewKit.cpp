/*
 * Gives the skill and tower views one place for building pictures, skeletons and particles and for
 * reaching a battle's container, sprites and skill models. The builders for pictures and skeletons
 * replace a failed load with an empty node, so callers use the result without a null check;
 * particles and the lookups may return null and need one. The lookups go through the managers on
 * every call and keep no state here.
 */
#include "battle/view/SkillViewKit.h"

#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SpineDataCache.h"
#include "base/TexturesConst.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/Monster.h"
#include "battle/view/MonsterSpriteMgr.h"
#include "battle/view/ShakeLayer.h"
#include "engine/core/AppearanceActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace skill_view {

SkeletonAnimationExt* skeleton(const char* jsonPath) {
    SpineData* data = SpineDataCache::getInstance()->addSpineData(jsonPath, 1.0f);
    SkeletonAnimationExt* node = data ? SkeletonAnimationExt::create(data) : nullptr;
    return node ? node : engine::createAutoreleased<SkeletonAnimationExt>();
}

// A node from skeleton() may be bare, so a missing animation is passed over rather than requested.
void playOptional(SkeletonAnimationExt* skeleton, const std::string& name, bool loop) {
    if (skeleton && skeleton->checkAnimationExist(name)) skeleton->setAnimationExt(0, name, loop);
}

engine::Sprite* picture(const void* owner, const char* path) {
    engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(owner, path, false);
    return sprite ? sprite : engine::Sprite::create();
}

engine::ParticleSystem* particles(const char* plist) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(plist);
    if (!system || !system->getTexture()) return system;
    // The sheet names its frames by the pictures' paths, which are the textures' keys.
    const std::string key = engine::TextureCache::getInstance().getKeyForTexture(system->getTexture());
    // When the sheet lacks the picture the lookup finds nothing, and the system keeps its own
    // texture.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(key)) {
        system->setSpriteFrame(frame);
    }
    return system;
}

engine::Sprite* light(const void* owner) {
    engine::Sprite* sprite = picture(owner, TexturesConst::GRENADE_LIGHT);
    sprite->setBlendFunc(engine::BlendFunc::brighten());
    sprite->setColor(engine::Color3B(255, 80, 0));
    return sprite;
}

float addCircleQuarters(const void* owner, engine::Node* parent, const char* path, bool additive) {
    // Stays 1 when no quarter has a size, so a caller can divide by it: a picture 120 wide gives
    // 120, a missing one 1.
    float width = 1;
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* quarter = picture(owner, path);
        // The anchor puts the quarter's corner on the parent's origin, and the turns about that
        // point close the circle.
        quarter->setAnchorPoint({0, 0});
        quarter->setRotation(90.0f * static_cast<float>(i));
        if (additive) quarter->setBlendFunc(engine::BlendFunc::additive());
        parent->addChild(quarter);
        if (quarter->getContentSize().width > 0) width = quarter->getContentSize().width;
    }
    return width;
}

// After the fade the light stays on the parent at zero opacity; nothing here removes it.
engine::Sprite* impactLight(const void* owner, engine::Node* parent, float seconds) {
    engine::Sprite* sprite = light(owner);
    if (parent) parent->addChild(sprite);
    sprite->runAction(engine::FadeOut::create(seconds));
    return sprite;
}

engine::SoundId sound(int battleId, const char* path, bool loop) {
    return battleId == 0 ? SoundManager::getInstance()->playEffect(path, loop) : 0;
}

void shake(int battleId, int level) { ShakeLayer::shakeBattle(battleId, level); }

engine::Node* container(int battleId) {
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleId);
    return registry ? registry->getContainer() : nullptr;
}

SkillModelMgr* skills(int battleId) {
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleId);
    return battle ? battle->getSkillModelMgr() : nullptr;
}

Monster* monster(int battleId, int seqId) {
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleId);
    MonsterSpriteMgr* monsters = registry ? registry->getMonsterMgr() : nullptr;
    return monsters ? monsters->getMonster(seqId) : nullptr;
}

void placeOnHead(engine::Node* marker, const Monster& monster) {
    const engine::Vec2 head = monster.getHeadOffset();
    marker->setPosition(monster.getPosition() + head);
    // With a depth of 700 and a head offset of 45.6 the marker gets 745, as the cast drops the
    // fraction.
    marker->setLocalZOrder(static_cast<int>(static_cast<float>(monster.getLocalZOrder()) + head.y));
}

}  // namespace skill_view
