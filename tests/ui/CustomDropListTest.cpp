/*
 * Drives a drop list as a player would, tapping its tab button and its strip, and checks what is
 * selected and how often the change callback runs. The fixture puts the list on the UI layer with
 * a callback that adds to one counter, so a test can tell a real change from a tap that does
 * nothing. Opening takes a slide, so the tests let time pass before they tap an entry.
 */
#include <gtest/gtest.h>

#include "base/TexturesConst.h"
#include "engine/core/MenuItem.h"
#include "engine/render/Sprite.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/CustomDropList.h"

namespace {

using engine::Vec2;

class CustomDropListTest : public ui_test::UiTest {
protected:
    CustomDropList* list(const std::vector<CustomDropListData>& entries) {
        CustomDropList* dropList = CustomDropList::create("Pieces", entries, [this](engine::Ref*) { ++changes; });
        uiLayer->addChild(dropList);
        dropList->setPosition(100, 300);
        frames(1);
        return dropList;
    }
    // The index counts locked entries too: frame 0 belongs to the locked 7.
    Vec2 entryCentre(CustomDropList* dropList, int index) {
        engine::Sprite* frame = dropList->getView()->getFrames()[static_cast<size_t>(index)].get();
        return centreOf(frame);
    }
    // The last flag locks an entry: 7 cannot be picked, so a fresh list starts on 8 at index 1.
    const std::vector<CustomDropListData> entries{{7, TexturesConst::COIN, 1, true},
                                                  {8, TexturesConst::CRYSTAL, 1, false},
                                                  {9, TexturesConst::BATTERY, 1, false}};
    int changes = 0;
};

TEST_F(CustomDropListTest, AnEmptyListSelectsNothingAndALockedFirstEntryIsPassedOver) {
    EXPECT_EQ(list({})->getSelectedItemId(), -1);
    CustomDropList* dropList = list(entries);
    EXPECT_EQ(dropList->getSelectedItemId(), 8);
    EXPECT_EQ(dropList->getView()->getSelectedIndex(), 1);
}

TEST_F(CustomDropListTest, PickingAnEntryReportsItAndFoldsTheStrip) {
    CustomDropList* dropList = list(entries);
    tap(centreOf(dropList->getTabButton()));
    EXPECT_TRUE(dropList->isSliding());
    tap(centreOf(dropList->getTabButton()));  // while sliding: nothing
    seconds(0.2f);
    EXPECT_TRUE(dropList->isOpen());
    EXPECT_FALSE(dropList->isSliding());

    tap(entryCentre(dropList, 0));  // locked: only folds the strip
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(dropList->isOpen());
    EXPECT_FALSE(dropList->getView()->isVisible());

    // The tap on the locked entry folded the strip, so it has to be opened again first.
    tap(centreOf(dropList->getTabButton()));
    seconds(0.2f);
    tap(entryCentre(dropList, 2));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dropList->getSelectedItemId(), 9);
    EXPECT_FALSE(dropList->isOpen());

    tap(centreOf(dropList->getTabButton()));
    seconds(0.2f);
    tap(entryCentre(dropList, 2));  // the selected one: nothing changes
    EXPECT_EQ(changes, 1);
    tap(Vec2(1200, 700));  // a folded strip takes no touch
    EXPECT_EQ(changes, 1);
}

}  // namespace
