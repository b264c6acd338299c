#pragma once
// One mode of the combat centre's list: the mode's picture and name, the best player of the
// mode's day ranking and the attempts left today, or what unlocks the mode; an empty slot reads
// "coming soon". It refreshes itself on UI_updateCombat while on screen.

#include "engine/core/Node.h"

namespace engine {
class Sprite;
}
class LabelEx;

class CombatModeButton : public engine::Node {
public:
    static constexpr int EMPTY_SLOT = -1;

    // Auto-released, or null.
    static CombatModeButton* create(int mode);
    explicit CombatModeButton(int mode) : mode_(mode) {}
    ~CombatModeButton() override;

    bool init() override;
    void updateData();
    void layout();
    void onEnter() override;
    void onExit() override;

    int getMode() const { return mode_; }
    bool isLocked() const { return locked_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::Node* getBar() const { return bar_; }
    LabelEx* getComingSoonLabel() const { return comingSoonLabel_; }
    LabelEx* getNameLabel() const { return nameLabel_; }
    LabelEx* getBestPlayerName() const { return bestPlayerName_; }
    LabelEx* getAttemptsLabel() const { return attemptsLabel_; }
    LabelEx* getLockLabel() const { return lockLabel_; }

private:
    bool initBackground();
    void initLabels();
    void initItems();

    engine::Sprite* background_ = nullptr;
    LabelEx* comingSoonLabel_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Sprite* barBackground_ = nullptr;
    engine::Sprite* bestPlayerPlate_ = nullptr;
    engine::Sprite* cup_ = nullptr;
    LabelEx* bestPlayerTitle_ = nullptr;
    LabelEx* bestPlayerName_ = nullptr;
    LabelEx* attemptsLabel_ = nullptr;
    LabelEx* lockLabel_ = nullptr;
    int mode_;
    bool locked_ = false;
};
