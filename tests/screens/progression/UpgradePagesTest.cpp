// The upgrade scene and its weapon, skill and accessory pages on the package's configuration.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BrightenSprite.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/NumberLabel.h"
#include "base/SoundsConst.h"
#include "base/TabCtrl.h"
#include "config/TextDefine.h"
#include "document/AccessoryItemSaver.h"
#include "document/GameDataMgr.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/AccessoryMgr.h"
#include "managers/SkillMgr.h"
#include "managers/StringManager.h"
#include "managers/UIDataMgr.h"
#include "managers/WeaponMgr.h"
#include "scenes/UpgradeScene.h"
#include "screens/progression/AccessoryUpgradePanel.h"
#include "screens/progression/ResearchPanel.h"
#include "screens/progression/ResearchScreen.h"
#include "screens/progression/SkillUpgradePanel.h"
#include "screens/progression/WeaponInfoPanel.h"
#include "screens/progression/WeaponUpgradePanel.h"
#include "tests/screens/progression/ProgressionTestKit.h"
#include "ui/AttributeCompareNode.h"
#include "ui/AttributeNode.h"
#include "ui/CommonTopBar.h"
#include "ui/LackItemsPopup.h"
#include "ui/PopupMgr.h"
#include "ui/PriceNode.h"
#include "ui/RewardPopup.h"
#include "ui/StarLvNode.h"
#include "ui/ToarstView.h"
#include "ui/TutorialDialog.h"

