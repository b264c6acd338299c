#pragma once
// The mine scene's screen: the mine top bar, one map item per mine in two columns, and the detail
// panel that a tap on an open mine shows for it.

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "scenes/MineScene.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class MineItem;
class MinePanel;
class MineTopBar;

class MineMap : public engine::Node, public MineMapScreen {
public:
    // Auto-released, of the given size, or null.
    static MineMap* create(float width, float height);
    MineMap() = default;
    ~MineMap() override;

    bool init() override;
    void onEnter() override;
    void cleanup() override;
    // A tap on the map: shows the panel for every visible open mine under the point.
    bool onTouchBegan(engine::Touch* touch);

    int getMineItemCount() const override { return static_cast<int>(items_.size()); }
    engine::Node* getMineItem(int index) const override;
    engine::Node* getWorkNode() override;
    engine::Node* getStartNode() override;

    MineItem* getItem(int index) const { return items_[index].get(); }
    MinePanel* getPanel() const { return panel_; }
    MineTopBar* getTopBar() const { return topBar_; }
    const std::vector<int>& getMineIds() const { return mineIds_; }

private:
    bool initItems();
    void layout();

    MineTopBar* topBar_ = nullptr;
    MinePanel* panel_ = nullptr;
    std::vector<int> mineIds_;
    std::vector<engine::RefPtr<MineItem>> items_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
