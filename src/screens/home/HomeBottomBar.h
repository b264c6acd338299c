#pragma once
// The row of feature buttons at the bottom right of the home town: settings, mail, ranking,
// store and daily sign-in, each with its caption and, for four of them, a red dot.

#include <functional>
#include <map>

#include "engine/core/Node.h"

namespace engine {
class Menu;
class Scale9Sprite;
}  // namespace engine
class HighlightButton;

class HomeBottomBar : public engine::Node {
public:
    struct ButtonData {
        int textId = 0;
        std::function<void()> callback;
        const char* image = nullptr;
        const char* name = nullptr;  // the control's node name
    };
    static constexpr int SIGN_UNLOCK_STAGE = 3;

    HomeBottomBar() = default;
    ~HomeBottomBar() override;
    bool init() override;
    // The five buttons; a key already present keeps its entry.
    void initData();

    void onSettingCallback();
    void onMailCallback();
    void onRankCallback();
    void onStoreCallback();
    void onSignCallback();
    // Offered by the bar, bound to no button.
    void onEventCallback();
    void onAchievementCallback();
    void onTest();

    HighlightButton* getButton(int key) const;
    const std::map<int, ButtonData>& getButtonData() const { return buttons_; }
    engine::Menu* getMenu() const { return menu_; }

private:
    void layout();

    engine::Scale9Sprite* background_ = nullptr;
    engine::Menu* menu_ = nullptr;
    std::map<int, ButtonData> buttons_;
    std::map<int, HighlightButton*> items_;
};
