/*
 * Builds a copy of the package that lacks the far layer's two pictures and checks that the home
 * town still works with it. The copy is a temporary tree of links, so the real package stays
 * untouched. The engine must be pointed at it before the home screen is opened, because the town
 * is built from the pictures found then. The test then checks the layers' scale and size and finds
 * a building by a point on the screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "base/TexturesConst.h"
#include "engine/io/FileUtils.h"
#include "screens/home/HomeBackground.h"
#include "tests/screens/home/HomeTestKit.h"
#include "tests/support/TempDir.h"

namespace home_test {
namespace {

namespace fs = std::filesystem;

// The package seen through links, without the pictures that a test leaves out.
void linkPackageWithout(const fs::path& from, const fs::path& to, const std::vector<std::string>& missing) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path relative = entry.path().filename();
        const std::string name = relative.string();
        bool holdsMissing = false;
        bool isMissing = false;
        for (const std::string& path : missing) {
            const fs::path whole = fs::path(QV_PACKAGE_DIR) / path;
            const std::string here = entry.path().string();
            if (whole.string() == here) isMissing = true;
            // The added slash keeps a folder such as "a/b" from counting as the parent of
            // "a/bc/x".
            if (whole.string().rfind(here + "/", 0) == 0) holdsMissing = true;
        }
        if (isMissing) continue;
        if (holdsMissing) {
            // A folder above a missing picture must be a real one: a link to it would show the
            // picture again. Everything else is linked whole.
            fs::create_directory(to / relative);
            linkPackageWithout(entry.path(), to / relative, missing);
        } else {
            fs::create_symlink(entry.path(), to / relative);
        }
    }
}

class TownPicturesTest : public HomeTest {};

// Without the far layer's pictures the layers take their scale from the next layer that has
// pictures, so the town still fills the screen's height and takes taps.
TEST_F(TownPicturesTest, AMissingFarLayerLeavesTheTownDrawableAndTappable) {
    test_support::TempDir package;
    linkPackageWithout(QV_PACKAGE_DIR, package.path(), {TexturesConst::HOME_BG_3_0, TexturesConst::HOME_BG_3_1});
    ASSERT_TRUE(fs::exists(fs::path(package.path()) / TexturesConst::HOME_BG_2_0));
    ASSERT_FALSE(fs::exists(fs::path(package.path()) / TexturesConst::HOME_BG_3_0));
    engine::FileUtils::getInstance().setPackageDirectory(package.path());
    ASSERT_NE(goHome(), nullptr);
    HomeBackground* town = homeScreen()->getTown();
    ASSERT_NE(town, nullptr);
    const float scale = town->getNearLayer()->getScale();
    // A scale divided by a picture height of 0 would be infinite or not a number.
    EXPECT_TRUE(std::isfinite(scale));
    EXPECT_GT(scale, 0);
    EXPECT_FLOAT_EQ(town->getMiddleLayer()->getBoundingBox().size.height, director()->getVisibleSize().height);
    const engine::Rect& rect = town->getHitRect(HomeBackground::COMMAND_CENTER);
    town->focusBuilding(HomeBackground::CHAMPIONSHIP);
    // The rectangle is in the near layer's space, so it is converted only after the focus has
    // moved that layer.
    const engine::Vec2 centre = town->getNearLayer()->convertToWorldSpace(engine::Vec2(rect.getMidX(), rect.getMidY()));
    EXPECT_EQ(town->getBuildingsIdx(centre), HomeBackground::COMMAND_CENTER);
}

}  // namespace
}  // namespace home_test
