/*
 * Fills the screen's frames with the tabs and pages that a registered EventPages object supplies.
 * On entry the scene hands itself to that object, has the tab list built and selects the stored
 * tab; on exit it undoes this in reverse. Entry, a touched cell and a removed tab all end in
 * onTabSelected(), the one place where pages are attached and shown. The table's data-source
 * methods read straight from the same pages, so the table and the selection share one set of
 * indexes.
 */
#include "scenes/EventScene.h"

#include "base/LayoutUtil.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/GiftpackSaver.h"
#include "document/ShopSaver.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "scenes/EventPages.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "ui/CommonTopBar.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {

EventPages* g_pages = nullptr;

}  // namespace

void EventScene::setPages(EventPages* pages) { g_pages = pages; }

EventPages* EventScene::getPages() { return g_pages; }

EventScene::EventScene() : MenuScene(MenuScene::menuSetup(SceneManager::EVENT, TextDefine::EVENT, nullptr)) {}

bool EventScene::initExtras() {
    // The order matters: initItems() measures the top bar and sizes the frames made by
    // initBackgrounds(), and layout() uses all of them without null tests.
    if (getTopBar() == nullptr || !initBackgrounds() || !initItems()) return false;
    layout();
    return true;
}

bool EventScene::initBackgrounds() {
    Layer* ui = getUILayer();
    tabFrame_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG_MASK, 64, 64, 20, 20, 20, 20);
    pageFrame_ = UIHelper::createScale9Sprite(TexturesConst::SHOP_MASK_WHITE, 64, 64, 16, 16, 16, 16);
    pageHolder_ = Node::create();
    if (tabFrame_ == nullptr || pageFrame_ == nullptr || pageHolder_ == nullptr) return false;
    // The tab frame is drawn above the page frame because its table, 277 wide, runs 23 past the
    // frame's 254 and over the page side.
    ui->addChild(tabFrame_, 1);
    ui->addChild(pageFrame_);
    pageFrame_->addChild(pageHolder_);
    return true;
}

bool EventScene::initItems() {
    const Size window = Director::getInstance()->getWinSize();
    const float barHeight = getTopBar()->getBoundingBox().size.height;
    const float notch = g_pages != nullptr ? g_pages->getNotchInset() : 0.0f;
    // The extra 14 is the strip hidden under the top bar. With a window 640 high and a bar of 80
    // the frame is 574 high, and since layout() lifts it by the same 14 it still ends at the
    // window's bottom. Change both values together.
    const float height = window.height - barHeight + 14;
    tabFrame_->setPreferredSize(Size(TAB_FRAME_WIDTH, height));
    pageFrame_->setPreferredSize(Size(window.width - TAB_FRAME_WIDTH - notch, height));
    pageHolder_->setContentSize(Size(pageFrame_->getContentSize().width - notch, height));
    tabTable_ = TableView::create(this, Size(TAB_TABLE_WIDTH, height));
    if (tabTable_ == nullptr) return false;
    tabTable_->setIgnoreAnchorPointForPosition(false);
    tabTable_->setDirection(ScrollDirection::Vertical);
    tabTable_->setDelegate(this);
    tabTable_->setVerticalFillOrder(TableFillOrder::TopDown);
    tabTable_->setName("event_tabs");
    tabFrame_->addChild(tabTable_);
    return true;
}

void EventScene::layout() {
    const float notch = g_pages != nullptr ? g_pages->getNotchInset() : 0.0f;
    // The tab frame reaches 14 up under the top bar, which stands above it.
    LayoutUtil::layoutBottomLeft(tabFrame_, getTopBar(), notch, 14);
    // The page frame hangs on the tab frame's right edge, so the tab frame, which carries the
    // notch inset, must be placed first.
    LayoutUtil::layoutRight(pageFrame_, tabFrame_);
    LayoutUtil::layoutParentLeft(pageHolder_);
    LayoutUtil::layoutParentLeftTop(tabTable_);
}

void EventScene::onEnter() {
    MenuScene::onEnter();
    if (g_pages == nullptr) {
        QV_LOGW("events: no event pages are registered; the scene shows its frames only");
        return;
    }
    // The scene is handed over before the list is built, so the pages already know it while
    // initList() runs.
    g_pages->setEventScene(this);
    checkTabList();
}

void EventScene::onExit() {
    if (g_pages != nullptr) {
        // The tabs and pages are forgotten while the scene is still known to the pages, and before
        // the base class leaves the stage.
        g_pages->clearList();
        g_pages->setEventScene(nullptr);
    }
    MenuScene::onExit();
}

