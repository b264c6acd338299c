#pragma once
// The VIP detail page: the player's own VIP state at the top, and below it the privileges and
// gift pack of one VIP level, with buttons to the shop.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "ui/CommonItem.h"

namespace engine {
class DrawNode;
class Label;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class HeadSprite;
class HighlightButton;
class LabelEx;
class ProgressCursorEffect;
class VipRankConfigItem;

class VipDetailItem : public engine::Node {
public:
    static constexpr int PRIVILEGE_COUNT = 4;
    static constexpr int LABEL_TAG = 1;

    VipDetailItem() = default;
    ~VipDetailItem() override;
    bool init() override;
    // The header for the player, then the page of the player's level.
    void updateData();
    void loadData(int level);
    void layout();
    void onPurchase();
    void onBuy();

    // The page for a level: the level's row, or for a level no longer in the table the highest
    // row below it; -1 for an empty table.
    static int pageLevelFor(int level);
    // The privilege text of row k (1 to 4) for a level's row.
    static std::string privilegeText(int k, const VipRankConfigItem& row, int level);

    int getShownLevel() const { return level_; }
    engine::ProgressTimer* getBar() const { return bar_; }
    LabelEx* getNeedExp() const { return needExp_; }
    LabelEx* getProgressText() const { return progressText_; }
    LabelEx* getPrivilegeLabel(int index) const;
    LabelEx* getGiftTitle() const { return giftTitle_; }
    HighlightButton* getPurchaseButton() const { return purchase_; }
    HighlightButton* getGoToBuyButton() const { return goToBuy_; }
    const std::vector<engine::RefPtr<CommonItem>>& getGiftCells() const { return gifts_; }

private:
    bool initBackgrounds();
    bool initButtons();
    bool initLabels();
    bool initItems();
    CommonItem* giftCell(size_t index);

    engine::Sprite* banner_ = nullptr;
    engine::Scale9Sprite* info_ = nullptr;
    HeadSprite* head_ = nullptr;
    engine::Sprite* vip_ = nullptr;
    engine::Label* digits_ = nullptr;
    LabelEx* needExp_ = nullptr;
    LabelEx* progressText_ = nullptr;
    HighlightButton* purchase_ = nullptr;
    HighlightButton* goToBuy_ = nullptr;
    engine::Scale9Sprite* barBg_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    ProgressCursorEffect* cursor_ = nullptr;
    std::vector<engine::RefPtr<engine::Node>> rows_;
    engine::DrawNode* strip_ = nullptr;
    std::vector<engine::RefPtr<CommonItem>> gifts_;
    LabelEx* giftTitle_ = nullptr;
    int level_ = 0;
};
