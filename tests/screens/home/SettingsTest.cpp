/*
 * Checks the player's settings from the typed name to the saved account: the rules that clean a
 * name, the settings popup with its controls, the language list and the choice of a head icon. The
 * popup tests change a saver or a control and then look at the other side, so they cover both
 * directions between the display and the saved data. Savers and managers are shared by everything
 * in the process, so a test sets the values it depends on and puts the language back.
 */
#include <gtest/gtest.h>

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/SpriteButton.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/AccountSaver.h"
#include "document/PlayerSaver.h"
#include "document/TutorialSaver.h"
#include "engine/core/MenuItem.h"
#include "engine/io/UserSettings.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "screens/home/HeadPanel.h"
#include "screens/home/HeadPopup.h"
#include "screens/home/HonorDetailView.h"
#include "screens/home/LanguageComboBox.h"
#include "screens/home/MetalItem.h"
#include "screens/home/PlayerNameRules.h"
#include "screens/home/RedeemPopup.h"
#include "screens/home/SettingPopup.h"
#include "screens/home/VipBadge.h"
#include "screens/home/VipDetailView.h"
#include "tests/screens/home/HomeTestKit.h"

namespace home_test {
namespace {

TEST(PlayerNameRulesTest, NamesAreCleanedBeforeTheyReachOtherPlayers) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    // The limit of ten counts characters, not bytes: eleven two-byte letters are cut to ten, which
    // still take twenty bytes. Trimming has to follow the cut as well. In the last row the first
    // ten characters end in a space, and nine are saved. No square bracket is left in a saved
    // name.
    const Case cases[] = {
        {"  Rex  ", "Rex"},
        {"\t Rex", "Rex"},               // a tab is a control character, then the space goes
        {"abcdefghijkl", "abcdefghij"},  // ten characters
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},  // whole characters
        {"\xE4\xB8\xAD\xE6\x96\x87 \xA0", "\xE4\xB8\xAD\xE6\x96\x87"},  // a stray byte goes, no UB
        {"[rXRed]Boss", "RedBoss"},                                     // no colour mark
        {"[[yXa]", "Xa"},
        {"Ro\x01"
         "b\x7F",
         "Rob"},
        {"Hi\xC2\x85"
         "Yo",
         "HiYo"},  // a C1 control
        {"    ", ""},
        {"abcdefghi  jk", "abcdefghi"},  // the cut leaves no trailing space
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerNameRules::clean(c.typed), c.saved) << c.typed;
}

class SettingsTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        ASSERT_NE(goHome(), nullptr);
        popup = engine::createAutoreleased<SettingPopup>();
        ASSERT_NE(popup.get(), nullptr);
        PopupMgr::getInstance()->addPopup(popup.get(), false);
        // Half a second at sixty frames a second passes before a test reads or touches the popup.
        frames(30);
    }
    // The popup is held by reference for the whole test, whatever the popup manager does with it.
    engine::RefPtr<SettingPopup> popup;
};

TEST_F(SettingsTest, ATypedNameIsSavedCleanedOnceAndAnEmptyOneKeepsTheOldName) {
    AccountSaver* account = saverOf<AccountSaver>();
    account->setAnonymousName("Old");
    int posted = 0;
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_PlayerNameUpdate, [&posted](engine::EventCustom*) { ++posted; }, popup.get());
    // Three entries follow, and only the first changes the name. The second is cleaned to the name
    // already saved, so it posts no event; the third is cleaned to nothing, so the old name goes
    // back into the box. That is why one post is expected in the end.
    popup->getNameBox()->setText("  New One  ");
    popup->editBoxReturn(popup->getNameBox());
    EXPECT_EQ(account->getAnonymousName(), "New One");
    EXPECT_EQ(popup->getNameBox()->getText(), "New One");
    popup->getNameBox()->setText(" New One");
    popup->editBoxReturn(popup->getNameBox());
    popup->getNameBox()->setText("   ");
    popup->editBoxReturn(popup->getNameBox());
    EXPECT_EQ(account->getAnonymousName(), "New One");
    EXPECT_EQ(popup->getNameBox()->getText(), "New One");
    EXPECT_EQ(posted, 1);
}

