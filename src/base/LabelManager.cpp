#include "base/LabelManager.h"

#include "base/LabelEx.h"
#include "base/NumberLabel.h"
#include "base/util/TextSource.h"

LabelEx* LabelManager::createLabel(const std::string& text, int fontStyle, int fontSize, const engine::Color3B& color,
                                   bool colorMarks) {
    return LabelEx::create(text, fontStyle, fontSize, color, colorMarks);
}

LabelEx* LabelManager::createLabel(int textId, int fontStyle, int fontSize, const engine::Color3B& color,
                                   bool colorMarks) {
    return LabelEx::create(TextSource::getString(textId), fontStyle, fontSize, color, colorMarks);
}

LabelEx* LabelManager::createLabel(int textId, int fontStyle, int fontSize, int rgb, bool colorMarks) {
    return createLabel(textId, fontStyle, fontSize, getColor(rgb), colorMarks);
}

LabelEx* LabelManager::createLabel(const std::string& text, int fontStyle, int fontSize, int rgb, bool colorMarks) {
    return LabelEx::create(text, fontStyle, fontSize, getColor(rgb), colorMarks);
}

engine::Color3B LabelManager::getColor(int rgb) { return engine::Color3B::fromRGB(static_cast<uint32_t>(rgb)); }

NumberLabel* LabelManager::createNumberLabel(int fontStyle, int fontSize, int rgb, const std::string& format,
                                             float divisor) {
    return NumberLabel::create(fontStyle, fontSize, rgb, format, divisor);
}
