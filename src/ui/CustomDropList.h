#pragma once
// A selector: a tab-like button with a title and an arrow next to a framed icon of the selected
// entry. The button slides a strip of entry icons out to its right; a tap on an entry selects it,
// shines the new icon, reports the change and folds the strip away. Locked entries are greyed and
// cannot be selected.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class ClippingNode;
class EventListenerTouchOneByOne;
class MenuItemImage;
class Sprite;
class Touch;
}  // namespace engine
class BrightenSprite;

struct CustomDropListData {
    int id = 0;
    std::string image;
    float scale = 1.0f;
    bool locked = false;
};

class CustomDropListView : public engine::Node {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static CustomDropListView* create(const std::vector<CustomDropListData>& entries, Callback callback);
    CustomDropListView() = default;
    ~CustomDropListView() override;

    bool init(const std::vector<CustomDropListData>& entries, Callback callback);
    void onEnter() override;
    void onExit() override;
    int getSelectedIndex() const { return selected_; }
    // Selects an entry and puts the highlight on it.
    void setSelectedIndex(int index);
    const std::vector<engine::RefPtr<engine::Sprite>>& getFrames() const { return frames_; }
    engine::Sprite* getHighlight() const { return highlight_.get(); }

private:
    bool touchBegan(engine::Touch* touch);

    std::vector<CustomDropListData> entries_;
    std::vector<engine::RefPtr<engine::Sprite>> frames_;
    engine::RefPtr<engine::Sprite> highlight_;
    Callback callback_;
    int selected_ = 0;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};

class CustomDropList : public engine::Node {
public:
    using Callback = std::function<void(engine::Ref*)>;
    static constexpr float SLIDE_SECONDS = 0.15f;

    // Auto-released, or null. The list keeps its own copy of the entries.
    static CustomDropList* create(const std::string& title, const std::vector<CustomDropListData>& entries,
                                  const Callback& callback);
    CustomDropList() = default;
    ~CustomDropList() override;

    bool init(const std::string& title, const std::vector<CustomDropListData>& entries, const Callback& callback);
    // -1 without entries.
    int getSelectedItemId() const;
    void onExpand();
    void onItemChanged();

    int getSelectedIndex() const { return selected_; }
    bool isOpen() const { return open_; }
    bool isSliding() const { return sliding_; }
    CustomDropListView* getView() const { return view_; }
    engine::MenuItemImage* getTabButton() const { return button_; }

private:
    void layout();

    std::string title_;
    std::vector<CustomDropListData> entries_;
    Callback callback_;
    int selected_ = 0;
    bool sliding_ = false;
    bool open_ = false;
    engine::MenuItemImage* button_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    BrightenSprite* icon_ = nullptr;
    engine::ClippingNode* clip_ = nullptr;
    CustomDropListView* view_ = nullptr;
};
