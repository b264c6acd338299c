/*
 * Shows the player's VIP progress in a banner and one level's privileges and gift pack in the
 * panel under it. init() builds the nodes with placeholder text. updateData() fills the banner
 * from the savers and then calls loadData() for the player's level, while loadData() alone turns
 * the page and leaves the progress in the banner as it was. Both end in layout(), which places the
 * parts relative to each other and must follow a change of text, level or bar percentage.
 */
#include "screens/home/VipDetailItem.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "config/VipRankConfig.h"
#include "document/AccountSaver.h"
#include "document/PlayerSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/ShopMgr.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/home/HeadSprite.h"
#include "ui/CommonItem.h"
#include "ui/ProgressCursorEffect.h"

using namespace engine;

namespace {
// The number of cells made in advance. It is no upper limit, as giftCell() adds more when a pack
// holds more items.
constexpr int FIRST_GIFT_CELLS = 5;
// The head's width left of the need-exp text.
constexpr float HEAD_WIDTH = 80.0f;
constexpr float GIFT_SCALE = 0.8f;

// The tab is stored in UIDataCache before the scene change, since the goScene() call itself does
// not carry it.
void openShop(int tab) {
    UIDataCache::getInstance()->setShopTabIdx(tab);
    SceneManager::getInstance()->goScene(SceneManager::SHOP, true);
}
}  // namespace

VipDetailItem::~VipDetailItem() { ResourceManager::getInstance()->releaseResources(this); }

// The order matters: initBackgrounds() creates the banner, panel and strip that the later steps
// attach to, and sets the content size that initButtons() copies to its menu. A failing step stops
// the chain.
bool VipDetailItem::init() {
    if (!Node::init()) return false;
    if (!initBackgrounds() || !initButtons() || !initLabels() || !initItems()) return false;
    layout();
    return true;
}

bool VipDetailItem::initBackgrounds() {
    ResourceManager* resources = ResourceManager::getInstance();
    banner_ = resources->createSprite(this, TexturesConst::VIP_BANNER);
    info_ = UIHelper::createScale9Sprite(TexturesConst::MINE_PANEL_INFO_BG, 64, 64, 16, 16, 16, 16);
    head_ = createAutoreleased<HeadSprite>();
    vip_ = resources->createSprite(this, TexturesConst::VIP);
    resources->addTexture(this, TexturesConst::VIP_NUMBER);
    // The character map starts at '0' with glyphs of 19 by 26, so this label is meant for plain
    // decimal digits.
    digits_ = Label::createWithCharMap(TexturesConst::VIP_NUMBER, 19, 26, '0');
    if (digits_ != nullptr) digits_->setName("vip_level");
    barBg_ = UIHelper::createScale9Sprite(TexturesConst::HONOR_PROGRESS_BG, 340, 34, 16, 16, 16, 16);
    Sprite* fill = resources->createSprite(this, TexturesConst::VIP_PROGRESS);
    cursor_ = createAutoreleased<ProgressCursorEffect>();
    if (banner_ == nullptr || info_ == nullptr || head_ == nullptr || vip_ == nullptr || digits_ == nullptr ||
        barBg_ == nullptr || fill == nullptr || cursor_ == nullptr)
        return false;
    info_->setPreferredSize(Size(926, 420));
    // The extra 107 is room above the panel for the banner, which layout() puts at the page's top.
    setContentSize(Size(926, 420 + 107));
    addChild(info_);
    addChild(banner_);
    banner_->addChild(head_);
    banner_->addChild(vip_, 1);
    banner_->addChild(digits_, 1);
    barBg_->setPreferredSize(Size(636, 34));
    banner_->addChild(barBg_);
    bar_ = ProgressTimer::create(fill);
    bar_->setType(ProgressTimer::Type::Bar);
    // A change rate of (1, 0) with the midpoint at the left makes the bar grow in width only, from
    // left to right.
    bar_->setBarChangeRate(Vec2(1, 0));
    bar_->setMidpoint(Vec2(0, 0));
    bar_->setPercentage(100);
    barBg_->addChild(bar_);
    bar_->addChild(cursor_);
    // Scales the cursor to the bar's height. The check avoids a division by zero when the cursor
    // reports no height.
    if (cursor_->getHeight() > 0) cursor_->setScale(bar_->getContentSize().height / cursor_->getHeight());
    cursor_->setLength(bar_->getContentSize().width);
    strip_ = DrawNode::create();
    strip_->drawSolidRect(Vec2(0, 0), Vec2(926, 32), Color4F(0.992f, 0.698f, 0.223f, 0.5f));
    strip_->setAnchorPoint(Vec2(0, 0));
    strip_->setContentSize(Size(926, 32));
    info_->addChild(strip_);
    return true;
}

