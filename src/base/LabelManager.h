#pragma once
// Factories of the game's labels (LabelEx.h) and number labels (NumberLabel.h). Colours are given
// as colours or as 0xRRGGBB ints; texts as texts or as text ids of the current language. Each
// returns an auto-released label, or null when the label cannot be made.

#include <string>

#include "engine/base/Color.h"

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

    static NumberLabel* createNumberLabel(int fontStyle, int fontSize, int rgb, const std::string& format,
                                          float divisor);
};
