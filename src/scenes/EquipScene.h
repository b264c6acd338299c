#pragma once
// The loadout before a fight: four slots in one row (0 and 1 cannons, 2 and 3 towers) with the
// total-combat-power panel at its right end, and a weapon chooser that opens under a tapped slot.
// The scene lays the row out over the screen width, slides it up on entry, equips the picked
// weapon and continues the campaign tutorial groups 6 to 8 or starts group 11.

#include <functional>

#include "scenes/MenuScene.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

// The loadout's hosted screen, built by the campaign screens.
class LoadoutScreen {
public:
    using Pick = std::function<void()>;
    static constexpr int SLOTS = 4;

    virtual ~LoadoutScreen() = default;
    virtual engine::Node* getSlot(int position) = 0;
    virtual engine::Node* getFooter() = 0;
    virtual engine::Node* getChooser() = 0;
    virtual void setUnlockStage(int position, int stage) = 0;
    virtual void loadSlot(int position, int weaponId) = 0;
    // The touch lies on the weapon frame of an unlocked slot.
    virtual bool clickSlot(int position, engine::Touch* touch) = 0;
    virtual void updateCapacity() = 0;
    // Fills the chooser with the towers or the cannons; the pick runs on a tap on an owned one.
    virtual void loadChooser(bool towers, Pick pick) = 0;
    virtual int getChooserSelectIdx() = 0;
    // Focus nodes of the tutorial.
    virtual engine::Node* getSlotWeaponFrame(int position) = 0;
    virtual engine::Node* getFirstFreeThumb() = 0;
    virtual engine::Node* getFightButton() = 0;
    virtual engine::Node* getUpgradeButton() = 0;
};

class EquipScene : public MenuScene {
public:
    EquipScene();
    void onEnter() override;

    void layout();
    void updateData();
    void onShowWeaponView(int position);
    void onEquip(int index);
    bool onTouchDown(engine::Touch* touch);

    LoadoutScreen* getLoadout() const { return screen_; }
    int getSelectedPosition() const { return selectedPosition_; }
    float getHorizontalGap() const { return horizontalGap_; }
    float getVerticalGap() const { return verticalGap_; }

protected:
    bool initExtras() override;

private:
    void startEnterAction();
    void startTutorial();
    void initEvents();

    LoadoutScreen* screen_ = nullptr;
    float horizontalGap_ = 0;
    float verticalGap_ = 0;
    int selectedPosition_ = 0;
};
