/*
 * Gives MissionManager a function-local static claimer, so the registered pointer stays valid
 * after this call returns.
 */
#include "battle/model/BattleModelSetup.h"

#include "battle/model/CampaignMissionClaimer.h"
#include "managers/MissionManager.h"

void BattleModelSetup::registerServices() {
    static CampaignMissionClaimer claimer;
    MissionManager::setCampaignMissionClaim(&claimer);
}
