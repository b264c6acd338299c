#pragma once
// A won campaign mission claimed without a battle: the mission of battle index 0 built and its
// result processed as a win. Registered with MissionManager at start-up (BattleModelSetup).

#include "managers/MissionManager.h"

class CampaignMissionClaimer final : public CampaignMissionClaim {
public:
    void processWonMission(int stageId, int missionId) override;
};
