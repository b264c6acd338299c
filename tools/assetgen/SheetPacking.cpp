/*
 * Works out where the pictures of each pack line go on their sheet, then draws the sheets and
 * writes them with plists. Packing::lay gathers a line's pictures as PackItems and gives each a
 * place through a Skyline; their draw functions run only later, in writePackedSheets. The result
 * keeps the same pictures in two forms: the sheets in placing order, and a map from name to place
 * that find looks in. writePackedSheets joins the two by name. Font pages are made during the
 * layout already, since their size is read from the finished page.
 */
#include "tools/assetgen/SheetPacking.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/render/PathParts.h"
#include "tools/assetgen/AssetLists.h"
#include "tools/assetgen/FontAssets.h"
#include "tools/assetgen/PlistAssets.h"
#include "tools/assetgen/PlistWriter.h"

namespace assetgen {

namespace {

// An empty pattern list matches nothing, so a pack line without pictures= ends in the "holds no
// picture" error.
bool matchesAny(const std::vector<std::string>& patterns, const std::string& path) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return matchesPattern(p, path); });
}

// The pictures a pack line asks for, with their sizes and styles as their own files have them.
std::optional<std::vector<PackItem>> picturesOf(const Manifest& manifest, const ManifestEntry& pack,
                                                std::string* error) {
    const std::vector<std::string> patterns = pack.list("pictures");
    std::vector<PackItem> jobs;
    // The inner lambda captures by value because the draw runs after lay has returned, when the
    // name reference and the locals here are gone. jobs is only touched while gathering, so a
    // reference does for it.
    auto styled = [&](const std::string& name, PixelSize size, PictureStyle style, float phase = 0) {
        jobs.push_back(
            {name, size, [=](TextPainter& text) { return drawStyled(style, name, size, false, text, phase); }});
    };
    for (const TableEntry& entry : textureTable()) {
        const std::string& path = entry.paths[0];
        if (!path.ends_with(".png") || !matchesAny(patterns, path)) continue;
        const ManifestEntry* line = manifest.find("image", path);
        std::optional<PixelSize> size = line ? line->size("size") : std::nullopt;
        if (!size || !pictureFault(path, line).empty()) continue;  // its own file reports it
        styled(path, *size, styleOf(line));
    }
    for (const TableEntry& spine : spineTable()) {
        const std::string& path = spine.paths[2];
        if (!matchesAny(patterns, path)) continue;
        const ManifestEntry* entry = manifest.find("skeleton", spine.paths[1]);
        std::optional<PixelSize> size = entry ? entry->size("size") : std::nullopt;
        // Matches writeSkeletons, which looks in the packing only for skeletons of one page;
        // packing a layered one would put a picture on the sheet that its atlas never points at.
        if (!size || entry->has("pages")) continue;  // skeletons of several pictures keep their own
        // An image line for the page takes precedence over the skeleton's own style, the same
        // choice writeSkeletons makes for a first page, so both copies look alike.
        const ManifestEntry* pageLine = manifest.find("image", path);
        styled(path, *size, styleOf(pageLine ? pageLine : entry));
    }
    // The frames of sprite sheets, drawn as their own sheet draws them and named as there.
    for (const TableEntry& plist : plistTable()) {
        const ManifestEntry* sheet = manifest.find("sheet", plist.paths[0]);
        if (!sheet || !matchesAny(patterns, plist.paths[0])) continue;
        std::optional<PixelSize> frame = sheet->size("frame");
        const std::vector<std::string> frames = sheet->list("frames");
        if (!frame) continue;  // its own sheet reports it
        for (size_t i = 0; i < frames.size(); ++i) {
            // Spreads the frames evenly from 0 to 1, both ends included: five frames get 0, 0.25,
            // 0.5, 0.75 and 1. A single frame gets 0, which also avoids dividing by zero.
            const float phase = frames.size() > 1 ? static_cast<float>(i) / static_cast<float>(frames.size() - 1) : 0;
            styled(frames[i], *frame, styleOf(sheet), phase);
        }
    }
    // The page pictures of bitmap fonts (named by the page's path), so that text in the font can
    // draw from the sheet.
    for (const TableEntry& entry : fontTable()) {
        const std::string page = bitmapFontPage(entry.paths[0]);
        const ManifestEntry* line = manifest.find("bmfont", entry.paths[0]);
        if (!line || !matchesAny(patterns, page)) continue;
        BitmapFont font = makeBitmapFont(*line, entry.paths[0]);
        if (font.fnt.empty()) continue;  // its own file reports it
        // Read before the next line moves the page into the draw function.
        const PixelSize size{font.page.width(), font.page.height()};
        jobs.push_back({page, size, [canvas = std::move(font.page)](TextPainter&) { return canvas; }});
    }
    // The pictures of particle systems.
    for (const TableEntry& plist : plistTable()) {
        const ManifestEntry* particle = manifest.find("particle", plist.paths[0]);
        // A plist that also has a sheet line was handled as a sprite sheet above.
        if (!particle || manifest.find("sheet", plist.paths[0]) || !matchesAny(patterns, plist.paths[0])) continue;
        const PixelSize dot = particle->size("image").value_or(PixelSize{16, 16});
        jobs.push_back({plist.paths[1], dot, [dot](TextPainter&) { return particleDot(dot); }});
    }
    // Also reached when patterns did match but each match was skipped above.
    if (jobs.empty()) {
        *error = "pack " + pack.pattern + " holds no picture (line " + std::to_string(pack.line) + ")";
        return std::nullopt;
    }
    return jobs;
}

