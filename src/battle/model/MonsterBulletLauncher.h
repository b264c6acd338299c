#pragma once
// How a ranged monster's blow becomes a monster bullet: the battle's monster-bullet manager
// implements it and registers with its battle (BattleModel::setMonsterBulletLauncher).

class MonsterBulletLauncher {
public:
    // The bullet type that a monster model fires.
    virtual int getTypeId(int modelId) = 0;
    virtual void createBullet(int type, int damage, float x, float y) = 0;

protected:
    ~MonsterBulletLauncher() = default;
};
