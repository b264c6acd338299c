#pragma once
// The game's text label: the font comes from a font style (an int) and the current language,
// which also adapt size, colour and horizontal scale. Colour marks (ColorMarks.h) are taken out
// of the shown text; with colour marks on, their text is painted in the marks' colours, with
// them off nothing is painted.
//
// Font styles in language 0: 1 "font/TITLE.fnt", 2 "font/GOLDEN_TITLE.fnt", 3 "font/RED_TITLE.fnt"
// (bitmap fonts, scaled by size / 64), 4 the system font "ArialRoundedMTBold", every other value
// "font/AGENCYB.TTF". In every other language each style is the system font "Arial", 2 units
// smaller (4 for styles 1 to 3, which also take fixed colours); French, German and Russian labels
// are narrowed to 70 %. Korean, Chinese and Japanese draw "Arial" with a face that has their
// letters.

#include <string>

#include "engine/base/Color.h"
#include "engine/render/Label.h"

class LabelEx : public engine::Label {
public:
    enum FontType { FONT_BMFONT = 0, FONT_TTF = 1, FONT_SYSTEM = 2 };
    // The system face used for "Arial" in Korean, Chinese and Japanese.
    static constexpr const char* CJK_SYSTEM_FONT = "WenQuanYi Micro Hei";

    // Null when the font file is missing or refused.
    static LabelEx* create(const std::string& text, int fontStyle, int fontSize, const engine::Color3B& color,
                           bool colorMarks);
    static LabelEx* createWithTTF(const std::string& fontFile, int fontSize);
    static LabelEx* createWithBMFont(const std::string& fontFile, int fontSize);
    static LabelEx* createWithSystemFont(const std::string& fontName, int fontSize);

    // For the current language.
    static std::string getFontName(int fontStyle);
    static int getFontType(int fontStyle);
    // The size and colour a font style takes in the current language (both changed in place).
    static void adaptToLanguage(int fontStyle, int& fontSize, engine::Color3B& color);
    // The horizontal scale of labels in the current language (1, or 0.7 in French, German, Russian).
    static float getLanguageScaleX();
    // The CJK face's name, mapped to its file on first use (for texts in those letters whatever
    // the current language, such as a language's own name).
    static std::string getCjkSystemFont();
    // The system font name to create for a font name in the current language.
    static std::string getSystemFontFor(const std::string& fontName);

    // The letter's colour when the whole text is one mark with a colour letter, else the given colour.
    static engine::Color3B getCustomColor(const std::string& text, const engine::Color3B& color);
    // The text as shown; with paint on, the letters of the label are painted as well.
    std::string enableTextColorInfo(const std::string& text, bool paint);
    // Paints the letters at the character positions [from, to); positions without a letter are
    // skipped.
    void colorOn(const engine::Color3B& color, int from, int to);

    void setString(const std::string& text) override;
    // Ignored for system fonts.
    void setAdditionalKerning(float space) override;

    int getInitFontStyle() const { return fontStyle_; }
    int getInitFontSize() const { return fontSize_; }
    const engine::Color3B& getBaseColor() const { return _baseColor; }
    bool isColorMarksOn() const { return colorMarks_; }

    LabelEx() = default;
    ~LabelEx() override;

private:
    int fontStyle_ = 0;
    int fontSize_ = 0;
    engine::Color3B _baseColor{0, 0, 0};
    bool colorMarks_ = false;
};
