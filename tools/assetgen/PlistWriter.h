#pragma once
// Writes XML property lists (the text form that the engine's plist reader takes).

#include <string>

namespace assetgen {

class PlistWriter {
public:
    PlistWriter();

    void beginDict(const std::string& key = "");  // key empty: the root or an array item
    void endDict();
    void string(const std::string& key, const std::string& value);
    void real(const std::string& key, double value);
    void integer(const std::string& key, long long value);
    void boolean(const std::string& key, bool value);
    // The finished document.
    std::string finish();

private:
    void indent();
    void keyLine(const std::string& key);

    std::string text_;
    int depth_ = 0;
};

// XML text with &, < and > escaped.
std::string escapeXml(const std::string& text);
// The plist forms of a rectangle "{{x,y},{w,h}}" and of a pair "{a,b}".
std::string rectText(int x, int y, int w, int h);
std::string pairText(int a, int b);

}  // namespace assetgen
