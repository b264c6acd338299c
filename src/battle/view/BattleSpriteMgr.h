#pragma once
// The view registry of one battle index: lets every sprite of a battle reach the battlefield
// container, the wall image, the main cannon, the battle layer, the shake layer and the monster
// and skill sprite managers without holding them. All references are non-owning; the scene
// graph or the battle layer owns the objects, and clear() forgets every one of them.

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class BattleLayer;
class CannonView;
class MonsterSpriteMgr;
class ShakeLayer;
class SkillSpriteMgr;

class BattleSpriteMgr {
public:
    static constexpr int BATTLE_COUNT = 2;

    // The registry of index 0 or 1; null for any other index.
    static BattleSpriteMgr* getInstance(int battleIndex);

    virtual engine::Sprite* getWall() const { return wall_; }
    virtual void setWall(engine::Sprite* wall) { wall_ = wall; }
    virtual engine::Node* getContainer() const { return container_; }
    virtual void setContainer(engine::Node* container) { container_ = container; }
    virtual CannonView* getMainWeapon() const { return mainWeapon_; }
    virtual void setMainWeapon(CannonView* weapon) { mainWeapon_ = weapon; }
    virtual BattleLayer* getBattleScene() const { return battleScene_; }
    virtual void setBattleScene(BattleLayer* layer) { battleScene_ = layer; }
    virtual ShakeLayer* getShakeLayer() const { return shakeLayer_; }
    virtual void setShakeLayer(ShakeLayer* layer) { shakeLayer_ = layer; }
    virtual SkillSpriteMgr* getSkillMgr() const { return skillMgr_; }
    virtual void setSkillMgr(SkillSpriteMgr* manager) { skillMgr_ = manager; }
    virtual MonsterSpriteMgr* getMonsterMgr() const { return monsterMgr_; }
    virtual void setMonsterMgr(MonsterSpriteMgr* manager) { monsterMgr_ = manager; }

    // Forgets every reference, so that nothing of a battle view that left can be reached.
    void clear();

    virtual ~BattleSpriteMgr() = default;

private:
    BattleSpriteMgr() = default;

    engine::Sprite* wall_ = nullptr;
    engine::Node* container_ = nullptr;
    CannonView* mainWeapon_ = nullptr;
    BattleLayer* battleScene_ = nullptr;
    ShakeLayer* shakeLayer_ = nullptr;
    SkillSpriteMgr* skillMgr_ = nullptr;
    MonsterSpriteMgr* monsterMgr_ = nullptr;
};
