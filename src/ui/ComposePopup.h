#pragma once
// Compose several pieces of a material into one of another item, or decompose one piece into
// several, with the amount chosen on a slider. The action is off while the target or the result
// is 0, so no goods are given up for nothing. Stays open for further conversions.

#include "ui/CommonPopup.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine
class CommonItem;
class MineSlider;

class ComposePopup : public CommonPopup {
public:
    // Auto-released, or null.
    static ComposePopup* create(int materialId, int owned);
    ComposePopup(int materialId, int owned) : materialId_(materialId), owned_(owned) {}
    ~ComposePopup() override;

    bool init() override;
    void layout() override;
    void onEnter() override;
    void onExit() override;
    // Refreshes from the document: the slider back at 0.
    void updateData();
    void updateNum();
    void onCompose();

    bool isComposition() const { return cost_ >= 1; }
    int getOwned() const { return owned_; }
    int getChosen() const { return chosen_; }
    int getResult() const { return result_; }
    int getTarget() const { return target_; }
    MineSlider* getSlider() const { return slider_; }
    HighlightButton* getActionButton() const { return button_; }

private:
    int materialId_;
    int owned_;
    int target_ = 0;
    int cost_ = 0;
    int chosen_ = 0;
    int result_ = 0;
    CommonItem* source_ = nullptr;
    CommonItem* targetCell_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    MineSlider* slider_ = nullptr;
    LabelEx* hint_ = nullptr;
    LabelEx* buttonLabel_ = nullptr;
    HighlightButton* button_ = nullptr;
};
