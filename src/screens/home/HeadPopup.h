#pragma once
// The head icon choice: the grid in a titled popup whose OK saves the chosen icon, sends the
// profile and tells the screens that show the head.

#include "ui/CommonPopup.h"

class HeadPanel;

class HeadPopup : public CommonPopup {
public:
    HeadPopup() = default;
    ~HeadPopup() override;
    bool init() override;
    void layout() override;
    void onOK() override;
    HeadPanel* getPanel() const { return panel_; }

private:
    HeadPanel* panel_ = nullptr;
};
