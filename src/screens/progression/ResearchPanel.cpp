/*
 * Builds a panel with two pages laid out in the same place and a tab bar that is given one page
 * per tab. init makes the background, then the pages and tabs, and lays them out last. loadData
 * feeds one weapon id to both pages, so a change of tab needs no new load. A tap on a tab also
 * sends the event that closes the accessory panel.
 */
#include "screens/progression/ResearchPanel.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/MenuItem.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "screens/progression/SkillInfoPanel.h"
#include "screens/progression/WeaponInfoPanel.h"

namespace {
constexpr float SELECTION_STRIP = 8;  // height of the selected tab's mark
}  // namespace

// Background aside, the tab pictures were requested with this panel as owner and are given up
// under the same pointer.
ResearchPanel::~ResearchPanel() { ResourceManager::getInstance()->releaseResources(this); }

bool ResearchPanel::init() {
    if (!Node::init()) return false;
    if (!initBackgrounds() || !initItems()) return false;
    layout();
    return true;
}

bool ResearchPanel::initBackgrounds() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG_MASK, 64, 64, 20, 20, 20, 20);
    if (background_ == nullptr) return false;
    background_->setPreferredSize(engine::Size(512, 650));
    addChild(background_);
    // The panel takes its background's size, 512 by 650. The pages and the tab bar are placed
    // against it, and ResearchScreen slides the panel by this width.
    setContentSize(background_->getContentSize());
    return true;
}

// Builds one look of a tab. Without its face picture the result is null, while a missing mark or
// label is just left out. A null overlay means the unselected look.
engine::Node* ResearchPanel::createTabNode(const std::string& image, const char* overlay, const std::string& text,
                                           int fontStyle, int rgb) {
    engine::Sprite* face = ResourceManager::getInstance()->createSprite(this, image);
    if (face == nullptr) return nullptr;
    if (overlay != nullptr) {
        if (engine::Sprite* mark = ResourceManager::getInstance()->createSprite(this, overlay)) {
            // The selection mark is a light strip along the tab's top edge, clear of its text
            // (standing above the tab it read as a button without a caption).
            face->addChild(mark, 1);
            // Scaled from the mark's own height, so the strip is 8 high whatever the picture: a
            // picture 40 high gets 0.2.
            mark->setScaleY(SELECTION_STRIP / mark->getContentSize().height);
            LayoutUtil::layoutParentTop(mark, 0, 0);
        }
    }
    if (LabelEx* label = LabelManager::createLabel(text, fontStyle, 30, rgb, false)) {
        label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(-1, 1), 0);
        face->addChild(label, 2);
        LayoutUtil::layoutParentCenter(label);
    }
    return face;
}

bool ResearchPanel::initItems() {
    weaponPanel_ = engine::createAutoreleased<WeaponInfoPanel>();
    skillPanel_ = engine::createAutoreleased<SkillInfoPanel>();
    tabBar_ = TabCtrl::create();
    if (weaponPanel_ == nullptr || skillPanel_ == nullptr || tabBar_ == nullptr) return false;
    addChild(weaponPanel_);
    addChild(skillPanel_);
    StringManager* strings = StringManager::getInstance();
    // These arrays are read with the same index, 0 for the weapon page and 1 for the skill page.
    // getTabSkillNode counts on that order.
    const std::string texts[] = {strings->getString(TextDefine::PRIMARY), strings->getString(TextDefine::SECONDARY)};
    const char* images[] = {TexturesConst::BUTTON_FORCE, TexturesConst::BUTTON_TACTICS};
    engine::Node* pages[] = {weaponPanel_, skillPanel_};
    const char* names[] = {"tab_weapon_info", "tab_skill_info"};
    for (int i = 0; i < 2; ++i) {
        // A node can have just one parent, so the two looks are built separately even though they
        // share picture and text. The selected one adds the mark and uses font style 2.
        engine::Node* normal = createTabNode(images[i], nullptr, texts[i], 1, 0xFFFFFF);
        engine::Node* selected = createTabNode(images[i], TexturesConst::RESEARCH_BTN_SELECTED, texts[i], 2, 0xFFFFFF);
        if (normal == nullptr || selected == nullptr) return false;
        engine::MenuItemImage* tab = tabBar_->addTab(normal, selected, nullptr, pages[i]);
        if (tab != nullptr) tab->setName(names[i]);
    }
    // The bar is sized from the first tab, so the tabs must have been added by now. A face 200
    // wide makes a bar of 400.
    const engine::Size face = tabBar_->getTab(0)->getContentSize();
    tabBar_->setContentSize(engine::Size(2 * face.width, face.height));
    tabBar_->layoutH(0, 0);
    tabBar_->selected(0, true);
    // Set after the first tab was selected, so building the panel neither plays the sound nor
    // sends the close event.
    tabBar_->setCallback([](engine::Ref*) {
        engine::EventDispatcher::getInstance().dispatchCustom(EventDef::UI_equipAccessoryClose);
        SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS);
    });
    addChild(tabBar_);
    return true;
}

void ResearchPanel::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentTop(weaponPanel_, 0, -10);
    LayoutUtil::layoutParentTop(skillPanel_, 0, -10);
    LayoutUtil::layoutParentBottom(tabBar_, 0, 10);
}

// Needs a successful init, since the pages are used without a null test, here and in the getters
// below.
void ResearchPanel::loadData(int weaponId) {
    weaponPanel_->loadData(weaponId);
    skillPanel_->loadData(weaponId);
}

HighlightButton* ResearchPanel::getWeaponUpgradeNode() const { return weaponPanel_->getUpgradeNode(); }
HighlightButton* ResearchPanel::getSkillUpgradeNode() const { return skillPanel_->getUpgradeNode(); }
engine::Node* ResearchPanel::getTabSkillNode() const { return tabBar_->getTab(1); }
AccessoryItem* ResearchPanel::getFirstAccessoryNode() const { return weaponPanel_->getFirstAccessoryNode(); }
