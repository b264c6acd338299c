#pragma once
// The daily sign-in: the cycle's rewards as a grid, claimed days masked and stamped, today's
// entry framed and VIP doubles badged. Touching today's cell signs it through the sign-in
// manager and shows what the manager granted.

#include "ui/CommonPopup.h"

namespace engine {
class Sprite;
}
class ItemContainer;

class DailySignPopup : public CommonPopup {
public:
    static constexpr float WIDTH = 892;
    static constexpr float HEIGHT = 695;
    static constexpr float GRID_WIDTH = 1134;
    static constexpr float GRID_HEIGHT = 776;
    // Names of the mask and stamp on a claimed cell.
    static constexpr const char* MASK_NAME = "claimed_mask";
    static constexpr const char* STAMP_NAME = "claimed_stamp";
    static constexpr const char* BADGE_NAME = "vip_double";

    DailySignPopup() = default;
    ~DailySignPopup() override;

    bool init() override;
    void setContentSize(const engine::Size& size) override;
    void layout() override;
    void updateData();
    void addMask(int index);
    void onSign();

    ItemContainer* getGrid() const { return grid_; }
    engine::Sprite* getTodayFrame() const { return todayFrame_; }

private:
    ItemContainer* grid_ = nullptr;
    engine::Sprite* todayFrame_ = nullptr;
};
