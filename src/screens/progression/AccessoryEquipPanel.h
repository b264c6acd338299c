#pragma once
// The accessory slots of the weapon on display: four slot cards, the core card and the skin card.
// A tap on an open card selects it and posts UI_equipAccessoryOpen; a second tap posts
// UI_equipAccessoryClose. The information panel's exit posts UI_equipAccessoryDisable back, which
// deselects here; the Close that deselection posts finds no panel and ends the exchange.

#include <array>
#include <memory>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine
class AccessoryItem;
class AccessoryCoreItem;
class AccessorySkinItem;

class AccessoryEquipPanel : public engine::Node {
public:
    static constexpr int CARDS = 6;
    static constexpr int CORE_CARD = 4;
    static constexpr int SKIN_CARD = 5;

    AccessoryEquipPanel() = default;
    ~AccessoryEquipPanel() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // types: the equip types of slots 0 to 3.
    void loadData(int weaponId, const int* types, int coreId, int skinId);
    AccessoryItem* getFirstAccessoryNode() const { return cards_[0]; }
    AccessoryItem* getCard(int index) const { return cards_[static_cast<size_t>(index)]; }
    int touchItem(engine::Touch* touch) const;
    void selectItem(int index);
    void layout();

    int getOpenIndex() const { return openIndex_; }
    engine::Sprite* getSelectionFrame() const { return selectionFrame_; }

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void showEvolveMessage(int index);

    std::array<AccessoryItem*, CARDS> cards_{};
    engine::Sprite* selectionFrame_ = nullptr;
    int touchedIndex_ = -1;
    int openIndex_ = -1;
    bool weaponLocked_ = false;
    int weaponId_ = 0;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
