#pragma once
// The package's "data/" and "shader/" folders: the project's data files and shader sources copied
// from assets/, and "data/monster.json" made from the manifest when assets/data has none.

#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"

namespace assetgen {

// Copies the regular files of sourceFolder (not its subfolders) into packageFolder; with an
// extension given, only the files whose names end in it. A missing source folder copies nothing.
bool copyFolder(const std::string& sourceFolder, const std::string& packageFolder, PackageWriter& writer,
                const std::string& extension = "");

// The monster records of the manifest, with each status's length taken from the skeleton's
// animation for it.
engine::JsonNode monsterDocument(const Manifest& manifest, std::string* error);

// The icon paths ("images/ui/icons/item/item_<id>.png") of the items the game data names in its
// English item table, in the table's order; empty with the error set when it cannot be read.
std::vector<std::string> gameDataItemIcons(const std::string& sourceRoot, std::string* error);

bool writeData(const Manifest& manifest, const std::string& sourceRoot, PackageWriter& writer);

}  // namespace assetgen
