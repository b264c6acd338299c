// The host on a damaged package: it refuses to start, naming the file, or it shows what it can;
// never a black screen that runs on. And on a package whose text leaves its plate, the layout
// report of the last frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A copy of the generated package made of links, so that a case can replace or remove files.
void linkPackage(const fs::path& to) {
    const fs::path from = QV_PACKAGE_DIR;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::create_symlink(entry.path(), target);
        }
    }
}

void replace(const fs::path& file, const std::string& text) {
    fs::remove(file);
    test_support::writeRaw(file.string(), text);
}

struct Case {
    const char* what;
    std::vector<const char*> damaged;  // files given a text that is no picture or document
    std::vector<const char*> removed;  // files and folders taken away
    bool onlyMarker;
    int status;
    const char* says;
    std::vector<const char*> emptied = {};  // files left with no byte
};

TEST(PackageFaults, TheHostRefusesNamingTheFileOrShowsTheCover) {
    const Case cases[] = {
        {"a package folder with only its marker", {}, {}, true, 1, "data/data.json is missing"},
        {"a damaged configuration document", {"data/data.json"}, {}, false, 1, "data/data.json is no JSON document"},
        {"no fonts", {}, {"font"}, false, 1, "no font font/"},
        {"an empty font", {}, {}, false, 1, "font font/AGENCYB.TTF cannot be opened", {"font/AGENCYB.TTF"}},
        {"a font that is no font", {"font/AGENCYB.TTF"}, {}, false, 1, "font font/AGENCYB.TTF cannot be opened"},
        {"a bitmap font that is no font",
         {"font/RED_TITLE.fnt"},
         {},
         false,
         1,
         "font font/RED_TITLE.fnt cannot be opened"},
        {"a bitmap font without its page picture",
         {},
         {"font/GOLDEN_TITLE.png"},
         false,
         1,
         "no page picture font/GOLDEN_TITLE.png of the font font/GOLDEN_TITLE.fnt"},
        {"the package as built", {}, {}, false, 0, "wrote the last frame"},
        {"damaged cover pictures",
         {"images/ui/cover/cover_sky.jpg", "images/ui/cover/cover_button.png",
          "images/ui/common/common_loading_bg.png"},
         {},
         false,
         0,
         "wrote the last frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempDir dir;
        const fs::path package = fs::path(dir.path()) / "package";
        if (c.onlyMarker) {
            fs::create_directories(package);
            test_support::writeRaw((package / ".qv_package").string(), "");
        } else {
            linkPackage(package);
        }
        for (const char* file : c.damaged) replace(package / file, "{\"t_text\": [");
        for (const char* file : c.removed) fs::remove_all(package / file);
        for (const char* file : c.emptied) replace(package / file, "");
        const std::string shot = dir / "shot.png";
        const test_support::CommandResult run = test_support::runCommand(
            std::string(QV_HOST_BINARY) + " --no-jvm --fixed-step --frames 30 --window 320x180 --package '" +
            package.string() + "' --writable '" + (dir / "w") + "' --screenshot '" + shot + "'");
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
        EXPECT_EQ(run.err.find("could not be built"), std::string::npos) << run.err;
        if (c.status != 0) continue;
        // The cover shows without its pictures: its animation and texts are drawn.
        engine::Image picture;
        ASSERT_TRUE(picture.loadPNGFile(shot));
        const std::vector<uint8_t>& rgba = picture.data();
        long lit = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) lit += (rgba[i] | rgba[i + 1] | rgba[i + 2]) > 16;
        EXPECT_GT(lit, static_cast<long>(rgba.size() / 4 / 10)) << "at least a tenth of the cover is drawn";
    }
}

// Without --play, --layout-report checks what the last frame shows and prints each problem below
// the count, as the play-through does for its pictures; it reports, it does not fail the run.
TEST(LayoutReport, TheLastFrameIsCheckedAndEachProblemPrinted) {
    test_support::TempDir dir;
    const fs::path longText = fs::path(dir.path()) / "long_text";
    linkPackage(longText);
    // The cover's prompt in more lines than its button holds.
    std::string texts = test_support::readRaw((fs::path(QV_PACKAGE_DIR) / "data/data_en.json").string());
    const std::size_t prompt = texts.find("\"Tap to start\"");
    ASSERT_NE(prompt, std::string::npos);
    texts.replace(prompt, 14, "\"Tap\\nto\\nstart\\nthe\\ngame\"");
    replace(longText / "data/data_en.json", texts);
    const struct {
        fs::path package;
        std::size_t problems;
        const char* says;  // "" : nothing in particular
    } cases[] = {
        {QV_PACKAGE_DIR, 0, ""},
        {longText, 2, "text off its plate: CoverScene/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package.string());
        const test_support::CommandResult run = test_support::runCommand(
            std::string(QV_HOST_BINARY) + " --no-jvm --fixed-step --frames 300 --window 640x360 --language en " +
            "--layout-report --package '" + c.package.string() + "' --writable '" + (dir / "w") +
            c.package.filename().string() + "'");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        const std::string count = "layout check: last frame: " + std::to_string(c.problems) + " problems\n";
        const std::size_t at = run.out.find(count);
        ASSERT_NE(at, std::string::npos) << run.out;
        // The problems follow, one indented line each.
        std::size_t lines = 0;
        for (std::size_t line = at + count.size(); run.out.compare(line, 2, "  ") == 0;
             line = run.out.find('\n', line) + 1)
            ++lines;
        EXPECT_EQ(lines, c.problems) << run.out;
        EXPECT_NE(run.out.find(c.says, at), std::string::npos) << run.out;
    }
}

}  // namespace
