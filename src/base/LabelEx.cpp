/*
 * Turns a font style and the current language into a configured label, and paints colour marks
 * letter by letter. create() adapts size and colour first, then picks the font name and type,
 * builds the label with the matching factory, and records the style before setting the text.
 * setString() depends on those recorded values, because painting reads colorMarks_ and _baseColor.
 * The language is read anew on each call, so a label already made keeps its font when the language
 * changes.
 */
#include "base/LabelEx.h"

#include "base/ColorMarks.h"
#include "base/FontsConst.h"
#include "base/LabelSetup.h"
#include "base/util/TextSource.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SystemFonts.h"

using engine::Color3B;

namespace {

// Values compared with TextSource::getCurrentLanguage(); only kEnglish uses the font files of the
// package.
constexpr int kEnglish = 0;
constexpr int kKorean = 1;
constexpr int kFrench = 2;
constexpr int kGerman = 3;
constexpr int kChinese = 4;
constexpr int kJapanese = 5;
constexpr int kRussian = 6;

constexpr const char* kCjkFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

bool isCjk(int language) { return language == kKorean || language == kChinese || language == kJapanese; }

// The CJK face is mapped on first use.
void mapCjkFont() {
    static bool mapped = false;
    if (mapped) return;
    // Set before the file check, so a missing file is logged once and not looked for again.
    mapped = true;
    if (engine::FileUtils::getInstance().isFileExist(kCjkFontFile)) {
        engine::setSystemFontFile(LabelEx::CJK_SYSTEM_FONT, kCjkFontFile);
    } else {
        QV_LOGW("LabelEx: %s is missing; Korean, Chinese and Japanese letters may not show", kCjkFontFile);
    }
}

}  // namespace

LabelEx::~LabelEx() = default;

// Has to stay in step with getFontType(), which tells create() how to load this name. Style 3 in
// language 0 pairs RED_TITLE with FONT_BMFONT; in language 2 it pairs "Arial" with FONT_SYSTEM.
std::string LabelEx::getFontName(int fontStyle) {
    if (TextSource::getCurrentLanguage() != kEnglish) return "Arial";
    switch (fontStyle) {
        case 1:
            return FontsConst::TITLE;
        case 2:
            return FontsConst::GOLDEN_TITLE;
        case 3:
            return FontsConst::RED_TITLE;
        case 4:
            return "ArialRoundedMTBold";
        default:
            return FontsConst::AGENCYB;
    }
}

int LabelEx::getFontType(int fontStyle) {
    if (TextSource::getCurrentLanguage() != kEnglish) return FONT_SYSTEM;
    switch (fontStyle) {
        case 1:
        case 2:
        case 3:
            return FONT_BMFONT;
        case 4:
            return FONT_SYSTEM;
        default:
            return FONT_TTF;
    }
}

// Apply this once to the size originally asked for, since each call subtracts again. In French,
// style 1 at size 28 becomes 24, and a second call would make it 20. Styles outside 1 to 3 keep
// their colour.
void LabelEx::adaptToLanguage(int fontStyle, int& fontSize, Color3B& color) {
    if (TextSource::getCurrentLanguage() == kEnglish) return;
    switch (fontStyle) {
        case 1:
            fontSize -= 4;
            color = Color3B(255, 255, 236);
            break;
        case 2:
            fontSize -= 4;
            color = Color3B(255, 245, 166);
            break;
        case 3:
            fontSize -= 4;
            color = Color3B(88, 51, 3);
            break;
        default:
            fontSize -= 2;
            break;
    }
}

float LabelEx::getLanguageScaleX() {
    int language = TextSource::getCurrentLanguage();
    return (language == kFrench || language == kGerman || language == kRussian) ? 0.7f : 1.0f;
}

std::string LabelEx::getCjkSystemFont() {
    mapCjkFont();
    return CJK_SYSTEM_FONT;
}

// Only "Arial" is replaced, and only in the three CJK languages; any other name, such as
// "ArialRoundedMTBold", comes back unchanged.
std::string LabelEx::getSystemFontFor(const std::string& fontName) {
    if (fontName == "Arial" && isCjk(TextSource::getCurrentLanguage())) {
        mapCjkFont();
        return CJK_SYSTEM_FONT;
    }
    return fontName;
}

