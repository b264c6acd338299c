#pragma once
// The weapon chooser of the loadout: the four weapons of one kind (cannons or towers) in a 2 by 2
// grid. A tap on an owned weapon picks it and closes the chooser; a touch elsewhere closes it.

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine
class EquipShowNode;

class EquipWeaponView : public engine::Node {
public:
    using PickCallback = std::function<void(engine::Node* parent)>;
    static constexpr int CANNON_BASE = 11;
    static constexpr int TOWER_BASE = 21;

    EquipWeaponView() = default;
    ~EquipWeaponView() override;

    bool init() override;
    void layout();
    void loadData(bool towers, PickCallback callback);
    // The first unlocked thumbnail under the location, else -1.
    int getTouchIdx(const engine::Vec2& location) const;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    int getSelectIdx() const { return selectIdx_; }

    EquipShowNode* getThumb(int index) const { return thumbs_[static_cast<std::size_t>(index)]; }
    EquipShowNode* getFirstFreeThumb() const { return firstFreeThumb_; }

private:
    engine::Sprite* background_ = nullptr;
    std::array<EquipShowNode*, 4> thumbs_{};
    PickCallback pickCallback_;
    EquipShowNode* firstFreeThumb_ = nullptr;
    int touchIdx_ = -1;
    int selectIdx_ = 0;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
