#pragma once
// One tutorial group on screen: an NPC talks in a text box at the bottom, and at focus steps the
// screen is dimmed except for a hole over one control, with a bobbing arrow (and a moving hand in
// the battle groups); a tap on the hole is replayed to the control underneath. A step marked to
// pause hands the dialog over to the next scene; after the last step the group is stored as
// finished. A focus step without its node is skipped (logged), so the overlay never locks the game.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "managers/TutorialMgr.h"

namespace engine {
class ClippingNode;
class EventListenerTouchOneByOne;
class LayerColor;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine
class LabelEx;

class TutorialDialog : public engine::Node {
public:
    using Callback = std::function<void(engine::Ref*)>;
    using FocusNodes = std::vector<engine::Node*>;
    static constexpr int GROUP_SKILL_DRAG = 3;
    static constexpr int GROUP_BATTLE_SWIPE = 2;

    // Auto-released, or null.
    static TutorialDialog* create(int groupId, const FocusNodes& focusNodes, float delay);
    TutorialDialog() = default;
    ~TutorialDialog() override;

    bool init(int groupId, const FocusNodes& focusNodes, float delay);
    void onEnter() override;
    void update(float dt) override;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // A copy of the list; the caller holds a reference on each node until it releases them.
    virtual FocusNodes getFocusNodes() const;
    // The focus index is kept.
    virtual void setFocusNodes(const FocusNodes& nodes);
    virtual int getGroupId() const { return groupId_; }
    int getFocusIndex() const { return focusIndex_; }
    int getStepIndex() const { return stepIndex_; }
    // Marks the dialog busy and runs the next step after the delay.
    void active(float delay);

    bool isTyping() const { return typing_; }
    bool isFocusShown() const { return focusShown_; }
    bool isAccepting() const { return accepting_; }
    LabelEx* getTextLabel() const { return textLabel_; }
    LabelEx* getNameLabel() const { return nameLabel_; }
    engine::Scale9Sprite* getTextBox() const { return textBox_; }
    engine::Sprite* getNextArrow() const { return nextArrow_; }
    engine::Sprite* getHand() const { return hand_; }
    engine::ClippingNode* getDimClip() const { return dimClip_; }
    // The hole in the dialog's coordinates.
    engine::Rect getHoleRect() const;
    int getShownBytes() const { return bytesShown_; }

private:
    void fitName();
    void buildParts();
    void layout();
    void step();
    void showText();
    void hideFocus();
    // False (logged) when the focus index has no node.
    bool showFocus();
    void showHand();
    void showNpc(int npcId);
    void startTyping();
    void finishTyping();
    void process();
    // The step's focus node is missing: go on as if it had been tapped through, without pausing.
    void skipFocusStep();
    engine::Rect getNodeFocus();
    bool holeContains(const engine::Vec2& dimPoint) const;

    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void replayTap(engine::Touch* touch);

    int groupId_ = 0;
    float delay_ = 0;
    std::vector<engine::RefPtr<engine::Node>> focusNodes_;
    int focusIndex_ = 0;
    std::vector<TutorialStep> steps_;
    int stepIndex_ = 0;
    Callback callback_;
    std::string text_;
    int bytesShown_ = 0;
    int npcId_ = 1;
    bool busy_ = false;
    bool typing_ = false;
    bool accepting_ = false;
    bool focusShown_ = false;
    bool pendingFocus_ = false;
    bool forwarded_ = false;
    bool pause_ = false;
    bool currentFocus_ = false;
    engine::Vec2 touchDown_;
    std::unique_ptr<engine::Touch> replayed_;

    engine::LayerColor* stencil_ = nullptr;
    engine::ClippingNode* dimClip_ = nullptr;
    engine::Scale9Sprite* focusFrame_ = nullptr;
    engine::LayerColor* dim_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    engine::Sprite* focusArrow_ = nullptr;
    engine::Sprite* actor_ = nullptr;
    engine::ClippingNode* textClip_ = nullptr;
    engine::Scale9Sprite* textBox_ = nullptr;
    LabelEx* textLabel_ = nullptr;
    engine::Sprite* nextArrow_ = nullptr;
    engine::Sprite* nameBg_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
