/*
 * Shows one skill in a panel that is built once and refilled on demand. init creates the
 * background, the attribute box and the labels in that order, because later steps attach to nodes
 * made by earlier ones, and then places everything. loadData looks the skill up, fills the texts
 * and pictures and places them again. The panel passes its choices to other screens through
 * UIDataCache: the skill id on loading, the upgrade index when the research button is tapped.
 */
#include "screens/progression/SkillInfoPanel.h"

#include <cstdio>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/StatRecords.h"
#include "managers/StringManager.h"
#include "managers/UIDataMgr.h"
#include "managers/WeaponMgr.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/ResearchDrawing.h"
#include "ui/AttributeCompareNode.h"
#include "ui/StarLvNode.h"
#include "ui/UiServices.h"

// The sprites and the skill picture were requested with this panel as their owner, so the same
// pointer gives them back.
SkillInfoPanel::~SkillInfoPanel() { ResourceManager::getInstance()->releaseResources(this); }

bool SkillInfoPanel::init() {
    if (!Node::init()) return false;
    // The short circuit matters: initLabels uses background_ and descriptionBox_ without checking
    // them, so it may run only after the first two steps have succeeded.
    if (!initBase() || !initAttributes() || !initLabels()) return false;
    layout();
    return true;
}

bool SkillInfoPanel::initBase() {
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::SKILL_INFO_BG);
    skillPicture_ = resources->createSprite(this, TexturesConst::SKILL_SHOW_110);
    stars_ = StarLvNode::create(StarLvNode::ALIGN_ROW, StarLvNode::STYLE_FIVE);
    if (background_ == nullptr || skillPicture_ == nullptr || stars_ == nullptr) return false;
    addChild(background_);
    // The extra 290 makes room for the 278-high attribute box: with the background at the top edge
    // and the box at the bottom, 12 remain between them.
    setContentSize(background_->getContentSize() + engine::Size(0, 290));
    skillPicture_->setScale(0.7f);
    background_->addChild(skillPicture_);
    stars_->setScale(0.95f);
    background_->addChild(stars_);
    return true;
}

bool SkillInfoPanel::initAttributes() {
    attributesBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    descriptionBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (attributesBox_ == nullptr || descriptionBox_ == nullptr) return false;
    attributesBox_->setPreferredSize(engine::Size(496, 278));
    addChild(attributesBox_);
    const int heads[] = {TextDefine::CP, TextDefine::Number, TextDefine::Cooldown};
    // The bound comes from lines_, so heads needs an entry for each line, in the order in which
    // loadData fills them: power, charges, cooldown.
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i] = AttributeCompareNode::create(heads[i], AttributeNode::STYLE_NORMAL);
        if (!lines_[i]) return false;
        lines_[i]->setContentSize(engine::Size(360, 32));
        attributesBox_->addChild(lines_[i].get());
    }
    researchButton_ = HighlightButton::create(TexturesConst::EQUIP_BTN_UPGRADE, [this](engine::Ref*) { onUpgrade(); });
    if (researchButton_ == nullptr) return false;
    researchButton_->setName("skill_research");
    researchButton_->setText(StringManager::getInstance()->getString(TextDefine::Research), 2, 30, 0xFFFFFF,
                             engine::Vec2(0, 0));
    engine::Menu* menu = engine::Menu::create({researchButton_});
    if (menu == nullptr) return false;
    menu->setPosition(engine::Vec2(0, 0));
    // The button is placed relative to its parent, the menu. Giving the menu the size and origin
    // of the box makes the button's top right corner offset count from the box's own corner. Order
    // 1 keeps the menu above the description box, which is added later.
    menu->setContentSize(attributesBox_->getContentSize());
    attributesBox_->addChild(menu, 1);
    descriptionBox_->setPreferredSize(engine::Size(490, 168));
    attributesBox_->addChild(descriptionBox_);
    return true;
}

