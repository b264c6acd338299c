/*
 * Covers the loadout from a single slot up to the start of a battle. The first tests check slots,
 * the equip flow, the row's layout and the weapon chooser; the DuelFightTest cases then host the
 * footer by itself and follow its Fight. In the equip flow the scene first remembers the slot
 * whose chooser was opened, and the chosen index is then turned into a weapon for that slot. A
 * duel waits for a match answer and a minimum time before it spends energy and loads, while a
 * campaign fight loads at once. GameDataMgr and UIDataCache carry the state between these steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/SoundsConst.h"
#include "base/util/EventDef.h"
#include "document/ChampionshipSaver.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "managers/WeaponMgr.h"
#include "scenes/EquipScene.h"
#include "scenes/SceneFactory.h"
#include "scenes/SceneScreens.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/campaign/EquipItem.h"
#include "screens/campaign/EquipShowNode.h"
#include "screens/campaign/EquipTotalDps.h"
#include "screens/campaign/EquipWeaponView.h"
#include "screens/campaign/LoadoutView.h"
#include "tests/screens/campaign/CampaignMapTestKit.h"
#include "ui/ConnectionPopup.h"
#include "ui/PopupMgr.h"

namespace campaign_test {
namespace {

class LoadoutTest : public CampaignMapTest {
protected:
    // The screens are registered globally, so they are removed after every test, before the base
    // takes down what they were used with.
    void TearDown() override {
        CampaignScreens::unregisterAll();
        CampaignMapTest::TearDown();
    }

    // Registers the screens before entering the scene, since the scene gets its loadout through
    // them. The checks are EXPECT because an ASSERT cannot be used in a function that returns a
    // value; callers therefore test the result for null themselves.
    EquipScene* openLoadout() {
        CampaignScreens::registerAll();
        builder = createGameScene;
        go(SceneManager::EQUIP);
        auto* scene = dynamic_cast<EquipScene*>(director()->getRunningScene());
        EXPECT_NE(scene, nullptr);
        EXPECT_NE(scene != nullptr ? scene->getLoadout() : nullptr, nullptr);
        return scene;
    }
    static LoadoutView* view(EquipScene* scene) { return dynamic_cast<LoadoutView*>(scene->getLoadout()); }
};

TEST_F(LoadoutTest, EachSlotUnlocksAtItsStage) {
    // The stage reached and the expected lock of each slot. Slots 0 and 2 are open from the start,
    // slot 3 opens by stage 20 and slot 1 last, by stage 30, so the order of opening is not the
    // order of the positions.
    struct Case {
        int stage;
        bool locked[4];
    };
    for (const Case& c : {Case{1, {false, true, false, true}}, Case{20, {false, true, false, false}},
                          Case{30, {false, false, false, false}}}) {
        SCOPED_TRACE(c.stage);
        missions()->setDifficultStageId(0, c.stage);
        for (int position = 0; position < 4; ++position) {
            auto* slot = host(engine::createAutoreleased<EquipItem>());
            slot->setUnlockStage(WeaponMgr::getEquipPosStage(position));
            // Id 0 is an empty slot: an open one shows the plus, and the weapon content stays
            // hidden either way.
            slot->loadData(0);
            EXPECT_EQ(slot->isLocked(), c.locked[position]) << position;
            EXPECT_EQ(slot->getLockSprite()->isVisible(), c.locked[position]);
            EXPECT_EQ(slot->getPlusSprite()->isVisible(), !c.locked[position]);
            EXPECT_TRUE(slot->getSkillLock()->isVisible());
            EXPECT_FALSE(slot->getWeaponContent()->isVisible());
            // The touch is aimed at the weapon frame in world space. An empty but open slot takes
            // the click, so a weapon can be put into it; a locked one refuses it.
            engine::Touch touch(1, slot->convertToWorldSpace(slot->getWeaponFrame()->getPosition()));
            EXPECT_EQ(slot->click(&touch), !c.locked[position]);
            // Slots without an unlock stage have no number to show on the lock label.
            if (WeaponMgr::getEquipPosStage(position) > 0) {
                EXPECT_NE(slot->getLockLabel()->getString().find(std::to_string(WeaponMgr::getEquipPosStage(position))),
                          std::string::npos);
            }
        }
    }
}

TEST_F(LoadoutTest, ALoadedWeaponShowsItsContentAndTheSameIdLoadsOnce) {
    auto* slot = host(engine::createAutoreleased<EquipItem>());
    slot->setUnlockStage(0);
    slot->loadData(11);
    EXPECT_TRUE(slot->getWeaponContent()->isVisible());
    EXPECT_TRUE(slot->getSkillContent()->isVisible());
    EXPECT_FALSE(slot->getPlusSprite()->isVisible());
    EXPECT_FALSE(slot->getNameLabel()->getString().empty());
    EXPECT_EQ(slot->getEvolutionLabel()->getString(), "");
    EXPECT_GT(UIDataCache::getInstance()->getCapacity(11), 0);
    // Remembered to show that loading the same id again keeps the model on display instead of
    // replacing it.
    const int model = slot->getShownModelId();
    slot->loadData(11);
    EXPECT_EQ(slot->getShownModelId(), model);
}

TEST_F(LoadoutTest, EachWeaponKindGoesIntoEachOfItsSlotsUnlessItIsAlreadyEquipped) {
    missions()->setDifficultStageId(0, 30);
    EquipScene* scene = openLoadout();
    ASSERT_NE(scene, nullptr);
    GameDataMgr* data = GameDataMgr::getInst(0);
    for (int position = 0; position < 4; ++position) {
        for (int index = 0; index < 4; ++index) {
            SCOPED_TRACE(std::to_string(position) + "/" + std::to_string(index));
            // The first two positions take weapons 11 to 14, the last two 21 to 24; position 2
            // with index 3 gives 24.
            const int id = index + (position < 2 ? 11 : 21);
            // True also when the weapon sits in this very slot. Both cases are refused: with 14 in
            // slot 0, slot 1 takes up to 13, then index 3 asks for 14 and slot 1 keeps 13 without
            // the upgrade sound.
            const bool elsewhere = data->isWeaponEquipped(id);
            const int before = data->getEquippedWeapon(position);
            frames(30);  // the same effect is not replayed at once
            const int sounds = effectsPlayed(SoundsConst::BUTTON_UPGRADE);
            // onEquip gets an index but no position, so the slot has to be chosen by opening its
            // chooser first.
            scene->onShowWeaponView(position);
            EXPECT_TRUE(view(scene)->getWeaponView()->isVisible());
            scene->onEquip(index);
            EXPECT_EQ(data->getEquippedWeapon(position), elsewhere ? before : id);
            EXPECT_EQ(effectsPlayed(SoundsConst::BUTTON_UPGRADE), sounds + (elsewhere ? 0 : 1));
            if (!elsewhere) {
                EXPECT_EQ(view(scene)->getItem(position)->getShownWeaponId(), id);
            }
        }
    }
}

TEST_F(LoadoutTest, TheRowSharesTheFreeWidthInSixEqualGaps) {
    EquipScene* scene = openLoadout();
    ASSERT_NE(scene, nullptr);
    LoadoutView* loadout = view(scene);
    // Four slots and the footer make five boxes in the row, and so six gaps: one at each screen
    // edge and four between the boxes.
    const float gap = scene->getHorizontalGap();
    EXPECT_GE(gap, 0);
    EXPECT_NEAR(loadout->getItem(0)->getBoundingBox().getMinX(), gap, 0.01);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(
            loadout->getItem(i)->getBoundingBox().getMinX() - loadout->getItem(i - 1)->getBoundingBox().getMaxX(), gap,
            0.01);
    // The footer is still moving before this, so its edges would not yet be at their final place.
    frames(30);  // after the slide-in
    const engine::Rect footer = loadout->getTotalDps()->getBoundingBox();
    EXPECT_NEAR(director()->getWinSize().width - footer.getMaxX(), gap, 0.01);
    EXPECT_NEAR(footer.getMaxY(), loadout->getItem(3)->getBoundingBox().getMaxY(), 0.01);
}

TEST_F(LoadoutTest, TheChooserPicksOnlyAnOwnedWeaponTouchedAndReleasedOnIt) {
    auto* chooser = host(engine::createAutoreleased<EquipWeaponView>());
    // Level 1 makes thumbs 1 and 2 owned weapons; level 0 leaves weapon 14, thumb 3, locked.
    GameDataMgr::getInst(0)->createWeapon(12)->setLevel(1);
    GameDataMgr::getInst(0)->createWeapon(13)->setLevel(1);
    GameDataMgr::getInst(0)->createWeapon(14)->setLevel(0);
    int picks = 0;
    chooser->loadData(false, [&picks](engine::Node*) { ++picks; });
    // World position of a thumb's middle. Its box is in its parent's space and is converted by the
    // chooser, which fits as long as the thumbs are the chooser's direct children.
    auto centre = [chooser](int i) {
        EquipShowNode* thumb = chooser->getThumb(i);
        const engine::Rect box = thumb->getBoundingBox();
        return chooser->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    };
    // Begins on one owned weapon and ends on another: nothing is picked and the chooser stays open
    // for another try.
    engine::Touch across(1, centre(1));
    EXPECT_TRUE(chooser->onTouchBegan(&across, nullptr));
    across.moveTo(centre(2));
    chooser->onTouchEnded(&across, nullptr);
    EXPECT_EQ(picks, 0);
    EXPECT_TRUE(chooser->isVisible());

    ASSERT_TRUE(chooser->getThumb(3)->isLocked());
    // Touching a locked weapon closes the chooser and does not claim the touch, so no end of it is
    // expected.
    engine::Touch locked(2, centre(3));
    EXPECT_FALSE(chooser->onTouchBegan(&locked, nullptr));
    EXPECT_FALSE(chooser->isVisible());
    // Aimed at an owned weapon, so it is the hidden state alone that refuses it.
    engine::Touch hidden(3, centre(2));
    EXPECT_FALSE(chooser->onTouchBegan(&hidden, nullptr));

    // Shown again by hand, because the locked touch has closed it and a hidden chooser takes no
    // touches.
    chooser->setVisible(true);
    engine::Touch pick(4, centre(2));
    EXPECT_TRUE(chooser->onTouchBegan(&pick, nullptr));
    chooser->onTouchEnded(&pick, nullptr);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(chooser->getSelectIdx(), 2);
    EXPECT_FALSE(chooser->isVisible());
}

// Hosts the footer without the loadout scene, with mission type 10 for a duel and 12 energy,
// enough for one fight at 5 points. The scene stays HOME until a battle starts loading, which
// makes the start easy to see.
class DuelFightTest : public LoadoutTest {
protected:
    void SetUp() override {
        LoadoutTest::SetUp();
        UIDataCache::getInstance()->setMissionType(10);
        championship()->setEnergyNum(12);
        footer = host(engine::createAutoreleased<EquipTotalDps>());
        ASSERT_NE(footer, nullptr);
    }
    static ChampionshipSaver* championship() {
        return dynamic_cast<ChampionshipSaver*>(GameDataMgr::getInst(0)->getSaver(ChampionshipSaver::NAME));
    }
    // The match request the popup sends is answered here instead of by a server.
    ConnectionPopup* tapFight() {
        footer->onFight();
        auto* popup = dynamic_cast<ConnectionPopup*>(PopupMgr::getInstance()->getTopPopup());
        if (popup != nullptr) popup->setRequestCallback([] {});
        return popup;
    }
    // Listeners read a null payload as no match and any other pointer as a match. The payload
    // lives on this stack frame, so it is valid during the dispatch and not after it.
    static void answerMatch(bool found) {
        int payload = 1;
        engine::EventCustom event(EventDef::CHAMPIONSHIP_Match, found ? &payload : nullptr);
        engine::EventDispatcher::getInstance().dispatch(event);
    }
    EquipTotalDps* footer = nullptr;
};

TEST_F(DuelFightTest, TheEnergyIsSpentOnlyAfterTheMatchAnsweredAndTwoSecondsPassed) {
    ConnectionPopup* popup = tapFight();
    ASSERT_NE(popup, nullptr);
    // At 60 frames a second the answer comes 0.5 s after the tap. 90 frames in all is still too
    // early; 130 are past the two seconds, and 12 energy becomes 7.
    frames(30);
    EXPECT_EQ(championship()->getEnergyNum(), 12);
    answerMatch(true);
    frames(60);  // 1.5 s after the tap
    EXPECT_EQ(championship()->getEnergyNum(), 12);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::HOME);
    frames(40);
    EXPECT_EQ(championship()->getEnergyNum(), 7);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::LOADING);
}

TEST_F(DuelFightTest, AFailedMatchOrMissingEnergyStartsNoBattleAndATapSendsOneRequest) {
    ASSERT_NE(tapFight(), nullptr);
    footer->onFight();  // a second tap while waiting
    EXPECT_EQ(PopupMgr::getInstance()->getQueue().size(), 1u);
    answerMatch(false);
    // 2.5 s, longer than the wait of a successful match, so a battle that was merely delayed would
    // show up.
    frames(150);
    EXPECT_EQ(championship()->getEnergyNum(), 12);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::HOME);
    // The footer has left its waiting state, so Fight can be tapped again.
    EXPECT_FALSE(footer->isMatching());

    // The energy is checked once more when the match arrives: 3 points are fewer than 5, so even a
    // found match spends nothing.
    championship()->setEnergyNum(3);
    footer->onMatched(true);
    EXPECT_EQ(championship()->getEnergyNum(), 3);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::HOME);
}

TEST_F(DuelFightTest, ACampaignFightGoesStraightToBattleLoading) {
    UIDataCache::getInstance()->setMissionType(0);
    footer->onFight();
    // No match is needed here, so loading begins in the same call, with no popup and no frames
    // run, and the duel energy stays at 12.
    EXPECT_EQ(PopupMgr::getInstance()->getQueue().size(), 0u);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::LOADING);
    EXPECT_EQ(championship()->getEnergyNum(), 12);
}

}  // namespace
}  // namespace campaign_test