bool VipDetailItem::initButtons() {
    StringManager* strings = StringManager::getInstance();
    purchase_ = HighlightButton::create(TexturesConst::VIP_BTN_PURCHASE, [this](Ref*) { onPurchase(); });
    goToBuy_ = HighlightButton::create(TexturesConst::VIP_BTN_GOTOBUY, [this](Ref*) { onBuy(); });
    if (purchase_ == nullptr || goToBuy_ == nullptr) return false;
    purchase_->setName("vip_purchase");
    goToBuy_->setName("vip_go_to_buy");
    purchase_->setText(strings->getString(TextDefine::PURCHASE), 3, 30, 0xFFFFFF, Vec2(0, 0));
    // The caption is optional: without it the button still works, so init goes on.
    if (LabelEx* label = LabelManager::createLabel(TextDefine::GO_TO_BUY, 0, 30, 0xFFFFEC, false)) {
        goToBuy_->addChild(label, 1);
        LayoutUtil::layoutParentRight(label, -26, -5);
    }
    Menu* menu = Menu::create({purchase_, goToBuy_});
    // The buttons are children of the menu, and layout() aligns them to their parent's edges.
    // Giving the menu the page's size and origin makes those the page's edges.
    menu->setContentSize(getContentSize());
    menu->setPosition(0, 0);
    addChild(menu, 1);
    return true;
}

bool VipDetailItem::initLabels() {
    needExp_ = LabelManager::createLabel(std::string("-"), 0, 24, 0xFFFFEC, true);
    progressText_ = LabelManager::createLabel(std::string("-"), 0, 24, 0xFFFFEC, false);
    giftTitle_ = LabelManager::createLabel(std::string("-"), 0, 24, 0xFFF5A6, false);
    if (needExp_ == nullptr || progressText_ == nullptr || giftTitle_ == nullptr) return false;
    needExp_->enableShadow(Color4B(0, 0, 0, 255), Size(2, -2));
    progressText_->enableOutline(Color4B(0, 0, 0, 255), 1);
    giftTitle_->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1));
    banner_->addChild(needExp_);
    banner_->addChild(progressText_, 2);
    strip_->addChild(giftTitle_);
    // Each row is a plain node holding a bullet and a label, both anchored at their left middle,
    // so that layout() moves the pair by setting one position.
    for (int k = 0; k < PRIVILEGE_COUNT; ++k) {
        Node* row = Node::create();
        Sprite* bullet = ResourceManager::getInstance()->createSprite(this, TexturesConst::VIP_POINT);
        LabelEx* label = LabelManager::createLabel(std::string("-"), 0, 24, 0xFFFFEC, true);
        if (bullet == nullptr || label == nullptr) return false;
        row->addChild(bullet);
        bullet->setAnchorPoint(Vec2(0, 0.5f));
        bullet->setPosition(0, 0);
        label->setAnchorPoint(Vec2(0, 0.5f));
        // getPrivilegeLabel() finds the label by this tag, so no other child of a row may use it.
        label->setTag(LABEL_TAG);
        label->setPosition(bullet->getContentSize().width + 12, 0);
        row->addChild(label);
        info_->addChild(row);
        rows_.emplace_back(row);
    }
    return true;
}

bool VipDetailItem::initItems() {
    for (size_t i = 0; i < FIRST_GIFT_CELLS; ++i) {
        if (giftCell(i) == nullptr) return false;
    }
    return true;
}

