#pragma once
// Names of the game's custom events. Each text equals the constant's own name; posters and
// listeners use these constants rather than literal texts.

namespace EventDef {

inline constexpr const char* CHAMPIONSHIP_CommitCup = "CHAMPIONSHIP_CommitCup";
inline constexpr const char* CHAMPIONSHIP_Match = "CHAMPIONSHIP_Match";
inline constexpr const char* CHAMPIONSHIP_RankLoad = "CHAMPIONSHIP_RankLoad";
inline constexpr const char* CommonService_loadTime = "CommonService_loadTime";
inline constexpr const char* Item_PurchaseSuccess = "Item_PurchaseSuccess";
inline constexpr const char* NET_rankReward = "NET_rankReward";
// The misspelling is the event's established name; posters and listeners rely on it.
inline constexpr const char* Netowrk_Error = "Netowrk_Error";
inline constexpr const char* PlayerService_getUserId = "PlayerService_getUserId";
inline constexpr const char* SYS_AD_COMPLETE = "SYS_AD_COMPLETE";
inline constexpr const char* SYS_AD_READY = "SYS_AD_READY";
inline constexpr const char* SYS_ENTER_FOREGROUND = "SYS_ENTER_FOREGROUND";
inline constexpr const char* SYS_GIFTCODE = "SYS_GIFTCODE";
inline constexpr const char* UI_AccountLogin = "UI_AccountLogin";
inline constexpr const char* UI_AccountLogout = "UI_AccountLogout";
inline constexpr const char* UI_CardUpdate = "UI_CardUpdate";
inline constexpr const char* UI_dailyMissionUpdate = "UI_dailyMissionUpdate";
inline constexpr const char* UI_dayrankLoaded = "UI_dayrankLoaded";
inline constexpr const char* UI_equipAccessoryClose = "UI_equipAccessoryClose";
inline constexpr const char* UI_equipAccessoryDisable = "UI_equipAccessoryDisable";
inline constexpr const char* UI_equipAccessoryOpen = "UI_equipAccessoryOpen";
inline constexpr const char* UI_FacebookLogin = "UI_FacebookLogin";
inline constexpr const char* UI_FacebookLogout = "UI_FacebookLogout";
inline constexpr const char* UI_giftpackChange = "UI_giftpackChange";
inline constexpr const char* UI_giftpackNumChange = "UI_giftpackNumChange";
inline constexpr const char* UI_lackCrystal = "UI_lackCrystal";
inline constexpr const char* UI_MineUpdate = "UI_MineUpdate";
inline constexpr const char* UI_missionSelectedUpdate = "UI_missionSelectedUpdate";
inline constexpr const char* UI_passStage = "UI_passStage";
inline constexpr const char* UI_PlayerHeadUpdate = "UI_PlayerHeadUpdate";
inline constexpr const char* UI_PlayerNameUpdate = "UI_PlayerNameUpdate";
inline constexpr const char* UI_scanMission = "UI_scanMission";
inline constexpr const char* UI_scanMissionFinished = "UI_scanMissionFinished";
inline constexpr const char* UI_showHonorReward = "UI_showHonorReward";
inline constexpr const char* UI_updateAccessory = "UI_updateAccessory";
inline constexpr const char* UI_updateCombat = "UI_updateCombat";
inline constexpr const char* UI_updateMainMission = "UI_updateMainMission";
inline constexpr const char* UI_updateMaterial = "UI_updateMaterial";
inline constexpr const char* UI_updateSkill = "UI_updateSkill";
inline constexpr const char* UI_updateTotalCapacity = "UI_updateTotalCapacity";
inline constexpr const char* UI_updateWeapon = "UI_updateWeapon";
inline constexpr const char* UI_updateWeaponUnlock = "UI_updateWeaponUnlock";
// Posted by each grenade-skill explosion with a pointer to the explosion's position as data.
inline constexpr const char* night_bomb = "night_bomb";
// Posted by each cannon shot with no data (a debug screen of the night look listens).
inline constexpr const char* night_light = "night_light";

}  // namespace EventDef
