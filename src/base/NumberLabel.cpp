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
    label->setStringFormat(format, divisor);
    return label;
}

void NumberLabel::setStringFormat(const std::string& format, float divisor) {
    format_ = format;
    divisor_ = divisor;
}

void NumberLabel::setNumber(int value) {
    if (value == targetNumber_) setNumberDirect();
    targetNumber_ = value;
}

void NumberLabel::setNumberDirect() {
    if (divisor_ == 0.0f) {
        setString(MStringUtils::toString(format_.c_str(), shownNumber_));
    } else {
        setString(
            MStringUtils::toString(format_.c_str(), static_cast<double>(static_cast<float>(shownNumber_) / divisor_)));
    }
}

void NumberLabel::onEnter() {
    engine::Label::onEnter();
    scheduleUpdate();
}

int NumberLabel::nextCount(int shown, int target) {
    if (shown == target) return shown;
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
