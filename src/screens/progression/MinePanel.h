#pragma once
// The window over the mine map for one open mine: the product's name, a close button and one of
// four pages (0 idle, 1 work set-up, 2 working, 3 upgrade), made on first need and kept.

#include <array>

#include "engine/core/Node.h"

namespace engine {
class Scale9Sprite;
}
class HighlightButton;
class LabelEx;
class MineSubPanel;

class MinePanel : public engine::Node {
public:
    static constexpr int PAGE_IDLE = 0;
    static constexpr int PAGE_WORK = 1;
    static constexpr int PAGE_WORKING = 2;
    static constexpr int PAGE_UPGRADE = 3;
    static constexpr int PAGES = 4;

    MinePanel() = default;
    ~MinePanel() override;

    bool init() override;
    // Nothing for the mine already shown.
    void loadData(int mineId);
    void showPanel(int index);
    void onClose();
    // Each makes its page, hidden and unloaded, when it does not exist yet.
    engine::Node* getWorkNode();
    engine::Node* getStartNode();

    MineSubPanel* getPage(int index) const { return pages_[index]; }
    // The visible page's index, -1 when none.
    int getShownPage() const;
    int getMineId() const { return mineId_; }
    LabelEx* getTitleLabel() const { return title_; }
    HighlightButton* getCloseButton() const { return closeButton_; }

private:
    bool initBackground();
    void layout();
    MineSubPanel* createPanel(int index);
    MineSubPanel* page(int index);

    engine::Scale9Sprite* background_ = nullptr;
    LabelEx* title_ = nullptr;
    HighlightButton* closeButton_ = nullptr;
    std::array<MineSubPanel*, PAGES> pages_{};
    int mineId_ = -1;
};
