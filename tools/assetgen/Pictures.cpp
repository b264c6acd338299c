/*
 * Turns manifest lines into PNG files. writeTextures gathers the paths, checks each line and makes
 * a job of it; writePictures draws and encodes the jobs on several threads, then hands the bytes
 * to the PackageWriter from the calling thread alone. Drawing goes through drawStyled, which
 * layers figure, icon, digits and caption in that order on one canvas. Failures are reported
 * through the writer's error and a false result.
 */
#include "tools/assetgen/Pictures.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/render/PathParts.h"
#include "tools/assetgen/AssetLists.h"
#include "tools/assetgen/Figures.h"

namespace assetgen {

PictureStyle styleOf(const ManifestEntry* line) {
    PictureStyle style;
    if (!line) return style;
    style.figure = line->text("figure");
    Rgba color;
    // Parsed into a local first, so a missing or unreadable colour leaves style.color unset and
    // drawStyled falls back to the hue of the name.
    if (parseColor(line->text("color"), color)) style.color = color;
    style.icon = line->text("icon");
    parseColor(line->text("icon_color"), style.iconColor);
    style.iconSize = static_cast<float>(std::clamp(line->number("icon_size", 0.6), 0.1, 1.0));
    // Set only when the key is there: "variant=0" is a choice of its own, while no key lets
    // drawStyled take the number from the file name.
    if (line->has("variant")) style.variant = static_cast<int>(line->number("variant", 0));
    style.caption = line->text("caption");
    parseColor(line->text("caption_color"), style.captionColor);
    return style;
}

int numberInName(const std::string& path) {
    const std::string name = engine::stemOf(path);
    size_t end = name.find_last_of("0123456789");
    if (end == std::string::npos) return 0;
    // Walks back from the last digit to the character before its run. For the stem "set2_015", end
    // is 7 and the underscore is at 4, so begin is 5 and the result is 15; a stem of digits alone
    // starts at 0.
    size_t begin = name.find_last_not_of("0123456789", end);
    begin = begin == std::string::npos ? 0 : begin + 1;
    // At most nine digits are converted, since any nine-digit number fits a 32-bit int and
    // std::stoi throws on overflow; a longer run keeps its first nine.
    return std::stoi(name.substr(begin, std::min<size_t>(end - begin + 1, 9)));
}

std::string pictureFault(const std::string& path, const ManifestEntry* line) {
    if (!line) return path + ": no manifest line";
    const PictureStyle style = styleOf(line);
    const std::string where = " (manifest line " + std::to_string(line->line) + ")";
    if (style.figure.empty()) return path + ": no figure" + where;
    if (!isFigure(style.figure)) return path + ": no figure \"" + style.figure + "\"" + where;
    if (!style.icon.empty() && !isFigure(style.icon)) return path + ": no icon \"" + style.icon + "\"" + where;
    if (!style.caption.empty() && style.caption == engine::stemOf(path))
        return path + ": the file's name written on it" + where;
    return {};
}

Canvas drawStyled(const PictureStyle& style, const std::string& name, PixelSize size, bool opaque, TextPainter& text,
                  float phase) {
    const int w = size.width, h = size.height;
    Canvas canvas(w, h, opaque ? Rgba{18, 22, 30, 255} : Rgba{0, 0, 0, 0});
    const Rgba color = style.color ? *style.color : colorFromHsv(hueOf(engine::stemOf(name)), 0.55f, 0.8f);
    drawFigure(canvas, style.figure, color, phase, style.variant.value_or(numberInName(name)));
    if (!style.icon.empty()) {
        // A 200x100 picture with iconSize 0.6 gets a 60 pixel square at (70, 20); the lower bound
        // of 1 keeps tiny pictures from a zero-sized icon.
        const int side = std::max(1, static_cast<int>(std::min(w, h) * style.iconSize));
        pasteFigure(canvas, style.icon, style.iconColor, (w - side) / 2, (h - side) / 2, side, side);
    }
    // Each cell's left edge is multiplied before it is divided, so rounding does not add up: at a
    // width of 128 the digit 9 starts at 115, where nine cells of 12 would give 108.
    if (style.figure == "digits") {
        // A character map: the ten digits in cells of equal width, left to right.
        for (int digit = 0; digit < 10; ++digit)
            text.drawCentered(canvas, std::string(1, static_cast<char>('0' + digit)), w * digit / 10, 0, w / 10, h, h,
                              style.captionColor, Rgba{40, 20, 0, 255}, 1);
    }
    if (!style.caption.empty()) {
        const int outline = std::max(1, h / 60);
        const CaptionBox box = captionBoxOf(style.figure);
        text.drawCentered(canvas, style.caption, static_cast<int>(w * box.x), static_cast<int>(h * box.y),
                          static_cast<int>(w * box.w), static_cast<int>(h * box.h), h, style.captionColor,
                          Rgba{20, 14, 6, 255}, outline);
    }
    return canvas;
}

std::string encodeCanvas(const Canvas& canvas) { return canvas.toImage().encodePNG(); }

PixelRect paintedArea(const Canvas& canvas) {
    // The bounds start inside out, so the first painted pixel sets all four, and right still being
    // -1 after the scan means nothing was painted.
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgba p = canvas.pixel(x, y);
            // Colour counts as well as alpha: a fully transparent pixel with a nonzero red, green
            // or blue is kept inside the area.
            if ((p.r | p.g | p.b | p.a) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, canvas.width(), canvas.height()};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, canvas.width() - 1);
    bottom = std::min(bottom + 1, canvas.height() - 1);
    // Both ends are inclusive, hence the + 1: painted columns 10 to 20 of a 64 pixel wide canvas
    // widen to 9 to 21, a width of 13.
    return {left, top, right - left + 1, bottom - top + 1};
}

