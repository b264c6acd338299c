/*
 * Drives the game through a fixed sequence of scenes, saving pictures on the way and recording the
 * first failure. The scheduler calls frame() once per tick, and frame() acts on the current step.
 * Steps time themselves by framesInStep_, which enter() resets, so every change of step has to go
 * through enter(). Exact frame numbers trigger the one-time actions, while waited() sets the time
 * limits. The Done step marks the run as finished and ends the Director.
 */
#include "PlayThrough.h"

#include <cstdio>

#include "base/HighlightButton.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchTracker.h"
#include "managers/MissionManager.h"
#include "scenes/BattleCache.h"
#include "scenes/CacheManager.h"
#include "scenes/CoverScene.h"
#include "scenes/SceneManager.h"
#include "scenes/TestPopup.h"
#include "scenes/UIDataCache.h"
#include "ui/PopupMgr.h"

namespace host {

namespace {

constexpr int CAMPAIGN = 0;
// Frames a scene is given to settle before its picture.
constexpr int SETTLE = 30;

int currentScene() { return SceneManager::getInstance()->getCurrentSceneType(); }

// The world centre of a node's box.
engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

}  // namespace

PlayThrough::PlayThrough(std::string pictureDir, Camera camera)
    : pictureDir_(std::move(pictureDir)),
      camera_(std::move(camera)),
      finger_(std::make_unique<engine::TouchTracker>()) {}

PlayThrough::~PlayThrough() {
    // The scheduled callback holds this object's address, so it must be removed before the object
    // goes. The Director may already be gone by then.
    if (engine::Director* director = engine::Director::getInstance()) {
        director->getScheduler()->unscheduleUpdate(this);
    }
}

void PlayThrough::start() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        this, [this](float) { frame(); }, 0, false);
}

void PlayThrough::enter(Step step) {
    step_ = step;
    framesInStep_ = 0;
    // What marker_ means depends on the step: the frame at which the cover became ready, or a flag
    // that the loading picture was taken. A value left over from the last step would be misread.
    marker_ = 0;
}

void PlayThrough::picture(const std::string& name) {
    const std::string path = pictureDir_ + "/" + name + ".png";
    if (camera_ && camera_(path)) {
        pictures_.push_back(path);
        std::printf("qv_host: play-through: %s -> %s\n", name.c_str(), path.c_str());
    } else {
        fail("could not write the picture " + path);
    }
}

void PlayThrough::tapAt(float x, float y) { finger_->tap(engine::Vec2(x, y)); }

void PlayThrough::backKey() {
    // Only the release of the key is sent, with no press before it.
    engine::EventKeyboard released(engine::KeyCode::Back, false);
    engine::EventDispatcher::getInstance().dispatch(released);
}

void PlayThrough::fail(const std::string& why) {
    // The first reason is kept and later ones are just logged, since a later failure is often a
    // consequence of the first. Once a reason is set, succeeded() stays false.
    if (failure_.empty()) failure_ = why;
    QV_LOGE("play-through: %s", why.c_str());
    enter(Step::Done);
}

