#pragma once
// The parts of an asset path: the folder, for files named relative to another (a sheet's picture,
// a font's pages), the file name and its stem.

#include <string>
#include <vector>

namespace engine {

// The folder with its trailing "/", or "" when the path has none.
inline std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The name after the last "/" (the whole path when there is none).
inline std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The path with each "folder/../" taken out ("a/b/../c.png" is "a/c.png"); leading ones stay.
inline std::string withoutUpLevels(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (part == ".." && !parts.empty() && parts.back() != "..") {
            parts.pop_back();
        } else {
            parts.push_back(std::move(part));
        }
        start = slash + 1;
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

// The file name without its extension.
inline std::string stemOf(const std::string& path) {
    std::string name = fileNameOf(path);
    return name.substr(0, name.rfind('.'));
}

}  // namespace engine
