/*
 * Checks widgets that several home screens use, mostly without putting them on a scene: the head
 * picture, the medal with its stars and the energy sale. Each is created, loaded with an id, level
 * or kind, and then read through its getters. The sale tests also need the player's materials,
 * which are set to exact amounts first so that prices and refusals can be checked against them.
 */
#include <gtest/gtest.h>

#include "base/BrightenSprite.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/ResourceManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "document/GameConstants.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "screens/home/EnergySalePopup.h"
#include "screens/home/HeadSprite.h"
#include "screens/home/MetalItem.h"
#include "tests/screens/home/HomeTestKit.h"
#include "ui/PriceNode.h"

namespace home_test {
namespace {

class SharedWidgetsTest : public HomeTest {
protected:
    static void setMaterial(int id, int amount) {
        GameDataMgr* data = GameDataMgr::getInst(0);
        // The update takes a difference, not a total. To reach 1000 with 300 in hand it passes
        // 700, and a negative difference lowers the amount.
        data->updateMaterial(id, amount - data->getMaterial(id), 0);
    }
};

TEST_F(SharedWidgetsTest, HeadSpriteShowsTheIconOfItsIdAndIconOneForAnUnknownId) {
    auto* head = engine::createAutoreleased<HeadSprite>();
    ASSERT_NE(head, nullptr);
    head->loadData(7);
    EXPECT_EQ(head->getIcon()->getTexture(),
              engine::TextureCache::getInstance().getTextureForKey(TexturesConst::HEAD_ICON_07));
    // No icon has this id, so the picture falls back to icon 1 and does not keep icon 7 from the
    // load before.
    head->loadData(555);
    EXPECT_EQ(head->getIcon()->getTexture(),
              engine::TextureCache::getInstance().getTextureForKey(TexturesConst::HEAD_ICON_01));
    EXPECT_EQ(head->getContentSize().width, head->getFrame()->getContentSize().width);
}

TEST_F(SharedWidgetsTest, MedalShowsTheStarsOfItsRankCentredUnderTheMedal) {
    auto* item = engine::createAutoreleased<MetalItem>();
    ASSERT_NE(item, nullptr);
    struct Case {
        int level, medal, stars, lit;
    };
    // Level 0 has no rank row: medal 1 with one empty star.
    for (const Case& c : {Case{0, 1, 1, 0}, Case{2, 1, 3, 2}, Case{10, 4, 3, 1}}) {
        SCOPED_TRACE(c.level);
        item->loadData(c.level);
        EXPECT_EQ(item->getShownMedal(), c.medal);
        EXPECT_EQ(item->getStarCount(), c.stars);
        // Start values beyond any real position, so the first visible star replaces both.
        float left = 1e9f, right = -1e9f;
        for (int i = 0; i < MetalItem::STAR_COUNT; ++i) {
            EXPECT_EQ(item->getStar(i)->isVisible(), i < c.stars) << i;
            // Hidden stars must not widen the span, or a single star would no longer measure as
            // centred.
            if (i >= c.stars) continue;
            EXPECT_EQ(item->isStarLit(i), i < c.lit) << i;
            left = std::min(left, item->getStar(i)->getBoundingBox().getMinX());
            right = std::max(right, item->getStar(i)->getBoundingBox().getMaxX());
        }
        // The middle of the visible stars has to match the middle of the item to within one unit,
        // for one star as for three.
        EXPECT_NEAR((left + right) / 2, item->getContentSize().width / 2, 1.0f);
    }
}

TEST_F(SharedWidgetsTest, PassWithinAMedalLightsOnlyTheNewStarsAndAcrossMedalsShowsTheNewMedal) {
    auto* item = engine::createAutoreleased<MetalItem>();
    ASSERT_NE(item, nullptr);
    item->loadData(1);  // medal 1, star 1 of 3
    // Going from level 1 to 3 adds the stars at index 1 and 2. The star at index 0 was lit before,
    // so it must not shine again, and the medal stays the same.
    item->startPassAction(1, 3);
    EXPECT_FALSE(item->getStar(0)->isShining());
    EXPECT_TRUE(item->getStar(1)->isShining() && item->isStarLit(1));
    EXPECT_TRUE(item->getStar(2)->isShining() && item->isStarLit(2));
    EXPECT_FALSE(item->getMedal()->isShining());

    // Level 5 is the second star of medal 2, so index 1 is lit and index 2 is not. The new medal
    // itself shines this time.
    item->startPassAction(3, 5);  // medal 1 to medal 2
    EXPECT_EQ(item->getShownMedal(), 2);
    EXPECT_TRUE(item->isStarLit(1));
    EXPECT_FALSE(item->isStarLit(2));
    EXPECT_TRUE(item->getMedal()->isShining());
}

TEST_F(SharedWidgetsTest, EnergySaleOfTheChampionshipDisablesCrystalsAfterThreePurchasesButKeepsTheBattery) {
    // Enough for more than three purchases at the price paid here, so the button is turned off by
    // the purchase limit and not by a lack of crystals.
    setMaterial(GameConstants::MATERIAL_CRYSTAL, 1000);
    setMaterial(EnergySalePopup::BATTERY_ID, 1);
    auto* popup = engine::createAutoreleased<EnergySalePopup>();
    ASSERT_NE(popup, nullptr);
    popup->loadData(EnergySalePopup::KIND_CHAMPIONSHIP);
    for (int column : {0, 1}) {
        EXPECT_EQ(popup->getEnergyIcon(column)->getTexture(),
                  engine::TextureCache::getInstance().getTextureForKey(TexturesConst::BLUE_ENERGY));
    }
    EXPECT_EQ(popup->getBatteryCount()->getString(), "x1");
    for (int i = 0; i < 3; ++i) popup->onBuy(EnergySalePopup::COLUMN_CRYSTAL);
    // Three purchases took 300 crystals in all.
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL), 700);
    EXPECT_FALSE(popup->getBuyButton(EnergySalePopup::COLUMN_CRYSTAL)->isEnabled());
    EXPECT_FALSE(popup->getPrice(EnergySalePopup::COLUMN_CRYSTAL)->isEnabled());
    EXPECT_TRUE(popup->getBuyButton(EnergySalePopup::COLUMN_BATTERY)->isEnabled());
    // The battery column still sells after the crystal column has closed, and it uses up the one
    // battery.
    popup->onBuy(EnergySalePopup::COLUMN_BATTERY);
    EXPECT_EQ(popup->getBatteryCount()->getString(), "x0");
}

