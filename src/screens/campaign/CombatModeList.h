#pragma once
// The combat centre's column of mode buttons (survival, boss rush, two empty slots) with a frame
// on the selected one. A tap on a mode selects it, remembers it in the UI cache and tells the
// callback; empty slots cannot be selected.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "screens/campaign/CombatModeButton.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

class CombatModeList : public engine::Node {
public:
    using Callback = std::function<void(CombatModeList* sender)>;
    static constexpr int MODES[] = {1, 2, -1, -1};

    CombatModeList() = default;
    ~CombatModeList() override;

    bool init() override;
    void loadData();
    void layout();
    void initEvents();
    int getSelectedMode() const;
    int getSelectedIndex() const { return selectedIndex_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void onItemSelected(int index);
    bool onTouchBegan(engine::Touch* touch);
    void onEnter() override;
    void cleanup() override;

    const std::vector<engine::RefPtr<CombatModeButton>>& getButtons() const { return buttons_; }
    engine::Sprite* getSelectionFrame() const { return selectionFrame_; }

private:
    std::vector<engine::RefPtr<CombatModeButton>> buttons_;
    engine::Sprite* selectionFrame_ = nullptr;
    int selectedIndex_ = 0;
    Callback callback_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
