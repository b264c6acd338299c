#pragma once
// Colour marks in label texts: "[", a colour letter, one further character (dropped), the marked
// text and "]" (the first "]" after the "["). Only well-formed marks count: the letter must be one
// of b, g, o, r, w, y (case-sensitive); any other "[" is plain text, so a player name such as
// "[AB]Cool" shows as written. Marks do not nest.

#include <string>
#include <vector>

#include "engine/base/Color.h"

struct ColorMarkSpan {
    int from = 0;  // first letter, counted in characters (code points) of the shown text
    int to = 0;    // one past the last letter
    engine::Color3B color;
};

struct ColorMarkedText {
    std::string shown;                 // the text without the marks' framing characters
    std::vector<ColorMarkSpan> marks;  // the marked stretches, in text order
    int length = 0;                    // characters of the shown text
};

class ColorMarks {
public:
    // The colour of a colour letter; false for any other character.
    static bool colorOfLetter(char letter, engine::Color3B& color);
    // Splits a text into what is shown and the stretches to paint.
    static ColorMarkedText parse(const std::string& text);
    // True when the whole text is one well-formed mark; its colour goes to color.
    static bool isWholeMark(const std::string& text, engine::Color3B& color);
};
