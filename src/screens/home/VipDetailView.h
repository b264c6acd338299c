#pragma once
// The full-screen VIP explanation: the player's VIP state and one level's page, turned with
// arrows that stop at the last level the table holds.

#include "ui/PopupBase.h"

class HighlightButton;
class LabelEx;
class VipDetailItem;

class VipDetailView : public PopupBase {
public:
    VipDetailView() = default;
    ~VipDetailView() override;
    bool init() override;
    void onClose() override;
    void layout();
    void checkButtons();
    void onLeft();
    void onRight();

    VipDetailItem* getPage() const { return page_; }
    HighlightButton* getLeftArrow() const { return left_; }
    HighlightButton* getRightArrow() const { return right_; }

private:
    VipDetailItem* page_ = nullptr;
    HighlightButton* left_ = nullptr;
    HighlightButton* right_ = nullptr;
    HighlightButton* back_ = nullptr;
    LabelEx* title_ = nullptr;
};
