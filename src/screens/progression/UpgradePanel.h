#pragma once
// The page of the upgrade scene: the item column on the left (icon, name plate, stars, level and
// the success effects), the materials box with the action button and its price on the right,
// and, from the subclass, the tab bar and the parameter box. The subclass loads the item and runs
// the selected tab's action through its manager.

#include <functional>
#include <optional>
#include <vector>

#include "document/ItemAmount.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "managers/BaseCost.h"
#include "scenes/UpgradeScene.h"
#include "ui/MaterialNeedItem.h"

namespace engine {
class Menu;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class BrightenSprite;
class HighlightButton;
class LabelEx;
class PriceNode;
class SkeletonAnimationExt;
class StarLvNode;
class TabCtrl;

class UpgradePanel : public engine::Node, public UpgradeScreen {
public:
    static constexpr int TAB_UPGRADE = 0;
    static constexpr int TAB_UPSTAR = 1;
    static constexpr int TAB_THIRD = 2;  // evolve, or the accessory's reset

    ~UpgradePanel() override;

    bool init() override;
    // Loads the page for the item of the id on the selected tab.
    virtual void loadData(int id) = 0;
    // The action of the selected tab.
    virtual void onUpgrade() {}

    engine::Node* getUpgradeNode() const override;
    HighlightButton* getUpgradeButton() const { return button_; }
    TabCtrl* getTabCtrl() const { return tab_; }
    int getSelectedTab() const;
    BrightenSprite* getItemIcon() const { return icon_; }
    LabelEx* getTitleLabel() const { return title_; }
    LabelEx* getLevelLabel() const { return level_; }
    StarLvNode* getStars() const { return stars_; }
    LabelEx* getEvolveHint() const { return evolveHint_; }
    MaterialNeedItem* getMaterialRow(int index) const { return rows_[index].get(); }
    PriceNode* getPrice() const { return price_; }
    SkeletonAnimationExt* getStarEffect() const { return starEffect_; }
    SkeletonAnimationExt* getEvolveEffect() const { return evolveEffect_; }
    // The cost shown for the selected tab, copied when the page was loaded; none when it has none.
    const std::optional<BaseCost>& getCost() const { return cost_; }

    void playUpgrade();
    void playUpstar();
    void playEvolve();

protected:
    virtual bool initInfo() = 0;
    virtual bool initTab() = 0;
    virtual void layout();
    // The id the page shows, for the reload after a tab change.
    virtual int getLoadedId() const = 0;

    bool initBackground();
    bool initItem();
    bool initMaterials();
    engine::Sprite* createTabNode(const char* image, int textId, int fontStyle, int rgb);
    // The three tabs of the page (node names tab_upgrade, tab_upstar and the third's name).
    bool initTabBar(const int (&textIds)[3], const char* thirdName, float width);

    // Rows of the cost's goods with what the player holds, the price in the price type coloured by
    // what the player holds of the currency; keeps a copy of the cost for the action.
    void loadCost(const BaseCost& cost, int priceType, int currency);
    // The outcome of an action: the feedback on success, the shortage view (its retry runs the same
    // action again) on a shortage, the error feedback otherwise.
    void finishAction(int result, const ItemAmounts& shortage, const std::function<void()>& feedback);
    // The page of the running upgrade scene, or null.
    static UpgradePanel* shownPage();
    // The goods of the cost followed by (currency, amount).
    static ItemAmounts shortageOf(const BaseCost& cost, int currency);
    std::string levelText(int level) const;

    engine::Scale9Sprite* background_ = nullptr;
    engine::Sprite* itemBg_ = nullptr;
    engine::Sprite* namePlate_ = nullptr;
    LabelEx* title_ = nullptr;
    BrightenSprite* icon_ = nullptr;
    LabelEx* level_ = nullptr;
    StarLvNode* stars_ = nullptr;
    LabelEx* evolveHint_ = nullptr;
    engine::Scale9Sprite* materialsBox_ = nullptr;
    std::vector<engine::RefPtr<MaterialNeedItem>> rows_;
    HighlightButton* button_ = nullptr;
    PriceNode* price_ = nullptr;
    TabCtrl* tab_ = nullptr;
    SkeletonAnimationExt* evolveEffect_ = nullptr;
    SkeletonAnimationExt* starEffect_ = nullptr;
    std::optional<BaseCost> cost_;
};