TEST_F(SettingsTest, TheSoundSwitchShowsItsStateAndATapSwitchesAndSaves) {
    PlayerSaver* player = saverOf<PlayerSaver>();
    player->setSound(true);
    // The saver was changed behind the popup's back, so the switch has to be told to read it
    // again. Index 1 is on and index 0 is off.
    popup->updateData();
    EXPECT_EQ(popup->getSoundSwitch()->getSelectedIndex(), 1u);
    popup->getSoundSwitch()->activate();
    EXPECT_FALSE(player->getSound());
    EXPECT_EQ(popup->getSoundSwitch()->getSelectedIndex(), 0u);
    // The tap has to reach the running sound manager as well as the saved setting.
    EXPECT_FALSE(SoundManager::getInstance()->isSoundOn());
}

TEST_F(SettingsTest, TheFacebookButtonAndTheUserIdFollowTheAccount) {
    AccountSaver* account = saverOf<AccountSaver>();
    StringManager* strings = StringManager::getInstance();
    account->setLoginType(1);
    account->setServerUserId(-1);
    // The setters above do not stand for a login by themselves; this event is what makes the popup
    // read the account again. A server id of -1 means there is none, and the label then shows the
    // text for "not available" instead of a number.
    GameDataMgr::updateEvent(EventDef::UI_AccountLogin, nullptr);
    EXPECT_EQ(popup->getFacebookButton()->getNormalLabel()->getString(), strings->getString(TextDefine::LOGOUT));
    EXPECT_EQ(popup->getUserIdLabel()->getString(), strings->getString(TextDefine::NA));
    account->setLoginType(0);
    account->setServerUserId(4711);
    GameDataMgr::updateEvent(EventDef::UI_AccountLogout, nullptr);
    EXPECT_EQ(popup->getFacebookButton()->getNormalLabel()->getString(),
              strings->getString(TextDefine::SIGN_IN_WITH_FB));
    EXPECT_EQ(popup->getUserIdLabel()->getString(), "4711");
}

TEST_F(SettingsTest, TouchesOnTheVipBadgeAndTheMedalOpenTheirDetailsAndOthersReachTheControls) {
    // Each opened view covers the popup; it is taken away before the next touch.
    auto closeTop = [](PopupBase* view) {
        // The view is taken from the manager's list and from its parent node, so that it neither
        // counts as open nor catches the next touch.
        PopupMgr::getInstance()->removePopup(view);
        view->removeFromParent();
    };
    tap(centreOf(popup->getVipBadge()));
    auto* vip = managedPopup<VipDetailView>();
    ASSERT_NE(vip, nullptr);
    closeTop(vip);
    // The medal's lower part, clear of the head button above it.
    MetalItem* medal = popup->getMedal();
    tap(medal->convertToWorldSpace(engine::Vec2(medal->getContentSize().width / 2, 10)));
    auto* honour = managedPopup<HonorDetailView>();
    ASSERT_NE(honour, nullptr);
    closeTop(honour);
    tap(centreOf(popup->getHeadButton()));
    EXPECT_NE(managedPopup<HeadPopup>(), nullptr);
}

TEST_F(SettingsTest, TheOperationsWithoutControlsRunWhenCalled) {
    popup->onApple();  // nothing on this platform
    // Shows that no gift-code popup is open yet, so the one found below must come from the call in
    // between.
    EXPECT_EQ(managedPopup<RedeemPopup>(), nullptr);
    popup->onGiftcode();
    EXPECT_NE(managedPopup<RedeemPopup>(), nullptr);
}

