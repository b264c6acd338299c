/*
 * Computes the screen metrics once in the constructor and keeps one current Screen, which init
 * destroys and replaces, so earlier pointers must not be kept.
 */
#include "base/Screen.h"

#include <utility>

std::unique_ptr<Screen>& Screen::current() {
    static std::unique_ptr<Screen> screen;
    return screen;
}

Screen* Screen::init(float width, float height) {
    current() = std::make_unique<Screen>(width, height, true);
    return current().get();
}

Screen* Screen::getCurrentScreen() { return current().get(); }

Screen::Screen(float a, float b, bool landscape) : landscape_(landscape) {
    if (a < b) std::swap(a, b);
    const float sx = a / DESIGN_WIDTH;
    const float sy = b / DESIGN_HEIGHT;
    // The smaller ratio wins, so neither design side falls below 1280 x 720: a 1920 x 1200 view
    // gives 1.5, a 1280 x 800 design and fit scales 1 and about 1.11.
    const float scale = sx < sy ? sx : sy;
    longSide_ = a;
    shortSide_ = b;
    designLong_ = a / scale;
    designShort_ = b / scale;
    fitLong_ = (a / scale) / DESIGN_WIDTH;
    fitShort_ = (b / scale) / DESIGN_HEIGHT;
}
