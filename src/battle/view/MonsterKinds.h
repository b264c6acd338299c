#pragma once
// The three bosses with a view of their own: each loops its skill animation; the Juli listens
// for its model's jumps and the lava tyrant leaves fading afterimages while it rushes.

#include "battle/model/JuliListener.h"
#include "battle/view/Monster.h"

class JixieZombie : public Monster {
public:
    using Monster::Monster;
    static JixieZombie* create(MonsterModel* model, int battleIndex);
    void skill() override;
};

class Juli : public Monster, public JuliListener {
public:
    using Monster::Monster;
    static Juli* create(MonsterModel* model, int battleIndex);
    void skill() override;
    void initWithModel(MonsterModel* model) override;
    void onDie(bool animate) override;
    void onJump() override;
};

class LavaTyrant : public Monster {
public:
    static constexpr float GHOST_INTERVAL = 0.05f;
    static constexpr float GHOST_SECONDS = 0.4f;
    static constexpr int GHOST_OPACITY = 200;

    static constexpr int GHOST_TAG = 906;

    using Monster::Monster;
    static LavaTyrant* create(MonsterModel* model, int battleIndex);
    void onEnter() override;
    void updateData() override;
    void skill() override;
    bool isRushing() const { return rushing_; }
    void setRushing(bool rushing) { rushing_ = rushing; }

private:
    bool rushing_ = false;
};
