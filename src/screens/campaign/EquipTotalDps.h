#pragma once
// The side panel of the loadout: the battlefield of the coming mission, the loadout's total
// combat power, the way to the research scene and the Fight button. A championship duel first
// waits for its match and pays its energy; without the energy there is no battle.

#include "engine/core/Node.h"

namespace engine {
class Menu;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class HighlightButton;
class NumberLabel;

class EquipTotalDps : public engine::Node {
public:
    static constexpr int MATCH_MIN_MILLIS = 2000;

    EquipTotalDps() = default;
    ~EquipTotalDps() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void layout();
    void updateCapacity();
    void onUpgrade();
    void onFight();
    // The duel's match answered: pays the energy and goes to battle loading, or stays.
    void onMatched(bool success);

    HighlightButton* getFightButton() const { return fightButton_; }
    HighlightButton* getUpgradeButton() const { return upgradeButton_; }
    NumberLabel* getTotalLabel() const { return totalLabel_; }
    bool isMatching() const { return matching_; }

private:
    bool initBackground();
    bool initButtons();
    bool initLabels();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* thumbnail_ = nullptr;
    engine::Sprite* totalCaption_ = nullptr;
    engine::Scale9Sprite* totalBox_ = nullptr;
    NumberLabel* totalLabel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    HighlightButton* upgradeButton_ = nullptr;
    HighlightButton* fightButton_ = nullptr;
    bool matching_ = false;
};
