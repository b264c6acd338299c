#pragma once
// The combat centre's screen: the mode list and, beside it, the panel of the selected mode,
// 50 units below the top bar; the panel slides in when the scene opens.

#include "engine/core/Node.h"

class CombatModeList;
class CombatModePanel;

class CombatCenterPage : public engine::Node {
public:
    // Auto-released, or null; the size of the area below the top bar.
    static CombatCenterPage* create(const engine::Size& size);
    explicit CombatCenterPage(const engine::Size& size) : size_(size) {}

    bool init() override;
    void layout();
    void onItemChanged();
    void onEnter() override;

    CombatModeList* getList() const { return list_; }
    CombatModePanel* getPanel() const { return panel_; }

private:
    engine::Size size_;
    CombatModeList* list_ = nullptr;
    CombatModePanel* panel_ = nullptr;
    bool entered_ = false;
};
