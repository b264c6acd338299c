/*
 * Goes through the table of plist files and writes each one together with its picture, taking the
 * content from the manifest. In a table entry the first path is the plist and the second is the
 * picture. A pack entry in the manifest makes the loop pass the file by, and a sheet entry has its
 * frames drawn side by side into one picture. Any other file needs a particle entry, whose
 * settings are merged over the defaults and whose picture is a soft dot. The first failure ends
 * the run.
 */
#include "tools/assetgen/PlistAssets.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "engine/render/PathParts.h"
#include "tools/assetgen/AssetLists.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/PlistWriter.h"

namespace assetgen {

namespace {

std::string rectText(int x, int y, int w, int h) {
    char text[96];
    std::snprintf(text, sizeof text, "{{%d,%d},{%d,%d}}", x, y, w, h);
    return text;
}

std::string pairText(int a, int b) {
    char text[48];
    std::snprintf(text, sizeof text, "{%d,%d}", a, b);
    return text;
}

// A short puff of particles; the manifest overrides any of these.
const std::vector<std::pair<std::string, double>>& particleDefaults() {
    // The order here is also the order of the keys in the written plist. Each key doubles as the
    // name under which a manifest entry overrides the value.
    static const std::vector<std::pair<std::string, double>> defaults = {
        {"maxParticles", 30},
        {"duration", -1},
        {"particleLifespan", 0.5},
        {"particleLifespanVariance", 0.1},
        {"angle", 90},
        {"angleVariance", 30},
        {"speed", 40},
        {"speedVariance", 10},
        {"sourcePositionx", 0},
        {"sourcePositiony", 0},
        {"sourcePositionVariancex", 0},
        {"sourcePositionVariancey", 0},
        {"startParticleSize", 12},
        {"startParticleSizeVariance", 2},
        {"finishParticleSize", 2},
        {"finishParticleSizeVariance", 0},
        {"rotationStart", 0},
        {"rotationStartVariance", 0},
        {"rotationEnd", 0},
        {"rotationEndVariance", 0},
        {"startColorRed", 1},
        {"startColorGreen", 1},
        {"startColorBlue", 1},
        {"startColorAlpha", 1},
        {"startColorVarianceRed", 0},
        {"startColorVarianceGreen", 0},
        {"startColorVarianceBlue", 0},
        {"startColorVarianceAlpha", 0},
        {"finishColorRed", 1},
        {"finishColorGreen", 1},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0},
        {"finishColorVarianceRed", 0},
        {"finishColorVarianceGreen", 0},
        {"finishColorVarianceBlue", 0},
        {"finishColorVarianceAlpha", 0},
        {"gravityx", 0},
        {"gravityy", 0},
        {"radialAcceleration", 0},
        {"radialAccelVariance", 0},
        {"tangentialAcceleration", 0},
        {"tangentialAccelVariance", 0},
        {"emitterType", 0},
        {"maxRadius", 0},
        {"maxRadiusVariance", 0},
        {"minRadius", 0},
        {"minRadiusVariance", 0},
        {"rotatePerSecond", 0},
        {"rotatePerSecondVariance", 0},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 771},
    };
    return defaults;
}

// All four names are among the defaults, so a manifest key outside the defaults is always written
// as a real.
bool isIntegerKey(const std::string& key) {
    return key == "maxParticles" || key == "emitterType" || key == "blendFuncSource" || key == "blendFuncDestination";
}

}  // namespace

Canvas particleDot(PixelSize size) {
    Canvas canvas(size.width, size.height);
    // The half sizes are kept as fractions and pixels are measured at their centres, so the dot is
    // symmetrical for odd and even sizes alike.
    float rx = size.width / 2.0f, ry = size.height / 2.0f;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            // d is 0 at the centre and 1 on the ellipse that touches the picture's edges. In a 16
            // by 16 dot, pixel (8,8) has d = 0.088 and gets alpha 232, while the corner (0,0) has
            // d = 1.33 and is skipped.
            if (d < 1) canvas.blend(x, y, Rgba{255, 255, 255, static_cast<uint8_t>((1 - d) * 255)});
        }
    }
    return canvas;
}

