#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BattleViewKit.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/CastleModel.h"
#include "battle/view/BattleSkillAccess.h"
#include "battle/view/DefInfoPanel.h"
#include "battle/view/VsPanel.h"
#include "engine/render/ProgressTimer.h"
#include "managers/ChampionshipMgr.h"

namespace {

// The skill model's side of the bombardment: its charges and whether a cast happens.
class ScriptedSkills final : public BattleSkillAccess {
public:
    int charges = 2;
    bool castWorks = true;
    int casts = 0;
    int getNum(int, int) override { return charges; }
    std::vector<SkillEntry> getModels(int) override { return {}; }
    std::vector<SkillUnitEntry> getUnits(int, const SkillModel*) override { return {}; }
    bool cast(int, int skillId, int x, int y) override {
        EXPECT_EQ(skillId, 0);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        ++casts;
        if (!castWorks) return false;
        --charges;
        return true;
    }
};

class InfoPanelTest : public battle_view_test::BattleViewTest {
protected:
    void SetUp() override {
        BattleViewTest::SetUp();
        BattleSkillAccess::install(&skills_);
        GameDataMgr::getInst(0)->updateMaterial(BombardButton::BOMBARD_MATERIAL, 2, 0);
    }
    void TearDown() override {
        BattleSkillAccess::install(nullptr);
        BattleViewTest::TearDown();
    }
    DefInfoPanel* panel() {
        return static_cast<BattleLayer*>(BattleSpriteMgr::getInstance(0)->getBattleScene())->getInfoPanel();
    }
    VsPanel* vsPanel() {
        return static_cast<BattleLayer*>(BattleSpriteMgr::getInstance(0)->getBattleScene())->getVsPanel();
    }
    int bombs() { return GameDataMgr::getInst(0)->getMaterial(BombardButton::BOMBARD_MATERIAL); }

