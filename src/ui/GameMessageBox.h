#pragma once
// The game's message box on the titled frame: a text and OK, OK and Cancel, or Retry.

#include <functional>
#include <string>

#include "ui/CommonPopup.h"

class GameMessageBox : public CommonPopup {
public:
    enum ButtonType { OK_ONLY = 0, OK_CANCEL = 1, RETRY = 2 };
    using Callback = std::function<void(GameMessageBox*)>;

    // Auto-released, or null when the frame cannot be built.
    static GameMessageBox* create(const std::string& text, int buttonType, Callback okCallback,
                                  Callback cancelCallback);

    GameMessageBox(std::string text, int buttonType, Callback okCallback, Callback cancelCallback);
    ~GameMessageBox() override;

    bool init() override;
    void layout() override;
    // The OK callback, then the close.
    void onOK() override;
    // The cancel callback, then the close: the close button and the Cancel button.
    void onCancel();
    // A tap outside and the back key close the box the way Cancel does.
    void onClose() override;

    // Replaces the OK caption; the button keeps its size and callback.
    void setOkText(const std::string& text, int fontStyle, int rgb, int fontSize);
    void setTitleText(const std::string& text);
    engine::Scale9Sprite* getInfoBg() const { return infoBg_; }
    LabelEx* getInfoLabel() const { return textLabel_; }
    HighlightButton* getCancelButton() const { return cancelButton_; }
    int getButtonType() const { return buttonType_; }

private:
    HighlightButton* makeButton(int textId, std::function<void()> click);
    // Wraps the text and answers the box's size: the usual one for a text that it holds, else
    // wider and as tall as the text, up to the visible screen, where the text is scaled down.
    engine::Size sizeForText();
    // Runs the callback only when the close will happen, so it runs once per box.
    void closeWith(const Callback& callback);

    HighlightButton* cancelButton_ = nullptr;
    Callback okCallback_;
    Callback cancelCallback_;
    LabelEx* textLabel_ = nullptr;
    std::string text_;
    int buttonType_ = OK_ONLY;
};
