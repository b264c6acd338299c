#include "tools/assetgen/Pictures.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "tools/assetgen/AssetLists.h"
#include "tools/assetgen/Figures.h"

namespace assetgen {

namespace {

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string stemOf(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

}  // namespace

Shape shapeFromName(const std::string& name) {
    if (name == "round") return Shape::Round;
    if (name == "circle") return Shape::Circle;
    if (name == "frame") return Shape::Frame;
    if (name == "bar") return Shape::Bar;
    return Shape::Rect;
}

Canvas drawPicture(const std::string& label, const std::string& folder, PixelSize size, Shape shape, bool opaque,
                   TextPainter& text, const std::optional<Rgba>& color, bool withLabel) {
    const int w = size.width, h = size.height;
    const Rgba base = color ? *color : colorFromHsv(hueOf(folder), 0.5f, 0.75f);
    const Rgba dark = scaled(base, 0.5f);
    const Rgba light = scaled(base, 1.3f);
    Canvas canvas(w, h, opaque ? base : Rgba{0, 0, 0, 0});
    const int small = std::min(w, h);
    const int edge = std::max(1, std::min(4, small / 16));
    switch (shape) {
        case Shape::Rect:
            canvas.fillRect(0, 0, w, h, base);
            canvas.strokeRect(0, 0, w, h, edge, dark);
            break;
        case Shape::Round:
            canvas.fillRoundRect(0, 0, w, h, small / 5, dark);
            canvas.fillRoundRect(edge, edge, w - 2 * edge, h - 2 * edge, small / 5 - edge, base);
            break;
        case Shape::Circle:
            canvas.fillEllipse(0, 0, w, h, dark);
            canvas.fillEllipse(edge, edge, w - 2 * edge, h - 2 * edge, base);
            break;
        case Shape::Frame: {
            // A clear border and a plain middle, so that nine-slice stretching looks right.
            int border = std::max(2, small / 8);
            canvas.fillRoundRect(0, 0, w, h, std::max(2, small / 6), dark);
            canvas.fillRect(border, border, w - 2 * border, h - 2 * border, base);
            canvas.strokeRect(border, border, w - 2 * border, h - 2 * border, 1, light);
            break;
        }
        case Shape::Bar:
            canvas.fillRoundRect(0, 0, w, h, h / 2, dark);
            canvas.fillRoundRect(edge, edge, w - 2 * edge, h - 2 * edge, h / 2 - edge, base);
            canvas.fillRoundRect(edge * 2, edge, w - 4 * edge, std::max(1, h / 3), h / 6, light);
            break;
    }
    if (opaque || static_cast<long>(w) * h >= 200000) {
        // Large pictures get a grid, so that scrolling and scaling can be seen.
        canvas.grid(100, Rgba{0, 0, 0, 40});
    }
    if (!withLabel) return canvas;
    int inset = shape == Shape::Frame ? std::max(2, small / 8) : edge * 2;
    text.drawCentered(canvas, label, inset, inset, w - 2 * inset, h - 2 * inset, 28, Rgba{255, 255, 255, 255},
                      Rgba{0, 0, 0, 200});
    return canvas;
}

PictureStyle styleOf(const ManifestEntry* line) {
    PictureStyle style;
    if (!line) return style;
    style.figure = line->text("figure");
    style.label = line->text("label") != "none";
    Rgba color;
    if (parseColor(line->text("color"), color)) style.color = color;
    style.caption = line->text("caption");
    parseColor(line->text("caption_color"), style.captionColor);
    return style;
}

Canvas drawStyled(const PictureStyle& style, const std::string& label, const std::string& folder, PixelSize size,
                  Shape shape, bool opaque, TextPainter& text, float phase) {
    if (style.figure.empty() || !isFigure(style.figure)) {
        return drawPicture(label, folder, size, shape, opaque, text, style.color, style.label);
    }
    Canvas canvas(size.width, size.height, opaque ? Rgba{0, 0, 0, 255} : Rgba{0, 0, 0, 0});
    drawFigure(canvas, style.figure, style.color ? *style.color : colorFromHsv(hueOf(label), 0.55f, 0.8f), phase);
    if (!style.caption.empty()) {
        const int w = size.width, h = size.height;
        const int outline = std::max(1, h / 60);
        const CaptionBox box = captionBoxOf(style.figure);
        text.drawCentered(canvas, style.caption, static_cast<int>(w * box.x), static_cast<int>(h * box.y),
                          static_cast<int>(w * box.w), static_cast<int>(h * box.h), h, style.captionColor,
                          Rgba{20, 14, 6, 255}, outline);
    }
    return canvas;
}

std::string encodeCanvas(const Canvas& canvas) { return canvas.toImage().encodePNG(); }

bool writePictures(const std::vector<PictureJob>& jobs, const std::string& fontFile, PackageWriter& writer) {
    std::vector<std::string> pngs(jobs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        TextPainter text(fontFile);
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const PictureJob& job = jobs[i];
            pngs[i] = encodeCanvas(drawStyled(job.style, job.label, job.folder, job.size, job.shape, job.opaque, text));
        }
    };
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (pngs[i].empty()) {
            writer.fail("cannot draw " + jobs[i].path);
            return false;
        }
        if (!writer.write(jobs[i].path, pngs[i])) return false;
    }
    return true;
}

bool writeTextures(const Manifest& manifest, PackageWriter& writer, const std::string& fontFile,
                   const std::vector<std::string>& extraPaths) {
    std::vector<std::string> paths;
    for (const TableEntry& entry : textureTable()) paths.push_back(entry.paths[0]);
    for (const std::string& extra : extraPaths)
        if (std::find(paths.begin(), paths.end(), extra) == paths.end()) paths.push_back(extra);
    std::vector<PictureJob> jobs;
    for (const std::string& path : paths) {
        const ManifestEntry* line = manifest.find("image", path);
        std::optional<PixelSize> size = line ? line->size("size") : std::nullopt;
        if (!size) {
            writer.fail("no image size for " + path + (line ? " (line " + std::to_string(line->line) + ")" : ""));
            return false;
        }
        jobs.push_back({path, stemOf(path), folderOf(path), *size, shapeFromName(line->text("shape")),
                        path.ends_with(".jpg"), styleOf(line)});
    }
    return writePictures(jobs, fontFile, writer);
}

}  // namespace assetgen
