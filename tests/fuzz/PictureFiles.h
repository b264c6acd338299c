#pragma once
// Small pictures that stand in for the pages and textures that fuzzed files name.

#include <string>

#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {

// The bytes of a 4 x 4 PNG.
inline const std::string& smallPng() {
    static const std::string bytes = engine::Image(4, 4, std::vector<std::uint8_t>(64, 0x80)).encodePNG();
    return bytes;
}

// Puts the small PNG under a name that a fuzzed file gives, inside the writable directory.
// False for names that would leave it.
inline bool putPicture(const std::string& name) {
    if (name.empty() || name[0] == '/' || engine::pathClimbsUp(name)) return false;
    const std::string path = std::string(kWritable) + name;
    const std::size_t slash = path.rfind('/');
    return files().makeDirectories(path.substr(0, slash)) && files().setFile(path, smallPng());
}

}  // namespace fuzz
