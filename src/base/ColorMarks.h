#pragma once
// Colour marks in label texts: "[", a colour letter, one further character (dropped), the marked
// text and "]" (the first "]" after the "["; marks do not nest). The letter b, g, o, r, w or y
// (case-sensitive) gives the mark's colour; any other character marks the text in the label's
// base colour. Marks are read from the left; the first "[" without a "]" at least three
// characters after it ends the reading, and the rest of the text shows as written, marks and all.
// Positions count characters (code points), not bytes.

#include <string>
#include <vector>

#include "engine/base/Color.h"

struct ColorMarkSpan {
    int from = 0;              // first letter, counted in characters of the shown text
    int to = 0;                // one past the last letter
    bool colorLetter = false;  // false: the letter is no colour letter; the text keeps the base colour
    engine::Color3B color;     // the letter's colour when colorLetter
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
    // True when the whole text is one mark (its "]" is the last character). The colour of a
    // colour letter goes to color; any other letter leaves color as it was.
    static bool isWholeMark(const std::string& text, engine::Color3B& color);
};
