#pragma once
// The column of four weapon thumbnails of the research scene, cannons (group 0) or towers
// (group 1). Marks the selection, remembers it in the UI state cache and posts UI_updateWeapon.

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "screens/progression/CannonThumbItem.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

class CannonThumbGroup : public engine::Node {
public:
    static constexpr int SHOWN = 4;

    CannonThumbGroup() = default;
    ~CannonThumbGroup() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    int getSelectedIndex() const { return selectedIndex_; }
    int getSelectedWeaponId() const;
    int getShownGroup() const { return shownGroup_; }
    void changeWeapon();
    void updateData();
    void loadData();
    void layout();
    int touchItem(const engine::Vec2& location) const;
    void onItemSelected(int index);
    CannonThumbItem* getItem(int group, int index) const;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    int rememberedIndex() const;

    int selectedIndex_ = -1;
    int touchedIndex_ = -1;
    engine::Sprite* selectionFrame_ = nullptr;
    std::array<std::vector<engine::RefPtr<CannonThumbItem>>, 2> items_;
    std::array<std::vector<int>, 2> weaponIds_;
    int shownGroup_ = 0;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
