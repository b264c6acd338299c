// The pay cache's file: purchases and offers survive a restart; records it cannot take are kept
// aside for a person, never dropped.

#include <gtest/gtest.h>

#include <optional>

#include "engine/io/FileUtils.h"
#include "platform/PayCache.h"
#include "tests/support/TempDir.h"

namespace {

class PayCacheFile : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance().setWritablePath(dir.path()); }
    PayCache& reload() {
        PayCache::getInstance().setFilePath(dir / PayCache::FILE_NAME);
        return PayCache::getInstance();
    }
    test_support::TempDir dir;
};

TEST_F(PayCacheFile, PurchasesAndOffersSurviveARestart) {
    PayCache& cache = reload();
    ASSERT_TRUE(cache.addItem(CachedPurchase{"quorvanti_crystal_199", "", "GPA.1", 1, 100, 20}));
    ASSERT_TRUE(cache.addItem(CachedPurchase{"quorvanti_crystal_199", "", "GPA.2", 1, 100, 0}));
    ASSERT_TRUE(cache.addOffer("quorvanti_crystal_499", 60, 20));
    ASSERT_TRUE(cache.addOffer("quorvanti_crystal_499", 0, 0));
    PayCache& back = reload();
    ASSERT_EQ(back.getItems().size(), 2u);
    EXPECT_EQ(back.getItems()[0], (CachedPurchase{"quorvanti_crystal_199", "", "GPA.1", 1, 100, 20}));
    EXPECT_EQ(back.getItems()[1].offeredDiscount, 0);
    const std::optional<CachedOffer> oldest = back.takeOffer("quorvanti_crystal_499");
    ASSERT_TRUE(oldest.has_value());
    EXPECT_EQ(oldest->extra, 60) << "the oldest first";
    EXPECT_EQ(oldest->discount, 20);
    EXPECT_FALSE(back.takeOffer("quorvanti_crystal_199").has_value());
    ASSERT_EQ(reload().getOffers().size(), 1u);
    EXPECT_EQ(reload().getOffers()[0].discount, 0);
    reload().clear();
}

// A file of an older build keeps its bonuses without their discount: read as none kept.
TEST_F(PayCacheFile, KeptBonusesWithoutTheirDiscountAreRead) {
    test_support::writeRaw(dir / PayCache::FILE_NAME,
                           R"({"purchases":[{"product_id":"quorvanti_crystal_199","payload":"","store_text":"GPA.A",)"
                           R"("store_value":1,"offer_extra":60}],)"
                           R"("offers":[{"product_id":"quorvanti_crystal_499","extra":30}]})");
    PayCache& cache = reload();
    ASSERT_EQ(cache.getItems().size(), 1u);
    EXPECT_EQ(cache.getItems()[0].offeredExtra, 60);
    EXPECT_EQ(cache.getItems()[0].offeredDiscount, -1);
    const std::optional<CachedOffer> offer = cache.takeOffer("quorvanti_crystal_499");
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->extra, 30);
    EXPECT_EQ(offer->discount, -1);
    reload().clear();
}

TEST_F(PayCacheFile, AnOlderListIsReadAndUnreadableRecordsAreKeptAside) {
    const std::string older =
        R"([{"product_id":"quorvanti_month_card","payload":"","store_text":"GPA.A","store_value":1},)"
        R"({"payload":"{}","store_text":"GPA.B"},7])";
    test_support::writeRaw(dir / PayCache::FILE_NAME, older);
    PayCache& cache = reload();
    ASSERT_EQ(cache.getItems().size(), 1u);
    EXPECT_EQ(cache.getItems()[0].storeText, "GPA.A");
    EXPECT_EQ(cache.getItems()[0].offeredExtra, -1);
    EXPECT_EQ(test_support::readRaw(dir / (std::string(PayCache::FILE_NAME) + ".bad")), older);
    // The readable purchase is written back at once, so that it does not depend on the next change.
    EXPECT_EQ(reload().getItems().size(), 1u);
    reload().clear();
}

// A kept bonus or discount below 0 is none the game kept: the record is refused and the file kept
// aside, instead of the purchase being delivered with the bonus or cap of its delivery.
TEST_F(PayCacheFile, ANegativeKeptBonusIsRefused) {
    const std::string file =
        R"({"purchases":[{"product_id":"quorvanti_crystal_199","payload":"","store_text":"GPA.A","store_value":1,)"
        R"("offer_extra":-5},{"product_id":"quorvanti_crystal_199","payload":"","store_text":"GPA.C",)"
        R"("store_value":1,"offer_extra":60,"offer_discount":-20},)"
        R"({"product_id":"quorvanti_crystal_199","payload":"","store_text":"GPA.B",)"
        R"("store_value":1,"offer_extra":60}],"offers":[]})";
    test_support::writeRaw(dir / PayCache::FILE_NAME, file);
    PayCache& cache = reload();
    ASSERT_EQ(cache.getItems().size(), 1u);
    EXPECT_EQ(cache.getItems()[0].storeText, "GPA.B");
    EXPECT_EQ(cache.getItems()[0].offeredExtra, 60);
    EXPECT_EQ(test_support::readRaw(dir / (std::string(PayCache::FILE_NAME) + ".bad")), file);
    reload().clear();
}

}  // namespace