// The sheet's filled outline: runs of columns with the height filled below them.
class Skyline {
public:
    explicit Skyline(int width) : runs_{{0, width, 0}} {}

    // The top-left of a w x h place whose top ends lowest (leftmost among equals), taken; none
    // when no place stays within the height.
    std::optional<std::pair<int, int>> place(int w, int h, int height) {
        // Only the left ends of runs are tried. A place rests on the highest run it spans, and the
        // strict comparison keeps the leftmost of equals. With runs (x 0, width 4, y 10) and (x 4,
        // width 6, y 3), a 5 x 2 piece would start at y 10 on the left but at y 3 from x 4, so it
        // goes to (4, 3). The runs become (0, 4, 10), (4, 5, 5) and (9, 1, 3).
        int bestX = -1, bestY = 0;
        for (size_t i = 0; i < runs_.size(); ++i) {
            const int x = runs_[i].x;
            // Starts further right would overrun the sheet's width too, so the search ends here.
            if (x + w > runs_.back().x + runs_.back().width) break;
            int y = 0;
            for (size_t j = i; j < runs_.size() && runs_[j].x < x + w; ++j) y = std::max(y, runs_[j].y);
            if (y + h <= height && (bestX < 0 || y < bestY)) bestX = x, bestY = y;
        }
        if (bestX < 0) return std::nullopt;
        // Fills the columns from the top down, so a gap left above the piece, over a shorter run,
        // is not offered again.
        raise(bestX, w, bestY + h);
        return std::make_pair(bestX, bestY);
    }

private:
    struct Run {
        int x, width, y;
    };
    // Columns x .. x + w - 1 filled up to y.
    void raise(int x, int w, int y) {
        std::vector<Run> next;
        for (const Run& r : runs_) {
            const int end = r.x + r.width;
            if (end <= x || r.x >= x + w) {
                next.push_back(r);
                continue;
            }
            // What sticks out left of the raised span keeps its old height.
            if (r.x < x) next.push_back({r.x, x - r.x, r.y});
            // Adds the raised run once, however many old runs it covers: after the first of them,
            // the last entry ends beyond x and the test fails.
            if (next.empty() || next.back().x + next.back().width <= x) next.push_back({x, w, y});
            if (end > x + w) next.push_back({x + w, end - (x + w), r.y});
        }
        runs_.clear();
        for (const Run& r : next) {  // neighbours of one height become one run
            if (!runs_.empty() && runs_.back().y == r.y) {
                runs_.back().width += r.width;
            } else {
                runs_.push_back(r);
            }
        }
    }
    // Ordered by x, without gaps or overlaps, and together as wide as the sheet; place relies on
    // this when it takes the last run's end as the sheet's width.
    std::vector<Run> runs_;
};

}  // namespace

