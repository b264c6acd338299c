/*
 * Keeps two numbers apart: the target, which setNumber changes, and the shown one, which update
 * moves towards it and setNumberDirect draws. Counting depends on the per-frame update that
 * onEnter schedules. The format and divisor affect only the drawn text, not the counting.
 */
#include "base/NumberLabel.h"

#include <cstdint>
#include <cstdlib>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LabelSetup.h"
#include "base/util/MStringUtils.h"

NumberLabel::~NumberLabel() = default;

NumberLabel* NumberLabel::createWithTTF(const std::string& fontFile, int fontSize) {
    return engine::createAutoreleasedWith<NumberLabel>(
        [&](NumberLabel& label) { return setUpTTFLabel(label, fontFile, fontSize); });
}

NumberLabel* NumberLabel::createWithSystemFont(const std::string& fontName, int fontSize) {
    return engine::createAutoreleasedWith<NumberLabel>(
        [&](NumberLabel& label) { return setUpSystemFontLabel(label, fontName, fontSize); });
}

NumberLabel* NumberLabel::create(int fontStyle, int fontSize, int rgb, const std::string& format, float divisor) {
    // Size and colour are adapted to the language before the font is created, so the label is
    // built with the adapted values.
    int size = fontSize;
    engine::Color3B color = LabelManager::getColor(rgb);
    LabelEx::adaptToLanguage(fontStyle, size, color);
    const std::string fontName = LabelEx::getFontName(fontStyle);
    NumberLabel* label = nullptr;
    switch (LabelEx::getFontType(fontStyle)) {
        case LabelEx::FONT_TTF:
            label = createWithTTF(fontName, size);
            break;
        case LabelEx::FONT_SYSTEM:
            label = createWithSystemFont(LabelEx::getSystemFontFor(fontName), size);
            break;
        default:
            break;  // no number label on a bitmap font
    }
    if (!label) return nullptr;
    float scaleX = LabelEx::getLanguageScaleX();
    if (scaleX != 1.0f) label->setScaleX(scaleX);
    label->setColor(color);
    label->setString("-");
    // Setting the format does not draw, so the dash stays. Both numbers start at -1, so update has
    // nothing to count until another target arrives.
    label->setStringFormat(format, divisor);
    return label;
}

namespace {

// The conversion letter of the format's first "%" field ("%%" skipped); 0 when it has none.
char conversionOf(const std::string& format) {
    // Stopping one short of the end lets format[i + 1] be read and ignores a lone "%" in last
    // place.
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (format[i + 1] == '%') {
            ++i;
            continue;
        }
        // Skips flags, width, precision and length letters: "%5.2lf" lands on "f".
        const std::size_t letter = format.find_first_not_of("-+ #0123456789.lhjzt", i + 1);
        return letter != std::string::npos ? format[letter] : 0;
    }
    return 0;
}

}  // namespace

void NumberLabel::setStringFormat(const std::string& format, float divisor) {
    format_ = format;
    divisor_ = divisor;
    const char conversion = conversionOf(format);
    integerFormat_ = conversion == 0 || std::string("diuxXo").find(conversion) != std::string::npos;
}

void NumberLabel::setNumber(int value) {
    // Compares with the old target before replacing it. A new target leaves the text alone until
    // the next counting step; setNumber(-1) on a fresh label draws at once.
    if (value == targetNumber_) setNumberDirect();
    targetNumber_ = value;
}

void NumberLabel::setNumberDirect() {
    // The number goes in as the format's field takes it: an int for a whole-number field, else a
    // double (the wrong type there prints garbage).
    const float divided =
        divisor_ == 0.0f ? static_cast<float>(shownNumber_) : static_cast<float>(shownNumber_) / divisor_;
    if (integerFormat_) {
        // The cast cuts towards zero: 7 with divisor 2 gives 3. With divisor 0 the int bypasses
        // the float, which could not hold every large int exactly.
        setString(MStringUtils::toString(format_.c_str(), divisor_ == 0.0f ? shownNumber_ : static_cast<int>(divided)));
    } else {
        setString(MStringUtils::toString(format_.c_str(), static_cast<double>(divided)));
    }
}

void NumberLabel::onEnter() {
    engine::Label::onEnter();
    scheduleUpdate();
}

// The more digits the gap has, the larger the share taken: a gap of 1000 has 4 digits, so k = 4
// and the step is 1000 / 4 + 1 = 251; a gap of 5 gives k = 7 and a step of 1. As k is at least 2,
// the step cannot pass the target.
int NumberLabel::nextCount(int shown, int target) {
    if (shown == target) return shown;
    // Taken in 64 bits because the gap between two ints can exceed the int range.
    const int64_t d = static_cast<int64_t>(target) - shown;
    int digits = 1;
    for (int64_t rest = std::llabs(d) / 10; rest > 0; rest /= 10) ++digits;
    const int64_t k = digits > 6 ? 2 : 8 - digits;
    return static_cast<int>(shown + d / k + (d > 0 ? 1 : -1));
}

void NumberLabel::update(float) {
    if (shownNumber_ == targetNumber_ || !numberAction_) return;
    shownNumber_ = nextCount(shownNumber_, targetNumber_);
    setNumberDirect();
}
