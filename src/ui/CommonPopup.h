#pragma once
// The titled popup frame: a background panel with a title at its top left, an inner info panel
// for the content, a close button at the top right and an OK button under the info panel. The
// frame builds and places its parts; subclasses size it (setContentSize) and lay it out.

#include "ui/PopupBase.h"

namespace engine {
class Menu;
class Scale9Sprite;
}  // namespace engine
class HighlightButton;
class LabelEx;

class CommonPopup : public PopupBase {
public:
    static constexpr float DEFAULT_WIDTH = 460;
    static constexpr float DEFAULT_HEIGHT = 350;
    // The info panel is this much narrower and lower than the background.
    static constexpr float INFO_MARGIN_W = 26;
    static constexpr float INFO_MARGIN_H = 172;

    CommonPopup() = default;
    ~CommonPopup() override;

    bool init() override;
    // The popup, the background and the menu take the size; the info panel the size less the margin.
    void setContentSize(const engine::Size& size) override;
    virtual void layout();
    // Closes through CommonPopup::onClose itself, so a subclass's own onClose does not run.
    virtual void onOK();
    void onClose() override;

    engine::Scale9Sprite* getBackground() const { return background_; }
    engine::Scale9Sprite* getInfoBg() const { return infoBg_; }
    engine::Menu* getMenu() const { return menu_; }
    HighlightButton* getCloseButton() const { return closeButton_; }
    HighlightButton* getOkButton() const { return okButton_; }
    LabelEx* getTitleLabel() const { return title_; }
    void setTitle(const std::string& text);

protected:
    // Replaces the OK button of the menu (the old one is removed); null leaves none.
    void replaceOkButton(HighlightButton* button);

    engine::Scale9Sprite* background_ = nullptr;
    engine::Scale9Sprite* infoBg_ = nullptr;
    engine::Menu* menu_ = nullptr;
    HighlightButton* closeButton_ = nullptr;
    HighlightButton* okButton_ = nullptr;
    LabelEx* title_ = nullptr;
};
