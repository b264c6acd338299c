#pragma once
// The lower frame of the command centre: the branch missions (at most two) with their time left,
// the mission energy and its recovery countdown, and the search button that spends energy to find
// a new branch mission. Filled from the state of the last visit, then animated to the live one.

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/ui/ScrollView.h"
#include "screens/campaign/MissionBranchButton.h"

namespace engine {
class ClippingNode;
class Event;
class EventListenerTouchOneByOne;
class Menu;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine
class HighlightButton;
class LabelEx;
class MissionItemSaver;

class BranchMissionNode : public engine::Node, public engine::ScrollViewDelegate {
public:
    static constexpr float LIST_WIDTH = 300;
    static constexpr float LIST_HEIGHT = 162;
    static constexpr float ROW_GAP = 2;

    BranchMissionNode() = default;
    ~BranchMissionNode() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool initBackground();
    bool initItems();
    void layout();
    void updateData();

    MissionBranchButton* addItem(const MissionItemSaver* saver);
    void removeItem(engine::Node* node);
    void resizeList();
    void setParallaxPosY(float y);
    void scrollViewDidScroll(engine::ScrollView* view) override;

    int getItemIndex(const engine::Vec2& point) const;
    MissionBranchButton* getItem(int index) const;
    int getItemCount() const { return static_cast<int>(entries_.size()); }
    void selectedItem(int index, bool notify);
    void onSelectedMission();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    void onSearch();
    void showEnergyPopup();

    void startPassAction(bool force);
    void addMissionAction(engine::Node* node, float delay);
    void removeMissionAction(engine::Node* node, float delay);
    void moveMissionAction(engine::Node* node, int rows, float delay);

    engine::Node* getSearchNode() const;
    bool initTouchEvents();

    // The index of the selected mission's entry; -1 when none is selected or shown.
    int getSelectedIndex() const;
    int getSelectedSeqId() const { return selectedSeqId_; }
    bool isPassBusy() const { return passBusy_; }
    LabelEx* getEnergyLabel() const { return energyLabel_; }
    LabelEx* getCountdownLabel() const { return countdownLabel_; }
    LabelEx* getCostLabel() const { return costLabel_; }
    engine::Node* getEnergyCounter() const;
    engine::Node* getEntryContainer() const { return container_; }
    engine::ScrollView* getScrollView() const { return scrollView_; }

private:
    void placeSearchCaption();
    engine::Scale9Sprite* createCounter(const char* icon, const char* text, LabelEx*& label);
    // The cost of a search at the selected difficulty; rewritten whenever it changes.
    void showCost();

    std::vector<engine::RefPtr<MissionBranchButton>> entries_;
    int selectedSeqId_ = -1;
    int shownRecoverLeft_ = -1;
    int shownEnergy_ = -1;
    int shownCost_ = -1;
    bool passBusy_ = true;
    float pendingDelay_ = 0;

    engine::Scale9Sprite* frame_ = nullptr;
    engine::Sprite* titleBar_ = nullptr;
    engine::ClippingNode* listClip_ = nullptr;
    engine::Node* container_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Scale9Sprite* energyCounter_ = nullptr;
    engine::Scale9Sprite* countdownCounter_ = nullptr;
    LabelEx* energyLabel_ = nullptr;
    LabelEx* countdownLabel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    HighlightButton* searchButton_ = nullptr;
    LabelEx* searchLabel_ = nullptr;
    engine::Sprite* costIcon_ = nullptr;
    LabelEx* costLabel_ = nullptr;
    float scrolledY_ = 0;
    // The empty child at z 88 that the touch listener is bound to.
    engine::Node* touchHolder_ = nullptr;
    std::shared_ptr<engine::EventListenerTouchOneByOne> touchListener_;
};
