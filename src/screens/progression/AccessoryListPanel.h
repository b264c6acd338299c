#pragma once
// The card grid of the accessory information panel: every accessory of a slot's type, or every
// skin of a weapon (types from 401), in rows of four with a selection frame. A tap moves the frame
// and calls the select callback. One touch listener serves the grid for its whole life.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "screens/progression/AccessoryItem.h"

namespace engine {
class EventListenerTouchOneByOne;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine

class AccessoryListPanel : public engine::Node {
public:
    using SelectCallback = std::function<void(engine::Ref*)>;

    AccessoryListPanel() = default;
    ~AccessoryListPanel() override;
    bool init() override;
    void onEnter() override;

    void loadData(int type);
    void setSelectedId(int id);
    void resizeList(size_t count);
    static void setChildOpacity(engine::Node* node);
    void layout();
    void setSelectCallback(SelectCallback callback) { selectCallback_ = std::move(callback); }

    int getListType() const { return listType_; }
    int getSelectedId() const { return selectedId_; }
    size_t getCardCount() const { return cards_.size(); }
    AccessoryItem* getCard(size_t index) const { return cards_[index].get(); }
    engine::Sprite* getSelectionFrame() const { return selectionFrame_; }

private:
    void initEvents();
    bool onTouchBegan(engine::Touch* touch);

    std::vector<engine::RefPtr<AccessoryItem>> cards_;
    engine::Scale9Sprite* background_ = nullptr;
    engine::Sprite* selectionFrame_ = nullptr;
    int listType_ = 0;
    int selectedId_ = 0;
    SelectCallback selectCallback_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
