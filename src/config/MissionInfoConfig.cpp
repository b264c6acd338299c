/*
 * Derives values from a mission row: the split monster list, and a scene index kept within 1 to 6,
 * so that 0 or 7 gives 1.
 */
#include "config/MissionInfoConfig.h"

#include "config/ConfigLists.h"

std::vector<int> MissionInfoConfig::getNormalMonsters(const MissionInfoConfigItem& mission) {
    return splitConfigList(mission.getNormalMonster());
}

int MissionInfoConfig::getSceneIndex(const MissionInfoConfigItem& mission) {
    const int scene = mission.getSceneId();
    return scene >= 1 && scene <= 6 ? scene : 1;
}