namespace progression_test {
namespace {

constexpr int CRYSTAL = 100;
constexpr int COIN = 101;
constexpr int WEAPON = 11;
constexpr int ACCESSORY = 2011;  // rank 1: reset price 50 crystals, upgraded with material 1230

// Fixture for the upgrade scene. The page and the item it shows are passed through the shared
// UIDataCache, so a test sets the weapon, skill or accessory id and the held materials before it
// calls open().
class UpgradePagesTest : public ProgressionTest {
protected:
    // Opens the upgrade scene on a page and returns it.
    template <class Page>
    Page* open(int index) {
        // Must come before the scene change, because the scene picks its page by this index.
        UIDataCache::getInstance()->setUpgradeIndex(index);
        go(SceneManager::UPGRADE);
        auto* scene = dynamic_cast<UpgradeScene*>(director()->getRunningScene());
        if (scene == nullptr) return nullptr;
        // Null when the index led to a page of another type, so callers assert on the result
        // before using it.
        return dynamic_cast<Page*>(scene->getScreen());
    }
    // Sets the held amounts to exactly the cost, replacing what was there. The cost's amount is
    // taken as coins, so this does not suit a price in crystals.
    static void hold(const BaseCost& cost) {
        setMaterial(COIN, cost.amount);
        for (const auto& [id, count] : cost.items) setMaterial(id, count);
    }
    static std::string text(int id) { return StringManager::getInstance()->getString(id); }
};

TEST_F(UpgradePagesTest, TheIndexChoosesThePageUnderTheResearchBar) {
    UIDataCache* cache = UIDataCache::getInstance();
    // All three ids are set up front, so each index finds its item and the index alone decides the
    // page.
    cache->setWeaponId(WEAPON);
    cache->setSkillId(WEAPON);
    cache->setAccessoryId(ACCESSORY);
    GameDataMgr::getInst(0)->createAccessory(ACCESSORY)->setLevel(1);
    // Index 3 stands for a value without a page: the scene still opens with its bar but has no
    // screen.
    const struct {
        int index;
        const char* page;
    } cases[] = {{0, "weapon"}, {1, "skill"}, {2, "accessory"}, {3, ""}};
    for (const auto& c : cases) {
        // Drops the scene of the previous round, so each index is read by a newly built one.
        scenes()->reset();
        cache->setUpgradeIndex(c.index);
        go(SceneManager::UPGRADE);
        auto* scene = dynamic_cast<UpgradeScene*>(director()->getRunningScene());
        ASSERT_NE(scene, nullptr) << c.index;
        engine::Node* page = scene->getScreen();
        // A dynamic_cast of null gives null, so a missing page falls through to the empty string
        // without a check of its own.
        const std::string kind = dynamic_cast<WeaponUpgradePanel*>(page)      ? "weapon"
                                 : dynamic_cast<SkillUpgradePanel*>(page)     ? "skill"
                                 : dynamic_cast<AccessoryUpgradePanel*>(page) ? "accessory"
                                                                              : "";
        EXPECT_EQ(kind, c.page) << c.index;
        ASSERT_NE(scene->getTopBar(), nullptr);
        EXPECT_EQ(scene->getTopBar()->getTitle()->getString(), text(TextDefine::Research));
        if (page == nullptr) continue;
        // Centred in the space below the bar.
        const float bar = scene->getTopBar()->getBoundingBox().size.height;
        const engine::Size window = director()->getWinSize();
        // Positions count from the bottom: with a window 640 high and a bar of 80, the page's
        // middle would be at (640 - 80) / 2 = 280.
        EXPECT_FLOAT_EQ(page->getBoundingBox().getMidY(), (window.height - bar) / 2);
        EXPECT_FLOAT_EQ(page->getBoundingBox().getMidX(), window.width / 2);
    }
}

TEST_F(UpgradePagesTest, AWeaponUpgradeSpendsTheCostAndShowsTheNewLevel) {
    WeaponItemSaver* weapon = GameDataMgr::getInst(0)->createWeapon(WEAPON);
    weapon->setLevel(3);
    // Copied out of the returned pointer, because the manager is asked for level 4's cost later
    // and this value must remain level 3's.
    const BaseCost cost = *WeaponMgr::getUpgradeCost(WEAPON, 3);
    ASSERT_GT(cost.amount, 0);
    hold(cost);
    // Comes after hold(), which set the coins to the bare cost. The 7 extra coins must be exactly
    // what is left after the upgrade.
    setMaterial(COIN, cost.amount + 7);
    UIDataCache::getInstance()->setWeaponId(WEAPON);
    auto* page = open<WeaponUpgradePanel>(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLevelLabel()->getString(), text(TextDefine::LV) + "3");
    EXPECT_EQ(page->getPrice()->getLabel()->getString(), std::to_string(cost.amount));
    EXPECT_TRUE(page->getUpgradeButton()->isVisible());

    tap("upgrade");
    EXPECT_EQ(weapon->getLevel(), 4);
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(COIN), 7);
    // The same page object is read again, so the upgrade has to refresh it in place.
    EXPECT_EQ(page->getLevelLabel()->getString(), text(TextDefine::LV) + "4");
    EXPECT_EQ(effectsPlayed(SoundsConst::BUTTON_UPGRADE), 1);
    EXPECT_TRUE(page->getItemIcon()->isShining());
    // The page shows the next step's price.
    EXPECT_EQ(page->getPrice()->getLabel()->getString(), std::to_string(WeaponMgr::getUpgradeCost(WEAPON, 4)->amount));
}

TEST_F(UpgradePagesTest, TheUpgradePageAndTheResearchPageShowOneCombatPowerWithTheSkill) {
    GameDataMgr* data = GameDataMgr::getInst(0);
    WeaponItemSaver* weapon = data->createWeapon(WEAPON);
    weapon->setLevel(19);
    const SkillItemSaver* skill = data->createSkill(WEAPON);
    ASSERT_NE(skill, nullptr);
    UIDataMgr* stats = UIDataMgr::getInst(0);
    const int power = stats->getCapacity(weapon, skill, true);
    // Without this the test would prove nothing: if the skill added no power, a page that ignored
    // the skill would show the same number.
    ASSERT_GT(power, stats->getCapacity(weapon, skill, false)) << "the skill adds to the power";

    UIDataCache::getInstance()->setWeaponId(WEAPON);
    auto* page = open<WeaponUpgradePanel>(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getAttribute(0)->getCurrentLabel()->getString(), std::to_string(power));

    go(SceneManager::RESEARCH);
    auto* scene = dynamic_cast<MenuScene*>(director()->getRunningScene());
    // Keeps the null from a scene of another type, so the assertion below reports it instead of a
    // crash.
    auto* research = scene != nullptr ? dynamic_cast<ResearchScreen*>(scene->getScreen()) : nullptr;
    ASSERT_NE(research, nullptr);
    // Compares the number the label is set to reach, not the text it is drawing at the moment.
    EXPECT_EQ(research->getResearchPanel()->getWeaponPanel()->getLine(0)->getNumberLabel()->getTargetNumber(), power);
}

// Needs no fixture, since both functions under test are static and work on plain numbers.
TEST(WeaponInfoPanelTest, BonusesAndRatesAreWholeNumbersOfTheirPerMilleValues) {
    struct Case {
        int value, bonus, shown;
    };
    // The result is value x (1000 + bonus) / 1000 with the fraction cut off: 999 with 1 is 999.999
    // and shows 999, 7 with -500 is 3.5 and shows 3. The last case would be 4000000000, which does
    // not fit an int and stops at its maximum.
    for (const Case& c : {Case{100, 50, 105}, Case{1000, 150, 1150}, Case{999, 1, 999}, Case{7, -500, 3},
                          Case{2000000000, 1000, 2147483647}}) {
        EXPECT_EQ(WeaponInfoPanel::withBonus(c.value, c.bonus), c.shown) << c.value << " with " << c.bonus;
    }
    // Tenths of a percent become whole percents with halves rounded up: 155 is 15.5 and shows 16,
    // 154 shows 15, 5 shows 1. The bonus field is not used here.
    for (const Case& c : {Case{155, 0, 16}, Case{154, 0, 15}, Case{5, 0, 1}, Case{0, 0, 0}, Case{1500, 0, 150}}) {
        EXPECT_EQ(WeaponInfoPanel::percentOf(c.value), c.shown) << c.value;
    }
}

TEST_F(UpgradePagesTest, AtTheLevelLimitTheWeaponPageOffersNoUpgrade) {
    WeaponItemSaver* weapon = GameDataMgr::getInst(0)->createWeapon(WEAPON);
    // The limit is asked for by item id, so the test follows the configuration instead of fixing a
    // level.
    weapon->setLevel(WeaponMgr::getMaxLevel(weapon->getItemId()));
    UIDataCache::getInstance()->setWeaponId(WEAPON);
    auto* page = open<WeaponUpgradePanel>(0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getUpgradeButton()->isVisible());
    // At the limit the hint appears only for a weapon that has something to evolve into; a target
    // of 0 means there is none.
    EXPECT_EQ(page->getEvolveHint()->isVisible(), WeaponMgr::getEvoTarget(weapon->getItemId()) != 0);
    // The word for the maximum takes the place of the number.
    EXPECT_EQ(page->getLevelLabel()->getString(), text(TextDefine::LV) + text(TextDefine::MAX));
    // The star tab shows the stars instead of the level.
    tap("tab_upstar");
    // Selecting the star tab swaps the two displays, so stars and level are never both expected on
    // this page.
    EXPECT_EQ(page->getSelectedTab(), 1);
    EXPECT_TRUE(page->getStars()->isVisible());
    EXPECT_FALSE(page->getLevelLabel()->isVisible());
}

TEST_F(UpgradePagesTest, TheSkillPageReachesTheTopLevel) {
    const int top = SkillMgr::getMaxLevel();
    SkillItemSaver* skill = GameDataMgr::getInst(0)->createSkill(WEAPON);
    // One level below the top, so a single upgrade crosses the boundary where the button must
    // disappear.
    skill->setLevel(top - 1);
    // The cost is looked up by the level being left, so top - 1 gives the price of the last step.
    hold(*SkillMgr::getUpgradeCost(top - 1));
    UIDataCache::getInstance()->setSkillId(WEAPON);
    auto* page = open<SkillUpgradePanel>(1);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->getUpgradeButton()->isVisible());
    tap("upgrade");
    EXPECT_EQ(skill->getLevel(), top);
    EXPECT_FALSE(page->getUpgradeButton()->isVisible());
    // At the top both columns show the same skill.
    EXPECT_EQ(page->getCharges(0)->getString(), page->getCharges(1)->getString());
    EXPECT_EQ(page->getCooldown(0)->getString(), page->getCooldown(1)->getString());
    // Milliseconds are shown as seconds with one decimal, which is kept even when it is zero.
    EXPECT_EQ(SkillUpgradePanel::cooldownText(12000), "12.0s");
    EXPECT_EQ(SkillUpgradePanel::cooldownText(500), "0.5s");
}

