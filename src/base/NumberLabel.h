#pragma once
// A label that shows one int through a printf-style format and, when the int changes, counts
// the shown value towards the new one frame by frame: large steps across large gaps, single
// units at the end. Font styles and languages as for LabelEx, except that the bitmap fonts
// (styles 1 to 3 in language 0) give no number label.

#include <string>

#include "engine/render/Label.h"

class NumberLabel : public engine::Label {
public:
    // Null for a bitmap-font style or a missing font file. Shows "-" until the first number.
    static NumberLabel* create(int fontStyle, int fontSize, int rgb, const std::string& format, float divisor);
    static NumberLabel* createWithTTF(const std::string& fontFile, int fontSize);
    static NumberLabel* createWithSystemFont(const std::string& fontName, int fontSize);

    // Divisor 0 formats the shown number as an int; any other value formats it divided by the
    // divisor as a floating value (format "%.1fh" with divisor 2 draws 7 as "3.5h"). Does not redraw.
    void setStringFormat(const std::string& format, float divisor);
    // The new target. The same target again redraws the shown number at once.
    void setNumber(int value);
    // Draws the shown number now.
    void setNumberDirect();
    // Off: the shown number and the text stay as they are (another text may be put in).
    void setNumberAction(bool on) { numberAction_ = on; }

    int getShownNumber() const { return shownNumber_; }
    int getTargetNumber() const { return targetNumber_; }

    void onEnter() override;
    // One counting step per frame; the frame time is not used.
    void update(float dt) override;

    // The value after one counting step from shown towards target.
    static int nextCount(int shown, int target);

    NumberLabel() = default;
    ~NumberLabel() override;

private:
    int shownNumber_ = -1;
    int targetNumber_ = -1;
    std::string format_ = "%d";
    float divisor_ = 0.0f;
    bool integerFormat_ = true;
    bool numberAction_ = true;
};