void PlayThrough::frame() {
    if (finished_) return;
    // Counted before the switch, so a step sees 1 in its first frame, never 0. Menus relies on
    // this for its opening action.
    ++framesInStep_;
    // A scene is added when it differs from the last one recorded, so staying in a scene adds
    // nothing, but coming back to it later adds it again.
    if (scenes_.empty() || scenes_.back() != currentScene()) scenes_.push_back(currentScene());
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    switch (step_) {
        case Step::Cover: {
            auto* cover = dynamic_cast<CoverScene*>(SceneManager::getInstance()->getRunningScene());
            if (cover == nullptr || !cover->isReady()) {
                // 60 * 60 frames are one minute at 60 frames a second.
                if (waited(60 * 60)) fail("the cover scene never offered to start");
                return;
            }
            // The settling time runs from the first ready frame, not from the start of the step: a
            // cover ready at frame 100 is pictured at frame 130.
            if (marker_ == 0) marker_ = framesInStep_;
            if (framesInStep_ - marker_ < SETTLE) return;
            picture("cover");
            tapAt(window.width / 2, window.height / 2);
            enter(Step::Home);
            return;
        }
        case Step::Home:
            if (currentScene() != SceneManager::HOME) {
                // The home scene has to be current by frame 30 of this step. The same frame count
                // then serves as its settling time before the picture.
                if (waited(SETTLE)) fail("a tap on the cover did not open the home scene");
                return;
            }
            if (!waited(SETTLE)) return;
            picture("home");
            // The debug build's test button opens the stage picker this way.
            PopupMgr::getInstance()->addPopup(TestPopup::create(), false);
            enter(Step::TestPopup);
            return;
        case Step::TestPopup: {
            auto* popup = dynamic_cast<TestPopup*>(PopupMgr::getInstance()->getTopPopup());
            // This comes before the null check below because the popup is expected to be gone
            // after the back key at frame 60. Frames 61 to 89 leave it time to close, and frame 90
            // moves on.
            if (framesInStep_ > SETTLE * 2) {
                if (framesInStep_ == SETTLE * 3) enter(Step::Menus);
                return;
            }
            if (popup == nullptr) {
                fail("the stage picker did not open");
                return;
            }
            // Tested for equality so that the button is tapped once, halfway to the picture at
            // frame 60.
            if (framesInStep_ == SETTLE && popup->getButton(1) != nullptr) {
                // "-1" on a new player's stage 1 keeps stage 1 and saves it.
                const engine::Vec2 minus = centreOf(popup->getButton(1));
                tapAt(minus.x, minus.y);
            }
            if (framesInStep_ == SETTLE * 2) {
                // The picture has to come before the back key, which takes the popup away.
                picture("stage_picker");
                backKey();  // closes the popup
            }
            return;
        }
        case Step::Menus:
            // The checks in this step match exact frames: 1 opens the command centre, 30 pictures
            // it and opens the loadout, 60 pictures that and starts loading.
            if (framesInStep_ == 1) {
                if (PopupMgr::getInstance()->getTopPopup() != nullptr) {
                    fail("the back key did not close the stage picker");
                    return;
                }
                // The home town's command-centre building.
                SceneManager::getInstance()->goScene(SceneManager::MAIN, true);
            } else if (framesInStep_ == SETTLE) {
                picture("command_centre");
                // The stage map's fight button for the reached campaign stage.
                MissionStageSaver* mission = GameDataMgr::getInst(0)->getMissionSaver();
                // Stage, mission type and mission are all set before the loadout scene is opened.
                // Without a mission saver the run falls back to stage 1.
                UIDataCache::getInstance()->setStageId(mission != nullptr ? mission->getStageId() : 1);
                UIDataCache::getInstance()->setMissionType(CAMPAIGN);
                UIDataCache::getInstance()->setMissionSeqId(0);
                MissionManager::getInstance()->takeMission(0);  // the main mission
                SceneManager::getInstance()->goScene(SceneManager::EQUIP, true);
            } else if (framesInStep_ == SETTLE * 2) {
                picture("loadout");
                // The loadout's automatic-attack switch, then its fight button.
                auto* player = dynamic_cast<PlayerSaver*>(GameDataMgr::getInst(0)->getSaver(PlayerSaver::NAME));
                if (player != nullptr) {
                    // Nothing in the battle step taps or steers, so the fight is left to the
                    // automatic attack, which is switched on before loading starts.
                    player->setEnableAutoAtk(true);
                    player->setAutoAtk(true);
                }
                SceneManager::getInstance()->goScene(SceneManager::LOADING, true);
                enter(Step::Loading);
            }
            return;
        case Step::Loading: {
            if (currentScene() == SceneManager::BATTLE) {
                // A marker still at 0 means that the battle opened before any frame saw the
                // loading at 50% or more, which counts as a failure.
                if (marker_ == 0)
                    fail("the loading scene showed no progress picture");
                else
                    enter(Step::Battle);
                return;
            }
            BattleCache* cache = CacheManager::getInstance()->getBattleCache();
            // Taken in the first frame at or past 50%, as the percentage may jump over the exact
            // value; marker_ keeps it to one picture.
            if (marker_ == 0 && cache != nullptr && cache->getPercent() >= 50.0f) {
                picture("loading");
                marker_ = 1;
            }
            if (waited(60 * 60)) fail("the battle never opened");
            return;
        }
        case Step::Battle: {
            BattleModel* battle = BattleModelMgr::getInstance()->getBattle(0);
            if (currentScene() != SceneManager::BATTLE || battle == nullptr) {
                fail("the battle scene closed before the battle ended");
                return;
            }
            // Frame 480, eight seconds into the battle.
            if (framesInStep_ == 60 * 8) picture("battle");
            if (battle->isFinished()) {
                std::printf("qv_host: play-through: the battle ended after %d frames, %s\n", framesInStep_,
                            battle->isWin() ? "won" : "lost");
                enter(Step::Result);
                return;
            }
            // The limit is 18000 frames, five minutes. It is checked after isFinished(), so a
            // battle that ends on the last allowed frame still counts. A lost battle is no
            // failure; the result is only printed.
            if (waited(BATTLE_FRAME_LIMIT)) fail("the battle did not end in time");
            return;
        }
        case Step::Result:
            // The result page shows after its delay; its campaign return opens the command centre.
            if (framesInStep_ == 60 * 4) {
                picture("result");
                SceneManager::getInstance()->goScene(SceneManager::MAIN, false);
                enter(Step::BackToHome);
            }
            return;
        case Step::BackToHome:
            // Each half of the way back gets 30 frames: the command centre must be open at frame
            // 30, when the back key is sent, and the home scene at frame 60.
            if (framesInStep_ == SETTLE) {
                if (currentScene() != SceneManager::MAIN) {
                    fail("the battle's return did not open the command centre");
                    return;
                }
                backKey();
            } else if (framesInStep_ == SETTLE * 2) {
                if (currentScene() != SceneManager::HOME) {
                    fail("the back key in the command centre did not lead home");
                    return;
                }
                picture("home_after_battle");
                enter(Step::Done);
            }
            return;
        case Step::Done:
            // Set one frame after the step was entered. From then on frame() returns at once, so
            // end() is called a single time.
            finished_ = true;
            engine::Director::getInstance()->end();
            return;
    }
}

}  // namespace host
