/*
 * Checks how ResourceClass turns game numbers into picture, sound and skeleton names. Some getters
 * look for a file in the package and fall back when it is absent; others answer from fixed tables.
 * The fixture points the shared FileUtils at an empty temporary directory, so a test decides which
 * files exist by adding them before it calls a getter.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/ResourceClass.h"
#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "engine/io/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

class ResourceClassTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance().setPackageDirectory(package.path()); }
    // FileUtils is shared by the whole process, so the temporary directory must not stay set after
    // the test.
    void TearDown() override { engine::FileUtils::getInstance().reset(); }
    void addFile(const std::string& path) {
        // The parent folders have to exist before the file can be written. The content is a dummy,
        // as the getters are only asked for paths.
        std::filesystem::create_directories(std::filesystem::path(package / path).parent_path());
        test_support::writeRaw(package / path, "x");
    }
    test_support::TempDir package;
};

TEST_F(ResourceClassTest, FileGettersUseThePictureWhenItExistsElseTheirFallback) {
    addFile("images/ui/icons/head/head_icon_03.png");
    addFile("images/ui/icons/metal/metal_10.png");
    addFile("images/ui/icons/item/item_101.png");
    EXPECT_EQ(ResourceClass::getHeadIcon(3), "images/ui/icons/head/head_icon_03.png");
    EXPECT_EQ(ResourceClass::getHonorMetal(10), "images/ui/icons/metal/metal_10.png");
    EXPECT_EQ(ResourceClass::getItemIcon(101), "images/ui/icons/item/item_101.png");
    // Number 4 has no file here. The fallback path is returned although that picture is not in the
    // package either, so a result does not prove that the file exists.
    EXPECT_EQ(ResourceClass::getHeadIcon(4), TexturesConst::HEAD_ICON_01);
    EXPECT_EQ(ResourceClass::getSkillIcon(77), "images/ui/icons/skill/skill_icon_11.png");
    EXPECT_EQ(ResourceClass::getAdImgs(5), "");
}

TEST_F(ResourceClassTest, TableGettersGiveTheirDefaultRowOrNoPictureNeverNull) {
    EXPECT_EQ(ResourceClass::getRankIcon(-3), TexturesConst::ACCESSORY_RANK_B);
    EXPECT_EQ(ResourceClass::getRankIcon(9), TexturesConst::ACCESSORY_RANK_SSS);
    EXPECT_EQ(ResourceClass::getSkinBoxId(-1), TexturesConst::WEAPON_SKIN_0);
    EXPECT_EQ(ResourceClass::getSkinBoxId(7), TexturesConst::WEAPON_SKIN_1);
    // No files are added in this test, so these answers do not depend on the package. Types 0, 1
    // and 15 share one sound.
    for (int type : {0, 1, 15}) EXPECT_EQ(ResourceClass::getZombieSound(type), "sounds/zombie/man_1.mp3");
    EXPECT_EQ(ResourceClass::getZombieSound(8), "sounds/zombie/dog_8.mp3");
    EXPECT_EQ(ResourceClass::getZombieSound(14), SoundsConst::RONGYANBAOJUN_14);
    EXPECT_EQ(ResourceClass::getSceneImg(7), "images/game/scene/battle_1.jpg");
    EXPECT_EQ(ResourceClass::getSceneImg(6), TexturesConst::BATTLE_6);
    EXPECT_EQ(ResourceClass::getSceneThumb(2), TexturesConst::SCENE_THUMB_2);
    EXPECT_EQ(ResourceClass::getMonsterType(4), TexturesConst::MONSTER_TYPE_BOSS);
    EXPECT_EQ(ResourceClass::getMonsterType(5), "");
    EXPECT_EQ(ResourceClass::getAntiZombieIcon(0), TexturesConst::MONSTER_UI_NORMAL);
    EXPECT_EQ(ResourceClass::getAccessoryTypeIcon(81), TexturesConst::ACCESSORY_TYPE_BULLET);
    EXPECT_EQ(ResourceClass::getAccessoryTypeIcon(42), TexturesConst::ACCESSORY_TYPE_MAGAZINE);
    // 52 lies between two numbers that have icons, so a gap in the numbering gives an empty path
    // and not a neighbour's icon.
    EXPECT_EQ(ResourceClass::getAccessoryTypeIcon(52), "");
}

TEST_F(ResourceClassTest, WeaponModelsNameTheirSkeletons) {
    EXPECT_EQ(ResourceClass::getWeaponSpine(110), SpinesConst::JIQIANG_01);
    EXPECT_EQ(ResourceClass::getWeaponSpine(242), SpinesConst::DIANJITA_03);
    EXPECT_EQ(ResourceClass::getWeaponAttackName(231), "bingdongta_02");
    // Unlike the picture getters, this one returns null for an unknown model, so callers must
    // check it. The attack name for the same model is an empty string.
    EXPECT_EQ(ResourceClass::getWeaponSpine(114), nullptr);
    EXPECT_EQ(ResourceClass::getWeaponSpine(213), nullptr);
    EXPECT_EQ(ResourceClass::getWeaponAttackName(114), "");
}

}  // namespace
