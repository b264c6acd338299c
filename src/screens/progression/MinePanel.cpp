/*
 * Switches between pages that are created on demand and then kept as children of the window.
 * Control runs through showPanel: loadData picks the working or the idle page from the worker
 * count, the callbacks wired in createPanel lead from idle to work or upgrade, from work to
 * working and from working to idle, and the close button steps back or hides the window. Each
 * switch reloads all existing pages with mineId_, so that value must be set first.
 */
#include "screens/progression/MinePanel.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "document/MineItemSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/MineMgr.h"
#include "managers/StringManager.h"
#include "screens/progression/MineIdlePanel.h"
#include "screens/progression/MineSaverAccess.h"
#include "screens/progression/MineUpgradePanel.h"
#include "screens/progression/MineWorkPanel.h"
#include "screens/progression/MineWorkingPanel.h"

using namespace engine;

MinePanel::~MinePanel() { ResourceManager::getInstance()->releaseResources(this); }

bool MinePanel::init() {
    if (!Node::init() || !initBackground()) return false;
    layout();
    return true;
}

bool MinePanel::initBackground() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::COMMON_POPUP_BG, 460, 128, 244, 75, 190, 25);
    title_ = LabelManager::createLabel("", 0, 30, 0xFFF5A6, false);
    closeButton_ = HighlightButton::create(TexturesConst::COMMON_POPUP_CLOSE, [this](Ref*) { onClose(); });
    if (background_ == nullptr || title_ == nullptr || closeButton_ == nullptr) return false;
    background_->setPreferredSize(Size(526, 630));
    // Read after the preferred size is set, so that the window and its menu take the stretched
    // size and not the picture's own.
    setContentSize(background_->getContentSize());
    addChild(background_);
    addChild(title_);
    closeButton_->setName("mine_close");
    closeButton_->setTouchScale(2);
    Menu* menu = Menu::create({closeButton_});
    if (menu == nullptr) return false;
    menu->setPosition(Vec2(0, 0));
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    return true;
}

void MinePanel::layout() {
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    LayoutUtil::layoutParentLeftTop(title_, 24, -12);
    // In the title bar, clear of the attribute lines under it.
    LayoutUtil::layoutParentRightTop(closeButton_, -15, -18);
    // No page exists yet when init calls this; showPanel calls it again so that a newly made page
    // gets its place.
    for (MineSubPanel* page : pages_)
        if (page != nullptr) LayoutUtil::layoutParentBottom(page, 0, 100);
}

MineSubPanel* MinePanel::createPanel(int index) {
    MineSubPanel* page = nullptr;
    switch (index) {
        case PAGE_IDLE:
            if (auto* idle = createAutoreleased<MineIdlePanel>()) {
                idle->setWorkCallback([this](Ref*) { showPanel(PAGE_WORK); });
                idle->setUpgradeCallback([this](Ref*) { showPanel(PAGE_UPGRADE); });
                page = idle;
            }
            break;
        case PAGE_WORK:
            if (auto* work = createAutoreleased<MineWorkPanel>()) {
                work->setStartCallback([this](Ref*) { showPanel(PAGE_WORKING); });
                page = work;
            }
            break;
        case PAGE_WORKING:
            if (auto* working = createAutoreleased<MineWorkingPanel>()) {
                working->setIdleCallback([this](Ref*) { showPanel(PAGE_IDLE); });
                page = working;
            }
            break;
        case PAGE_UPGRADE:
            // Gets no callback here: the upgrade page is left through onClose.
            page = createAutoreleased<MineUpgradePanel>();
            break;
        default:
            return nullptr;
    }
    // The page is auto-released and pages_ holds only a plain pointer, so being a child is what
    // keeps it alive. Removing a page from the window would leave that pointer dangling.
    if (page != nullptr) addChild(page);
    return page;
}

MineSubPanel* MinePanel::page(int index) {
    if (index < 0 || index >= PAGES) return nullptr;
    // A page that could not be made stays null, and the next call tries again.
    if (pages_[index] == nullptr) pages_[index] = createPanel(index);
    return pages_[index];
}

void MinePanel::showPanel(int index) {
    // Makes the page if needed, so that the loop finds it. An index outside 0 to 3 makes nothing,
    // and the loop then hides every page.
    page(index);
    for (int i = 0; i < PAGES; ++i) {
        if (pages_[i] == nullptr) continue;
        pages_[i]->setVisible(i == index);
        // Hidden pages are reloaded as well, so none of them keeps the values of an earlier mine.
        pages_[i]->loadData(mineId_);
    }
    layout();
}

int MinePanel::getShownPage() const {
    // Asks for each page's own visible flag, so a page is still reported while the window itself
    // is hidden.
    for (int i = 0; i < PAGES; ++i)
        if (pages_[i] != nullptr && pages_[i]->isVisible()) return i;
    return -1;
}

void MinePanel::loadData(int mineId) {
    if (mineId == mineId_) return;
    mineId_ = mineId;
    const MineItemSaver* item = MineSaverAccess::item(mineId);
    if (item == nullptr) return;
    title_->setString(StringManager::getInstance()->getItemName(MineMgr::getInst()->getReward(mineId, 0, 0).first));
    // A mine with at least one worker opens on the working page, any other on the idle page.
    showPanel(item->getWorkerNum() > 0 ? PAGE_WORKING : PAGE_IDLE);
    layout();
}

void MinePanel::onClose() {
    // From the upgrade or the work page the first tap only returns to the idle page, and a second
    // one closes the window. From the idle or the working page one tap closes it.
    for (int index : {PAGE_UPGRADE, PAGE_WORK}) {
        if (pages_[index] != nullptr && pages_[index]->isVisible()) {
            showPanel(PAGE_IDLE);
            return;
        }
    }
    setVisible(false);
}

Node* MinePanel::getWorkNode() {
    // Noted before page() runs, as that call may create the page. A new node is visible by default
    // and would cover the page on show, so it is hidden and placed here; an existing page keeps
    // its state.
    const bool made = pages_[PAGE_IDLE] != nullptr;
    auto* idle = static_cast<MineIdlePanel*>(page(PAGE_IDLE));
    if (idle == nullptr) return nullptr;
    if (!made) {
        idle->setVisible(false);
        layout();
    }
    return idle->getWorkNode();
}

Node* MinePanel::getStartNode() {
    const bool made = pages_[PAGE_WORK] != nullptr;
    // The cast holds because createPanel makes a MineWorkPanel, and nothing else, for this index.
    auto* work = static_cast<MineWorkPanel*>(page(PAGE_WORK));
    if (work == nullptr) return nullptr;
    if (!made) {
        work->setVisible(false);
        layout();
    }
    return work->getStartNode();
}
