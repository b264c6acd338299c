#pragma once
// One material of the shop's material page: its name, icon and unit price in crystals; the button
// opens the buy popup.

#include "engine/ui/TableViewCell.h"

namespace engine {
class Sprite;
}
class HighlightButton;
class ItemSprite;
class LabelEx;
class ShopItemConfigItem;

class ShopMaterialItem : public engine::TableViewCell {
public:
    static ShopMaterialItem* create(const ShopItemConfigItem* row);
    explicit ShopMaterialItem(const ShopItemConfigItem* row) : row_(row) {}
    ~ShopMaterialItem() override;

    bool init() override;
    void layout();
    void onBuy();

    HighlightButton* getBuyButton() const { return buyButton_; }
    const ShopItemConfigItem* getRow() const { return row_; }

private:
    engine::Sprite* background_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    HighlightButton* buyButton_ = nullptr;
    ItemSprite* icon_ = nullptr;
    const ShopItemConfigItem* row_;
};
