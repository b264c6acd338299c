/*
 * Builds the XML text of a property list by appending to one string, with the nesting depth
 * setting the indentation. A caller opens a root dictionary, adds keyed values, closes every
 * dictionary it opened and then takes the text from finish.
 */
#include "tools/assetgen/PlistWriter.h"

#include <cstdio>

namespace assetgen {

// Looks at each input character once, so an ampersand it has added is never escaped again. Quotes
// stay as they are, which is enough for text between tags.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

PlistWriter::PlistWriter() {
    text_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
}

void PlistWriter::indent() { text_.append(static_cast<size_t>(depth_) * 2, ' '); }

void PlistWriter::keyLine(const std::string& key) {
    indent();
    text_ += "<key>" + escapeXml(key) + "</key>\n";
}

void PlistWriter::beginDict(const std::string& key) {
    if (!key.empty()) keyLine(key);
    indent();
    text_ += "<dict>\n";
    // Raised after the opening tag and lowered before the closing one, so both tags stand at the
    // same indentation.
    ++depth_;
}

void PlistWriter::endDict() {
    --depth_;
    indent();
    text_ += "</dict>\n";
}

void PlistWriter::string(const std::string& key, const std::string& value) {
    keyLine(key);
    indent();
    text_ += "<string>" + escapeXml(value) + "</string>\n";
}

void PlistWriter::real(const std::string& key, double value) {
    char buffer[64];
    // Keeps six significant digits: 0.5 stays 0.5, and 1234567 becomes 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    keyLine(key);
    indent();
    text_ += std::string("<real>") + buffer + "</real>\n";
}

void PlistWriter::integer(const std::string& key, long long value) {
    keyLine(key);
    indent();
    text_ += "<integer>" + std::to_string(value) + "</integer>\n";
}

void PlistWriter::boolean(const std::string& key, bool value) {
    keyLine(key);
    indent();
    text_ += value ? "<true/>\n" : "<false/>\n";
}

// Returns a copy and leaves the stored text unclosed.
std::string PlistWriter::finish() { return text_ + "</plist>\n"; }

std::string rectText(int x, int y, int w, int h) {
    char text[96];
    std::snprintf(text, sizeof text, "{{%d,%d},{%d,%d}}", x, y, w, h);
    return text;
}

std::string pairText(int a, int b) {
    char text[48];
    std::snprintf(text, sizeof text, "{%d,%d}", a, b);
    return text;
}

}  // namespace assetgen
