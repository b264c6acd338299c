#include "tools/assetgen/SkeletonAssets.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/render/PathParts.h"
#include "engine/skeleton/SkeletonWriter.h"
#include "engine/skeleton/TextureAtlas.h"
#include "tools/assetgen/AssetLists.h"
#include "tools/assetgen/Pictures.h"

namespace assetgen {

namespace {

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The region and slot of page i: the main picture, then "page2", "page3"...
std::string pageRegion(const std::string& stem, size_t page) {
    return page == 0 ? stem : stem + "_page" + std::to_string(page + 1);
}

// An item of shows= split at its colon into animation and picture; nothing without a colon.
std::optional<std::pair<std::string, std::string>> shownItem(const std::string& item) {
    const size_t colon = item.find(':');
    if (colon == std::string::npos) return std::nullopt;
    return std::pair{item.substr(0, colon), item.substr(colon + 1)};
}

// The first item of shows= that is not "animation:picture" of the entry's own; empty when all are.
std::string unknownShownItem(const ManifestEntry& entry, const std::string& jsonPath,
                             const std::vector<std::string>& pages) {
    const std::vector<NamedAnimation> animations = Manifest::animations(entry, jsonPath);
    for (const std::string& item : entry.list("shows")) {
        const auto shown = shownItem(item);
        if (!shown) return item;
        const bool known = std::any_of(animations.begin(), animations.end(),
                                       [&](const NamedAnimation& a) { return a.name == shown->first; });
        if (!known || std::find(pages.begin(), pages.end(), shown->second) == pages.end()) return item;
    }
    return {};
}

}  // namespace

engine::RefPtr<engine::SkeletonData> buildSkeleton(const ManifestEntry& entry, const std::string& jsonPath,
                                                   PixelSize size, const std::vector<std::string>& pagePictures) {
    const std::string stem = engine::stemOf(jsonPath);
    auto data = engine::makeRef<engine::SkeletonData>();
    const int root = data->addBone({.name = "root"});
    int holder = root;
    for (const std::string& bone : entry.list("bones")) {
        int index = data->addBone({.name = bone, .parent = root, .length = size.width / 2.0f});
        if (holder == root) holder = index;
    }
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    const std::string origin = entry.text("origin");
    float x = 0, y = 0;
    if (origin == "bottom")
        y = h / 2;
    else if (origin == "pivot")
        x = w * 0.3f;
    engine::Skin& skin = data->addSkin("default");
    std::vector<int> slots;
    for (size_t page = 0; page < std::max<size_t>(1, pagePictures.size()); ++page) {
        std::string region = pageRegion(stem, page);
        int slot = data->addSlot({.name = region, .bone = page == 0 ? holder : root, .attachment = region});
        skin.setAttachment(slot, {.name = region, .regionName = region, .x = x, .y = y, .width = w, .height = h});
        slots.push_back(slot);
    }
    // Animation -> the pictures it shows.
    std::map<std::string, std::set<std::string>> shows;
    for (const std::string& item : entry.list("shows")) {
        if (const auto shown = shownItem(item)) shows[shown->first].insert(shown->second);
    }
    const bool still = entry.text("motion") == "still";
    for (const NamedAnimation& wanted : Manifest::animations(entry, jsonPath)) {
        engine::SkeletonClip animation;
        animation.name = wanted.name;
        animation.duration = static_cast<float>(wanted.seconds);
        const float t = animation.duration;
        engine::BoneTimelines moves;
        moves.bone = holder;
        // Weapons recoil along their barrel; scenery stays; everything else bobs and breathes.
        if (still) {
            moves.translate = {{0, 0, 0}, {t, 0, 0}};
        } else if (origin == "pivot") {
            moves.translate = {{0, 0, 0}, {t * 0.3f, -w * 0.05f, 0}, {t, 0, 0}};
        } else {
            moves.translate = {{0, 0, 0}, {t * 0.5f, 0, h * 0.04f}, {t, 0, 0}};
            moves.scale = {{0, 1, 1}, {t * 0.5f, 1.04f, 0.97f}, {t, 1, 1}};
        }
        animation.bones.push_back(moves);
        if (auto shown = shows.find(wanted.name); shown != shows.end()) {
            for (size_t page = 0; page < slots.size() && page < pagePictures.size(); ++page) {
                const bool visible = shown->second.count(pagePictures[page]) != 0;
                animation.slots.push_back(
                    {.slot = slots[page], .attachment = {{0, visible ? pageRegion(stem, page) : std::string()}}});
            }
        }
        data->addAnimation(animation);
    }
    return data;
}

namespace {

// A skeleton's files, written once its pictures are drawn: a trimmed page's region depends on
// what its picture shows.
struct PendingPage {
    std::string name;    // the page's picture, relative to the atlas
    PixelSize pageSize;  // of that picture (a sheet's, for a packed one)
    engine::AtlasRegion region;
    size_t job = 0;  // the picture's job
};
struct PendingSkeleton {
    std::string atlasPath, jsonPath;
    std::vector<PendingPage> pages;
    engine::RefPtr<engine::SkeletonData> data;
};

// The page's region cut to the part of its picture kept: as big as that part, placed where it was.
void trimRegion(PendingPage& page, const PixelRect& kept) {
    engine::AtlasRegion& region = page.region;
    region.originalWidth = region.width;
    region.originalHeight = region.height;
    region.offsetX = kept.x;
    region.offsetY = region.height - (kept.y + kept.height);  // from the bottom
    region.width = kept.width;
    region.height = kept.height;
    page.pageSize = {kept.width, kept.height};
}

}  // namespace

bool writeSkeletons(const Manifest& manifest, const Packing& packing, PackageWriter& writer,
                    const std::string& fontFile) {
    std::vector<PictureJob> pictures;
    std::vector<PendingSkeleton> skeletons;
    for (const TableEntry& spine : spineTable()) {
        const std::string& atlasPath = spine.paths[0];
        const std::string& jsonPath = spine.paths[1];
        const std::string& picturePath = spine.paths[2];
        const ManifestEntry* entry = manifest.find("skeleton", jsonPath);
        std::optional<PixelSize> size = entry ? entry->size("size") : std::nullopt;
        if (!size) {
            writer.fail("no skeleton size for " + jsonPath);
            return false;
        }
        if (entry->list("anims").empty()) {
            writer.fail("skeleton " + jsonPath + " has no animations (line " + std::to_string(entry->line) + ")");
            return false;
        }
        const std::string stem = engine::stemOf(jsonPath);
        std::vector<std::string> pages = {engine::fileNameOf(picturePath)};
        for (const std::string& extra : entry->list("pages")) pages.push_back(extra);
        if (std::string wrong = unknownShownItem(*entry, jsonPath, pages); !wrong.empty()) {
            writer.fail("skeleton " + jsonPath + ": shows=" + wrong + " names no animation and picture of it (line " +
                        std::to_string(entry->line) + ")");
            return false;
        }
        PendingSkeleton skeleton{atlasPath, jsonPath, {}, buildSkeleton(*entry, jsonPath, *size, pages)};
        for (size_t page = 0; page < pages.size(); ++page) {
            // Each page is one picture of the skeleton's size, all of it one region; a packed
            // one is its rectangle of the sheet. The pages of a skeleton of several pictures
            // are layers, mostly transparent: each is cut to what it shows.
            const PackedPicture* packed = pages.size() == 1 ? packing.find(picturePath) : nullptr;
            PendingPage pending{.name = packed ? relativePath(atlasPath, packed->sheetPicture) : pages[page],
                                .pageSize = packed ? packed->sheetSize : *size,
                                .region = {.name = pageRegion(stem, page),
                                           .page = static_cast<int>(page),
                                           .x = packed ? packed->x : 0,
                                           .y = packed ? packed->y : 0,
                                           .width = size->width,
                                           .height = size->height},
                                .job = pictures.size()};
            const std::string pagePath = folderOf(picturePath) + "/" + pages[page];
            // The first page takes the skeleton's own style unless an image line names it.
            const ManifestEntry* pageLine = manifest.find("image", pagePath);
            const ManifestEntry* styleLine = pageLine ? pageLine : page == 0 ? entry : nullptr;
            if (const std::string fault = pictureFault(pagePath, styleLine); !fault.empty()) {
                writer.fail(fault);
                return false;
            }
            pictures.push_back({pagePath, *size, false, styleOf(styleLine), pages.size() > 1});
            skeleton.pages.push_back(std::move(pending));
        }
        skeletons.push_back(std::move(skeleton));
    }
    std::vector<PixelRect> kept;
    if (!writePictures(pictures, fontFile, writer, &kept)) return false;
    for (PendingSkeleton& skeleton : skeletons) {
        auto atlas = engine::makeRef<engine::TextureAtlas>();
        for (PendingPage& page : skeleton.pages) {
            if (pictures[page.job].trim) trimRegion(page, kept[page.job]);
            atlas->addPage(page.name, page.pageSize.width, page.pageSize.height);
            atlas->addRegion(page.region);
        }
        if (!writer.write(skeleton.atlasPath, engine::writeAtlasText(*atlas)) ||
            !writer.write(skeleton.jsonPath, engine::writeSkeletonJson(*skeleton.data))) {
            return false;
        }
    }
    return true;
}

}  // namespace assetgen
