#pragma once
// The asset manifest (assets/manifest): what the path tables cannot say about each file of the
// package. A line is "<kind> <path or pattern> key=value ..."; for a file the first line of its
// kind whose pattern matches applies.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct ManifestEntry {
    std::string kind;
    std::string pattern;
    std::map<std::string, std::string> values;
    int line = 0;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    std::string text(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    // "WxH"; nothing when the key is missing or malformed.
    std::optional<PixelSize> size(const std::string& key) const;
    // Comma-separated items; empty when the key is missing.
    std::vector<std::string> list(const std::string& key) const;
};

struct NamedAnimation {
    std::string name;
    double seconds = 1;
};

class Manifest {
public:
    // Null and the reason in error when a line is malformed (kind unknown, value without key).
    static std::optional<Manifest> parse(std::string_view text, std::string* error);
    static std::optional<Manifest> load(const std::string& path, std::string* error);

    // The first entry of the kind whose pattern matches the path; null when none does.
    const ManifestEntry* find(const std::string& kind, const std::string& path) const;
    // Every entry of the kind, in file order.
    std::vector<const ManifestEntry*> all(const std::string& kind) const;

    // The animations of a skeleton entry for the given skeleton JSON path ("@name" resolved).
    static std::vector<NamedAnimation> animations(const ManifestEntry& entry, const std::string& jsonPath);

private:
    std::vector<ManifestEntry> entries_;
};

// Shell-style match: "*" any run (slashes included), "?" one character, "[..]" a set.
bool matchesPattern(const std::string& pattern, const std::string& path);

}  // namespace assetgen
