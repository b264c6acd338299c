/*
 * Configures a label that the caller has already created, which lets LabelEx's factories set up
 * their own type; false means the label is not usable.
 */
#include "base/LabelSetup.h"

bool setUpTTFLabel(engine::Label& label, const std::string& fontFile, int fontSize) {
    if (!label.init()) return false;
    label.setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    engine::TTFConfig config;
    config.fontFilePath = fontFile;
    config.fontSize = static_cast<float>(fontSize);
    // A refused font file ends the setup here, whereas the system font version fails only when
    // init() does.
    if (!label.setTTFConfig(config)) return false;
    label.setDimensions(0, 0);
    return true;
}

bool setUpSystemFontLabel(engine::Label& label, const std::string& fontName, int fontSize) {
    if (!label.init()) return false;
    label.setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    label.setSystemFontName(fontName);
    label.setSystemFontSize(static_cast<float>(fontSize));
    label.setDimensions(0, 0);
    return true;
}
