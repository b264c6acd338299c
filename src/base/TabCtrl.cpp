/*
 * Manages a row or column of tabs in which one tab at a time is selected and its page shown. tabs_
 * gives the order, pages_ maps a tab to its optional page, and selectedIndex_ points into tabs_,
 * with -1 for none. Touches are turned into an index by tabAt and handed to selected, which does
 * the switching and informs the callback. The layout methods remember their arguments, so
 * removeTab can close the gap with relayout. Adding a tab neither selects nor positions it; the
 * caller does both afterwards.
 */
#include "base/TabCtrl.h"

#include <algorithm>

#include "base/LayoutUtil.h"
#include "base/UIHelper.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"

using engine::MenuItemImage;
using engine::Node;

TabCtrl* TabCtrl::create() { return engine::createAutoreleased<TabCtrl>(); }

TabCtrl::~TabCtrl() {
    callback_ = nullptr;
    verifyCallback_ = nullptr;
    pages_.clear();
    tabs_.clear();
}

MenuItemImage* TabCtrl::addTab(Node* normal, Node* selectedImage, Node* disabled, Node* page) {
    MenuItemImage* tab = MenuItemImage::create(normal, selectedImage, disabled);
    if (!tab) return nullptr;
    addChild(tab);
    // A tab may have no page. A given page is only hidden and remembered, not added as a child, so
    // the caller places it in the scene.
    if (page) {
        page->setVisible(false);
        pages_[tab] = page;
    }
    tabs_.emplace_back(tab);
    return tab;
}

void TabCtrl::setTabPage(int index, Node* page) {
    if (!page || index < 0 || index >= getTabCount()) return;
    pages_[tabs_[index].get()] = page;
    // Matches the page to the current selection, so a page set for the selected tab appears at
    // once.
    page->setVisible(index == selectedIndex_);
}

Node* TabCtrl::getTabPage(int index) const {
    if (index < 0 || index >= getTabCount()) return nullptr;
    auto found = pages_.find(tabs_[index].get());
    return found == pages_.end() ? nullptr : found->second.get();
}

MenuItemImage* TabCtrl::getTab(int index) const {
    if (index < 0 || index >= getTabCount()) return nullptr;
    return tabs_[index].get();
}

void TabCtrl::setPageVisible(MenuItemImage* tab, bool visible) {
    auto found = pages_.find(tab);
    if (found != pages_.end()) found->second->setVisible(visible);
}

// Switches the selection: the old tab is reset and its page hidden before the new one is raised
// and shown. With force the same index is processed again; old and new are then the same tab, and
// this order leaves it selected with its page visible.
void TabCtrl::selected(int index, bool force) {
    if (index < 0 || index >= getTabCount()) return;
    if (index == selectedIndex_ && !force) return;
    // Asked before anything changes, so a refusal leaves the current tab and page as they are. A
    // forced selection is asked about too.
    if (verifyCallback_ && !verifyCallback_(index)) return;
    // The stored index can be past the end after a removal; there is then no previous tab to
    // reset.
    if (selectedIndex_ >= 0 && selectedIndex_ < getTabCount()) {
        MenuItemImage* previous = tabs_[selectedIndex_].get();
        previous->unselected();
        previous->setScale(1.0f);
        setPageVisible(previous, false);
    }
    selectedIndex_ = index;
    MenuItemImage* tab = tabs_[index].get();
    tab->selected();
    tab->setScale(selectedScale_);
    setPageVisible(tab, true);
    // Comes last, so the callback sees the new index, tab and page already in place.
    if (callback_) {
        // The callback may replace itself; the running one stays alive until it returns.
        SelectCallback callback = callback_;
        callback(this);
    }
}

// Places the first tab by the alignment (0 left, 0.5 centre, 1 right) and chains each further tab
// to the one before it. With 1 the chain grows leftwards, so the first tab is the rightmost. The
// comparisons are exact: another value leaves the first tab where it is and chains to the right.
void TabCtrl::layoutH(float alignment, float spacing) {
    layoutKind_ = LAYOUT_H;
    alignment_ = alignment;
    spacing_ = spacing;
    if (tabs_.empty()) return;
    const int count = getTabCount();
    Node* first = tabs_[0].get();
    if (alignment == 0.0f) {
        LayoutUtil::layoutParentLeft(first);
    } else if (alignment == 0.5f) {
        const float width = first->getBoundingBox().size.width;
        // Shifts the first tab so that the whole row is centred, taking all tabs to be as wide as
        // the first. Three tabs 100 wide with spacing 10 give -(110) * 2 / 2 = -110, which puts
        // the centres at -110, 0 and 110.
        LayoutUtil::layoutParentCenter(first, -(width + spacing) * static_cast<float>(count - 1) / 2.0f);
    } else if (alignment == 1.0f) {
        LayoutUtil::layoutParentRight(first);
    }
    for (int i = 1; i < count; ++i) {
        if (alignment == 1.0f) {
            LayoutUtil::layoutLeft(tabs_[i].get(), tabs_[i - 1].get(), -spacing);
        } else {
            LayoutUtil::layoutRight(tabs_[i].get(), tabs_[i - 1].get(), spacing);
        }
    }
}

