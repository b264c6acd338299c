#pragma once
// The panel that slides in beside the weapon information for the selected accessory slot, the
// skin card or the core card: the chosen item's name, its comparison with what the card holds,
// the card grid (or the cube's description), and Equip, Upgrade, the unlock box, the skin store
// button and the skin preview as they apply.

#include <array>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class ClippingNode;
class EventListenerTouchOneByOne;
class Scale9Sprite;
class Touch;
}  // namespace engine
class AccessoryListPanel;
class AccessoryUnlockNode;
class AntiZombieCompareNode;
#include "ui/AttributeCompareNode.h"
class HighlightButton;
class LabelEx;

class AccessoryInfoPanel : public engine::Node {
public:
    static constexpr float SLIDE_SECONDS = 0.15f;

    AccessoryInfoPanel() = default;
    ~AccessoryInfoPanel() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void updateType();
    void updateId();
    void loadCompareAttribute(int equippedId, int chosenId);
    void onEquip();
    void onUpgrade();
    void onSkinUnlock();
    void onPreview();
    void startExitAction();
    void layout();

    HighlightButton* getUnlockNode() const;
    HighlightButton* getEquipNode() const { return equipButton_; }
    HighlightButton* getResearchNode() const { return upgradeButton_; }

    // The store sells skins at these price classes only.
    static bool isSkinOnSale(int price) { return price == 5 || price == 10; }
    static std::string skinProductId(int price);

    AccessoryListPanel* getCardGrid() const { return cardGrid_; }
    AccessoryUnlockNode* getUnlockBox() const { return unlockBox_; }
    HighlightButton* getStoreButton() const { return storeButton_; }
    HighlightButton* getPreviewButton() const { return previewButton_; }
    LabelEx* getNameLabel() const { return nameLabel_; }
    LabelEx* getDescriptionLabel() const { return descriptionLabel_; }
    engine::Scale9Sprite* getDescriptionBox() const { return descriptionBox_; }
    AttributeCompareNode* getCompareLine(int index) const { return compareLines_[static_cast<size_t>(index)].get(); }
    engine::Node* getCloseStrip() const { return closeStrip_; }
    int getSelectedId() const { return selectedId_; }
    int getEquipId() const { return equipId_; }
    bool isCubeMode() const { return cubeMode_; }

private:
    bool initBackgrounds();
    bool initButtons();
    bool initItems();
    void initEvents();
    void equipAccessory();
    void equipForced(int weaponId, int slot);

    engine::Scale9Sprite* background_ = nullptr;
    engine::Scale9Sprite* nameBar_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    engine::Scale9Sprite* compareBox_ = nullptr;
    std::array<engine::RefPtr<AttributeCompareNode>, 4> compareLines_;
    AntiZombieCompareNode* antiZombie_ = nullptr;
    engine::ClippingNode* clipping_ = nullptr;
    AccessoryListPanel* cardGrid_ = nullptr;
    engine::Scale9Sprite* descriptionBox_ = nullptr;
    LabelEx* descriptionLabel_ = nullptr;
    HighlightButton* upgradeButton_ = nullptr;
    HighlightButton* equipButton_ = nullptr;
    HighlightButton* storeButton_ = nullptr;
    HighlightButton* previewButton_ = nullptr;
    engine::Node* closeStrip_ = nullptr;
    AccessoryUnlockNode* unlockBox_ = nullptr;
    int selectedId_ = -1;
    int equipId_ = 0;
    int listType_ = 0;
    bool cubeMode_ = false;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
