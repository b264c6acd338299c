#include <gtest/gtest.h>

#include "BattleViewKit.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "battle/model/CastleModel.h"
#include "battle/view/BattleSkillAccess.h"
#include "battle/view/DefInfoPanel.h"
#include "engine/render/ProgressTimer.h"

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

}  // namespace
