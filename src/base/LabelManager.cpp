/*
 * Makes labels and rich texts from the caller's style, size and colour, leaving the font choice to
 * LabelEx. A rich text is cut at its colour marks into stretches, and each stretch becomes an
 * element holding a function that makes LabelEx labels on request. updateRichText() tests the font
 * before it touches the old elements, and createRichText() is the same update applied to a new,
 * empty rich text.
 */
#include "base/LabelManager.h"

#include <vector>

#include "base/ColorMarks.h"
#include "base/LabelEx.h"
#include "base/NumberLabel.h"
#include "base/util/TextSource.h"
#include "engine/base/Log.h"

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

// For example, 0xFF8000 gives red 255, green 128, blue 0.
engine::Color3B LabelManager::getColor(int rgb) { return engine::Color3B::fromRGB(static_cast<uint32_t>(rgb)); }

NumberLabel* LabelManager::createNumberLabel(int fontStyle, int fontSize, int rgb, const std::string& format,
                                             float divisor) {
    return NumberLabel::create(fontStyle, fontSize, rgb, format, divisor);
}

namespace {

// Byte offsets of the characters of a text as ColorMarks counts them, and the text's end.
std::vector<size_t> characterOffsets(const std::string& text) {
    std::vector<size_t> offsets;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and start no character. "aéb" gives the
        // offsets 0, 1, 3 and the end, 4.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) offsets.push_back(i);
    }
    offsets.push_back(text.size());
    return offsets;
}

}  // namespace

engine::RichText* LabelManager::createRichText(const std::string& text, int fontStyle, int fontSize,
                                               const engine::Color3B& color, float width) {
    engine::RichText* richText = engine::RichText::create(width);
    if (!richText || !updateRichText(richText, text, fontStyle, fontSize, color)) return nullptr;
    return richText;
}

bool LabelManager::updateRichText(engine::RichText* richText, const std::string& text, int fontStyle, int fontSize,
                                  const engine::Color3B& color) {
    if (!richText) return false;
    int size = fontSize;
    engine::Color3B base = color;
    // Only the adapted base is used further on. The elements below get the original fontSize,
    // because LabelEx::create() adapts it itself; passing size would shrink the text twice, 28 to
    // 20 instead of 24 for style 1 in French.
    LabelEx::adaptToLanguage(fontStyle, size, base);

    // A trial element made before removeAllElements(), so that a font failure leaves the old
    // content in place.
    if (!getRichElementText(std::string(), fontStyle, fontSize, base)) {
        QV_LOGE("LabelManager: no font for font style %d", fontStyle);
        return false;
    }

    const ColorMarkedText marked = ColorMarks::parse(text);
    const std::vector<size_t> at = characterOffsets(marked.shown);
    richText->removeAllElements();
    auto add = [&](int from, int to, const engine::Color3B& stretchColor) {
        // Drops empty stretches, such as the one before a mark that opens the text or between two
        // adjoining marks.
        if (from >= to) return;
        // Mark positions count characters while substr() counts bytes. In "aéb" the stretch from 1
        // to 2 starts at byte 1 and is 2 bytes long.
        const std::string stretch = marked.shown.substr(at[from], at[to] - at[from]);
        richText->pushBackElement(getRichElementText(stretch, fontStyle, fontSize, stretchColor));
    };
    int next = 0;
    for (const ColorMarkSpan& span : marked.marks) {
        add(next, span.from, base);
        add(span.from, span.to, span.colorLetter ? span.color : base);
        next = span.to;
    }
    add(next, marked.length, base);
    return true;
}

engine::RichElementText* LabelManager::getRichElementText(const std::string& text, int fontStyle, int fontSize,
                                                          const engine::Color3B& color) {
    // Captures by value, because the element keeps this function after the call has returned.
    auto maker = [fontStyle, fontSize, color](const std::string& part) -> engine::Label* {
        LabelEx* label = LabelEx::create(std::string(), fontStyle, fontSize, color, false);
        // The stretch has been read for marks already: shown as written.
        if (label) label->engine::Label::setString(part);
        return label;
    };
    // Tries the font once with an empty text, so a failure shows here as null and not later when
    // labels are requested.
    if (!maker(std::string())) return nullptr;
    return engine::RichElementText::create(text, std::move(maker), color);
}
