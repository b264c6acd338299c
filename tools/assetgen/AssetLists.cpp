/*
 * Turns the asset definition files into lists. Each table function defines the macro that its .def
 * file calls, includes that file inside a braced initializer and undefines the macro again, so
 * entries keep the order of the file. The shader list expands to statements instead, because it
 * has to drop repeats.
 */
#include "tools/assetgen/AssetLists.h"

#include <set>

namespace assetgen {

std::vector<TableEntry> textureTable() {
    return {
#define QV_TEXTURE(name, path) {#name, {path}},
#include "base/assets/Textures.def"
#undef QV_TEXTURE
    };
}

std::vector<TableEntry> plistTable() {
    return {
#define QV_PLIST(name, plist, picture) {#name, {plist, picture}},
#include "base/assets/Plists.def"
#undef QV_PLIST
    };
}

std::vector<TableEntry> soundTable() {
    return {
#define QV_SOUND(name, path) {#name, {path}},
#include "base/assets/Sounds.def"
#undef QV_SOUND
    };
}

std::vector<TableEntry> spineTable() {
    return {
#define QV_SPINE(name, atlas, json, picture) {#name, {atlas, json, picture}},
#include "base/assets/Spines.def"
#undef QV_SPINE
    };
}

std::vector<TableEntry> fontTable() {
    return {
#define QV_FONT(name, path) {#name, {path}},
#include "base/assets/Fonts.def"
#undef QV_FONT
    };
}

std::vector<std::string> shaderFiles() {
    std::vector<std::string> files;
    std::set<std::string> seen;
    auto add = [&](const char* file) {
        // Empty names are skipped, and a file shared by several programs is listed once, at its
        // first appearance.
        if (*file && seen.insert(file).second) files.push_back(file);
    };
#define QV_SHADER_PROGRAM(name, vertexFile, fragmentFile) add(vertexFile), add(fragmentFile);
#include "base/assets/ShaderPrograms.def"
#undef QV_SHADER_PROGRAM
    return files;
}

}  // namespace assetgen
