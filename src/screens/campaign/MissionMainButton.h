#pragma once
// The main mission card of the command centre: the reached stage of the selected difficulty, its
// progress towards the elite attack, or the cleared look. Built on the state of the last visit; on
// entering it animates to the live state (a filling bar, or a new card sliding in).

#include "engine/core/Node.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine
class LabelEx;
class MissionStageSaver;
class ProgressCursorEffect;

class MissionMainButton : public engine::Node {
public:
    MissionMainButton() = default;
    ~MissionMainButton() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void addContent();
    void layout();
    // From the mission snapshot of the last visit, else from the live document; with no snapshot
    // the live state is shown.
    void updateData(bool fromSnapshot);
    void onAnimationStart();
    void onAnimationFinished() { updateData(false); }

    bool isSelected() const;
    void selected();
    void unselected();

    engine::Sprite* getCard() const { return card_; }
    LabelEx* getNameLabel() const { return nameLabel_; }
    LabelEx* getEliteLabel() const { return eliteLabel_; }
    LabelEx* getClearLabel() const { return clearLabel_; }
    engine::Sprite* getBloodBackground() const { return bloodBackground_; }
    engine::ProgressTimer* getProgressBar() const { return progressBar_; }
    ProgressCursorEffect* getCursor() const { return cursor_; }

private:
    engine::Sprite* card_ = nullptr;
    engine::Sprite* selection_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    engine::Sprite* bloodBackground_ = nullptr;
    engine::ProgressTimer* progressBar_ = nullptr;
    ProgressCursorEffect* cursor_ = nullptr;
    LabelEx* eliteLabel_ = nullptr;
    LabelEx* clearLabel_ = nullptr;
    float shownPercent_ = -1.0f;
};