// Returns the cell at index, first creating the ones missing up to it. Cells are kept for reuse
// and never removed, so gifts_ only grows. Returns null if a cell cannot be created; those made
// before it stay in the list.
CommonItem* VipDetailItem::giftCell(size_t index) {
    while (gifts_.size() <= index) {
        CommonItem* cell = createAutoreleased<CommonItem>();
        if (cell == nullptr) return nullptr;
        cell->setScale(GIFT_SCALE);
        info_->addChild(cell);
        gifts_.emplace_back(cell);
    }
    return gifts_[index].get();
}

// The index counts from 0, whereas the k of privilegeText() counts from 1. An index out of range
// gives null, which also covers calls made before the rows exist.
LabelEx* VipDetailItem::getPrivilegeLabel(int index) const {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
    return static_cast<LabelEx*>(rows_[index]->getChildByTag(LABEL_TAG));
}

int VipDetailItem::pageLevelFor(int level) {
    const VipRankConfigItem* row = VipRankConfig::getConfig()->getRowAtMost(level);
    return row != nullptr ? row->getConfigId() : -1;
}

// Fills the '#' placeholders of the text for row k. The text for k = 1 takes two values in a fixed
// order, the exp first and the level second: with exp 500 at level 3, the first '#' becomes 500
// and the next one 3. The other texts take one value.
std::string VipDetailItem::privilegeText(int k, const VipRankConfigItem& row, int level) {
    std::string value;
    switch (k) {
        case 1:
            value = MStringUtils::toString(row.getExp());
            break;
        case 2:
            value = MStringUtils::toString(row.getBattery());
            break;
        case 3:
            value = MStringUtils::toString(row.getEnergyMax());
            break;
        default:
            // The ore rate is stored in tenths: 15 is shown as 1.5.
            value = MStringUtils::toString("%.1f", row.getOreRate() / 10.0);
            break;
    }
    std::string text = StringManager::replace(StringManager::getInstance()->getVipDetail(k), value, "#", 1);
    if (k == 1) text = StringManager::replace(text, MStringUtils::toString(level), "#", 1);
    return text;
}

void VipDetailItem::updateData() {
    // The banner is the first node created, so a null here means init() has not run or failed at
    // once.
    if (banner_ == nullptr) return;
    const PlayerSaver* player = saverOf<PlayerSaver>();
    const int v = player->getVipLevel();
    const int e = player->getVipExp();
    head_->loadData(saverOf<AccountSaver>()->getAnonymousIcon());
    digits_->setString(MStringUtils::toString(v));
    const VipRankConfigItem* next = VipRankConfig::getConfig()->getItemByConfigId(v + 1);
    // Without a row for the next level the player is at the maximum. A next row with no positive
    // exp is treated the same way, which also keeps zero out of the division below.
    if (next != nullptr && next->getExp() > 0) {
        const int m = next->getExp();
        // With 150 exp and 200 needed, the bar stands at 75, the text asks for 50 more and the
        // progress reads 150/200.
        bar_->setPercentage(static_cast<float>(e) * 100.0f / static_cast<float>(m));
        std::string need = StringManager::getInstance()->getString(TextDefine::NEED_EXP_TO_VIP);
        // The two replacements depend on their order: the first '#' takes the missing exp, the one
        // left takes the next level.
        need = StringManager::replace(need, MStringUtils::toString(m - e), "#", 1);
        need = StringManager::replace(need, MStringUtils::toString(v + 1), "#", 1);
        needExp_->setString(need);
        needExp_->setVisible(true);
        progressText_->setString(MStringUtils::toString("%d/%d", e, m));
    } else {
        bar_->setPercentage(100);
        needExp_->setVisible(false);
        progressText_->setString(StringManager::getInstance()->getString(TextDefine::MAX));
    }
    loadData(v);
    layout();
}

