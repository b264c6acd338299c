#pragma once
// The research scene's screen: the selected weapon's large picture with its name, evolution and
// description, the weapon thumbnails with the cannon/tower tabs, the research page, the unlock
// box or unlock text of a locked weapon, and the accessory panel that opens beside the page. It
// reloads when the selected weapon changes and continues tutorial groups 7 and 8.

#include <memory>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class LayerColor;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine
class AccessoryInfoPanel;
class BrightenSprite;
class CannonThumbGroup;
class CommonTopBar;
class LabelEx;
class ResearchPanel;
class TabCtrl;
class WeaponUnlockNode;

class ResearchScreen : public engine::Node {
public:
    // background: the scene's background, which holds the weapon picture; topBar may be null.
    ResearchScreen(engine::Node* background, CommonTopBar* topBar) : background_(background), topBar_(topBar) {}
    ~ResearchScreen() override;
    static ResearchScreen* create(engine::Node* background, CommonTopBar* topBar, float width, float height);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void loadData(int weaponId);
    void onWeaponUpdate();
    void onWeaponUnlock();
    void onAccessory();
    void removeAccessory();
    void onWeaponDesc();
    void checkTutorial();
    void layout();
    // The weapon picture alone: the bar, the thumbnails and the page slide off over 0.5 s while
    // the background grows; onResumeShow brings them back. Ignored while a slide runs.
    void onFullShow();
    void onResumeShow();
    // Shows the towers (true) or the cannons as a tap on their tab does, with the group's
    // selected weapon.
    void onChangeWeapon(bool towers);
    bool isFullView() const { return fullView_; }
    bool isShowMoving() const { return showMoving_; }

    CannonThumbGroup* getThumbGroup() const { return thumbGroup_; }
    ResearchPanel* getResearchPanel() const { return researchPanel_; }
    WeaponUnlockNode* getUnlockBox() const { return unlockBox_; }
    TabCtrl* getTabBar() const { return tabBar_; }
    LabelEx* getUnlockText() const { return unlockText_; }
    LabelEx* getNameLabel() const { return nameLabel_; }
    LabelEx* getEvolutionLabel() const { return evolutionLabel_; }
    engine::Scale9Sprite* getDescriptionPanel() const { return descriptionPanel_; }
    engine::Sprite* getInfoButton() const { return infoButton_; }
    BrightenSprite* getWeaponPicture() const { return weaponPicture_; }
    int getShownModelId() const { return shownModelId_; }
    bool isDescriptionShown() const { return descriptionShown_; }

private:
    void showWeaponStage(bool shown);
    bool initBackground();
    bool initLabels();
    bool initItems();
    bool initTab();
    void initEvents();
    bool onTouchBegan(engine::Touch* touch);
    void onTouchEnded();
    void slideShow(bool out);

    engine::Node* background_;
    CommonTopBar* topBar_;
    engine::Sprite* titlePlate_ = nullptr;
    engine::Sprite* infoButton_ = nullptr;
    BrightenSprite* weaponPicture_ = nullptr;
    engine::Scale9Sprite* descriptionPanel_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    LabelEx* evolutionLabel_ = nullptr;
    LabelEx* descriptionLabel_ = nullptr;
    LabelEx* unlockText_ = nullptr;
    CannonThumbGroup* thumbGroup_ = nullptr;
    ResearchPanel* researchPanel_ = nullptr;
    WeaponUnlockNode* unlockBox_ = nullptr;
    engine::LayerColor* tabBacking_ = nullptr;
    TabCtrl* tabBar_ = nullptr;
    int shownModelId_ = 0;
    bool descriptionShown_ = false;
    bool fullView_ = false;
    bool showMoving_ = false;
    float backgroundScaleX_ = 1;
    float backgroundScaleY_ = 1;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