Canvas cropped(const Canvas& canvas, PixelRect area) {
    Canvas part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) part.set(x, y, canvas.pixel(area.x + x, area.y + y));
    }
    return part;
}

bool writePictures(const std::vector<PictureJob>& jobs, const std::string& fontFile, PackageWriter& writer,
                   std::vector<PixelRect>* areas) {
    std::vector<std::string> pngs(jobs.size());
    std::vector<PixelRect> kept(jobs.size());
    // Hands each index to exactly one thread. Together with pngs and kept being sized beforehand
    // and not resized while threads run, this lets workers fill their own slots without a lock.
    std::atomic<size_t> next{0};
    auto work = [&] {
        TextPainter text(fontFile);
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const PictureJob& job = jobs[i];
            Canvas canvas = drawStyled(job.style, job.path, job.size, job.opaque, text);
            kept[i] = job.trim ? paintedArea(canvas) : PixelRect{0, 0, canvas.width(), canvas.height()};
            pngs[i] = encodeCanvas(job.trim ? cropped(canvas, kept[i]) : canvas);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1,
    // which runs everything on the calling thread.
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread does a worker's share itself through the work() call
    // below.
    for (unsigned i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    // All slots must be filled before the loop below reads them, and the writer, which has no
    // locking, is touched only after this point.
    for (std::thread& worker : workers) worker.join();
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (pngs[i].empty()) {
            writer.fail("cannot draw " + jobs[i].path);
            return false;
        }
        if (!writer.write(jobs[i].path, pngs[i])) return false;
    }
    // Reached only when every file was written; after a failure the caller's vector is unchanged,
    // though files written before it stay on disk.
    if (areas) *areas = std::move(kept);
    return true;
}

bool writeTextures(const Manifest& manifest, PackageWriter& writer, const std::string& fontFile,
                   const std::vector<std::string>& extraPaths) {
    std::vector<std::string> paths;
    for (const TableEntry& entry : textureTable()) paths.push_back(entry.paths[0]);
    // Searching the growing list also drops an extra path given twice, so no file is drawn and
    // written by two jobs on its account.
    for (const std::string& extra : extraPaths)
        if (std::find(paths.begin(), paths.end(), extra) == paths.end()) paths.push_back(extra);
    std::vector<PictureJob> jobs;
    for (const std::string& path : paths) {
        const ManifestEntry* line = manifest.find("image", path);
        // A path without a manifest line has no size either, so it stops at the size check and
        // pictureFault is always given a line here.
        std::optional<PixelSize> size = line ? line->size("size") : std::nullopt;
        if (!size) {
            writer.fail("no image size for " + path + (line ? " (line " + std::to_string(line->line) + ")" : ""));
            return false;
        }
        if (const std::string fault = pictureFault(path, line); !fault.empty()) {
            writer.fail(fault);
            return false;
        }
        jobs.push_back({path, *size, path.ends_with(".jpg"), styleOf(line)});
    }
    // Drawing starts only once every path has passed its checks, so a bad manifest line fails the
    // call before it writes anything.
    return writePictures(jobs, fontFile, writer);
}

}  // namespace assetgen
