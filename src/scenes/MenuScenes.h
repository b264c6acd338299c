#pragma once
// Every menu scene by id.

#include "scenes/AchievementScene.h"
#include "scenes/BackpackScene.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/CombatCenterScene.h"
#include "scenes/EquipScene.h"
#include "scenes/EventScene.h"
#include "scenes/HomeScene.h"
#include "scenes/MainScene.h"
#include "scenes/MineScene.h"
#include "scenes/RankScene.h"
#include "scenes/ResearchScene.h"
#include "scenes/ShopScene.h"
#include "scenes/UpgradeScene.h"