TEST_F(UpgradePagesTest, AShortageOpensTheLackPopupWhoseRetryRunsTheSameAction) {
    AccessoryItemSaver* accessory = GameDataMgr::getInst(0)->createAccessory(ACCESSORY);
    accessory->setLevel(1);
    // A copy, because the manager fills one shared cost record and the query for 3001 further down
    // overwrites it.
    const BaseCost cost = *AccessoryMgr::getUpgradeCost(ACCESSORY, 1);
    // The checks on the popup assume a single material, so a configuration with more of them stops
    // the test here.
    ASSERT_EQ(cost.items.size(), 1u);
    hold(cost);
    const int material = cost.items[0].first;
    // One piece short, while hold() has left the coins at exactly the cost.
    setMaterial(material, cost.items[0].second - 1);
    setMaterial(CRYSTAL, 100);
    UIDataCache::getInstance()->setAccessoryId(ACCESSORY);
    auto* page = open<AccessoryUpgradePanel>(2);
    ASSERT_NE(page, nullptr);

    // Another screen asks the manager for a cube's price, refilling its shared cost record.
    AccessoryMgr::getUpgradeCost(3001, 5);
    // The shared record now describes 3001, so the shortage must be worked out from this
    // accessory's own cost.
    tap("upgrade");
    EXPECT_EQ(accessory->getLevel(), 1);
    auto* lack = dynamic_cast<LackItemsPopup*>(PopupMgr::getInstance()->getTopPopup());
    ASSERT_NE(lack, nullptr);
    // Only the missing piece is offered: the coins are held.
    ASSERT_EQ(lack->getPurchases().size(), 1u);
    EXPECT_EQ(lack->getPurchases()[0].first, material);

    // Gives the popup half a second's worth of frames before its button is tapped; the second run
    // lets the purchase and the retry finish.
    frames(30);
    tapNode(lack->getSupplementButton());
    frames(30);
    // The upgrade button was not tapped again: the popup repeats the refused action once the
    // missing piece is bought.
    EXPECT_EQ(accessory->getLevel(), 2);
    // The coins equalled the cost, so zero shows that the upgrade was paid for in full.
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(COIN), 0);
}

