// Tutorial steps, extra head icons and local mail.

#include <gtest/gtest.h>

#include <string>

#include "base/util/EventDef.h"
#include "document/AccessorySaver.h"
#include "document/MailItemSaver.h"
#include "document/MailSaver.h"
#include "managers/HeadIconMgr.h"
#include "managers/MailMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/TutorialMgr.h"
#include "tests/support/ManagerTestKit.h"

namespace {

// Checks three small managers: the fixed tutorial steps, the head icons unlocked by skins, and the
// mails with their claims. The tutorial tests need no document; the others bind one through
// DocumentFixture and read its savers back with saverOf. The mail tests also set a server clock,
// which stamps new mails, and follow mails through adding, claiming, saving and loading.
TEST(TutorialMgrTest, ThirteenGroupsOfSixtyFiveSteps) {
    // Steps, focus steps and steps without text of each group 1 to 13.
    const struct {
        size_t steps;
        int focus;
        int withoutText;
        int npc;
    } groups[] = {{6, 3, 0, 1},   {2, 0, 0, 2}, {1, 1, 0, 2}, {1, 0, 0, 2}, {1, 1, 0, 2}, {7, 5, 2, 1}, {18, 16, 10, 1},
                  {11, 11, 7, 1}, {2, 1, 0, 1}, {2, 1, 0, 1}, {3, 2, 2, 1}, {2, 1, 1, 2}, {9, 7, 6, 1}};
    size_t total = 0;
    for (int group = 1; group <= 13; ++group) {
        // Groups count from 1 and the array from 0.
        const auto& expected = groups[group - 1];
        const std::vector<TutorialStep> steps = TutorialMgr::getInstance()->getSteps(group);
        // Stops the test on a wrong size, since later lines index into these steps.
        ASSERT_EQ(steps.size(), expected.steps) << group;
        int focus = 0;
        int withoutText = 0;
        for (const TutorialStep& step : steps) {
            focus += step.focus;
            // A textId of -1 marks a step without text; the comparison adds 1 or 0.
            withoutText += step.textId == -1;
            EXPECT_EQ(step.npcId, expected.npc) << group;
            // A pause requires focus, but a step may have focus without a pause.
            EXPECT_TRUE(!step.pause || step.focus) << "a pause step also points, group " << group;
        }
        EXPECT_EQ(focus, expected.focus) << group;
        EXPECT_EQ(withoutText, expected.withoutText) << group;
        total += steps.size();
    }
    EXPECT_EQ(total, 65u);

    // Spot checks with zero-based indexes: first[1] is the second step of group 1, eight[9] the
    // tenth of the eleven in group 8.
    const std::vector<TutorialStep> first = TutorialMgr::getInstance()->getSteps(1);
    EXPECT_EQ(first[1].textId, 2);
    EXPECT_TRUE(first[1].focus);
    EXPECT_TRUE(first[1].pause);
    const std::vector<TutorialStep> eight = TutorialMgr::getInstance()->getSteps(8);
    EXPECT_EQ(eight[9].textId, 43);
    EXPECT_TRUE(eight[9].pause);
    EXPECT_EQ(TutorialMgr::getInstance()->getSteps(13).back().textId, 82);
    // Numbers on either side of 1 to 13 give an empty list, not an error.
    for (int group : {0, 14, -1}) EXPECT_TRUE(TutorialMgr::getInstance()->getSteps(group).empty()) << group;
}

TEST(TutorialMgrTest, EveryCallGivesAFreshCopy) {
    std::vector<TutorialStep> steps = TutorialMgr::getInstance()->getSteps(2);
    // Editing and clearing the returned vector must not reach the manager's own steps; a later
    // call still gives text 7.
    steps[0].textId = 999;
    steps.clear();
    EXPECT_EQ(TutorialMgr::getInstance()->getSteps(2)[0].textId, 7);
}

TEST(HeadIconMgrTest, OwnedGoldenSkinsUnlockTheirIcons) {
    test_support::DocumentFixture doc;
    EXPECT_TRUE(HeadIconMgr::getInst()->getExtensionHeadIcons().empty());
    saverOf<AccessorySaver>()->setSkin(4402);
    saverOf<AccessorySaver>()->setSkin(4202);
    saverOf<AccessorySaver>()->setSkin(4101);
    // The icons come in ascending order although the higher skin was set first. Skin 4101 is owned
    // too but adds no icon.
    EXPECT_EQ(HeadIconMgr::getInst()->getExtensionHeadIcons(), (std::vector<int>{102, 104}));
}

TEST(MailMgrTest, MailsTakeConsecutiveIdsAndTheServerTime) {
    test_support::TestServerClock clock(1700000000);
    test_support::RecordingHooks hooks;
    // Held by pointer so that it can be destroyed before the reloaded document takes its place.
    auto doc = std::make_unique<test_support::DocumentFixture>();
    MailMgr::getInst()->addItem(10004, {{100, 50}, {101, 7}}, 3);
    // Moves the clock by 9 seconds, so the two mails must carry different times.
    clock.set(1700000009);
    MailMgr::getInst()->addItem(11001, {}, 12);
    EXPECT_EQ(hooks.callsStartingWith("reddot mail").size(), 2u);

    const MailSaver::Mails& mails = saverOf<MailSaver>()->getItems();
    ASSERT_EQ(mails.size(), 2u);
    // Compared with each other, since the test does not depend on where the numbering starts.
    EXPECT_EQ(mails[1]->getSeqId(), mails[0]->getSeqId() + 1);
    EXPECT_EQ(mails[0]->getTypeId(), 10004);
    EXPECT_EQ(mails[0]->getParam(), 3);
    EXPECT_EQ(mails[0]->getItems(), (MailItemSaver::Items{{100, 50}, {101, 7}}));
    EXPECT_EQ(mails[0]->getTime(), 1700000000);
    EXPECT_EQ(mails[1]->getTime(), 1700000009);
    EXPECT_TRUE(mails[1]->getItems().empty());
    EXPECT_FALSE(mails[0]->getClaimed());
    EXPECT_FALSE(mails[0]->getViewed());
    // Copied out because mails refers into the document that doc.reset() destroys.
    const int lastId = mails[1]->getSeqId();

    // After a save and a load the sequence goes on.
    doc->data()->save();
    const std::string saved = doc->savedText();
    doc.reset();
    test_support::DocumentFixture reloaded;
    ASSERT_TRUE(reloaded.document().loadData(saved));
    MailMgr::getInst()->addItem(10001, {}, 0);
    const MailSaver::Mails& after = saverOf<MailSaver>()->getItems();
    ASSERT_EQ(after.size(), 3u);
    // The two loaded mails keep places 0 and 1, so the new one is at 2. A counter that restarted
    // after loading would fail here.
    EXPECT_EQ(after[2]->getSeqId(), lastId + 1);
}

// Claims grant, mark and save in one step; a claim of all sums the goods per material.
TEST(MailMgrTest, ClaimsGrantMarkAndSaveTogether) {
    test_support::TestServerClock clock(1700000000);
    test_support::RecordingHooks hooks;
    test_support::DocumentFixture doc;
    test_support::EventRecorder events({EventDef::UI_updateMaterial});
    MailMgr* mail = MailMgr::getInst();
    mail->addItem(10001, {{100, 50}, {101, 10}}, 0);
    mail->addItem(10002, {{100, 30}}, 0);
    mail->addItem(10003, {}, 0);
    const MailSaver::Mails& mails = saverOf<MailSaver>()->getItems();

    // Claims the middle mail alone; the other two stay open for claimAll.
    const MailMgr::Claim one = mail->claimItem(mails[1]->getSeqId());
    EXPECT_EQ(one.mails, 1);
    EXPECT_EQ(one.items, (ItemAmounts{{100, 30}}));
    EXPECT_TRUE(mails[1]->getClaimed());
    EXPECT_EQ(doc.data()->getMaterial(100), 30);
    EXPECT_NE(doc.savedText().find("\"claimed\":true"), std::string::npos) << "the claim is saved";
    // A claimed or unknown mail gives nothing more.
    EXPECT_EQ(mail->claimItem(mails[1]->getSeqId()).mails, 0);
    EXPECT_EQ(mail->claimItem(9999).mails, 0);
    EXPECT_EQ(doc.data()->getMaterial(100), 30);

    // Drops the event of the single claim, so the count below belongs to claimAll.
    events.events.clear();
    const MailMgr::Claim all = mail->claimAll();
    // The mail without goods counts as claimed too, while the one claimed before is left out.
    EXPECT_EQ(all.mails, 2);
    EXPECT_EQ(all.items, (ItemAmounts{{100, 50}, {101, 10}}));
    // The 30 from the single claim plus 50 from the first mail.
    EXPECT_EQ(doc.data()->getMaterial(100), 80);
    EXPECT_EQ(doc.data()->getMaterial(101), 10);
    // One event covers the whole claim, not one per mail or material.
    EXPECT_EQ(events.events.size(), 1u);
    for (const auto& m : mails) EXPECT_TRUE(m->getClaimed());
    EXPECT_EQ(mail->claimAll().mails, 0);
}

TEST(MailMgrTest, ClaimAllWithoutGoodsIsSaved) {
    test_support::TestServerClock clock(1700000000);
    test_support::RecordingHooks hooks;
    test_support::DocumentFixture doc;
    MailMgr::getInst()->addItem(11001, {}, 0);
    MailMgr::getInst()->addItem(11002, {}, 0);
    // Saves the unclaimed mails first, so a later difference in the saved text comes from the
    // claim and not from adding them.
    doc.data()->save();
    const std::string before = doc.savedText();
    const MailMgr::Claim all = MailMgr::getInst()->claimAll();
    EXPECT_EQ(all.mails, 2);
    EXPECT_TRUE(all.items.empty());
    EXPECT_NE(doc.savedText(), before);
    // The first fixture is still needed for its saved text, so both exist here; as locals they go
    // in reverse order, this one first.
    test_support::DocumentFixture reloaded;
    ASSERT_TRUE(reloaded.document().loadData(doc.savedText()));
    for (const auto& m : saverOf<MailSaver>()->getItems()) EXPECT_TRUE(m->getClaimed());
    EXPECT_FALSE(hooks.callsStartingWith("reddot mail").empty());
}

}  // namespace
