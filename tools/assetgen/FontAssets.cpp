/*
 * Fills the package's font slots: a ttf entry is a plain file copy, while a bmfont entry is
 * rasterised into a .fnt text and a page picture. Drawing goes in a fixed order: the glyphs are
 * rendered, laid out in rows, painted on a page sized to hold them, and then described in text
 * from the same cell positions. An empty fnt signals that the font could not be read, and
 * writeFonts turns it into an error before writing either of that font's two files.
 */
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

// Splits 0xRRGGBB into bytes; the casts drop the higher bits, so 0xFF8000 gives 255, 128, 0.
Rgba rgbaOf(uint32_t rgb, uint8_t alpha) { return Rgba{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha}; }

}  // namespace

BitmapFont makeBitmapFont(const std::string& ttfFile, const std::string& faceName, const std::string& pageFile,
                          int pixels, uint32_t fill, std::optional<uint32_t> outline, const std::u32string& chars) {
    BitmapFont font;
    auto face = engine::FontFreeType::createFromFile(ttfFile, static_cast<float>(pixels));
    if (!face) return font;
    // Zero means no ring from here on. With an outline the width is at least one pixel: size 64
    // gives 2, size 20 gives 1.
    const int ring = outline ? std::max(1, pixels / 24) : 0;
    struct Cell {
        char32_t code;
        engine::GlyphBitmap body;
        std::optional<engine::GlyphBitmap> edge;
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::u32string codes = chars;
    if (codes.empty()) {
        // Codes 127 to 159 are control characters, so the default set jumps from 126 to 160.
        for (char32_t code = 32; code < 256; ++code) {
            if (code < 127 || code >= 160) codes += code;
        }
    }
    std::vector<Cell> cells;
    for (char32_t code : codes) {
        auto body = face->renderGlyph(code);
        // A character without a bitmap is dropped, which is why the chars count below comes from
        // the cells.
        if (!body) continue;
        Cell cell{code, *body, ring ? face->renderGlyph(code, ring) : std::nullopt};
        cell.w = cell.edge ? cell.edge->width : body->width;
        cell.h = cell.edge ? cell.edge->height : body->height;
        cells.push_back(std::move(cell));
    }
    // Rows of cells, 2 pixels apart, on a page at most 1024 wide.
    const int gap = 2;
    int pageWidth = gap;
    // Few glyphs give one row on a narrow page: widths 30 and 40 need 2 + 32 + 42 = 76. The wrap
    // test below lets a row end exactly at that width.
    for (const Cell& cell : cells) pageWidth = std::min(1024, pageWidth + cell.w + gap);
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
    // The last row's height has not been added to y yet.
    const int pageHeight = y + rowHeight + gap;
    // A ringless page is clear in the fill's colour, as a TrueType label's glyph page is, so that
    // filtering at a glyph's edge keeps its colour.
    font.page = Canvas(pageWidth, pageHeight, ring ? Rgba{0, 0, 0, 0} : rgbaOf(fill, 0));
    Canvas& page = font.page;
    // The ring pushes the baseline down by its own width, leaving room for it above the tallest
    // letters; the line height grows by two rings, for top and bottom.
    const int base =
        ring ? static_cast<int>(std::lround(face->ascender())) + ring : static_cast<int>(std::ceil(face->ascender()));
    const int lineHeight = ring ? static_cast<int>(std::lround(face->lineHeight())) + 2 * ring
                                : static_cast<int>(std::ceil(face->lineHeight()));
    std::string charLines;
    for (const Cell& cell : cells) {
        // Both bitmaps are placed relative to the pen; the ring reaches `ring` pixels further.
        int left = cell.edge ? cell.edge->left : cell.body.left;
        int top = cell.edge ? cell.edge->top : cell.body.top;
        // The pen position is chosen so that the bitmap's corner lands on the cell's corner. The
        // edge goes first, as the body must cover its middle.
        if (cell.edge) page.drawAlpha(*cell.edge, cell.x - left, cell.y + top, rgbaOf(*outline, 255));
        page.drawAlpha(cell.body, cell.x - left, cell.y + top, rgbaOf(fill, 255));
        charLines +=
            "char id=" + std::to_string(cell.code) + " x=" + std::to_string(cell.x) + " y=" + std::to_string(cell.y) +
            " width=" + std::to_string(cell.w) + " height=" + std::to_string(cell.h) +
            " xoffset=" + std::to_string(left) + " yoffset=" + std::to_string(base - top) +
            " xadvance=" + std::to_string(static_cast<int>(std::lround(cell.body.advance))) + " page=0 chnl=15\n";
    }
    // A small set keeps the face's kerning pairs.
    std::string kernings;
    int pairs = 0;
    // Every pair is tried, at most 64 * 64 = 4096, and amounts that round to zero are left out.
    if (!chars.empty() && chars.size() <= 64) {
        for (const Cell& a : cells) {
            for (const Cell& b : cells) {
                const int amount = static_cast<int>(std::lround(face->kerning(a.code, b.code)));
                if (amount == 0) continue;
                kernings += "kerning first=" + std::to_string(a.code) + " second=" + std::to_string(b.code) +
                            " amount=" + std::to_string(amount) + "\n";
                ++pairs;
            }
        }
    }
    font.fnt = "info face=\"" + faceName + "\" size=" + std::to_string(pixels) +
               " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n" +
               "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(base) +
               " scaleW=" + std::to_string(pageWidth) + " scaleH=" + std::to_string(pageHeight) +
               " pages=1 packed=0\n" + "page id=0 file=\"" + pageFile + "\"\n" +
               "chars count=" + std::to_string(cells.size()) + "\n" + charLines;
    if (pairs) font.fnt += "kernings count=" + std::to_string(pairs) + "\n" + kernings;
    return font;
}

BitmapFont makeBitmapFont(const ManifestEntry& line, const std::string& fntPath) {
    const uint32_t fill = static_cast<uint32_t>(std::strtoul(line.text("color", "FFFFFF").c_str(), nullptr, 16));
    const std::string ring = line.text("outline", "000000");
    std::optional<uint32_t> outline;
    if (ring != "none") outline = static_cast<uint32_t>(std::strtoul(ring.c_str(), nullptr, 16));
    const std::string ascii = line.text("chars");
    // Each byte becomes one code point, so the list has to be plain ASCII.
    const std::u32string chars(ascii.begin(), ascii.end());
    return makeBitmapFont(line.text("from"), engine::stemOf(fntPath), engine::fileNameOf(bitmapFontPage(fntPath)),
                          static_cast<int>(line.number("size", 64)), fill, outline, chars);
}

// A path without a dot keeps its whole text and just gains the ending.
std::string bitmapFontPage(const std::string& fntPath) { return fntPath.substr(0, fntPath.rfind('.')) + ".png"; }

bool writeFonts(const Manifest& manifest, PackageWriter& writer) {
    for (const TableEntry& entry : fontTable()) {
        const std::string& path = entry.paths[0];
        // A ttf entry wins over a bmfont entry for the same path.
        if (const ManifestEntry* ttf = manifest.find("ttf", path)) {
            if (!writer.copyFrom(ttf->text("from"), path)) return false;
            continue;
        }
        const ManifestEntry* bm = manifest.find("bmfont", path);
        if (!bm) {
            writer.fail("no ttf or bmfont entry for " + path);
            return false;
        }
        BitmapFont font = makeBitmapFont(*bm, path);
        const std::string png = font.fnt.empty() ? std::string() : encodeCanvas(font.page);
        if (png.empty()) {
            writer.fail("cannot draw the bitmap font " + path + " from " + bm->text("from"));
            return false;
        }
        if (!writer.write(path, font.fnt) || !writer.write(bitmapFontPage(path), png)) return false;
    }
    return true;
}

}  // namespace assetgen
