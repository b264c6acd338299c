#pragma once
// The gift-code popup: the player types a code and sends it; while the server answers, the
// input is off, and each answer is shown: the granted goods, or why the code was refused.

#include "engine/ui/EditBox.h"
#include "ui/CommonPopup.h"

namespace engine {
class EventCustom;
}
class LabelEx;
struct GiftCodeResult;

class RedeemPopup : public CommonPopup, public engine::EditBoxDelegate {
public:
    static constexpr int MAX_CODE_LENGTH = 15;

    RedeemPopup() = default;
    ~RedeemPopup() override;

    bool init() override;
    void layout() override;
    void onOK() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;
    void editBoxReturn(engine::EditBox* box) override { (void)box; }

    void setInputEnable(bool on);
    void onEventGiftCode(engine::EventCustom* event);
    // What an answer shows: the goods of an accepted code, or the toast text of a refusal
    // (empty for an accepted code).
    static std::string answerText(const GiftCodeResult& result);

    engine::EditBox* getEditBox() const { return editBox_; }
    LabelEx* getPrompt() const { return prompt_; }

private:
    bool initBackground();
    bool initLabels();
    bool initItems();

    LabelEx* prompt_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
};
