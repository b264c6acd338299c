#include "engine/core/MenuItem.h"

namespace engine {

// ---- MenuItem ----

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

MenuItem* MenuItem::create(Callback callback) {
    return createAutoreleasedWith<MenuItem>([&](MenuItem& item) { return item.initWithCallback(std::move(callback)); });
}

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init()) return false;
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keep(this);
    Callback callback = callback_;  // the callback may replace itself
    callback(this);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

void MenuItem::setTouchScale(float scaleX, float scaleY) { touchScale_ = Vec2(scaleX, scaleY); }

Rect MenuItem::getTouchRect() const {
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    const float w = size.width * touchScale_.x;
    const float h = size.height * touchScale_.y;
    return Rect(anchor.x * (size.width - w), anchor.y * (size.height - h), w, h);
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    return getTouchRect().containsPoint(convertToNodeSpace(worldPoint));
}

void MenuItem::placeLook(Node* look) {
    look->setAnchorPoint(Vec2(0.0f, 0.0f));
    look->setPosition(Vec2(0.0f, 0.0f));
}

// ---- MenuItemImage ----

MenuItemImage* MenuItemImage::create(Node* normal, Node* selectedLook, Node* disabled, Callback callback) {
    return createAutoreleasedWith<MenuItemImage>(
        [&](MenuItemImage& item) { return item.initWithLooks(normal, selectedLook, disabled, std::move(callback)); });
}

bool MenuItemImage::initWithLooks(Node* normal, Node* selectedLook, Node* disabled, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selectedLook);
    setDisabledImage(disabled);
    return true;
}

void MenuItemImage::replaceLook(Node*& slot, Node* look) {
    if (slot == look) return;
    if (slot) removeChild(slot, true);
    slot = look;
    if (look) {
        addChild(look);
        placeLook(look);
    }
    showLook();
}

void MenuItemImage::setNormalImage(Node* look) {
    replaceLook(normal_, look);
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemImage::setSelectedImage(Node* look) { replaceLook(selectedLook_, look); }

void MenuItemImage::setDisabledImage(Node* look) { replaceLook(disabled_, look); }

void MenuItemImage::showLook() {
    Node* shown = normal_;
    if (!isEnabled()) {
        if (disabled_) shown = disabled_;
    } else if (isSelected() && selectedLook_) {
        shown = selectedLook_;
    }
    for (Node* look : {normal_, selectedLook_, disabled_}) {
        if (look) look->setVisible(look == shown);
    }
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showLook();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showLook();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showLook();
}

// ---- MenuItemLabel ----

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    return createAutoreleasedWith<MenuItemLabel>(
        [&](MenuItemLabel& item) { return item.initWithLabel(label, std::move(callback)); });
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label_ == label) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    if (label_) {
        addChild(label_);
        placeLook(label_);
        enabledColor_ = label_->getColor();
        if (!isEnabled()) label_->setColor(disabledColor_);
    }
    refreshSize();
}

void MenuItemLabel::refreshSize() {
    if (label_) setContentSize(label_->getContentSize());
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    disabledColor_ = color;
    if (label_ && !isEnabled()) label_->setColor(color);
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    if (label_) {
        if (!enabled) enabledColor_ = label_->getColor();
        label_->setColor(enabled ? enabledColor_ : disabledColor_);
    }
    MenuItem::setEnabled(enabled);
}

// ---- MenuItemToggle ----

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& items, Callback callback) {
    return createAutoreleasedWith<MenuItemToggle>(
        [&](MenuItemToggle& item) { return item.initWithItems(items, std::move(callback)); });
}

bool MenuItemToggle::initWithItems(const std::vector<MenuItem*>& items, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    for (MenuItem* item : items) addSubItem(item);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    items_.emplace_back(item);
    item->setEnabled(isEnabled());
    if (items_.size() == 1) showSelected();
}

MenuItem* MenuItemToggle::getSelectedItem() const { return index_ < items_.size() ? items_[index_].get() : nullptr; }

void MenuItemToggle::setSelectedIndex(std::size_t index) {
    if (index >= items_.size() || (index == index_ && shown_)) return;
    index_ = index;
    showSelected();
}

void MenuItemToggle::showSelected() {
    MenuItem* next = getSelectedItem();
    if (shown_ == next) return;
    if (shown_) removeChild(shown_, false);
    shown_ = next;
    if (next) {
        addChild(next);
        placeLook(next);
        setContentSize(next->getContentSize());
        if (isSelected()) next->selected();
    }
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    if (!items_.empty()) {
        if (shown_ && shown_->isSelected()) shown_->unselected();
        setSelectedIndex((index_ + 1) % items_.size());
    }
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (shown_) shown_->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (shown_) shown_->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (auto& item : items_) item->setEnabled(enabled);
}

}  // namespace engine
