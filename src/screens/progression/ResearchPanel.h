#pragma once
// The research page: the weapon tab (weapon information) and the skill tab (skill information)
// of the weapon chosen in the thumbnails, with a two-tab bar at the bottom.

#include <string>

#include "engine/core/Node.h"

namespace engine {
class MenuItemImage;
class Scale9Sprite;
}  // namespace engine
class AccessoryItem;
class HighlightButton;
class SkillInfoPanel;
class TabCtrl;
class WeaponInfoPanel;

class ResearchPanel : public engine::Node {
public:
    ResearchPanel() = default;
    ~ResearchPanel() override;
    bool init() override;

    void loadData(int weaponId);
    HighlightButton* getWeaponUpgradeNode() const;
    HighlightButton* getSkillUpgradeNode() const;
    engine::Node* getTabSkillNode() const;
    AccessoryItem* getFirstAccessoryNode() const;
    engine::Node* createTabNode(const std::string& image, const char* overlay, const std::string& text, int fontStyle,
                                int rgb);
    void layout();

    WeaponInfoPanel* getWeaponPanel() const { return weaponPanel_; }
    SkillInfoPanel* getSkillPanel() const { return skillPanel_; }
    TabCtrl* getTabBar() const { return tabBar_; }

private:
    bool initBackgrounds();
    bool initItems();

    WeaponInfoPanel* weaponPanel_ = nullptr;
    SkillInfoPanel* skillPanel_ = nullptr;
    engine::Scale9Sprite* background_ = nullptr;
    TabCtrl* tabBar_ = nullptr;
};