// The vertical counterpart: 0 starts at the top and 0.5 in the middle, both growing downwards,
// while 1 starts at the bottom and grows upwards.
void TabCtrl::layoutV(float alignment, float spacing) {
    layoutKind_ = LAYOUT_V;
    alignment_ = alignment;
    spacing_ = spacing;
    if (tabs_.empty()) return;
    const int count = getTabCount();
    Node* first = tabs_[0].get();
    if (alignment == 0.0f) {
        LayoutUtil::layoutParentTop(first);
    } else if (alignment == 0.5f) {
        const float height = first->getBoundingBox().size.height;
        // The shift is upwards here, as the column grows down: three tabs 40 high with spacing 10
        // give 50 * 2 / 2 = 50, so the centres lie at 50, 0 and -50.
        LayoutUtil::layoutParentCenter(first, 0.0f, (height + spacing) * static_cast<float>(count - 1) / 2.0f);
    } else if (alignment == 1.0f) {
        LayoutUtil::layoutParentBottom(first);
    }
    for (int i = 1; i < count; ++i) {
        if (alignment == 0.0f || alignment == 0.5f) {
            LayoutUtil::layoutBottom(tabs_[i].get(), tabs_[i - 1].get(), 0.0f, -spacing);
        } else {
            LayoutUtil::layoutTop(tabs_[i].get(), tabs_[i - 1].get(), 0.0f, spacing);
        }
    }
}

// Repeats the last layout; does nothing if none was ever asked for.
void TabCtrl::relayout() {
    if (layoutKind_ == LAYOUT_V) {
        layoutV(alignment_, spacing_);
    } else if (layoutKind_ == LAYOUT_H) {
        layoutH(alignment_, spacing_);
    }
}

void TabCtrl::removeTab(MenuItemImage* tab) {
    if (!tab) return;
    engine::RefPtr<MenuItemImage> keep(tab);  // alive until the end of this call
    auto page = pages_.find(tab);
    if (page != pages_.end()) {
        page->second->removeFromParent();
        pages_.erase(page);
    }
    auto found = std::find_if(tabs_.begin(), tabs_.end(), [tab](const auto& held) { return held.get() == tab; });
    if (found != tabs_.end()) tabs_.erase(found);
    tab->removeFromParent();
    if (!tabs_.empty()) {
        if (selectedIndex_ < getTabCount()) {
            // Forced because the index is unchanged while another tab now stands there: removing
            // the selected B from A, B, C leaves index 1, which is now C. With nothing selected
            // the index is -1 and selected() returns at once.
            selected(selectedIndex_, true);
        } else {
            // The index now lies past the end: removing the selected C from A, B, C leaves 2 with
            // two tabs, so the new last tab, B, is selected.
            selected(getTabCount() - 1, false);
        }
    }
    // Runs after the selection because a tab's scale affects the bounding box that the layout
    // measures.
    relayout();
}

void TabCtrl::removeTab(int index) {
    if (index < 0 || index >= getTabCount()) return;
    removeTab(tabs_[index].get());
}

void TabCtrl::clear() {
    removeAllChildren();
    pages_.clear();
    tabs_.clear();
    callback_ = nullptr;
    // Back to none, so that selecting index 0 of a new set of tabs isn't taken for a repeat.
    selectedIndex_ = -1;
}

// Returns the first tab whose box holds the point, given in this node's coordinates, or -1.
int TabCtrl::tabAt(const engine::Vec2& point) const {
    for (int i = 0; i < getTabCount(); ++i) {
        const MenuItemImage* tab = tabs_[i].get();
        const engine::Size& size = tab->getContentSize();
        const engine::Vec2& anchor = tab->getAnchorPoint();
        // Uses the unscaled content size, so the selected tab's scale doesn't change its touch
        // area. A tab 100 wide at x 200 with anchor 0.5 covers 150 to 250.
        const engine::Rect box(tab->getPositionX() - anchor.x * size.width,
                               tab->getPositionY() - anchor.y * size.height, size.width, size.height);
        if (box.containsPoint(point)) return i;
    }
    return -1;
}

bool TabCtrl::onTouchBegan(engine::Touch* touch) {
    if (!isVisible() || !UIHelper::isVisibleParent(this)) return false;
    int index = tabAt(convertToNodeSpace(touch->getLocation()));
    if (index < 0) return false;
    if (index != selectedIndex_) selected(index, false);
    // The touch is claimed for any tab hit, including the one already selected, and swallowed; a
    // touch beside the tabs returns false above and stays available to others.
    return true;
}

void TabCtrl::onEnter() {
    engine::Node::onEnter();
    if (listener_) return;  // registered once; it stays with the node until cleanup
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    // If registration fails the listener is dropped, so the next onEnter tries again.
    if (!engine::EventDispatcher::getInstance().addNodeListener(listener_, this)) listener_.reset();
}

void TabCtrl::cleanup() {
    engine::Node::cleanup();
    // The dispatcher drops a cleaned-up node's listeners; the next enter registers again.
    listener_.reset();
}