TEST_F(UpgradePagesTest, AShortageThatAutoFillCannotBuyNamesWhatIsMissingInsteadOfAnEmptyOffer) {
    clock.advance(1000);  // the clock restarts per test: clear of the sound guard of earlier plays
    WeaponItemSaver* weapon = GameDataMgr::getInst(0)->createWeapon(WEAPON);
    weapon->setLevel(3);
    const BaseCost cost = *WeaponMgr::getUpgradeCost(WEAPON, 3);
    hold(cost);
    setMaterial(COIN, cost.amount - 1);  // coins are not sold by auto-fill
    // Plenty of crystals, so the refusal cannot come from being unable to pay for a fill-up.
    setMaterial(CRYSTAL, 500);
    UIDataCache::getInstance()->setWeaponId(WEAPON);
    ASSERT_NE(open<WeaponUpgradePanel>(0), nullptr);

    tap("upgrade");
    EXPECT_EQ(weapon->getLevel(), 3);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr) << "no empty purchase";
    std::vector<std::string> toasts;
    // A std::function and not a plain lambda, because the walk calls itself by name for each
    // child.
    std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
        if (auto* label = dynamic_cast<LabelEx*>(node)) toasts.push_back(label->getString());
        for (engine::Node* child : node->getChildren()) collect(child);
    };
    // Looks inside toasts only; labels of other nodes in the system layer would spoil the exact
    // comparison below.
    for (engine::Node* child : scenes()->getSystemLayer()->getChildren())
        if (dynamic_cast<ToarstView*>(child) != nullptr) collect(child);
    // Comparing the whole list also rules out a second toast or a second line of text.
    EXPECT_EQ(toasts, std::vector<std::string>{text(TextDefine::Insufficient_coin)});
    EXPECT_EQ(effectsPlayed(SoundsConst::ERROR), 1);
    // Neither currency moved: the refused upgrade took no coins and no fill-up was paid for.
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(CRYSTAL), 500);
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(COIN), cost.amount - 1);
}

