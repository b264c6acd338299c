#include "tools/assetgen/Pictures.h"

#include <algorithm>
#include <future>
#include <vector>

#include "tools/assetgen/AssetLists.h"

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
                   TextPainter& text) {
    const int w = size.width, h = size.height;
    const Rgba base = colorFromHsv(hueOf(folder), 0.5f, 0.75f);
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
    int inset = shape == Shape::Frame ? std::max(2, small / 8) : edge * 2;
    text.drawCentered(canvas, label, inset, inset, w - 2 * inset, h - 2 * inset, 28, Rgba{255, 255, 255, 255},
                      Rgba{0, 0, 0, 200});
    return canvas;
}

std::string encodeCanvas(const Canvas& canvas) { return canvas.toImage().encodePNG(); }

bool writeTextures(const Manifest& manifest, PackageWriter& writer, TextPainter& text) {
    struct Job {
        std::string path;
        std::future<std::string> png;
    };
    // Drawing runs here (the font faces are not shared across threads); encoding, the slow
    // part, runs a few pictures at a time on worker threads.
    constexpr size_t kBatch = 8;
    std::vector<TableEntry> table = textureTable();
    for (size_t start = 0; start < table.size(); start += kBatch) {
        std::vector<Job> jobs;
        for (size_t i = start; i < std::min(table.size(), start + kBatch); ++i) {
            const std::string& path = table[i].paths[0];
            const ManifestEntry* entry = manifest.find("image", path);
            std::optional<PixelSize> size = entry ? entry->size("size") : std::nullopt;
            if (!size) {
                writer.fail("no image size for " + path + (entry ? " (line " + std::to_string(entry->line) + ")" : ""));
                return false;
            }
            bool opaque = path.ends_with(".jpg");
            auto canvas = std::make_shared<Canvas>(drawPicture(stemOf(path), folderOf(path), *size,
                                                               shapeFromName(entry->text("shape")), opaque, text));
            jobs.push_back({path, std::async(std::launch::async, [canvas] { return encodeCanvas(*canvas); })});
        }
        for (Job& job : jobs) {
            std::string png = job.png.get();
            if (png.empty()) {
                writer.fail("cannot encode " + job.path);
                return false;
            }
            if (!writer.write(job.path, png)) return false;
        }
    }
    return true;
}

}  // namespace assetgen
