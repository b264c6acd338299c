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
    _callback = nullptr;
    _verifyCallback = nullptr;
    _pages.clear();
    _tabs.clear();
}

MenuItemImage* TabCtrl::addTab(Node* normal, Node* selectedImage, Node* disabled, Node* page) {
    MenuItemImage* tab = MenuItemImage::create(normal, selectedImage, disabled);
    if (!tab) return nullptr;
    addChild(tab);
    if (page) {
        page->setVisible(false);
        _pages[tab] = page;
    }
    _tabs.emplace_back(tab);
    return tab;
}

void TabCtrl::setTabPage(int index, Node* page) {
    if (!page || index < 0 || index >= getTabCount()) return;
    _pages[_tabs[index].get()] = page;
    page->setVisible(index == _selectedIndex);
}

Node* TabCtrl::getTabPage(int index) const {
    if (index < 0 || index >= getTabCount()) return nullptr;
    auto found = _pages.find(_tabs[index].get());
    return found == _pages.end() ? nullptr : found->second.get();
}

MenuItemImage* TabCtrl::getTab(int index) const {
    if (index < 0 || index >= getTabCount()) return nullptr;
    return _tabs[index].get();
}

void TabCtrl::setPageVisible(MenuItemImage* tab, bool visible) {
    auto found = _pages.find(tab);
    if (found != _pages.end()) found->second->setVisible(visible);
}

void TabCtrl::selected(int index, bool force) {
    if (index < 0 || index >= getTabCount()) return;
    if (index == _selectedIndex && !force) return;
    if (_verifyCallback && !_verifyCallback(index)) return;
    if (_selectedIndex >= 0 && _selectedIndex < getTabCount()) {
        MenuItemImage* previous = _tabs[_selectedIndex].get();
        previous->unselected();
        previous->setScale(1.0f);
        setPageVisible(previous, false);
    }
    _selectedIndex = index;
    MenuItemImage* tab = _tabs[index].get();
    tab->selected();
    tab->setScale(_selectedScale);
    setPageVisible(tab, true);
    if (_callback) {
        // The callback may replace itself; the running one stays alive until it returns.
        SelectCallback callback = _callback;
        callback(this);
    }
}

void TabCtrl::layoutH(float alignment, float spacing) {
    _layoutKind = LAYOUT_H;
    _alignment = alignment;
    _spacing = spacing;
    if (_tabs.empty()) return;
    const int count = getTabCount();
    Node* first = _tabs[0].get();
    if (alignment == 0.0f) {
        LayoutUtil::layoutParentLeft(first);
    } else if (alignment == 0.5f) {
        const float width = first->getBoundingBox().size.width;
        LayoutUtil::layoutParentCenter(first, -(width + spacing) * static_cast<float>(count - 1) / 2.0f);
    } else if (alignment == 1.0f) {
        LayoutUtil::layoutParentRight(first);
    }
    for (int i = 1; i < count; ++i) {
        if (alignment == 1.0f) {
            LayoutUtil::layoutLeft(_tabs[i].get(), _tabs[i - 1].get(), -spacing);
        } else {
            LayoutUtil::layoutRight(_tabs[i].get(), _tabs[i - 1].get(), spacing);
        }
    }
}

void TabCtrl::layoutV(float alignment, float spacing) {
    _layoutKind = LAYOUT_V;
    _alignment = alignment;
    _spacing = spacing;
    if (_tabs.empty()) return;
    const int count = getTabCount();
    Node* first = _tabs[0].get();
    if (alignment == 0.0f) {
        LayoutUtil::layoutParentTop(first);
    } else if (alignment == 0.5f) {
        const float height = first->getBoundingBox().size.height;
        LayoutUtil::layoutParentCenter(first, 0.0f, (height + spacing) * static_cast<float>(count - 1) / 2.0f);
    } else if (alignment == 1.0f) {
        LayoutUtil::layoutParentBottom(first);
    }
    for (int i = 1; i < count; ++i) {
        if (alignment == 0.0f || alignment == 0.5f) {
            LayoutUtil::layoutBottom(_tabs[i].get(), _tabs[i - 1].get(), 0.0f, -spacing);
        } else {
            LayoutUtil::layoutTop(_tabs[i].get(), _tabs[i - 1].get(), 0.0f, spacing);
        }
    }
}

void TabCtrl::relayout() {
    if (_layoutKind == LAYOUT_V) {
        layoutV(_alignment, _spacing);
    } else if (_layoutKind == LAYOUT_H) {
        layoutH(_alignment, _spacing);
    }
}

void TabCtrl::removeTab(MenuItemImage* tab) {
    if (!tab) return;
    engine::RefPtr<MenuItemImage> keep(tab);  // alive until the end of this call
    auto page = _pages.find(tab);
    if (page != _pages.end()) {
        page->second->removeFromParent();
        _pages.erase(page);
    }
    auto found = std::find_if(_tabs.begin(), _tabs.end(), [tab](const auto& held) { return held.get() == tab; });
    if (found != _tabs.end()) _tabs.erase(found);
    tab->removeFromParent();
    if (!_tabs.empty()) {
        if (_selectedIndex < getTabCount()) {
            selected(_selectedIndex, true);
        } else {
            selected(getTabCount() - 1, false);
        }
    }
    relayout();
}

void TabCtrl::removeTab(int index) {
    if (index < 0 || index >= getTabCount()) return;
    removeTab(_tabs[index].get());
}

void TabCtrl::clear() {
    removeAllChildren();
    _pages.clear();
    _tabs.clear();
    _callback = nullptr;
    _selectedIndex = -1;
}

int TabCtrl::tabAt(const engine::Vec2& point) const {
    for (int i = 0; i < getTabCount(); ++i) {
        const MenuItemImage* tab = _tabs[i].get();
        const engine::Size& size = tab->getContentSize();
        const engine::Vec2& anchor = tab->getAnchorPoint();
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
    if (index != _selectedIndex) selected(index, false);
    return true;
}

void TabCtrl::onEnter() {
    engine::Node::onEnter();
    if (_listener) return;  // registered once; it stays with the node until cleanup
    _listener = engine::EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    if (!engine::EventDispatcher::getInstance().addNodeListener(_listener, this)) _listener.reset();
}

void TabCtrl::cleanup() {
    engine::Node::cleanup();
    // The dispatcher drops a cleaned-up node's listeners; the next enter registers again.
    _listener.reset();
}
