#pragma once
// A menu item of a picture with a highlight picture over it that fades in while pressed and out
// when released (0.3 s each). The pictures are requested from ResourceManager on the button's
// behalf and released with it.

#include <string>

#include "engine/core/MenuItem.h"

namespace engine {
class Sprite;
}

class FadeButton : public engine::MenuItem {
public:
    static constexpr float FADE_SECONDS = 0.3f;

    // Null when the normal picture is missing.
    static FadeButton* create(const std::string& normalPath, const std::string& highlightPath, Callback callback);

    void selected() override;
    void unselected() override;
    engine::Sprite* getHighlight() const { return highlight_; }

    FadeButton() = default;
    ~FadeButton() override;

private:
    bool initWithPictures(const std::string& normalPath, const std::string& highlightPath, Callback callback);
    void fadeHighlight(uint8_t opacity);

    engine::Sprite* highlight_ = nullptr;  // a child
};
