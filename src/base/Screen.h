#pragma once
// Screen metrics: the view's size turned into the scaled design size (the 1280 x 720 design area
// grown along one side to the view's aspect ratio) and the fit scales that stretch full-screen
// backgrounds over the extra room.

#include <memory>

class Screen {
public:
    static constexpr float DESIGN_WIDTH = 1280.0f;
    static constexpr float DESIGN_HEIGHT = 720.0f;
    static constexpr float MIN_ASPECT_RATIO = 16.0f / 9.0f;

    // Replaces the current screen with one made from the view size (landscape) and returns it.
    static Screen* init(float width, float height);
    // Null before the first init.
    static Screen* getCurrentScreen();

    // A portrait size is taken as the same landscape size.
    Screen(float a, float b, bool landscape);

    float getScreenWidth() const { return landscape_ ? longSide_ : shortSide_; }
    float getScreenHeight() const { return landscape_ ? shortSide_ : longSide_; }
    float getScaledDesignedWidth() const { return landscape_ ? designLong_ : designShort_; }
    float getScaledDesignedHeight() const { return landscape_ ? designShort_ : designLong_; }
    float getFitScreenScaleX() const { return landscape_ ? fitLong_ : fitShort_; }
    float getFitScreenScaleY() const { return landscape_ ? fitShort_ : fitLong_; }

private:
    static std::unique_ptr<Screen>& current();

    float longSide_;
    float shortSide_;
    float designLong_;
    float designShort_;
    float fitLong_;
    float fitShort_;
    bool landscape_;
};
