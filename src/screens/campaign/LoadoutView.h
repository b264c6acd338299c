#pragma once
// The loadout's screen: the four slots, the side panel and the weapon chooser in the area below
// the top bar; the scene lays them out, opens the chooser and equips.

#include <array>

#include "engine/core/Node.h"
#include "scenes/EquipScene.h"

class EquipItem;
class EquipTotalDps;
class EquipWeaponView;

class LoadoutView : public engine::Node, public LoadoutScreen {
public:
    // Auto-released, or null.
    static LoadoutView* create(float width, float height);

    engine::Node* getSlot(int position) override;
    engine::Node* getFooter() override;
    engine::Node* getChooser() override;
    void setUnlockStage(int position, int stage) override;
    void loadSlot(int position, int weaponId) override;
    bool clickSlot(int position, engine::Touch* touch) override;
    void updateCapacity() override;
    void loadChooser(bool towers, Pick pick) override;
    int getChooserSelectIdx() override;
    engine::Node* getSlotWeaponFrame(int position) override;
    engine::Node* getFirstFreeThumb() override;
    engine::Node* getFightButton() override;
    engine::Node* getUpgradeButton() override;

    EquipItem* getItem(int position) const;
    EquipTotalDps* getTotalDps() const { return footer_; }
    EquipWeaponView* getWeaponView() const { return chooser_; }

private:
    bool init(float width, float height);

    std::array<EquipItem*, SLOTS> slots_{};
    EquipTotalDps* footer_ = nullptr;
    EquipWeaponView* chooser_ = nullptr;
};
