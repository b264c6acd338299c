// A contact sheet of the package's pictures, folder by folder, drawn through the GL renderer
// with the engine's sprites and labels; QV_PACKAGE_PICTURE names a file to write it to
// (docs/package.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

// Renders the package's pictures as one scene into an off-screen frame and checks that every
// folder left visible pixels there. Paths are collected first, then sprites are created so that
// their sizes are known, then the layout assigns boxes. The same boxes place the sprites and later
// tell where to sample the frame. Boxes count y upwards while image rows count downwards, and
// pixelAt converts between the two.
constexpr int W = 2048, H = 2304;
constexpr int kCell = 56, kGap = 4, kCaption = 3;  // caption cells before a folder's pictures
const engine::Color4B kBackground(92, 96, 104, 255);

// The package's pictures (fonts' pages aside) by folder, in name order.
std::map<std::string, std::vector<std::string>> picturesByFolder() {
    std::map<std::string, std::vector<std::string>> folders;
    const std::filesystem::path root(QV_PACKAGE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".png" && ext != ".jpg")) continue;
        // generic_string writes forward slashes on every platform, which the font/ test and the
        // split at the last slash rely on.
        const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
        if (path.starts_with("font/")) continue;
        folders[path.substr(0, path.rfind('/'))].push_back(path);
    }
    // Directory iteration has no fixed order; sorting keeps the grid the same from run to run.
    for (auto& [folder, paths] : folders) std::sort(paths.begin(), paths.end());
    return folders;
}

// Where each folder's caption and pictures go: cells left to right, rows top to bottom; a large
// picture takes two cells.
struct Tile {
    std::string path;
    engine::Rect box;  // in GL units, y up
};
struct Sheet {
    std::vector<std::pair<std::string, engine::Rect>> captions;
    std::vector<Tile> tiles;
    // Indexes into tiles, not pointers, because tiles still grows while this is filled.
    std::map<std::string, std::vector<size_t>> tilesOfFolder;
};

// The grid is 2048 / 56 = 36 cells wide, and the height holds 41 full rows. sizes must have an
// entry for every path, as at() throws otherwise.
Sheet layOut(const std::map<std::string, std::vector<std::string>>& folders,
             const std::map<std::string, engine::Size>& sizes) {
    Sheet sheet;
    const int perRow = W / kCell;
    int cell = 0;
    auto place = [&](int span) {
        // A span is not split across rows: with 35 cells used, a span of 2 moves on to cell 36,
        // the start of the next row, while a span of 1 still fits.
        if (cell % perRow + span > perRow) cell += perRow - cell % perRow;
        const int col = cell % perRow, row = cell / perRow;
        cell += span;
        // Half the gap goes on each side: the first cell's box would start at x = 2, y = 2304 - 56
        // + 2 = 2250, and measure 52 by 52.
        return engine::Rect(static_cast<float>(col * kCell + kGap / 2),
                            static_cast<float>(H - (row + 1) * kCell + kGap / 2),
                            static_cast<float>(span * kCell - kGap), static_cast<float>(kCell - kGap));
    };
    for (const auto& [folder, paths] : folders) {
        sheet.captions.push_back({folder, place(kCaption)});
        for (const std::string& path : paths) {
            const engine::Size& size = sizes.at(path);
            // Both conditions must hold: 400 by 100 takes two cells, while 120 by 40 takes one.
            const int span = size.width >= 2 * size.height && size.width >= 200 ? 2 : 1;
            sheet.tilesOfFolder[folder].push_back(sheet.tiles.size());
            sheet.tiles.push_back({path, place(span)});
        }
    }
    return sheet;
}

class PackageSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so one context serves later SetUp calls in the process, and a failed creation is
        // not tried again.
        static std::unique_ptr<engine::GLContext> shared = engine::GLContext::createOffscreen(W, H);
        context = shared.get();
        if (!context) {
            // Only the exact value 1 turns a missing context into a skip. Both macros return from
            // SetUp, and the test body then does not run.
            const char* allow = std::getenv("QV_SKIP_GL");
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        context->makeCurrent();
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        auto gl = std::make_unique<engine::GLRenderer>();
        // Taken before the unique_ptr moves into the director; the test needs it to read the frame
        // back.
        renderer = gl.get();
        renderer->setTarget(context->framebuffer(), context->width(), context->height());
        renderer->setClearColor(0, 0, 0, 1);
        engine::Director* director = engine::Director::getInstance();
        director->setWindowSize(engine::Size(W, H));
        director->setDesignResolutionSize(W, H, engine::ResolutionPolicy::NoBorder);
        director->setRenderer(std::move(gl));
    }
    void TearDown() override {
        // Runs even after SetUp failed or skipped. These singletons outlive the test, so their
        // state is cleared for the next one.
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().reset();
    }

    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
};

// In a frame 2304 high, y = 1 reads row 2302; fractions are cut off.
uint32_t pixelAt(const engine::Image& image, float x, float y) {
    return image.pixel(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
}

TEST_F(PackageSheetTest, EveryFolderOfThePackageShowsItsPictures) {
    const auto folders = picturesByFolder();
    ASSERT_GT(folders.size(), 20u);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(kBackground), 0);
    std::map<std::string, engine::Size> sizes;
    std::map<std::string, engine::Sprite*> sprites;
    for (const auto& [folder, paths] : folders)
        for (const std::string& path : paths) {
            engine::Sprite* sprite = engine::Sprite::create(path);
            ASSERT_NE(sprite, nullptr) << path;
            sizes[path] = sprite->getContentSize();
            sprites[path] = sprite;
        }
    const Sheet sheet = layOut(folders, sizes);
    for (const Tile& tile : sheet.tiles) {
        engine::Sprite* sprite = sprites.at(tile.path);
        const engine::Size& size = sizes.at(tile.path);
        // The smaller ratio keeps the proportions, and the 1 keeps small pictures from being
        // enlarged. A 400 by 100 picture in a 108 by 52 box gets 0.27 and shows at 108 by 27.
        const float scale = std::min({tile.box.size.width / size.width, tile.box.size.height / size.height, 1.0f});
        sprite->setScale(scale);
        sprite->setPosition(engine::Vec2(tile.box.getMidX(), tile.box.getMidY()));
        scene->addChild(sprite, 1);
    }
    for (const auto& [folder, box] : sheet.captions) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name stays.
        const std::string name = folder.substr(folder.rfind('/') + 1);
        engine::Label* label = engine::Label::createWithTTF(
            name + "/", "font/AGENCYB.TTF", 18, engine::Size(box.size.width, box.size.height),
            engine::TextHAlignment::Right, engine::TextVAlignment::Center);
        ASSERT_NE(label, nullptr);
        label->setPosition(engine::Vec2(box.getMidX(), box.getMidY()));
        scene->addChild(label, 1);
    }
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->mainLoop(0);
    const engine::Image image = renderer->readFrame();
    // Every folder shows: some of its tiles' pixels differ from the sheet's background.
    const uint32_t background = pixelAt(image, 1, 1);
    // The background was sampled at (1, 1), left of the first column's boxes, which start at x =
    // 2. Caption boxes are not sampled, so text alone cannot make a folder count as shown.
    for (const auto& [folder, tiles] : sheet.tilesOfFolder) {
        int shown = 0;
        for (size_t index : tiles) {
            const engine::Rect& box = sheet.tiles[index].box;
            for (float y = box.getMinY(); y < box.getMaxY(); y += 3)
                for (float x = box.getMinX(); x < box.getMaxX(); x += 3) shown += pixelAt(image, x, y) != background;
        }
        // One differing sample is enough for a folder, so a single blank picture among others does
        // not fail it.
        EXPECT_GT(shown, 0) << folder;
    }
    // A failed EXPECT above does not stop the test, so the sheet is still written for a look at
    // what is absent.
    if (const char* path = std::getenv("QV_PACKAGE_PICTURE"))
        std::ofstream(path, std::ios::binary) << image.encodePNG();
}

}  // namespace