TEST_F(SharedWidgetsTest, EnergySaleRefusalsLeaveEverythingAndSayWhy) {
    setMaterial(GameConstants::MATERIAL_CRYSTAL, 10);
    setMaterial(EnergySalePopup::BATTERY_ID, 0);
    // The popup has no parent and frames run in the middle of the test, so this reference is what
    // keeps it alive.
    engine::RefPtr<EnergySalePopup> held = engine::createAutoreleased<EnergySalePopup>();
    EnergySalePopup* popup = held.get();
    ASSERT_NE(popup, nullptr);
    popup->loadData(EnergySalePopup::KIND_MISSION);
    EXPECT_EQ(popup->getBatteryCount()->getString(), "x0");
    const std::string before = popup->getStripLabel(EnergySalePopup::COLUMN_CRYSTAL)->getString();
    popup->onBuy(EnergySalePopup::COLUMN_BATTERY);
    // A second passes between the two refusals, and each has to play its own error sound.
    frames(60);
    popup->onBuy(EnergySalePopup::COLUMN_CRYSTAL);
    EXPECT_EQ(effectsPlayed(SoundsConst::ERROR), 2);
    // The price is 50 and only 10 crystals are held, so the purchase must leave the amount and the
    // strip text as they were.
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL), 10);
    EXPECT_EQ(popup->getStripLabel(EnergySalePopup::COLUMN_CRYSTAL)->getString(), before);
    EXPECT_EQ(popup->getPrice(EnergySalePopup::COLUMN_CRYSTAL)->getLabel()->getString(), "50");
}

}  // namespace
}  // namespace home_test
