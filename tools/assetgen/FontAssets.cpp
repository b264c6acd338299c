#include "tools/assetgen/FontAssets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/FontFreeType.h"
#include "engine/render/PathParts.h"
#include "tools/assetgen/AssetLists.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Pictures.h"

namespace assetgen {

namespace {

std::string siblingPicture(const std::string& fntPath) { return fntPath.substr(0, fntPath.rfind('.')) + ".png"; }

Rgba rgbaOf(uint32_t rgb, uint8_t alpha) { return Rgba{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha}; }

}  // namespace

BitmapFont makeBitmapFont(const std::string& ttfFile, const std::string& faceName, const std::string& pageFile,
                          int pixels, uint32_t fill, uint32_t outline) {
    BitmapFont font;
    auto face = engine::FontFreeType::createFromFile(ttfFile, static_cast<float>(pixels));
    if (!face) return font;
    const int ring = std::max(1, pixels / 24);
    struct Cell {
        char32_t code;
        engine::GlyphBitmap body;
        std::optional<engine::GlyphBitmap> edge;
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Cell> cells;
    for (char32_t code = 32; code < 256; ++code) {
        if (code >= 127 && code < 160) continue;
        auto body = face->renderGlyph(code);
        if (!body) continue;
        Cell cell{code, *body, face->renderGlyph(code, ring)};
        cell.w = cell.edge ? cell.edge->width : body->width;
        cell.h = cell.edge ? cell.edge->height : body->height;
        cells.push_back(std::move(cell));
    }
    // Rows of cells, 2 pixels apart, on a page 1024 wide.
    const int pageWidth = 1024, gap = 2;
    int x = gap, y = gap, rowHeight = 0;
    for (Cell& cell : cells) {
        if (x + cell.w + gap > pageWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        x += cell.w + gap;
        rowHeight = std::max(rowHeight, cell.h);
    }
    const int pageHeight = y + rowHeight + gap;
    Canvas page(pageWidth, pageHeight);
    const int base = static_cast<int>(std::lround(face->ascender())) + ring;
    const int lineHeight = static_cast<int>(std::lround(face->lineHeight())) + 2 * ring;
    std::string chars;
    for (const Cell& cell : cells) {
        // Both bitmaps are placed relative to the pen; the ring reaches `ring` pixels further.
        int left = cell.edge ? cell.edge->left : cell.body.left;
        int top = cell.edge ? cell.edge->top : cell.body.top;
        if (cell.edge) page.drawAlpha(*cell.edge, cell.x - left, cell.y + top, rgbaOf(outline, 255));
        page.drawAlpha(cell.body, cell.x - left, cell.y + top, rgbaOf(fill, 255));
        chars += "char id=" + std::to_string(cell.code) + " x=" + std::to_string(cell.x) +
                 " y=" + std::to_string(cell.y) + " width=" + std::to_string(cell.w) +
                 " height=" + std::to_string(cell.h) + " xoffset=" + std::to_string(left) +
                 " yoffset=" + std::to_string(base - top) +
                 " xadvance=" + std::to_string(static_cast<int>(std::lround(cell.body.advance))) + " page=0 chnl=15\n";
    }
    font.fnt = "info face=\"" + faceName + "\" size=" + std::to_string(pixels) +
               " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n" +
               "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(base) +
               " scaleW=" + std::to_string(pageWidth) + " scaleH=" + std::to_string(pageHeight) +
               " pages=1 packed=0\n" + "page id=0 file=\"" + pageFile + "\"\n" +
               "chars count=" + std::to_string(cells.size()) + "\n" + chars;
    font.png = encodeCanvas(page);
    return font;
}

bool writeFonts(const Manifest& manifest, PackageWriter& writer) {
    for (const TableEntry& entry : fontTable()) {
        const std::string& path = entry.paths[0];
        if (const ManifestEntry* ttf = manifest.find("ttf", path)) {
            if (!writer.copyFrom(ttf->text("from"), path)) return false;
            continue;
        }
        const ManifestEntry* bm = manifest.find("bmfont", path);
        if (!bm) {
            writer.fail("no ttf or bmfont entry for " + path);
            return false;
        }
        uint32_t fill = static_cast<uint32_t>(std::strtoul(bm->text("color", "FFFFFF").c_str(), nullptr, 16));
        uint32_t outline = static_cast<uint32_t>(std::strtoul(bm->text("outline", "000000").c_str(), nullptr, 16));
        std::string picture = siblingPicture(path);
        BitmapFont font = makeBitmapFont(bm->text("from"), engine::stemOf(path), engine::fileNameOf(picture),
                                         static_cast<int>(bm->number("size", 64)), fill, outline);
        if (font.fnt.empty() || font.png.empty()) {
            writer.fail("cannot draw the bitmap font " + path + " from " + bm->text("from"));
            return false;
        }
        if (!writer.write(path, font.fnt) || !writer.write(picture, font.png)) return false;
    }
    return true;
}

}  // namespace assetgen