void EventScene::checkTabList() {
    if (g_pages == nullptr) return;
    g_pages->initList(tabTable_);
    // A negative stored index falls back to the first tab. One past the end is kept in selected_,
    // but it finds no tab, so no page is shown.
    const int stored = UIDataCache::getInstance()->getEventTabIdx();
    onTabSelected(stored > 0 ? static_cast<unsigned>(stored) : 0u);
}

void EventScene::onTabSelected(unsigned index) {
    if (g_pages != nullptr) {
        // Selecting the current tab again skips the hiding step. On a change the old tab is looked
        // up by its index, so selected_ must still hold the old value here.
        if (index != selected_) {
            if (EventTab* old = g_pages->getTab(selected_)) {
                old->setSelected(false);
                if (Node* page = g_pages->getPage(old->getEventId())) page->setVisible(false);
            }
        }
        selected_ = index;
        if (EventTab* tab = g_pages->getTab(index)) {
            tab->setSelected(true);
            if (Node* page = g_pages->onSelected(index)) {
                // A page seen before already has a parent and is only made visible again; a new
                // one is attached and centred once.
                if (page->getParent() == nullptr) {
                    pageHolder_->addChild(page);
                    LayoutUtil::layoutParentCenter(page);
                }
                page->setVisible(true);
            }
            onTabViewed(index);
        }
    }
    // The click also sounds when the scene opens, because checkTabList() ends in this method.
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS);
}

void EventScene::onTabViewed(unsigned index) {
    EventTab* tab = g_pages != nullptr ? g_pages->getTab(index) : nullptr;
    if (tab == nullptr || !GameEventMgr::isGiftpack(tab->getEventId())) return;
    // Gift-pack events are numbered upwards from EVENT_GIFTPACK_WEAPON, so that event gives pack 0
    // and the next id pack 1. The isGiftpack() test above has to come first.
    const int pack = tab->getEventId() - GameEventMgr::EVENT_GIFTPACK_WEAPON;
    if (saverOf<ShopSaver>()->getGiftpackLocal(pack)->getViewed()) return;
    saverOf<ShopSaver>()->createGiftpackLocal(pack)->setViewed(true);
    GameDataMgr::getInst(0)->save();
    // The dots are checked after the mark is set, so that they take the viewed offer into account.
    RedDotMgr::getInstance()->checkGameEvents();
}

void EventScene::resetSelected() {
    const std::size_t count = g_pages != nullptr ? g_pages->getTabCount() : 0;
    // With tab 3 selected the next is 2. With tab 5 selected and 3 tabs left, 4 lies past the end
    // and becomes 2. The test for 0 keeps the unsigned subtraction from wrapping round.
    unsigned next = selected_ == 0 ? 0 : selected_ - 1;
    if (count > 0 && next >= count) next = static_cast<unsigned>(count - 1);
    // The indexes moved: whichever tab kept a selected look gives it up with its page.
    for (unsigned i = 0; i < count; ++i) {
        EventTab* tab = g_pages->getTab(i);
        if (tab == nullptr || i == next) continue;
        tab->setSelected(false);
        if (Node* page = g_pages->getPage(tab->getEventId())) page->setVisible(false);
    }
    // Set before the call so that onTabSelected() sees no change and does not look for an old tab
    // under an index that may now mean another one.
    selected_ = next;
    onTabSelected(next);
}

Size EventScene::tableCellSizeForIndex(TableView*, int idx) {
    // The sign is tested before the cast, since -1 would turn into a huge unsigned index. A
    // missing tab gets an empty size.
    EventTab* tab = g_pages != nullptr && idx >= 0 ? g_pages->getTab(static_cast<unsigned>(idx)) : nullptr;
    return tab != nullptr ? tab->getContentSize() : Size();
}

TableViewCell* EventScene::tableCellAtIndex(TableView*, int idx) {
    return g_pages != nullptr && idx >= 0 ? g_pages->getTab(static_cast<unsigned>(idx)) : nullptr;
}

int EventScene::numberOfCellsInTableView(TableView*) {
    return g_pages != nullptr ? static_cast<int>(g_pages->getTabCount()) : 0;
}

void EventScene::tableCellTouched(TableView*, TableViewCell* cell) {
    if (cell != nullptr && cell->getIdx() >= 0) onTabSelected(static_cast<unsigned>(cell->getIdx()));
}
