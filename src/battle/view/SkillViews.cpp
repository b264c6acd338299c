/*
 * Ties each skill id to a factory for its view class, so the skill sprite manager can build the
 * sprite from the id alone.
 */
#include "battle/view/SkillViews.h"

#include "battle/view/AircraftBombardView.h"
#include "battle/view/BarbedWallView.h"
#include "battle/view/LaserBeamView.h"
#include "battle/view/RocketBarrageView.h"
#include "battle/view/SkillSpriteMgr.h"
#include "battle/view/StrikeSkillViews.h"

namespace {

// The lambda captures nothing; the template argument alone fixes the class it creates.
template <class Kind>
void add(int skillId) {
    SkillSpriteMgr::registerKind(skillId, [] { return engine::createAutoreleased<Kind>(); });
}

}  // namespace

void SkillViews::registerAll() {
    add<AircraftBombard>(0);
    add<Grenade>(11);
    add<BarbedWall>(12);
    add<HeavyBomb>(13);
    add<LaserBeam>(14);
    add<RocketBarrage>(21);
    add<Napalm>(22);
    add<LiquidNitrogen>(23);
    add<Lightning>(24);
}