std::optional<Packing> Packing::lay(const Manifest& manifest, std::string* error) {
    Packing packing;
    for (const TableEntry& plist : plistTable()) {
        const ManifestEntry* pack = manifest.find("pack", plist.paths[0]);
        if (!pack) continue;
        std::optional<PixelSize> size = pack->size("size");
        if (!size) {
            *error = "pack " + plist.paths[0] + " needs size=WxH (line " + std::to_string(pack->line) + ")";
            return std::nullopt;
        }
        std::optional<std::vector<PackItem>> jobs = picturesOf(manifest, *pack, error);
        if (!jobs) return std::nullopt;
        SheetLayout sheet{plist.paths[0], plist.paths[1], *size, static_cast<int>(pack->number("pad", 2)), {}};
        // Skyline packing, tallest pictures first: each goes where its top ends lowest.
        std::stable_sort(jobs->begin(), jobs->end(),
                         [](const PackItem& a, const PackItem& b) { return a.size.height > b.size.height; });
        Skyline skyline(size->width);
        for (PackItem& job : *jobs) {
            // The place includes the padding on both sides: a 30 x 20 picture with pad 2 takes 34
            // x 24.
            const int w = job.size.width + 2 * sheet.pad, h = job.size.height + 2 * sheet.pad;
            const std::optional<std::pair<int, int>> place = skyline.place(w, h, size->height);
            if (!place) {
                *error = "pack " + plist.paths[0] + ": " + job.name + " does not fit " + pack->text("size") +
                         " (line " + std::to_string(pack->line) + ")";
                return std::nullopt;
            }
            const auto [x, y] = *place;
            // Names are shared by all sheets, so this also catches a picture that two pack lines
            // match, or two sprite sheets with a frame of the same name.
            if (packing.packed_.count(job.name)) {
                *error = job.name + " is packed twice (line " + std::to_string(pack->line) + ")";
                return std::nullopt;
            }
            // Records the picture's own corner, inside the padding: a place at (34, 0) with pad 2
            // gives (36, 2). This has to come before the job is moved into the sheet, as it reads
            // its name and size.
            packing.packed_[job.name] = {plist.paths[1], *size, x + sheet.pad, y + sheet.pad, job.size};
            sheet.pictures.push_back(std::move(job));
        }
        packing.sheets_.push_back(std::move(sheet));
    }
    return packing;
}

// Null means the picture is on no sheet. The pointer leads into the map, so it must not outlive
// this Packing.
const PackedPicture* Packing::find(const std::string& path) const {
    auto it = packed_.find(path);
    return it == packed_.end() ? nullptr : &it->second;
}

bool writePackedSheets(const Packing& packing, PackageWriter& writer, const std::string& fontFile) {
    TextPainter text(fontFile);
    for (const SheetLayout& sheet : packing.sheets()) {
        Canvas canvas(sheet.size.width, sheet.size.height);
        PlistWriter out;
        out.beginDict();
        out.beginDict("frames");
        for (const PackItem& job : sheet.pictures) {
            // Not checked for null, because lay enters each picture in the map before adding it to
            // its sheet.
            const PackedPicture& at = *packing.find(job.name);
            const Canvas picture = job.draw(text);
            const int w = picture.width(), h = picture.height();
            // The picture and its edge repeated over the padding.
            for (int dy = -sheet.pad; dy < h + sheet.pad; ++dy) {
                for (int dx = -sheet.pad; dx < w + sheet.pad; ++dx) {
                    // Clamping makes the padding repeat the nearest edge pixel, and the corners
                    // the corner pixel: at width 30 and pad 2, columns -2 and -1 read column 0,
                    // and 30 and 31 read column 29. Neighbours are not overwritten, since their
                    // places were reserved with padding.
                    canvas.set(at.x + dx, at.y + dy, picture.pixel(std::clamp(dx, 0, w - 1), std::clamp(dy, 0, h - 1)));
                }
            }
            out.beginDict(job.name);
            // The frame leaves the padding out. Pictures are packed whole and upright, hence the
            // zero offset, no rotation and a source rectangle as big as the frame.
            out.string("frame", rectText(at.x, at.y, w, h));
            out.string("offset", pairText(0, 0));
            out.boolean("rotated", false);
            out.string("sourceColorRect", rectText(0, 0, w, h));
            out.string("sourceSize", pairText(w, h));
            out.endDict();
        }
        out.endDict();
        out.beginDict("metadata");
        out.integer("format", 2);
        out.string("realTextureFileName", engine::fileNameOf(sheet.picture));
        out.string("size", pairText(sheet.size.width, sheet.size.height));
        out.string("textureFileName", engine::fileNameOf(sheet.picture));
        out.endDict();
        out.endDict();
        // Encoded before either file is written, so a failure here leaves no plist without its
        // picture. Sheets finished earlier in the loop stay written.
        const std::string png = encodeCanvas(canvas);
        if (png.empty()) {
            writer.fail("cannot encode " + sheet.picture);
            return false;
        }
        if (!writer.write(sheet.plist, out.finish()) || !writer.write(sheet.picture, png)) return false;
    }
    return true;
}

// Climbs one level per slash in the folder and then goes down the full target path, so folders
// shared by both are not shortened: from "a/b.plist" to "a/c.png" gives "../a/c.png". The count
// depends on directoryOf keeping the trailing slash.
std::string relativePath(const std::string& fromFile, const std::string& to) {
    std::string up;
    for (char c : engine::directoryOf(fromFile))
        if (c == '/') up += "../";
    return up + to;
}

}  // namespace assetgen
