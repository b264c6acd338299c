#pragma once
// Pictures packed onto shared sheets, so that what a battle draws comes from a few textures.
// A "pack" line names a sheet plist of the plist table and the patterns of the pictures it holds:
// images of the texture table, skeleton pictures (skeletons of a single picture), the frames of
// sprite sheets (a pattern matching the sheet's plist; the frames keep their names), the page
// pictures of bitmap fonts (a pattern matching the page's path) and the pictures of particle
// systems (a pattern matching the plist; named by the picture's path). Each picture
// keeps its own file as well; on the sheet it is drawn the same, ringed by `pad` pixels that
// repeat its edge, so that filtering at a frame's edge reads what the picture's own edge gives.
// The plist names each frame by its picture's path; a packed skeleton's atlas points at the sheet.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"
#include "tools/assetgen/Pictures.h"

namespace assetgen {

struct PackedPicture {
    std::string sheetPicture;  // the sheet's picture path
    PixelSize sheetSize;
    int x = 0, y = 0;  // the picture's top-left on the sheet (inside its padding)
    PixelSize size;
};

// One picture of a sheet: its frame name, size and how its own file draws it.
struct PackItem {
    std::string name;
    PixelSize size;
    std::function<Canvas(TextPainter&)> draw;
};

struct SheetLayout {
    std::string plist;
    std::string picture;
    PixelSize size;
    int pad = 2;
    std::vector<PackItem> pictures;  // in placing order, their places in `packed`
};

class Packing {
public:
    // Every pack line laid out; nothing and the reason when a line is wrong or its pictures do
    // not fit its size.
    static std::optional<Packing> lay(const Manifest& manifest, std::string* error);
    const PackedPicture* find(const std::string& path) const;
    const std::vector<SheetLayout>& sheets() const { return sheets_; }

private:
    std::vector<SheetLayout> sheets_;
    std::map<std::string, PackedPicture> packed_;
};

// Draws the sheets and writes them with their plists.
bool writePackedSheets(const Packing& packing, PackageWriter& writer, const std::string& fontFile);

// The path from a file's folder to another package path ("a/b/c.png" to "d/e.png" is "../../d/e.png").
std::string relativePath(const std::string& fromFile, const std::string& to);

}  // namespace assetgen