TEST_F(UpgradePagesTest, TheResetTakesExactlyItsPriceAndShowsTheRefund) {
    // Only the number is kept, not the returned pointer, so later queries cannot change it.
    const int price = AccessoryMgr::getResetCost(ACCESSORY)->amount;
    ASSERT_GT(price, 0);
    const struct {
        const char* name;
        int crystals;
        bool reset;
    } cases[] = {{"below the price", price - 1, false}, {"at the price", price, true}, {"above", price + 5, true}};
    for (const auto& c : cases) {
        // A reward popup left from the previous round would otherwise still be on top and pass for
        // this round's.
        PopupMgr::getInstance()->clear();
        scenes()->reset();
        AccessoryItemSaver* accessory = GameDataMgr::getInst(0)->createAccessory(ACCESSORY);
        // Restored every round, since a successful reset puts the accessory back to level 1
        // without stars.
        accessory->setLevel(7);
        accessory->setStar(2);
        setMaterial(CRYSTAL, c.crystals);
        setMaterial(COIN, 0);
        // Worked out before the reset, from the level and stars about to be given up. Its first
        // entry is compared with the coins below.
        const ItemAmounts refund = AccessoryMgr::getEnhanceCost(ACCESSORY, 7, 2);
        UIDataCache::getInstance()->setAccessoryId(ACCESSORY);
        auto* page = open<AccessoryUpgradePanel>(2);
        ASSERT_NE(page, nullptr) << c.name;
        tap("tab_reset");
        ASSERT_EQ(page->getSelectedTab(), 2) << c.name;
        EXPECT_TRUE(page->getResetBox()->isVisible());
        EXPECT_EQ(page->getResetLevel(0)->getString(), text(TextDefine::LV) + "7");
        EXPECT_EQ(page->getResetLevel(1)->getString(), text(TextDefine::LV) + "1");
        // The two sides show the state before and after the reset: 2 stars against none, as with
        // levels 7 and 1 above.
        EXPECT_EQ(page->getResetStars(0)->getLevel(), 2);
        EXPECT_EQ(page->getResetStars(1)->getLevel(), 0);
        EXPECT_TRUE(page->getResetTip()->isVisible());
        EXPECT_FALSE(page->getAttribute(1)->isVisible());
        EXPECT_EQ(page->getPrice()->getPriceType(), PRICE_CRYSTAL);
        // Enabled even one crystal below the price: the button only needs something to reset, and
        // the shortage is handled on the tap.
        EXPECT_TRUE(page->getUpgradeButton()->isEnabled());

        tap("upgrade");
        EXPECT_EQ(accessory->getLevel(), c.reset ? 1 : 7) << c.name;
        EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(CRYSTAL), c.reset ? c.crystals - price : c.crystals) << c.name;
        auto* reward = dynamic_cast<RewardPopup*>(PopupMgr::getInstance()->getTopPopup());
        if (c.reset) {
            ASSERT_NE(reward, nullptr) << c.name;
            // The coins were set to 0 at the start of the round, so the balance is the refund
            // alone.
            EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(COIN), refund.front().second) << c.name;
            // Reloaded: level 1 and no stars, so nothing left to reset.
            EXPECT_FALSE(page->getUpgradeButton()->isEnabled()) << c.name;
            EXPECT_FALSE(page->getPrice()->isEnabled()) << c.name;
        } else {
            // A refused reset refunds nothing, so no reward popup may appear.
            EXPECT_EQ(reward, nullptr) << c.name;
        }
    }
}

