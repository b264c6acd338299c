#pragma once
// Items of a Menu: a touch area that the menu selects while a finger is on it and activates when
// the finger is lifted on it. The items hold their looks as child nodes (any Node).
//
// The touch area is the item's box scaled by the touch scale (x in width, y in height) about
// its anchor point; (1, 1) by default. Items are anchored at their centre by default.

#include "engine/base/Color.h"
#include "engine/core/Node.h"

#include <functional>
#include <vector>

namespace engine {

class MenuItem : public Node {
public:
    // The sender is the item.
    using Callback = std::function<void(Ref* sender)>;

    // A plain area item: its size is whatever content size the caller gives it.
    static MenuItem* create(Callback callback = {});
    bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // Runs the callback when the item is enabled. Safe when the callback removes the item.
    virtual void activate();
    // The finger came onto / left the item.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setTouchScale(float scaleX, float scaleY);
    void setTouchScale(float scale) { setTouchScale(scale, scale); }
    Vec2 getTouchScale() const { return touchScale_; }
    // The touch area in the item's own space.
    Rect getTouchRect() const;
    // Whether a point in world space lies in the touch area (edges included).
    bool containsWorldPoint(const Vec2& worldPoint) const;

    MenuItem();

protected:
    // Puts a look node over the item's box (bottom-left corner on the item's origin).
    static void placeLook(Node* look);

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
    Vec2 touchScale_{1.0f, 1.0f};
};

// An item of up to three looks: normal, selected (while pressed) and disabled. The item takes
// the normal look's size. A missing selected or disabled look falls back to the normal one.
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(Node* normal, Node* selectedLook, Node* disabled, Callback callback = {});
    bool initWithLooks(Node* normal, Node* selectedLook, Node* disabled, Callback callback);

    void setNormalImage(Node* look);
    void setSelectedImage(Node* look);
    void setDisabledImage(Node* look);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedLook_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceLook(Node*& slot, Node* look);
    void showLook();

    Node* normal_ = nullptr;  // children of the item
    Node* selectedLook_ = nullptr;
    Node* disabled_ = nullptr;
};

// An item showing one label node (any Node). While disabled the label takes the disabled
// colour; the item follows the label's size when refreshSize() is called or a label is set.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Callback callback = {});
    bool initWithLabel(Node* label, Callback callback);

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    void refreshSize();

    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return disabledColor_; }
    void setEnabled(bool enabled) override;

private:
    Node* label_ = nullptr;
    Color3B disabledColor_{126, 126, 126};
    Color3B enabledColor_;
};

// Cycles through sub-items: activation first advances the selected index (wrapping), then runs
// the callback, which reads the new index. Only the selected sub-item is shown.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, Callback callback = {});
    bool initWithItems(const std::vector<MenuItem*>& items, Callback callback);

    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return items_; }
    // Out-of-range indexes are ignored.
    void setSelectedIndex(std::size_t index);
    std::size_t getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void showSelected();

    std::vector<RefPtr<MenuItem>> items_;
    std::size_t index_ = 0;
    MenuItem* shown_ = nullptr;
};

}  // namespace engine
