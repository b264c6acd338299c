// The daily sign-in popup and the mailbox: what they show, and that what they show is what the
// managers granted.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "config/TextDefine.h"
#include "document/DailySaver.h"
#include "document/MailSaver.h"
#include "document/PlayerSaver.h"
#include "engine/render/Sprite.h"
#include "managers/DailySignMgr.h"
#include "managers/MailMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "screens/home/DailySignPopup.h"
#include "screens/home/MailInfoPanel.h"
#include "screens/home/MailPopup.h"
#include "tests/screens/home/HomeScreensTestKit.h"
#include "ui/CommonItem.h"
#include "ui/ItemContainer.h"
#include "ui/RewardPopup.h"

namespace home_test {
namespace {

// Opens its popups over the EQUIP scene with a freshly initialised sign-in manager. The tests
// compare three things: what the popup shows, what the savers hold and how much the player's
// materials grew.
class SignAndMailTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        DailySignMgr::getInstance()->init();
        go(SceneManager::EQUIP);
    }
    // The items of the newest reward popup; empty when none is open.
    static ItemAmounts shownRewards() {
        const auto& overlays = PopupMgr::getInstance()->getOverlays();
        // Runs from the back, where the newest overlay is, so a reward popup left from an earlier
        // step does not hide the latest one.
        for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
            if (auto* reward = dynamic_cast<RewardPopup*>(it->get())) {
                ItemAmounts items;
                for (const auto& cell : reward->getCells()) items.emplace_back(cell->getItemId(), cell->getNumHas());
                return items;
            }
        return {};
    }
    // Counts open reward popups only among the overlays; each match adds one.
    static int rewardPopups() {
        int count = 0;
        for (const auto& popup : PopupMgr::getInstance()->getOverlays())
            count += dynamic_cast<RewardPopup*>(popup.get()) != nullptr;
        return count;
    }
    // A signed day is recognised by a child with the mask's name on its cell.
    static bool masked(CommonItem* cell) { return cell->getChildByName(DailySignPopup::MASK_NAME) != nullptr; }
    static DailySaver* daily() { return saverOf<DailySaver>(); }
};

TEST_F(SignAndMailTest, SignInDayOneFramesTheFirstCellAndSignsItOnce) {
    auto* popup = engine::createAutoreleased<DailySignPopup>();
    open(popup);
    ItemContainer* grid = popup->getGrid();
    ASSERT_EQ(grid->getColumns(), 7);
    ASSERT_GE(DailySignMgr::getInstance()->getItemCount(), 7);
    // The grid returns null past its last cell, which ends the loop without knowing the number of
    // days.
    for (int i = 0; grid->getItem(i) != nullptr; ++i) EXPECT_FALSE(masked(grid->getItem(i))) << i;
    // The frame marks the day that can be signed by being a child of its cell. After signing it
    // has no parent at all.
    EXPECT_EQ(popup->getTodayFrame()->getParent(), grid->getItem(0));
    EXPECT_EQ(grid->getItem(0)->getName(), "claim");

    // Days count from 1 and cells from 0, so day 1 is the cell at index 0.
    const ItemAmount first = DailySignMgr::getInstance()->getItemData(1);
    const int before = material(first.first);
    grid->select(1);  // not today's: nothing
    EXPECT_EQ(daily()->getSignDayNum(), 1);
    grid->select(0);
    // The saved number is the next day to sign, so it moves from 1 to 2 with the first signature.
    EXPECT_EQ(daily()->getSignDayNum(), 2);
    EXPECT_TRUE(masked(grid->getItem(0)));
    EXPECT_EQ(popup->getTodayFrame()->getParent(), nullptr);
    EXPECT_EQ(material(first.first) - before, first.second);
    EXPECT_EQ(shownRewards(), (ItemAmounts{first}));
    // The day number already points at day 2, but today's signature is used up. No second reward
    // popup may appear.
    grid->select(0);  // signed today already
    EXPECT_EQ(rewardPopups(), 1);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup() != popup, true) << "the sign-in stays open under the reward";
}

TEST_F(SignAndMailTest, SignInDayFourOnTheSameDayMasksThreeAndIgnoresTouches) {
    daily()->setSignDayNum(4);
    // The last signature was a minute ago, so day 4 is next but not open yet. Days 1 to 3 carry
    // the mask, no cell has the frame, and selecting any of the first five changes nothing.
    daily()->setSignLastTime(NOW - 60);
    auto* popup = engine::createAutoreleased<DailySignPopup>();
    open(popup);
    ItemContainer* grid = popup->getGrid();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(masked(grid->getItem(i)), i < 3) << i;
    EXPECT_EQ(popup->getTodayFrame()->getParent(), nullptr);
    for (int i = 0; i < 5; ++i) grid->select(i);
    EXPECT_EQ(daily()->getSignDayNum(), 4);
    EXPECT_EQ(rewardPopups(), 0);
}

