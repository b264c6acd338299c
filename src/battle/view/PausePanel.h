#pragma once
// The panel of a paused battle: the sound and music switches, quit and continue. It never pauses
// anything itself; continue resumes the battle, quit leaves it by stage mode.

#include "engine/core/Node.h"

namespace engine {
class LayerColor;
class Menu;
class MenuItemToggle;
class Scale9Sprite;
}  // namespace engine

class HighlightButton;

class PausePanel : public engine::Node {
public:
    PausePanel() = default;
    bool init() override;
    static PausePanel* create();
    ~PausePanel() override;
    void onEnter() override;
    void onExit() override;

    void onContinue();
    void onHome();
    void onSound();
    void onMusic();
    void updateData();

    engine::MenuItemToggle* getSoundSwitch() const { return soundSwitch_; }
    engine::MenuItemToggle* getMusicSwitch() const { return musicSwitch_; }
    HighlightButton* getQuitButton() const { return quitButton_; }
    HighlightButton* getContinueButton() const { return continueButton_; }

private:
    void initBackground();
    void initButtons();
    void initItems();
    void layout();
    engine::Node* createItemNode(int textId, const engine::Size& size);
    engine::Node* createSwitchNode(bool on);
    engine::MenuItemToggle* createSwitchButton(void (PausePanel::*action)());

    engine::Scale9Sprite* outer_ = nullptr;
    engine::Scale9Sprite* inner_ = nullptr;
    engine::Node* musicRow_ = nullptr;
    engine::Node* soundRow_ = nullptr;
    engine::MenuItemToggle* musicSwitch_ = nullptr;
    engine::MenuItemToggle* soundSwitch_ = nullptr;
    HighlightButton* quitButton_ = nullptr;
    HighlightButton* continueButton_ = nullptr;
    engine::LayerColor* dim_ = nullptr;
};
