/*
 * Builds a mission that lives for one call, just to process its win.
 */
#include "battle/model/CampaignMissionClaimer.h"

#include "battle/model/MissionNormal.h"

void CampaignMissionClaimer::processWonMission(int stageId, int missionId) {
    MissionNormal mission;
    mission.init(stageId, missionId, 0);
    mission.processResult(true);
}
