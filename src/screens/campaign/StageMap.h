#pragma once
// The campaign map of the command centre: a large picture under a grid of 26 by 20 cubes, the
// stages of the shown difficulty coloured on it, the main and branch missions as mission points.
// One finger pans, two pinch-zoom, a tap on a mission point selects it: the map zooms onto the
// cube and shows the mission's rewards and the Fight button. Each visit first draws the state of
// the last visit (the mission snapshot) and then animates what changed since.

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/BrightenSprite.h"
#include "engine/base/Ref.h"
#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {
class ClippingNode;
class Event;
class EventListenerTouchAllAtOnce;
class Menu;
class Sprite;
class Touch;
}  // namespace engine
class HighlightButton;
class LabelEx;
class MissionStageSaver;
class StageDropPanel;

class StageMap : public engine::Node {
public:
    StageMap() = default;
    ~StageMap() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void layout();

    engine::Node* getFightButton() const;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    void goCube(int cube);
    void resetMission();
    void scaleMap(float scale);
    engine::Vec2 limitPos(const engine::Vec2& position, float scale) const;

    void showCube();
    void showStage();
    void showDailyMission();
    void updateMission();
    void addMissionPoint(int cube, float delay);
    void removeMissionPoint(int cube, float delay);

    void onFight();
    void onClaim();
    void onCompass();
    void onAdVideoShow();
    void scanMission();
    void onSelectedMission();
    void onMainMissionChanged();
    void onAdVideoComplete();

    engine::Node* getMapNode() const { return mapNode_; }
    StageDropPanel* getDropPanel() const { return dropPanel_; }
    LabelEx* getSelectHint() const { return selectHint_; }
    engine::Node* getCubeBatch() const { return cubeBatch_; }
    engine::Sprite* getSelectRing() const { return selectRing_; }
    int getSelectedCube() const { return selectedCube_; }
    int getShownStageId() const { return shownStageId_; }
    int getDifficultTabId() const { return difficultTabId_; }
    float getFitScale() const { return fitScale_; }
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }
    const std::map<int, int>& getCubeToSeq() const { return cubeToSeq_; }
    const std::map<int, int>& getSeqToCube() const { return seqToCube_; }
    // The cube's centre in map units; none outside the grid.
    bool getCubeCenter(int cube, engine::Vec2& center) const;
    bool hasMissionPoint(int cube) const { return missionCircles_.count(cube) != 0; }
    engine::Node* getMissionLabel(int cube) const;
    engine::Sprite* getStageSprite(int cube) const;

private:
    void initBackground();
    void initButtons();
    void initTouchEvent();
    void initActions();
    std::vector<engine::Touch*> getValidTouches(const std::vector<engine::Touch*>& touches) const;
    // The shown saver of the last visit, or the live one when there is no snapshot.
    MissionStageSaver* shownSaver() const;
    MissionStageSaver* liveSaver() const;
    // Enters a mission into both maps on its cube, or on the nearest free cube when another shown
    // mission holds it; -1 (logged) for a cube outside the grid or a full grid.
    int placeMission(int seq, int cube);
    void forgetMission(int cube);
    int rewardIdOf(int seq) const;

    engine::ClippingNode* clipNode_ = nullptr;
    engine::Node* mapNode_ = nullptr;
    engine::Sprite* sideMask_ = nullptr;
    engine::Node* cubeBatch_ = nullptr;
    engine::Node* colorBatch_ = nullptr;
    std::vector<engine::RefPtr<BrightenSprite>> cubes_;
    engine::Sprite* selectRing_ = nullptr;
    StageDropPanel* dropPanel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    HighlightButton* fightButton_ = nullptr;
    HighlightButton* claimButton_ = nullptr;
    LabelEx* claimLabel_ = nullptr;
    HighlightButton* compassButton_ = nullptr;
    HighlightButton* adVideoButton_ = nullptr;
    engine::RefPtr<engine::Action> adShakeAction_;
    LabelEx* selectHint_ = nullptr;

    engine::Size viewSize_;
    float fitScale_ = 1.0f;
    float minScale_ = 1.0f;
    float maxScale_ = 1.0f;
    float lastScale_ = 0.0f;
    float pinchStartScale_ = -1.0f;
    float pinchStartDistance_ = -1.0f;

    std::map<int, int> touchStates_;
    std::map<int, int> cubeToSeq_;
    std::map<int, int> seqToCube_;
    std::unordered_map<int, engine::RefPtr<engine::Sprite>> missionCircles_;
    std::unordered_map<int, engine::RefPtr<engine::Node>> missionLabels_;
    std::unordered_map<int, engine::RefPtr<engine::Sprite>> stageSprites_;
    int selectedCube_ = -1;
    int shownStageId_ = 0;
    int difficultTabId_ = 0;
    bool firstUpdate_ = true;
    std::shared_ptr<engine::EventListenerTouchAllAtOnce> touchListener_;
};
