/*
 * Reads a line-based text into entries of a kind, a path pattern and key=value pairs, and answers
 * questions about them. load hands the file's text to parse, which stops at the first bad line and
 * returns no manifest at all. Values stay as text until number, size, list or animations
 * interprets them, so a malformed value shows up there as a fallback or an empty result and not as
 * a parse error.
 */
#include "tools/assetgen/Manifest.h"

#include <fnmatch.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

const std::set<std::string>& knownKinds() {
    static const std::set<std::string> kinds = {"image",   "sheet", "particle", "sound", "skeleton",
                                                "monster", "ttf",   "bmfont",   "pack"};
    return kinds;
}

// Drops the folders and the last extension only: "fx/boom.big.json" gives "boom.big".
std::string stemOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

std::string ManifestEntry::text(const std::string& key, const std::string& fallback) const {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

double ManifestEntry::number(const std::string& key, double fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    char* end = nullptr;
    double value = std::strtod(it->second.c_str(), &end);
    // The whole value must be a number: "3x" and an empty value give the fallback, not 3 or 0.
    return end == it->second.c_str() || *end ? fallback : value;
}

std::optional<PixelSize> ManifestEntry::size(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    int w = 0, h = 0;
    char extra = 0;
    // The extra character catches trailing text: "64x32" converts two fields and passes, "64x32px"
    // converts three and is refused.
    if (std::sscanf(it->second.c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w <= 0 || h <= 0 || w > 4096 || h > 4096) {
        return std::nullopt;
    }
    return PixelSize{w, h};
}

std::vector<std::string> ManifestEntry::list(const std::string& key) const {
    std::vector<std::string> items;
    auto it = values.find(key);
    if (it == values.end()) return items;
    std::stringstream in(it->second);
    std::string item;
    // Empty items vanish, so "a,,b," gives a and b; spaces cannot occur, as parse splits at them.
    while (std::getline(in, item, ',')) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

bool matchesPattern(const std::string& pattern, const std::string& path) {
    return fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

std::optional<Manifest> Manifest::parse(std::string_view text, std::string* error) {
    Manifest manifest;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) -> std::optional<Manifest> {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        // A # starts a comment anywhere, even inside a value.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        ManifestEntry entry;
        entry.line = number;
        if (!(words >> entry.kind)) continue;
        if (!knownKinds().count(entry.kind)) return fail("unknown kind \"" + entry.kind + "\"");
        if (!(words >> entry.pattern)) return fail(entry.kind + " without a path");
        std::string pair;
        while (words >> pair) {
            size_t eq = pair.find('=');
            if (eq == std::string::npos || eq == 0) return fail("\"" + pair + "\" is not key=value");
            // Splits at the first =, so a value may contain more of them; a repeated key keeps its
            // last value.
            entry.values[pair.substr(0, eq)] = pair.substr(eq + 1);
        }
        manifest.entries_.push_back(std::move(entry));
    }
    return manifest;
}

std::optional<Manifest> Manifest::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

// The first match in file order wins, so specific patterns belong above general ones. The pointer
// refers into this manifest and must not outlive it.
const ManifestEntry* Manifest::find(const std::string& kind, const std::string& path) const {
    for (const ManifestEntry& entry : entries_) {
        if (entry.kind == kind && matchesPattern(entry.pattern, path)) return &entry;
    }
    return nullptr;
}

std::vector<const ManifestEntry*> Manifest::all(const std::string& kind) const {
    std::vector<const ManifestEntry*> found;
    for (const ManifestEntry& entry : entries_) {
        if (entry.kind == kind) found.push_back(&entry);
    }
    return found;
}

std::vector<NamedAnimation> Manifest::animations(const ManifestEntry& entry, const std::string& jsonPath) {
    std::vector<NamedAnimation> animations;
    for (const std::string& item : entry.list("anims")) {
        NamedAnimation animation;
        size_t colon = item.rfind(':');
        animation.name = colon == std::string::npos ? item : item.substr(0, colon);
        // "walk:0.8" gives walk 0.8 seconds; a missing, unreadable or non-positive duration keeps
        // NamedAnimation's default.
        if (colon != std::string::npos) {
            double seconds = std::strtod(item.c_str() + colon + 1, nullptr);
            if (seconds > 0) animation.seconds = seconds;
        }
        // Lets one entry with a wildcard name the animation after each file it matches.
        if (animation.name == "@name") animation.name = stemOf(jsonPath);
        animations.push_back(animation);
    }
    return animations;
}

}  // namespace assetgen
