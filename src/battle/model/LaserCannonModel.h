#pragma once
// The laser cannon (weapon 14): a beam along its angle to the nearest monster on the line,
// recomputed every frame; each shot hits that monster once. In the opponent's replayed battle a
// recorded shot shows the beam for REPLAY_BEAM seconds.

#include "battle/model/CannonModel.h"

class LaserCannonModel : public CannonModel {
public:
    static constexpr float FULL_LENGTH = 1280;
    static constexpr float REPLAY_BEAM = 0.2f;

    using CannonModel::CannonModel;

    void update(float dt) override;
    void shoot() override;
    void updateLaser(float dt);
    // The beam's length from the muzzle to the monster's x; FULL_LENGTH for none.
    float calcLaserLength(int targetSeqId) const;
    void replay(float dt);
    float getLaserLength() const { return laserLength_; }
    int getLaserTargetId() const { return laserTargetId_; }

private:
    float laserLength_ = FULL_LENGTH;
    int laserTargetId_ = -1;
    float replayBeamTimer_ = 0;
};
