#include "tools/assetgen/Generator.h"

#include "engine/io/PackageMarker.h"

#include "tools/assetgen/DataAssets.h"
#include "tools/assetgen/Figures.h"
#include "tools/assetgen/FontAssets.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/PlistAssets.h"
#include "tools/assetgen/SheetPacking.h"
#include "tools/assetgen/SkeletonAssets.h"
#include "tools/assetgen/SoundAssets.h"

namespace assetgen {

namespace {
// The face that writes the words of pictures that are words (a caption, the digits).
constexpr const char* kCaptionFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The first figure= that no painter draws, with its line; empty when all are drawn. Such a
// picture would quietly come out as a plain labelled shape.
std::string unknownFigure(const Manifest& manifest) {
    for (const char* kind : {"image", "sheet", "particle", "skeleton"}) {
        for (const ManifestEntry* entry : manifest.all(kind)) {
            const std::string figure = entry->text("figure");
            if (!figure.empty() && !isFigure(figure)) return figure + " (line " + std::to_string(entry->line) + ")";
        }
    }
    return {};
}
}  // namespace

GenerationResult generatePackage(const std::string& sourceRoot, const std::string& outDir) {
    GenerationResult result;
    std::string error;
    std::optional<Manifest> manifest = Manifest::load(sourceRoot + "/assets/manifest", &error);
    if (!manifest) {
        result.error = "manifest: " + error;
        return result;
    }
    if (const std::string figure = unknownFigure(*manifest); !figure.empty()) {
        result.error = "manifest: no figure " + figure;
        return result;
    }
    PackageWriter writer(outDir);
    writer.write(engine::kPackageMarker, "made by qv_assetgen\n");
    TextPainter text(kCaptionFont);
    // Items of the game data whose icons the texture table does not name get theirs too.
    const std::vector<std::string> itemIcons = gameDataItemIcons(sourceRoot, &error);
    if (!error.empty()) {
        result.error = error;
        return result;
    }
    const std::optional<Packing> packing = Packing::lay(*manifest, &error);
    if (!packing) {
        result.error = "manifest: " + error;
        return result;
    }
    bool ok = writeTextures(*manifest, writer, kCaptionFont, itemIcons) && writePlists(*manifest, writer, text) &&
              writePackedSheets(*packing, writer, kCaptionFont) && writeSounds(*manifest, writer) &&
              writeFonts(*manifest, writer) && writeData(*manifest, sourceRoot, writer) &&
              writeSkeletons(*manifest, *packing, writer, kCaptionFont);
    if (!ok && writer.ok()) writer.fail("generation stopped");
    result.files = writer.filesWritten();
    result.error = writer.error();
    return result;
}

}  // namespace assetgen
