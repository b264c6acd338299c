#pragma once
// The air bombardment (skill 0): the bomber's shadow crosses the field while its bombs fall; each
// bomb ends in a mushroom cloud with a flash, a heavy shake and a moment of slow motion.

#include "battle/view/SkillNode.h"
#include "engine/render/Sprite.h"

namespace engine {
class Sprite;
}

class SkeletonAnimationExt;

class AirBombard : public SkillUnitNode {
public:
    static constexpr int FREEZE_MS = 1000;
    void initSprites() override;
    void updateData() override;
    void onAnimationFinished(engine::TrackEntry* entry) override;
    void bomb();
    bool isBombed() const { return bombed_; }
    SkeletonAnimationExt* getBomb() const { return bomb_; }
    engine::Sprite* getFlash() const { return flash_; }

private:
    bool bombed_ = false;
    SkeletonAnimationExt* bomb_ = nullptr;
    engine::Sprite* flash_ = nullptr;
};

class AircraftBombard : public SkillNode {
public:
    static constexpr int UNIT_ORDER = 2048;
    ~AircraftBombard() override;
    void initSprites() override;
    void updateData() override;
    engine::Sprite* getBomber() const { return bomber_.get(); }

private:
    engine::RefPtr<engine::Sprite> bomber_;
};
