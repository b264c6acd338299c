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

    float getScreenWidth() const { return _landscape ? _longSide : _shortSide; }
    float getScreenHeight() const { return _landscape ? _shortSide : _longSide; }
    float getScaledDesignedWidth() const { return _landscape ? _designLong : _designShort; }
    float getScaledDesignedHeight() const { return _landscape ? _designShort : _designLong; }
    float getFitScreenScaleX() const { return _landscape ? _fitLong : _fitShort; }
    float getFitScreenScaleY() const { return _landscape ? _fitShort : _fitLong; }

private:
    static std::unique_ptr<Screen>& current();

    float _longSide;
    float _shortSide;
    float _designLong;
    float _designShort;
    float _fitLong;
    float _fitShort;
    bool _landscape;
};