LabelEx* LabelEx::createWithTTF(const std::string& fontFile, int fontSize) {
    return engine::createAutoreleasedWith<LabelEx>(
        [&](LabelEx& label) { return setUpTTFLabel(label, fontFile, fontSize); });
}

LabelEx* LabelEx::createWithBMFont(const std::string& fontFile, int fontSize) {
    return engine::createAutoreleasedWith<LabelEx>([&](LabelEx& label) {
        if (!label.init()) return false;
        label.setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
        if (!label.setBMFontFilePath(fontFile)) return false;
        label.setDimensions(0, 0);
        // A bitmap font gets its size through the node's scale: size 32 gives 0.5, and 64 shows
        // the font unscaled.
        label.setScale(static_cast<float>(fontSize) / 64.0f);
        return true;
    });
}

LabelEx* LabelEx::createWithSystemFont(const std::string& fontName, int fontSize) {
    return engine::createAutoreleasedWith<LabelEx>(
        [&](LabelEx& label) { return setUpSystemFontLabel(label, fontName, fontSize); });
}

LabelEx* LabelEx::create(const std::string& text, int fontStyle, int fontSize, const Color3B& color, bool colorMarks) {
    int size = fontSize;
    Color3B base = color;
    adaptToLanguage(fontStyle, size, base);
    // Uses the adapted base, so a text that is not one whole mark falls back to the language's
    // colour and not to the caller's.
    const Color3B markColor = colorMarks ? getCustomColor(text, base) : base;

    const std::string fontName = getFontName(fontStyle);
    LabelEx* label = nullptr;
    switch (getFontType(fontStyle)) {
        case FONT_TTF:
            label = createWithTTF(fontName, size);
            break;
        case FONT_BMFONT:
            label = createWithBMFont(fontName, size);
            break;
        default:
            label = createWithSystemFont(getSystemFontFor(fontName), size);
            break;
    }
    if (!label) return nullptr;
    float scaleX = getLanguageScaleX();
    // This cannot overwrite the scale that holds a bitmap font's size: bitmap fonts occur only in
    // language 0, where scaleX is 1.
    if (scaleX != 1.0f) label->setScaleX(scaleX);

    // These fields must be filled before setString() below, which would otherwise paint with a
    // black base colour and with marks off.
    label->fontStyle_ = fontStyle;
    label->fontSize_ = size;
    label->_baseColor = base;
    label->colorMarks_ = colorMarks;
    label->setColor(markColor);
    label->setString(text);
    return label;
}

Color3B LabelEx::getCustomColor(const std::string& text, const Color3B& color) {
    // Only a text that is one whole mark colours the label; one that merely begins with "[" does not.
    Color3B markColor = color;
    return ColorMarks::isWholeMark(text, markColor) ? markColor : color;
}

// Always returns the text without its marks; painting is extra. With 10 letters shown and one mark
// over [3, 6), it paints 0 to 3 in the base colour, 3 to 6 in the mark's colour and 6 to 10 in the
// base colour again. The walk relies on the spans coming in text order.
std::string LabelEx::enableTextColorInfo(const std::string& text, bool paint) {
    ColorMarkedText marked = ColorMarks::parse(text);
    // Letters of a label without marks keep the label's own colour; only marked texts are painted.
    if (paint && !marked.marks.empty()) {
        int next = 0;
        for (const ColorMarkSpan& span : marked.marks) {
            colorOn(_baseColor, next, span.from);
            colorOn(span.colorLetter ? span.color : _baseColor, span.from, span.to);
            next = span.to;
        }
        colorOn(_baseColor, next, marked.length);
    }
    return marked.shown;
}

void LabelEx::colorOn(const Color3B& color, int from, int to) {
    for (int i = from; i < to; ++i) {
        if (engine::Sprite* letter = getLetter(i)) letter->setColor(color);
    }
}

void LabelEx::setString(const std::string& text) {
    // Marks are taken out of the shown text either way; only a label with colour marks on paints.
    engine::Label::setString(enableTextColorInfo(text, false));
    // Painting has to follow the base class call, because it colours the letters of the text now
    // shown.
    if (colorMarks_) enableTextColorInfo(text, true);
}

void LabelEx::setAdditionalKerning(float space) {
    // In language 0 this stops style 4 only; in the other languages it stops every style.
    if (getFontType(fontStyle_) == FONT_SYSTEM) return;
    engine::Label::setAdditionalKerning(space);
}