namespace {

bool writeSheet(const ManifestEntry& entry, const TableEntry& plist, PackageWriter& writer, TextPainter& text) {
    std::optional<PixelSize> frame = entry.size("frame");
    std::vector<std::string> frames = entry.list("frames");
    if (!frame || frames.empty()) {
        writer.fail("sheet " + plist.paths[0] + " needs frame=WxH and frames (line " + std::to_string(entry.line) +
                    ")");
        return false;
    }
    // Asked before anything is drawn, so a faulty picture entry leaves neither of the two files
    // written.
    if (const std::string fault = pictureFault(plist.paths[1], &entry); !fault.empty()) {
        writer.fail(fault);
        return false;
    }
    // The frames side by side, 2 pixels apart.
    const int gap = 2;
    // Each frame carries its gap, the last one included: three frames of 64 by 64 give a sheet of
    // 198 by 64 with frames at x = 0, 66 and 132.
    PixelSize sheet{static_cast<int>(frames.size()) * (frame->width + gap), frame->height};
    Canvas canvas(sheet.width, sheet.height);
    PlistWriter out;
    out.beginDict();
    out.beginDict("frames");
    for (size_t i = 0; i < frames.size(); ++i) {
        int x = static_cast<int>(i) * (frame->width + gap);
        // Runs from 0 at the first frame to 1 at the last, so three frames get 0, 0.5 and 1. A
        // single frame takes 0, which avoids dividing by zero.
        const float phase = frames.size() > 1 ? static_cast<float>(i) / static_cast<float>(frames.size() - 1) : 0;
        Canvas cell = drawStyled(styleOf(&entry), frames[i], *frame, false, text, phase);
        canvas.paste(cell, x, 0);
        // The frame's name is both the key here and the name that was drawn. The rectangle must
        // repeat the position used by the paste above.
        out.beginDict(frames[i]);
        out.string("frame", rectText(x, 0, frame->width, frame->height));
        out.string("offset", pairText(0, 0));
        out.boolean("rotated", false);
        out.string("sourceColorRect", rectText(0, 0, frame->width, frame->height));
        out.string("sourceSize", pairText(frame->width, frame->height));
        out.endDict();
    }
    out.endDict();
    out.beginDict("metadata");
    out.integer("format", 2);
    out.string("realTextureFileName", engine::fileNameOf(plist.paths[1]));
    out.string("size", pairText(sheet.width, sheet.height));
    out.string("textureFileName", engine::fileNameOf(plist.paths[1]));
    out.endDict();
    out.endDict();
    // Encoded before either file is written, so a failed encoding doesn't leave a plist without
    // its picture.
    std::string png = encodeCanvas(canvas);
    if (png.empty()) {
        writer.fail("cannot encode " + plist.paths[1]);
        return false;
    }
    return writer.write(plist.paths[0], out.finish()) && writer.write(plist.paths[1], png);
}

}  // namespace

std::string particlePlistText(const ManifestEntry& entry, const std::string& pictureFile) {
    std::set<std::string> known;
    PlistWriter out;
    out.beginDict();
    auto put = [&](const std::string& key, double value) {
        if (isIntegerKey(key))
            out.integer(key, std::llround(value));
        else
            out.real(key, value);
    };
    for (const auto& [key, value] : particleDefaults()) {
        known.insert(key);
        put(key, entry.number(key, value));
    }
    // Settings the defaults don't know are passed through after them. The set keeps an overridden
    // default from being written twice, and image is left out because it holds the size of the
    // dot.
    for (const auto& [key, value] : entry.values) {
        if (key == "image" || known.count(key)) continue;
        put(key, entry.number(key, 0));
    }
    out.string("textureFileName", pictureFile);
    out.beginDict("frames");
    out.endDict();
    out.endDict();
    return out.finish();
}

bool writePlists(const Manifest& manifest, PackageWriter& writer, TextPainter& text) {
    for (const TableEntry& plist : plistTable()) {
        // The order of the lookups decides when a path has several entries: pack wins over sheet,
        // and sheet over particle.
        if (manifest.find("pack", plist.paths[0])) continue;  // a packed sheet (writePackedSheets)
        if (const ManifestEntry* sheet = manifest.find("sheet", plist.paths[0])) {
            if (!writeSheet(*sheet, plist, writer, text)) return false;
            continue;
        }
        const ManifestEntry* particle = manifest.find("particle", plist.paths[0]);
        if (!particle) {
            writer.fail("no sheet or particle entry for " + plist.paths[0]);
            return false;
        }
        PixelSize dot = particle->size("image").value_or(PixelSize{16, 16});
        std::string png = encodeCanvas(particleDot(dot));
        if (png.empty() ||
            !writer.write(plist.paths[0], particlePlistText(*particle, engine::fileNameOf(plist.paths[1]))) ||
            !writer.write(plist.paths[1], png)) {
            writer.fail("cannot write " + plist.paths[0]);
            return false;
        }
    }
    return true;
}

}  // namespace assetgen
