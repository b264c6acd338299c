// Accessory cards: what a slot, a grid entry, the core card and the skin card show for each state.

#include <gtest/gtest.h>

#include "base/BrightenSprite.h"
#include "base/LabelEx.h"
#include "base/SkeletonAnimationExt.h"
#include "config/TextDefine.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "screens/progression/AccessoryCoreItem.h"
#include "screens/progression/AccessoryItem.h"
#include "screens/progression/AccessorySkinItem.h"
#include "tests/screens/progression/ResearchTestKit.h"

namespace {

using research_test::ResearchTest;

// Loads single cards with a type, an item id and a slot, then reads back which of their parts are
// visible. Each test first writes the state the card depends on, such as levels, materials, skins
// or the selected weapon, and calls loadData afterwards. Several tests load the same card more
// than once on purpose, to see what a new load clears, keeps or does not repeat.
constexpr int AIM = 1;
constexpr int RANK1 = 2011;
constexpr int RANK3 = 2013;

class AccessoryCardsTest : public ResearchTest {
protected:
    // The returned RefPtr keeps the card alive even when it is never added to a scene. The check
    // is an EXPECT because ASSERT cannot be used in a function that returns a value.
    template <class Card>
    engine::RefPtr<Card> card() {
        engine::RefPtr<Card> made(engine::createAutoreleased<Card>());
        EXPECT_TRUE(made);
        return made;
    }
    static std::string text(int id) { return StringManager::getInstance()->getString(id); }
};

TEST_F(AccessoryCardsTest, CardStates) {
    struct Case {
        const char* name;
        // Type 0 is a closed slot and -1 one that is coming soon; item 0 means nothing is worn.
        // Slot -1 loads the card as a grid entry, 0 and above as a slot of the weapon.
        int type, itemId, slot;
        int level;      // of the accessory; -1: no saver change
        int fragments;  // held of the accessory's own material
        bool picture, lock, plus, dark, redDot, equipLocked;
        // 0 for the closed kinds, 1 for an open slot or a rank 1 item, 2 for the gold rank.
        int frameKind;
        int lockText;
    };
    // The two locked grid rows differ only in the fragments held: with 0 there is no red dot, with
    // 10 it shows, while lock and dark layer stay in both.
    const Case cases[] = {
        {"closed slot", 0, 0, 0, -1, 0, false, true, false, false, false, true, 0, TextDefine::LOCKED},
        {"coming soon", -1, 0, 0, -1, 0, false, true, false, false, false, true, 0, TextDefine::COMING_SOON},
        {"open empty slot", AIM, 0, 0, -1, 0, false, false, true, false, false, false, 1, TextDefine::LOCKED},
        {"owned on a slot", AIM, RANK1, 1, 3, 0, true, false, false, false, false, false, 1, TextDefine::LOCKED},
        {"locked in the grid", AIM, RANK1, -1, 0, 0, true, true, false, true, false, false, 1, TextDefine::LOCKED},
        {"unlockable in the grid", AIM, RANK1, -1, 0, 10, true, true, false, true, true, false, 1, TextDefine::LOCKED},
        {"gold rank owned", AIM, RANK3, -1, 1, 0, true, false, false, false, false, false, 2, TextDefine::LOCKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows with -1 have no accessory behind them, item 0 or a level that does not matter, so
        // none is looked up.
        if (c.level >= 0) accessory(c.itemId)->setLevel(c.level);
        // Written for every row, even as 0, so fragments of an earlier row do not raise a red dot
        // in a later one. The material has the accessory's own id; rows without an item use RANK1
        // to have a valid one.
        setMaterial(c.itemId == 0 ? RANK1 : c.itemId, c.fragments);
        auto item = card<AccessoryItem>();
        item->loadData(c.type, c.itemId, c.slot);
        EXPECT_EQ(item->getPicture()->isVisible(), c.picture);
        EXPECT_EQ(item->getLock()->isVisible(), c.lock);
        EXPECT_EQ(item->getPlus()->isVisible(), c.plus);
        EXPECT_EQ(item->getDarkLayer()->isVisible(), c.dark);
        EXPECT_EQ(item->getRedDot()->isVisible(), c.redDot);
        EXPECT_EQ(item->isEquipLocked(), c.equipLocked);
        EXPECT_EQ(item->getFrameKind(), c.frameKind);
        // Compared in every row: the label keeps the LOCKED text even where the lock is hidden.
        EXPECT_EQ(item->getLockLabel()->getString(), text(c.lockText));
    }
}

TEST_F(AccessoryCardsTest, TheGridMarksTheWeaponThatWearsAnAccessory) {
    accessory(RANK1)->setLevel(1);
    accessory(RANK1)->setEquippedWeaponId(12);
    // Weapon 12 wears the accessory while 11 is selected. The mark shows here and again with 12
    // selected, so it depends on being worn, not on the selected weapon.
    UIDataCache::getInstance()->setWeaponId(11);
    auto item = card<AccessoryItem>();
    item->loadData(AIM, RANK1, -1);
    EXPECT_TRUE(item->getEquippedMark()->isVisible());
    UIDataCache::getInstance()->setWeaponId(12);
    item->loadData(AIM, RANK1, -1);
    EXPECT_TRUE(item->getEquippedMark()->isVisible());
    item->loadData(AIM, RANK1, 0);
    EXPECT_FALSE(item->getEquippedMark()->isVisible()) << "slots carry no mark";
}

TEST_F(AccessoryCardsTest, SkinsInTheGridAndAReusedCardDropsItsDarkLayer) {
    // 4100 is both owned and worn by weapon 11, while 4101 is neither; the two rows below rest on
    // this.
    saverOf<AccessorySaver>()->setSkin(4100);
    weapon(11)->setSkin(4100);
    struct Case {
        const char* name;
        int skin;
        bool lock, equipped;
    };
    const Case cases[] = {{"worn", 4100, false, true}, {"not owned", 4101, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same card showed a locked accessory before: its dark layer must not stay.
        accessory(RANK1)->setLevel(0);
        auto item = card<AccessoryItem>();
        item->loadData(AIM, RANK1, -1);
        // The dark layer must be seen first, or finding it hidden after the next load would prove
        // nothing.
        ASSERT_TRUE(item->getDarkLayer()->isVisible());
        item->loadData(411, c.skin, -1);
        EXPECT_FALSE(item->getDarkLayer()->isVisible());
        EXPECT_EQ(item->getLock()->isVisible(), c.lock);
        EXPECT_EQ(item->getEquippedMark()->isVisible(), c.equipped);
        EXPECT_FALSE(item->getRankBadge()->isVisible());
        EXPECT_FALSE(item->getTypeBadge()->isVisible());
    }
}

TEST_F(AccessoryCardsTest, ANewAccessoryOnASlotFlashesOnce) {
    accessory(RANK1)->setLevel(2);
    go(SceneManager::HOME);
    auto item = card<AccessoryItem>();
    // The card joins the running scene so that the frames below reach it.
    scenes()->getRunningScene()->addChild(item.get());
    item->loadData(AIM, RANK1, 0);
    EXPECT_TRUE(item->getPicture()->isShining());
    // Gives the first flash time to end; the same accessory loaded again into the same slot must
    // then not start another.
    frames(30);
    item->loadData(AIM, RANK1, 0);
    EXPECT_FALSE(item->getPicture()->isShining());
}

TEST_F(AccessoryCardsTest, CoreAndSkinCards) {
    auto core = card<AccessoryCoreItem>();
    core->loadData(0);
    EXPECT_TRUE(core->isEquipLocked());
    EXPECT_TRUE(core->getLock()->isVisible());
    EXPECT_EQ(core->getEquipType(), AccessoryItem::CORE_TYPE);
    accessory(3001)->setLevel(0);
    // A cube at level 0 counts as placed, so the lock goes, but its level label stays hidden.
    core->loadData(3001);
    EXPECT_FALSE(core->isEquipLocked());
    EXPECT_FALSE(core->getLock()->isVisible());
    EXPECT_FALSE(core->getLevelLabel()->isVisible());
    // The order of loads matters: a negative id leaves the lock state as it was, so the false
    // below comes from the load of 3001. Straight after loadData(0) it would still be true.
    core->loadData(-1);
    EXPECT_FALSE(core->getTypeBadge()->isVisible()) << "a negative cube only hides the badge";
    EXPECT_FALSE(core->isEquipLocked());

    auto skin = card<AccessorySkinItem>();
    // For skins -1 stands for the closed state, which the core card above shows for 0.
    skin->loadData(411, -1);
    EXPECT_TRUE(skin->isEquipLocked());
    EXPECT_TRUE(skin->getLock()->isVisible());
    skin->loadData(411, 4102);
    EXPECT_FALSE(skin->isEquipLocked());
    EXPECT_EQ(skin->getBoxKind(), 1);
    EXPECT_EQ(skin->getEquipType(), 411);
}

}  // namespace
