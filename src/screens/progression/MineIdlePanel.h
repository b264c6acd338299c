#pragma once
// Page 0 of the mine detail panel, a mine without workers: its level values, the idle mine, and
// the upgrade and work buttons whose callbacks the panel sets.

#include <vector>

#include "engine/base/Ref.h"
#include "screens/progression/MineSubPanel.h"
#include "ui/AttributeNode.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class HighlightButton;

class MineIdlePanel : public MineSubPanel {
public:
    MineIdlePanel() = default;
    ~MineIdlePanel() override;

    bool init() override;
    void loadData(int mineId) override;
    void setWorkCallback(const Callback& callback);
    void setUpgradeCallback(const Callback& callback);
    HighlightButton* getWorkNode() const { return workButton_; }
    HighlightButton* getUpgradeButton() const { return upgradeButton_; }
    AttributeNode* getAttribute(int index) const { return attributes_[index].get(); }
    int getMineId() const { return mineId_; }

private:
    bool initAttributes();
    bool initButtons();
    bool initIdleNode();
    void layout();

    engine::Scale9Sprite* background_ = nullptr;
    std::vector<engine::RefPtr<AttributeNode>> attributes_;
    engine::Sprite* minePicture_ = nullptr;
    engine::Sprite* productIcon_ = nullptr;
    engine::Sprite* itemFrame_ = nullptr;
    HighlightButton* upgradeButton_ = nullptr;
    HighlightButton* workButton_ = nullptr;
    int mineId_ = 0;
};
