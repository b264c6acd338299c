#pragma once
// The path tables of the game as lists, read from the same definition files that the game's
// constant classes expand.

#include <string>
#include <vector>

namespace assetgen {

struct TableEntry {
    std::string name;                // the constant's name
    std::vector<std::string> paths;  // its path texts in index order
};

std::vector<TableEntry> textureTable();
std::vector<TableEntry> plistTable();  // plist, picture
std::vector<TableEntry> soundTable();
std::vector<TableEntry> spineTable();  // atlas, skeleton JSON, picture
std::vector<TableEntry> fontTable();
// The distinct shader file names (inside "shader/") that the game's programs read.
std::vector<std::string> shaderFiles();

}  // namespace assetgen