// The popup shows the manager's grant: twice the count from the entry's VIP level.
TEST_F(SignAndMailTest, TheVipDoubleBadgeAndTheDoubledGrantFollowTheLevel) {
    StringManager* strings = StringManager::getInstance();
    DailySignMgr* sign = DailySignMgr::getInstance();
    const int level = sign->getVipDouble(2);
    // The loop below also uses the level under this one, which must not fall below zero.
    ASSERT_GE(level, 1) << "the package's day 2 is doubled from a VIP level";
    const ItemAmount entry = sign->getItemData(2);
    // The level just under the limit gets the plain amount and the limit itself gets double. An
    // entry of 50 would give 50 and then 100.
    for (int vip : {level - 1, level}) {
        SCOPED_TRACE(vip);
        daily()->setSignDayNum(2);
        // Two full days back, so that day 2 can be signed in both rounds, although the first round
        // has just signed it.
        daily()->setSignLastTime(NOW - 86400 * 2);
        saverOf<PlayerSaver>()->setVipLevel(vip);
        // Removes the popups of the round before, so the rewards read below belong to this one.
        PopupMgr::getInstance()->clear();
        go(vip == level ? SceneManager::MINE : SceneManager::EQUIP);
        auto* popup = engine::createAutoreleased<DailySignPopup>();
        open(popup);
        engine::Node* badge = popup->getGrid()->getItem(1)->getChildByName(DailySignPopup::BADGE_NAME);
        ASSERT_NE(badge, nullptr);
        ASSERT_FALSE(badge->getChildren().empty());
        auto* text = dynamic_cast<LabelEx*>(badge->getChildren().front());
        ASSERT_NE(text, nullptr);
        // The badge names the level that is needed, not the player's own, so its text is the same
        // in both rounds.
        EXPECT_EQ(text->getString(), strings->getString(TextDefine::VIP) + " " + std::to_string(level) + " " +
                                         strings->getString(TextDefine::DOUBLE));
        const int before = material(entry.first);
        popup->getGrid()->select(1);
        const int granted = entry.second * (vip >= level ? 2 : 1);
        EXPECT_EQ(material(entry.first) - before, granted);
        EXPECT_EQ(shownRewards(), (ItemAmounts{{entry.first, granted}}));
    }
}

// Adds the saved mail list to the sign-in fixture, so a test can compare the popup with what is
// stored.
class MailTest : public SignAndMailTest {
protected:
    static const MailSaver::Mails& mails() { return saverOf<MailSaver>()->getItems(); }
};

TEST_F(MailTest, AnEmptyMailboxShowsNoMailAndOffersNothing) {
    auto* popup = engine::createAutoreleased<MailPopup>();
    open(popup);
    EXPECT_TRUE(popup->getNoMailLabel()->isVisible());
    EXPECT_TRUE(popup->getInfoPanel()->getNoMailLabel()->isVisible());
    EXPECT_FALSE(popup->getSelectFrame()->isVisible());
    EXPECT_FALSE(popup->getClaimButton()->isVisible());
    EXPECT_FALSE(popup->getDeleteButton()->isVisible());
    EXPECT_FALSE(popup->getClaimAllButton()->isEnabled());
    EXPECT_FALSE(popup->getDeleteAllButton()->isEnabled());
    // The buttons are disabled, so the handlers are called directly to show that they do nothing
    // on an empty list either.
    popup->onClaimAll();
    popup->onDeleteAll();
    EXPECT_EQ(rewardPopups(), 0);
}

