#pragma once
// The plain popup frame: a background and a close button.

#include "ui/PopupBase.h"

namespace engine {
class Menu;
class Scale9Sprite;
}  // namespace engine
class HighlightButton;

class CommonPopupNoTitle : public PopupBase {
public:
    CommonPopupNoTitle() = default;
    ~CommonPopupNoTitle() override;

    bool init() override;
    // The popup, the background and the menu take the size; then layoutCommon.
    void setContentSize(const engine::Size& size) override;
    void layoutCommon();

    engine::Scale9Sprite* getBackground() const { return background_; }
    engine::Menu* getMenu() const { return menu_; }
    HighlightButton* getCloseButton() const { return closeButton_; }

protected:
    engine::Scale9Sprite* background_ = nullptr;
    engine::Menu* menu_ = nullptr;
    HighlightButton* closeButton_ = nullptr;
};