TEST_F(UpgradePagesTest, ACubeOffersOnlyTheUpgradeTab) {
    GameDataMgr::getInst(0)->createAccessory(3001)->setLevel(1);
    UIDataCache::getInstance()->setAccessoryId(3001);
    auto* page = open<AccessoryUpgradePanel>(2);
    ASSERT_NE(page, nullptr);
    // The tabs are hidden, not removed, so the indexes stay the same as for other accessories: 1
    // for the stars and 2 for the reset.
    EXPECT_TRUE(page->getTabCtrl()->getTab(0)->isVisible());
    EXPECT_FALSE(page->getTabCtrl()->getTab(1)->isVisible());
    EXPECT_FALSE(page->getTabCtrl()->getTab(2)->isVisible());
    EXPECT_EQ(page->getTitleLabel()->getString(), StringManager::getInstance()->getCubeName(3001));
    // A cube's second attribute carries a percent sign after its number.
    EXPECT_EQ(page->getAttribute(1)->getTailLabel()->getString(), "%");
}

TEST_F(UpgradePagesTest, TutorialGroupsSevenAndEightGoOnOnlyAtTheirSteps) {
    // The step numbers belong to their group: 4 goes on in group 7 but not in group 8, and 7 is
    // the step tried that goes on in group 8.
    const struct {
        int group;
        int focusIndex;
        bool goesOn;
    } cases[] = {{7, 4, true}, {7, 8, true},  {7, 12, true}, {7, 5, false},
                 {8, 7, true}, {8, 4, false}, {9, 4, false}, {1, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(UpgradeScene::continuesAt(c.group, c.focusIndex), c.goesOn) << c.group << " at " << c.focusIndex;

    // On entry a dialog of another group, or of the group at another step, is let go.
    GameDataMgr::getInst(0)->createAccessory(ACCESSORY)->setLevel(1);
    UIDataCache::getInstance()->setAccessoryId(ACCESSORY);
    ASSERT_NE(open<AccessoryUpgradePanel>(2), nullptr);
    auto* scene = dynamic_cast<UpgradeScene*>(director()->getRunningScene());
    // Group 9 fails by its number. The upgrade group fails by its step, because a new dialog
    // stands at focus index 0.
    for (int group : {9, UpgradeScene::TUTORIAL_UPGRADE}) {
        scenes()->showTutorial(group, {}, 1000.0f);
        auto* dialog = dynamic_cast<TutorialDialog*>(scenes()->getTutorialNode());
        ASSERT_NE(dialog, nullptr) << group;
        // Makes sure the second round really tests a wrong step; a dialog starting at another
        // index could be one that goes on.
        ASSERT_EQ(dialog->getFocusIndex(), 0);
        scene->checkTutorial();
        // The manager forgets the dialog, but the node itself is still used below and is detached
        // by the test at the end of the round.
        EXPECT_EQ(scenes()->getTutorialNode(), nullptr) << group;
        const TutorialDialog::FocusNodes focus = dialog->getFocusNodes();
        EXPECT_TRUE(focus.empty()) << group;
        // The list should be empty, so this does something only after the check above has failed;
        // it then gives back the references held on the nodes.
        for (engine::Node* node : focus) node->release();
        dialog->removeFromParent();
    }
}

}  // namespace
}  // namespace progression_test