TEST_F(MailTest, ClaimAllShowsOneTotalPerMaterialAndKeepsTheMarks) {
    // Goods of the same material are added up over all mails: 50 and 30 of item 100 are shown as
    // one entry of 80, next to the 10 of item 101. Mails without goods can be claimed too, but
    // open no reward popup.
    struct Case {
        const char* name;
        std::vector<ItemAmounts> goods;
        ItemAmounts shown;
    } cases[] = {
        {"with goods", {{{100, 50}, {101, 10}}, {{100, 30}}}, {{100, 80}, {101, 10}}},
        {"without goods", {{}, {}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the mails of the round before, which would otherwise count in the selection and
        // in the checks of the marks.
        saverOf<MailSaver>()->deleteItemAll(true);
        PopupMgr::getInstance()->clear();
        go(c.shown.empty() ? SceneManager::MINE : SceneManager::EQUIP);
        for (const ItemAmounts& goods : c.goods) MailMgr::getInst()->addItem(10001, goods, 1);
        // Taken before claiming, because the first round has already raised the total by the time
        // the second begins.
        const int crystals = material(100);
        auto* popup = engine::createAutoreleased<MailPopup>();
        open(popup);
        EXPECT_EQ(popup->getSelectedIndex(), 0) << "the oldest mail is selected";
        ASSERT_TRUE(tap(popup, "claim_all"));
        EXPECT_EQ(shownRewards(), c.shown);
        EXPECT_EQ(rewardPopups(), c.shown.empty() ? 0 : 1);
        for (const auto& mail : mails()) EXPECT_TRUE(mail->getClaimed());
        // The marks are in the saved file, also when no goods came with them.
        std::ifstream saved(GameDocument::getInstance()->getDocumentPath());
        // Reads the whole file as text. Checking the saver alone would not show that the claim was
        // written out.
        const std::string file((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
        // One unclaimed mail anywhere in the file would fail this, so it covers every mail of the
        // round.
        EXPECT_EQ(file.find("\"claimed\":false"), std::string::npos);
        EXPECT_NE(file.find("\"claimed\":true"), std::string::npos);
        EXPECT_EQ(material(100) - crystals, c.shown.empty() ? 0 : 80);
        EXPECT_FALSE(popup->getClaimAllButton()->isEnabled());
        EXPECT_TRUE(popup->getDeleteAllButton()->isEnabled());
        // Once claimed, the selected mail can only be deleted, and the same holds for the two
        // buttons that act on all mails.
        EXPECT_FALSE(popup->getClaimButton()->isEnabled());
        EXPECT_TRUE(popup->getDeleteButton()->isEnabled());
    }
}

TEST_F(MailTest, ClaimingTheLastMailSwitchesTheButtonsAndDeleteAllKeepsTheOpenOnes) {
    MailMgr::getInst()->addItem(10001, {{100, 5}}, 7);
    MailMgr::getInst()->addItem(10001, {{101, 9}}, 8);
    MailMgr::getInst()->addItem(10001, {}, 9);
    auto* popup = engine::createAutoreleased<MailPopup>();
    open(popup);
    // Starts with the last mail, the one without goods, so claiming is seen to change the buttons
    // even when nothing is granted.
    popup->selectItem(2);
    ASSERT_TRUE(tap(popup, "claim"));
    EXPECT_EQ(popup->getClaimButton()->isEnabled(), false);
    EXPECT_TRUE(popup->getDeleteButton()->isEnabled());
    EXPECT_TRUE(popup->getClaimAllButton()->isEnabled()) << "two mails are still open";
    EXPECT_TRUE(mails()[2]->getClaimed());
    EXPECT_EQ(rewardPopups(), 0) << "a mail without goods shows no rewards";

    popup->selectItem(1);
    ASSERT_TRUE(tap(popup, "claim"));
    EXPECT_EQ(shownRewards(), (ItemAmounts{{101, 9}}));
    ASSERT_TRUE(tap(popup, "delete_all"));
    // Two of the three mails were claimed and go. The first was never claimed and stays, goods
    // included.
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_FALSE(mails()[0]->getClaimed());
    // The selection stood at index 1, which no longer exists in a list of one.
    EXPECT_EQ(popup->getSelectedIndex(), 0) << "capped to the shorter list";
    // The panel has to show the text of the mail that is left, not of the deleted one.
    EXPECT_EQ(popup->getInfoPanel()->getContent()->getString(), MailInfoPanel::contentText(*mails()[0]));
}

TEST_F(MailTest, OnlyTheFirstHashOfTheTextTakesTheNumber) {
    MailMgr::getInst()->addItem(10001, {}, 42);
    const std::string text = StringManager::getInstance()->getMailContent(10001);
    // The last argument limits the replacement to one hash; any later hash stays in the text as it
    // is.
    const std::string expected = StringManager::replace(text, "42", "#", 1);
    EXPECT_EQ(MailInfoPanel::contentText(*mails()[0]), expected);
    // The mail's own text may hold a single hash or none, so this fixed sample with two proves the
    // limit.
    EXPECT_EQ(StringManager::replace("a # b # c", "42", "#", 1), "a 42 b # c");
}

}  // namespace
}  // namespace home_test
