#pragma once
// Factories of the game's labels (LabelEx.h) and number labels (NumberLabel.h). Colours are given
// as colours or as 0xRRGGBB ints; texts as texts or as text ids of the current language. Each
// returns an auto-released label, or null when the label cannot be made.
//
// Rich texts show a text with colour marks (ColorMarks.h) in lines of a width: each plain
// stretch in the base colour, each marked one in its mark's colour, all in the font of the font
// style for the current language (its size, fixed colour and narrowing included, as LabelEx).

#include <string>

#include "engine/base/Color.h"
#include "engine/ui/RichText.h"

class LabelEx;
class NumberLabel;

class LabelManager {
public:
    static LabelEx* createLabel(const std::string& text, int fontStyle, int fontSize, const engine::Color3B& color,
                                bool colorMarks);
    static LabelEx* createLabel(int textId, int fontStyle, int fontSize, const engine::Color3B& color, bool colorMarks);
    static LabelEx* createLabel(int textId, int fontStyle, int fontSize, int rgb, bool colorMarks);
    static LabelEx* createLabel(const std::string& text, int fontStyle, int fontSize, int rgb, bool colorMarks);

    // 0xRRGGBB; higher bits are ignored.
    static engine::Color3B getColor(int rgb);

    // A rich text of the marked text in lines of the width (0: broken only at line breaks); null
    // when the font style's font cannot be made.
    static engine::RichText* createRichText(const std::string& text, int fontStyle, int fontSize,
                                            const engine::Color3B& color, float width);
    // Replaces the rich text's elements with those of the marked text. False, with the rich text
    // unchanged, without a rich text or when the font cannot be made.
    static bool updateRichText(engine::RichText* richText, const std::string& text, int fontStyle, int fontSize,
                               const engine::Color3B& color);
    // An element of text shown as written (no marks read) in the colour, its labels LabelEx labels
    // of the font style; null when the font cannot be made.
    static engine::RichElementText* getRichElementText(const std::string& text, int fontStyle, int fontSize,
                                                       const engine::Color3B& color);

    static NumberLabel* createNumberLabel(int fontStyle, int fontSize, int rgb, const std::string& format,
                                          float divisor);
};