TEST_F(SettingsTest, ALanguagePickStoresTheNewLanguageAndThePickOfTheCurrentOneOnlyCloses) {
    LanguageComboBox* box = popup->getLanguageBox();
    ASSERT_NE(box, nullptr);
    StringManager* strings = StringManager::getInstance();
    ASSERT_EQ(strings->getCurrentLanguage(), GameLanguage::English);
    // Each language's own name in letters the list can show, whatever the current language.
    for (int value : {1, 4, 5}) {
        // The cell is asked for directly, so the list need not be open for this check.
        auto* cell = dynamic_cast<LanguageComboItem*>(box->tableCellAtIndex(box->getList(), value));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNameLabel()->getSystemFontName(), LabelEx::CJK_SYSTEM_FONT) << value;
    }
    box->toggleList();
    // Entry 0 is the current language, English. Picking it closes the list and changes nothing.
    tap(box->entryWorldCentre(0));
    frames(2);
    EXPECT_FALSE(box->isListOpen());
    EXPECT_EQ(strings->getCurrentLanguage(), GameLanguage::English);

    box->toggleList();
    tap(box->entryWorldCentre(4));
    frames(2);
    EXPECT_EQ(strings->getCurrentLanguage(), GameLanguage::Chinese);
    // Entry 4 is stored under its own number. The default of -1 would show that nothing had been
    // written.
    EXPECT_EQ(engine::UserSettings::getInstance().getInt(StringManager::KEY_LANGUAGE, -1), 4);
    // A second box, built after the change, has to start with the new language's name and flag.
    auto* again = engine::createAutoreleased<LanguageComboBox>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getCurrentName()->getString(), "中文(繁體)");
    EXPECT_EQ(again->getCurrentFlag()->getTexture(),
              engine::TextureCache::getInstance().getTextureForKey(TexturesConst::FLAG_CH));
    // The string manager outlives this test, and the test itself asserts English at its start, so
    // the language must be put back.
    strings->setLanguage(GameLanguage::English);
}

// Works without the settings popup: each test goes home itself and creates the head popup
// directly.
class HeadIconTest : public HomeTest {};

TEST_F(HeadIconTest, ASavedIconThatNoCellShowsSelectsIconOneAndOkSavesARealIcon) {
    ASSERT_NE(goHome(), nullptr);
    AccountSaver* account = saverOf<AccountSaver>();
    // None of these ids belongs to a cell of the panel. The selection falls back to icon 1, and OK
    // then saves that 1 over the unusable id.
    for (int saved : {103, 99, 0}) {
        SCOPED_TRACE(saved);
        account->setAnonymousIcon(saved);
        engine::RefPtr<HeadPopup> popup = engine::createAutoreleased<HeadPopup>();
        ASSERT_NE(popup.get(), nullptr);
        EXPECT_EQ(popup->getPanel()->getSelectedIconId(), 1);
        popup->onOK();
        EXPECT_EQ(account->getAnonymousIcon(), 1);
    }
}

TEST_F(HeadIconTest, ChoosingAnIconSavesItAndTellsTheHeads) {
    ASSERT_NE(goHome(), nullptr);
    AccountSaver* account = saverOf<AccountSaver>();
    account->setAnonymousIcon(1);
    engine::RefPtr<HeadPopup> popup = engine::createAutoreleased<HeadPopup>();
    ASSERT_NE(popup.get(), nullptr);
    HeadPanel* panel = popup->getPanel();
    EXPECT_EQ(panel->getCells().size(), 16u);  // no skins owned: the standard icons only
    int posted = 0;
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_PlayerHeadUpdate, [&posted](engine::EventCustom*) { ++posted; }, popup.get());
    // Cells count from 0 and icon ids from 1, so the cell at index 4 is icon 5.
    panel->tableCellTouched(panel->getTable(), panel->getCells()[4].get());
    EXPECT_EQ(panel->getSelectedIconId(), 5);
    EXPECT_TRUE(panel->getCells()[4]->isSelected());
    EXPECT_FALSE(panel->getCells()[0]->isSelected());
    popup->onOK();
    EXPECT_EQ(account->getAnonymousIcon(), 5);
    // One post is counted over the choice and OK together, so the heads are not told twice.
    EXPECT_EQ(posted, 1);
}

}  // namespace
}  // namespace home_test
