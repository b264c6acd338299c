#pragma once
// The cannon and tower sprites of one battle: both cannons (index 0 the one in use), the lower
// and upper tower; each frame they follow their models, and a weapon switch swaps the cannons.

#include "battle/view/BattleViewServices.h"
#include "battle/view/Cannon.h"
#include "battle/view/Tower.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"

class WeaponSpriteMgr : public engine::Node, public WeaponSpritesView {
public:
    explicit WeaponSpriteMgr(int battleIndex) : battleIndex_(battleIndex) {}
    bool init() override;
    static WeaponSpriteMgr* create(int battleIndex);
    ~WeaponSpriteMgr() override;

    engine::Node* getNode() override { return this; }
    CannonView* getCannon() override;
    engine::Node* getTowerDown() override;
    engine::Node* getTowerUp() override;
    void changeCannon() override;
    void updateData() override;

    Cannon* getCannonSprite(int index) const { return cannons_[index].get(); }
    Tower* getTower(int index) const { return towers_[index].get(); }

private:
    int battleIndex_;
    engine::RefPtr<Cannon> cannons_[2];
    engine::RefPtr<Tower> towers_[2];
};