    ScriptedSkills skills_;
};

TEST_F(InfoPanelTest, TheWallsHpIsShownAsTextAndBar) {
    startBattle();
    CastleModel* castle = battle()->getCastle();
    castle->setHp(15000, 15000);
    frames(1);
    EXPECT_EQ(panel()->getHpLabel()->getString(), "15000/15000");
    EXPECT_FLOAT_EQ(panel()->getHpBar()->getPercentage(), 100);
    castle->setHp(0, 15000);
    panel()->update(0);
    EXPECT_EQ(panel()->getHpLabel()->getString(), "0/15000");
    EXPECT_FLOAT_EQ(panel()->getHpBar()->getPercentage(), 0);
}

// A cast that does not happen spends nothing and leaves the button usable; a cast that does
// disables it for good, spends one charge and saves the document.
TEST_F(InfoPanelTest, TheBombardSpendsItsChargeOnlyWhenTheCastHappens) {
    startBattle();
    HighlightButton* button = static_cast<HighlightButton*>(panel()->getAirebombNode());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(panel()->getBombard().getChargesLabel()->getString(), "x2");
    const int before = bombs();
    skills_.castWorks = false;
    EXPECT_FALSE(panel()->castAircraftBombard());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(bombs(), before);
    skills_.castWorks = true;
    EXPECT_TRUE(panel()->castAircraftBombard());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(bombs(), before - 1);
    EXPECT_EQ(panel()->getBombard().getChargesLabel()->getString(), "x1");
    EXPECT_FALSE(panel()->castAircraftBombard());  // disabled for the rest of the battle
    EXPECT_EQ(skills_.casts, 2);
    // The spent charge is in the saved document.
    GameDocument reloaded;
    reloaded.init();
    ASSERT_TRUE(reloaded.load());
    GameDataMgr::getInst(0)->setup(&reloaded);
    EXPECT_EQ(bombs(), before - 1);
    GameDataMgr::getInst(0)->setup(document_.get());
}

TEST_F(InfoPanelTest, WithoutChargesTheButtonIsDisabled) {
    skills_.charges = 0;
    startBattle();
    EXPECT_FALSE(static_cast<HighlightButton*>(panel()->getAirebombNode())->isEnabled());
    EXPECT_EQ(panel()->getBombard().getChargesLabel()->getString(), "x0");
}

// The button works in campaign stages on the info panel and in duels on the versus panel; survival
// and boss-rush battles show the info panel with the button off.
TEST_F(InfoPanelTest, TheBombardButtonIsOnlyOfferedInCampaignStagesAndDuels) {
    struct Case {
        int mode;
        bool enabled;
    } cases[] = {{StageMode::SURVIVAL, false}, {StageMode::BOSS_RUSH, false}, {StageMode::CHAMPIONSHIP, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(BattleModelMgr::getInstance()->init(c.mode, 1, 3)) << c.mode;
        BattleLayer* layer = BattleLayer::create(0);
        ASSERT_NE(layer, nullptr);
        const BombardButton& bombard =
            c.mode == StageMode::CHAMPIONSHIP ? layer->getVsPanel()->getBombard() : layer->getInfoPanel()->getBombard();
        EXPECT_EQ(layer->getInfoPanel() == nullptr, c.mode == StageMode::CHAMPIONSHIP) << c.mode;
        EXPECT_EQ(layer->getVsPanel() != nullptr, c.mode == StageMode::CHAMPIONSHIP) << c.mode;
        EXPECT_EQ(bombard.getButton()->isEnabled(), c.enabled) << c.mode;
        BattleModelMgr::getInstance()->clear();
        engine::AutoreleasePool::instance().drain();
    }
}

TEST_F(InfoPanelTest, TheVersusPanelShowsBothWallsAndCastsForThePlayer) {
    startDuel();
    VsPanel* panel = vsPanel();
    ASSERT_NE(panel, nullptr);
    BattleModelMgr* battles = BattleModelMgr::getInstance();
    battles->getBattle(0)->getCastle()->setHp(15000, 15000);
    battles->getBattle(1)->getCastle()->setHp(0, 15000);
    panel->update(0);
    EXPECT_EQ(panel->getHpLabel(0)->getString(), "15000/15000");
    EXPECT_FLOAT_EQ(panel->getHpBar(0)->getPercentage(), 100);
    EXPECT_EQ(panel->getHpLabel(1)->getString(), "0/15000");
    EXPECT_FLOAT_EQ(panel->getHpBar(1)->getPercentage(), 0);
    EXPECT_EQ(panel->getHpBar(0)->getMidpoint().x, 0);  // each bar empties toward its outer edge
    EXPECT_EQ(panel->getHpBar(1)->getMidpoint().x, 1);

    const int before = bombs();
    EXPECT_TRUE(panel->castAircraftBombard());
    EXPECT_EQ(bombs(), before - 1);
    EXPECT_FALSE(panel->getBombard().getButton()->isEnabled());
    EXPECT_EQ(panel->getBombard().getChargesLabel()->getString(), "x1");
}

// A robot opponent is "player" with cups drawn near the player's own each time a panel is built,
// never below what its stage starts at; the player's side shows the document's name and cups.
TEST_F(InfoPanelTest, ARobotOpponentShowsCupsNearThePlayersOwn) {
    struct Case {
        int stage;
        int own;
        int lowest;
        int highest;
    } cases[] = {{1, 500, 481, 520}, {2, 0, 100, 100}};  // stage 2 starts at 100 cups
    for (const Case& c : cases) {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());  // the last duel leaves
        frames(1);
        setOwnCups(c.own);
        startDuel(c.stage);
        ASSERT_TRUE(BattleModelMgr::getInstance()->getReplay(1)->isRobot());
        ASSERT_EQ(ChampionshipMgr::getInst()->getMinCup(c.stage), c.stage == 2 ? 100 : 0);
        std::set<int> shown;
        for (int build = 0; build < 12; ++build) {
            VsPanel* panel = build == 0 ? vsPanel() : VsPanel::create();
            EXPECT_EQ(panel->getNameLabel(0)->getString(), GameDataMgr::getInst(0)->getPlayerName());
            EXPECT_EQ(panel->getCupLabel(0)->getString(), std::to_string(c.own));
            EXPECT_EQ(panel->getNameLabel(1)->getString(), "player");
            const int cups = std::stoi(panel->getCupLabel(1)->getString());
            EXPECT_GE(cups, c.lowest) << c.stage;
            EXPECT_LE(cups, c.highest) << c.stage;
            shown.insert(cups);
        }
        EXPECT_EQ(shown.size() > 1, c.lowest != c.highest) << "the robot's cups are drawn anew";
    }
}

// The robot's cups are the view's own draw: building the panel takes nothing from the stream that
// decides the battles.
TEST_F(InfoPanelTest, BuildingTheVersusPanelLeavesTheGameStreamAlone) {
    startDuel();
    Random& game = RandomManager::getGameRandom();
    game.setSeed(77);
    const int expected = game.nextInt(1000);
    game.setSeed(77);
    ASSERT_NE(VsPanel::create(), nullptr);
    EXPECT_EQ(game.nextInt(1000), expected);
}

TEST_F(InfoPanelTest, ARecordedOpponentShowsItsNameAndTheCupsOfItsTime) {
    const int cups = ChampionshipMgr::getInst()->getCup(2, 60);
    ASSERT_GT(cups, 0);
    setOwnCups(cups);
    writeOpponent("rival", 2, 60);
    startDuel(1);  // the recording names its own stage
    ASSERT_FALSE(BattleModelMgr::getInstance()->getReplay(1)->isRobot());
    EXPECT_EQ(vsPanel()->getNameLabel(1)->getString(), "rival");
    EXPECT_EQ(vsPanel()->getCupLabel(1)->getString(), std::to_string(cups));
}

}  // namespace