void VipDetailItem::loadData(int level) {
    if (banner_ == nullptr) return;
    const int page = pageLevelFor(level);
    // level_ holds the level really shown, which can be lower than the one asked for. If no row is
    // found it keeps the requested level, and the privilege labels are then emptied.
    level_ = page < 0 ? level : page;
    const VipRankConfigItem* row = VipRankConfig::getConfig()->getItemByConfigId(level_);
    for (int k = 1; k <= PRIVILEGE_COUNT; ++k) {
        if (LabelEx* label = getPrivilegeLabel(k - 1)) label->setString(row ? privilegeText(k, *row, level_) : "");
    }
    const ItemAmounts items = ShopMgr::getInstance()->getGiftpackItems(level_);
    for (size_t i = 0; i < items.size(); ++i) {
        CommonItem* cell = giftCell(i);
        if (cell == nullptr) break;
        cell->loadData(items[i].first, items[i].second, -1);
        cell->setVisible(true);
    }
    // Cells left over from a larger pack are hidden instead of removed. After a pack of 6, a pack
    // of 4 hides the last two.
    for (size_t i = items.size(); i < gifts_.size(); ++i) gifts_[i]->setVisible(false);
    giftTitle_->setString(StringManager::getInstance()->getShopPackName(level_));
    // Shown only for levels the player has reached: at level 2 it is visible on pages 0 to 2 and
    // hidden on page 3.
    goToBuy_->setVisible(saverOf<PlayerSaver>()->getVipLevel() >= level_);
    purchase_->setVisible(true);
    layout();
}

// Places each part against one placed before it, so the order of calls must stay: the banner
// before the panel, the head before the VIP sprite, that sprite before its digits, and the exp
// text before the bar's background.
void VipDetailItem::layout() {
    if (banner_ == nullptr) return;
    LayoutUtil::layoutParentTop(banner_);
    LayoutUtil::layoutBottom(info_, banner_, 0, 21);
    // Scaled before it is placed, because the VIP sprite below is positioned from the head.
    UIHelper::fitWidth(head_, HEAD_WIDTH);
    LayoutUtil::layoutParentLeftTop(head_, 20, -10);
    // Shifted left by half the digits' width to balance the digits on its right: one digit of 19
    // moves it 9.5, two move it 19.
    LayoutUtil::layoutBottom(vip_, head_, -digits_->getContentSize().width / 2, 20);
    LayoutUtil::layoutRight(digits_, vip_);
    LayoutUtil::layoutParentLeftTop(needExp_, 102, -15);
    LayoutUtil::layout(barBg_, 0, 1, needExp_, 0, 0, false, 0, -12);
    LayoutUtil::layoutParentCenter(bar_);
    const Size bar = bar_->getContentSize();
    const float percent = bar_->getPercentage();
    // The cursor has no position of its own to keep; it follows the bar's fill. For a bar 600 wide
    // at 75 percent it stands at x = 450.
    cursor_->setPercent(percent);
    cursor_->setPosition(Vec2(bar.width * percent / 100, bar.height / 2));
    LayoutUtil::layoutCenter(progressText_, barBg_);
    LayoutUtil::layoutParentRightTop(purchase_, -10, -10);
    LayoutUtil::layoutParentRightBottom(goToBuy_);
    // Rows go down in steps of 35 from 27 below the panel's top: in a panel 420 high they lie at
    // 393, 358, 323 and 288.
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setPosition(Vec2(35, info_->getContentSize().height - 27 - 35.0f * static_cast<float>(i)));
    LayoutUtil::layoutParentTop(strip_, 0, -198);
    LayoutUtil::layoutParentLeft(giftTitle_, 35, 0);
    CommonItem* previous = nullptr;
    // The first cell takes the panel's lower left corner and each later one goes right of the one
    // before. Hidden cells are placed too, so they are in position when a larger pack shows them
    // again.
    for (auto& cell : gifts_) {
        if (previous == nullptr) {
            LayoutUtil::layoutParentLeftBottom(cell.get(), 20, 20);
        } else {
            LayoutUtil::layoutRight(cell.get(), previous);
        }
        previous = cell.get();
    }
}

void VipDetailItem::onPurchase() { openShop(0); }

void VipDetailItem::onBuy() { openShop(2); }
