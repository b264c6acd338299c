#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "base/HighlightButton.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "managers/MissionManager.h"
#include "scenes/SceneManager.h"
#include "scenes/TestPopup.h"
#include "scenes/UIDataCache.h"
#include "ui/PopupMgr.h"

namespace host::playthrough {

namespace {
constexpr int CAMPAIGN = 0;
constexpr const char* STAGE_MAP = "the campaign screen's stage map";
constexpr const char* LOADOUT = "the loadout screen's fight button";
}  // namespace

Segment campaignSegment() {
    return {"campaign",
            {
                forScreen("open-stage-picker", STAGE_MAP,
                          [] {
                              // The debug build's test button opens the stage picker this way.
                              PopupMgr::getInstance()->addPopup(TestPopup::create(), false);
                              return std::string();
                          }),
                waitPopup<TestPopup>("the stage picker"),
                settle(),
                // "-1" on a new player's stage 1 keeps stage 1 and saves it.
                tapAt("the stage picker's -1",
                      []() -> std::optional<engine::Vec2> {
                          auto* picker = dynamic_cast<TestPopup*>(PopupMgr::getInstance()->getTopPopup());
                          engine::Node* minus = picker != nullptr ? picker->getButton(1) : nullptr;
                          if (minus == nullptr) return std::nullopt;
                          return worldCentre(minus);
                      }),
                settle(),
                picture("stage_picker"),
                backKey(),
                waitNoPopup(),
                forScreen("choose-reached-stage", STAGE_MAP,
                          [] {
                              MissionStageSaver* mission = GameDataMgr::getInst(0)->getMissionSaver();
                              UIDataCache::getInstance()->setStageId(mission != nullptr ? mission->getStageId() : 1);
                              UIDataCache::getInstance()->setMissionType(CAMPAIGN);
                              UIDataCache::getInstance()->setMissionSeqId(0);
                              MissionManager::getInstance()->takeMission(0);  // the main mission
                              SceneManager::getInstance()->goScene(SceneManager::EQUIP, true);
                              return std::string();
                          }),
                waitScene(SceneManager::EQUIP),
                settle(),
                picture("loadout"),
                forScreen("fight", LOADOUT,
                          [] {
                              SceneManager::getInstance()->goScene(SceneManager::LOADING, true);
                              return std::string();
                          }),
            }};
}

}  // namespace host::playthrough
