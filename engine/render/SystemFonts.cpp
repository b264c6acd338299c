/*
 * Resolves a font name to a file in three steps: the mapped file, then the name itself as a path,
 * then the fallback faces in order. A step counts only if FileUtils finds the file.
 */
#include "engine/render/SystemFonts.h"

#include <map>

#include "engine/io/FileUtils.h"

namespace engine {

namespace {
constexpr const char* kLiberation = "/usr/share/fonts/truetype/liberation/";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

// Built on the first call, so a mapping can be set before any lookup.
std::map<std::string, std::string>& mapping() {
    static std::map<std::string, std::string> fonts = {
        {"Arial", std::string(kLiberation) + "LiberationSans-Regular.ttf"},
        {"Arial-BoldMT", std::string(kLiberation) + "LiberationSans-Bold.ttf"},
        {"ArialRoundedMTBold", std::string(kLiberation) + "LiberationSans-Bold.ttf"},
        {"Helvetica", std::string(kLiberation) + "LiberationSans-Regular.ttf"},
        {"Times New Roman", std::string(kLiberation) + "LiberationSerif-Regular.ttf"},
        {"Courier New", std::string(kLiberation) + "LiberationMono-Regular.ttf"},
    };
    return fonts;
}
}  // namespace

std::string systemFontFile(const std::string& fontName) {
    auto found = mapping().find(fontName);
    FileUtils& files = FileUtils::getInstance();
    // A mapped file that isn't installed falls through: "Arial" may end up as DejaVuSans.ttf when
    // the Liberation files are absent.
    if (found != mapping().end() && !files.fullPathForFilename(found->second).empty()) return found->second;
    // A font file given by path works as a system font too.
    if (!files.fullPathForFilename(fontName).empty()) return fontName;
    for (const std::string& fallback :
         {std::string(kLiberation) + "LiberationSans-Regular.ttf", std::string(kDejaVu) + "DejaVuSans.ttf"}) {
        if (!files.fullPathForFilename(fallback).empty()) return fallback;
    }
    return {};
}

// The path isn't checked here; each lookup tests it again.
void setSystemFontFile(const std::string& fontName, const std::string& path) { mapping()[fontName] = path; }

}  // namespace engine
