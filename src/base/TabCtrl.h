#pragma once
// A tab bar: a row or column of tabs (menu items of a normal, a selected and an optional disabled
// image), each with an optional page node that shows while its tab is selected. Touching a tab
// selects it at once; a verify callback may veto a selection and a selection callback hears of
// each completed one. A hidden control, or one under a hidden parent, takes no touches.
//
// The pages are not children of the control: the screen places them and the control only holds
// a reference and switches their visibility.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class TabCtrl : public engine::Node {
public:
    using SelectCallback = std::function<void(engine::Ref*)>;
    using VerifyCallback = std::function<bool(int)>;

    static TabCtrl* create();

    virtual float getSelectedScale() const { return selectedScale_; }
    // Takes effect at the next selection.
    virtual void setSelectedScale(float scale) { selectedScale_ = scale; }

    // Adds a tab (a child of the control) and returns it; the page, if any, is hidden. Neither
    // lays out nor selects.
    engine::MenuItemImage* addTab(engine::Node* normal, engine::Node* selectedImage, engine::Node* disabled,
                                  engine::Node* page);
    // Records the page of a tab (shown only if the tab is selected); ignored for a null page or an
    // index outside the tabs.
    void setTabPage(int index, engine::Node* page);
    // Null outside the tabs or for a tab without page.
    engine::Node* getTabPage(int index) const;
    // Null outside the tabs.
    engine::MenuItemImage* getTab(int index) const;
    int getTabCount() const { return static_cast<int>(tabs_.size()); }
    int getSelectedIndex() const { return selectedIndex_; }

    void setCallback(SelectCallback callback) { callback_ = std::move(callback); }
    void setVerifyCallback(VerifyCallback callback) { verifyCallback_ = std::move(callback); }

    // A row (alignment 0 left, 0.5 centred, 1 right) or a column (0 top, 0.5 centred, 1 bottom)
    // with the spacing between neighbours; the edges are those of the control's content size.
    void layoutH(float alignment, float spacing);
    void layoutV(float alignment, float spacing);

    // Selects a tab: nothing for an invalid index or (without force) the selected one; the verify
    // callback may refuse it; then the old tab is unselected (scale 1, page hidden), the new one
    // selected (selected scale, page shown) and the selection callback runs.
    void selected(int index, bool force);

    // Removes the tab and its page; the selection moves to a remaining tab and the rest is laid
    // out again.
    void removeTab(engine::MenuItemImage* tab);
    void removeTab(int index);
    // Removes every child, tab and page and the selection callback; nothing is selected.
    void clear();

    void onEnter() override;
    void cleanup() override;

    // The tab under a point of the control's space, or -1.
    int tabAt(const engine::Vec2& point) const;

    TabCtrl() = default;
    ~TabCtrl() override;

private:
    enum LayoutKind { LAYOUT_NONE = -1, LAYOUT_V = 0, LAYOUT_H = 1 };

    bool onTouchBegan(engine::Touch* touch);
    void setPageVisible(engine::MenuItemImage* tab, bool visible);
    void relayout();

    float selectedScale_ = 1.0f;
    int selectedIndex_ = -1;
    int layoutKind_ = LAYOUT_NONE;
    float alignment_ = 0.0f;
    float spacing_ = 0.0f;
    std::vector<engine::RefPtr<engine::MenuItemImage>> tabs_;
    std::map<engine::MenuItemImage*, engine::RefPtr<engine::Node>> pages_;
    SelectCallback callback_;
    VerifyCallback verifyCallback_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
