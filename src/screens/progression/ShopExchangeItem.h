#pragma once
// One exchange offer of "shop_exchange": the fragment and how many it gives, the accessory's rank
// and up to three material costs; the button trades through the shop at once (the shop keeps its
// waiting time between two exchanges of one offer).

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"
#include "ui/CommonItem.h"

namespace engine {
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class HighlightButton;
class ItemSprite;
class LabelEx;
class ShopExchangeConfigItem;

class ShopExchangeItem : public engine::TableViewCell {
public:
    static ShopExchangeItem* create(const ShopExchangeConfigItem* row);
    explicit ShopExchangeItem(const ShopExchangeConfigItem* row) : row_(row) {}
    ~ShopExchangeItem() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void checkStatus();
    void onBuy();
    void layout();
    // Seconds until the offer can be taken again (0 when it can).
    int getLeftTime() const;

    HighlightButton* getExchangeButton() const { return button_; }
    const std::vector<engine::RefPtr<CommonItem>>& getCostCells() const { return costs_; }
    const ShopExchangeConfigItem* getRow() const { return row_; }

private:
    bool initBackground();
    bool initCost();
    bool initItem();

    engine::LayerColor* panel_ = nullptr;
    engine::Sprite* infoBg_ = nullptr;
    ItemSprite* icon_ = nullptr;
    LabelEx* countLabel_ = nullptr;
    engine::Sprite* title_ = nullptr;
    HighlightButton* button_ = nullptr;
    engine::Scale9Sprite* costTitle_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    engine::Sprite* rankIcon_ = nullptr;
    std::vector<engine::RefPtr<CommonItem>> costs_;
    const ShopExchangeConfigItem* row_;
};