bool SkillInfoPanel::initLabels() {
    levelLabel_ = LabelManager::createLabel("", 0, 24, 0xFFFFEC, false);
    nameLabel_ = LabelManager::createLabel("Grenade", 1, 36, 0xFFFFFF, false);
    descriptionLabel_ = LabelManager::createLabel("", 0, 24, 0xFFFFEC, true);
    if (levelLabel_ == nullptr || nameLabel_ == nullptr || descriptionLabel_ == nullptr) return false;
    levelLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1), 0);
    background_->addChild(levelLabel_);
    background_->addChild(nameLabel_);
    // Needs the box size set in initAttributes. The 490-wide box gives lines of 470, which leaves
    // 10 on either side and matches the left offset used in layout.
    descriptionLabel_->setMaxLineWidth(descriptionBox_->getContentSize().width - 20);
    descriptionBox_->addChild(descriptionLabel_);
    return true;
}

void SkillInfoPanel::layout() {
    LayoutUtil::layoutParentTop(background_);
    LayoutUtil::layoutParentLeftTop(nameLabel_, 10, -8);
    LayoutUtil::layoutParentRightBottom(levelLabel_, -10, 14);
    LayoutUtil::layoutParentCenter(skillPicture_);
    LayoutUtil::layoutParentLeftTop(stars_, 10, -54);
    LayoutUtil::layoutParentBottom(attributesBox_);
    LayoutUtil::layoutParentLeftTop(lines_[0].get(), 4, -4);
    // Each line hangs 2 below the one before it, so they have to be placed from first to last.
    LayoutUtil::layoutBottom(lines_[1].get(), lines_[0].get(), 0, -2);
    LayoutUtil::layoutBottom(lines_[2].get(), lines_[1].get(), 0, -2);
    LayoutUtil::layoutParentRightTop(researchButton_, -4, -4);
    LayoutUtil::layoutParentBottom(descriptionBox_, 0, 4);
    LayoutUtil::layoutParentLeftTop(descriptionLabel_, 10, -10);
}

void SkillInfoPanel::loadData(int skillId) {
    UIDataCache::getInstance()->setSkillId(skillId);
    GameDataMgr* game = GameDataMgr::getInst(0);
    const SkillItemSaver* skill = game->getSkill(skillId);
    // An id without a skill leaves the former texts and pictures on the panel, although the cache
    // already holds the new id.
    if (skill == nullptr) return;
    // Starts as a default record and is overwritten only when the manager has data, so the code
    // below can read it without further null checks.
    SkillData record;
    if (const SkillData* data = UIDataMgr::getInst(0)->getSkillData(skill)) record = *data;
    StringManager* strings = StringManager::getInstance();
    const int itemId = skill->getItemId();
    levelLabel_->setString(strings->getString(TextDefine::LV) + std::to_string(skill->getLevel()));
    descriptionLabel_->setString(strings->getSkillDesc(itemId, record.damage));
    stars_->loadData(skill->getStar());
    ResearchDrawing::showPicture(skillPicture_, this, ResourceClass::getSkillShow(itemId));
    lines_[0]->load(
        std::to_string(UIDataMgr::getInst(0)->getSkillCapacity(itemId, skill->getStar(), skill->getLevel())));
    lines_[1]->load("x" + std::to_string(record.num));
    char cooldown[32];
    // The cooldown is held in milliseconds: 2500 becomes 2.5 and is shown as "2.5s".
    std::snprintf(cooldown, sizeof cooldown, "%.1fs", static_cast<double>(static_cast<float>(record.cd) / 1000.0f));
    lines_[2]->load(cooldown);
    nameLabel_->setString(strings->getSkillName(itemId));
    // A skill and its weapon share one id, so the same key finds both. The button is disabled when
    // there is no such weapon or its level counts as locked.
    const WeaponItemSaver* weapon = game->getWeapon(skillId);
    researchButton_->setEnabled(weapon != nullptr && !WeaponMgr::isLock(weapon->getLevel()));
    // The new texts can differ in size from the old ones, so the nodes are placed again.
    layout();
}

void SkillInfoPanel::onUpgrade() {
    // Stored before the scene change, so the index is in place when the next scene comes up.
    // Without a scene host it is still stored, but nothing opens.
    UIDataCache::getInstance()->setUpgradeIndex(1);
    if (SceneHost* host = UiServices::sceneHost()) host->goScene(SceneManager::UPGRADE, true);
}
