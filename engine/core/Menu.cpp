#include "engine/core/Menu.h"

#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"

namespace engine {

Menu* Menu::create() { return create({}); }

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return createAutoreleasedWith<Menu>([&](Menu& menu) { return menu.initWithItems(items); });
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.0f, 0.0f));
    int z = 0;
    for (MenuItem* item : items) {
        if (item) addChild(item, z++);
    }
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { touchCancelled(touch); };
    return true;
}

Menu::~Menu() {
    if (listener_) EventDispatcher::getInstance().removeListener(listener_.get());
}

void Menu::onEnter() {
    Node::onEnter();
    // Registered on every entry: a cleanup (removal for good) drops the listener.
    if (listener_ && !listener_->isRegistered()) EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void Menu::onExit() {
    dropSelection();
    Node::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child && child == selected_.get()) dropSelection();
    Node::removeChild(child, cleanup);
}

void Menu::removeAllChildren(bool cleanup) {
    dropSelection();
    Node::removeAllChildren(cleanup);
}

void Menu::setEnabled(bool enabled) {
    if (!enabled) dropSelection();
    enabled_ = enabled;
}

void Menu::dropSelection() {
    if (selected_) {
        RefPtr<MenuItem> item = selected_;
        selected_.reset();
        item->unselected();
    }
    tracking_ = false;
    trackedTouch_ = -1;
}

bool Menu::shownWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    const_cast<Menu*>(this)->sortAllChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (!enabled_ || tracking_ || !shownWithAncestors()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracking_ = true;
    trackedTouch_ = touch->getId();
    selected_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    MenuItem* now = itemAt(touch->getLocation());
    if (now == selected_.get()) return;
    if (selected_) selected_->unselected();
    selected_ = now;
    if (now) now->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    RefPtr<MenuItem> item = selected_;
    const bool lifted = item && itemAt(touch->getLocation()) == item.get();
    dropSelection();
    if (lifted) {
        RefPtr<Menu> keep(this);
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    dropSelection();
}

}  // namespace engine
