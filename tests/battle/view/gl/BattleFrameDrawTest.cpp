#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/LabelEx.h"
#include "base/ShaderProgramManager.h"
#include "battle/model/BattleData.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/model/WeaponModelMgr.h"
#include "battle/view/BattleLayer.h"
#include "battle/view/BattleResultPage.h"
#include "battle/view/BattleScene.h"
#include "battle/view/Castle.h"
#include "battle/view/Monster.h"
#include "battle/view/MonsterSpriteMgr.h"
#include "battle/view/SkillButton.h"
#include "battle/view/SkillButtonMgr.h"
#include "battle/view/VsPanel.h"
#include "config/ConfigDocumentFile.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "managers/StringManager.h"
#include "tests/battle/view/BattleFrameKit.h"
#include "tests/battle/view/gl/DrawnBattleKit.h"

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720;  // one pixel per design unit

// The battle with the view's own weapons, skill bar, top bar and pages, drawn.
class BattleFrameDrawTest : public test_support::DrawnBattleTest<battle_view_test::BattleFrameTest> {
protected:
    void SetUp() override {
        openContext(WIDTH, HEIGHT);
        if (!context_) return;
        // Skeletons cached by earlier tests hold textures that those tests dropped.
        SpineDataCache::getInstance()->removeAll();
        BattleFrameTest::SetUp();
        ASSERT_TRUE(loadConfigDocumentFile("data/data_en.json"));  // the labels' texts
        StringManager::getInstance()->init();
        // This file's context is not the other draw tests': its programs are linked in it.
        ShaderProgramManager::getInstance()->initShader();
        ShaderProgramManager::getInstance()->link();
        installRenderer();
    }
    void TearDown() override {
        if (!context_) return;
        BattleFrameTest::TearDown();
        engine::releaseRenderCaches();
        SpineDataCache::getInstance()->removeAll();
    }
    engine::Size windowSize() const override { return engine::Size(WIDTH, HEIGHT); }

    static uint32_t at(const engine::Image& image, const engine::Vec2& p) {
        return image.pixel(static_cast<int>(p.x), image.height() - 1 - static_cast<int>(p.y));
    }
    // Pixels of the box (screen units, y up) that differ between two frames.
    static int differing(const engine::Image& a, const engine::Image& b, const engine::Rect& box) {
        int count = 0;
        for (float y = box.getMinY(); y < box.getMaxY(); y += 2)
            for (float x = box.getMinX(); x < box.getMaxX(); x += 2) count += at(a, {x, y}) != at(b, {x, y});
        return count;
    }
    static void save(const char* variable, const engine::Image& image) {
        if (const char* path = std::getenv(variable)) std::ofstream(path, std::ios::binary) << image.encodePNG();
    }
};

// docs/battle.png (QV_BATTLE_FRAME_PICTURE): a campaign battle with its skill bar, top bar, both
// towers and a skill being aimed.
TEST_F(BattleFrameDrawTest, ABattleIsDrawnWithItsSkillBarTopBarAndTowers) {
    GameDataMgr* document = GameDataMgr::getInst(0);
    document->equip(WeaponModelMgr::LOWER_TOWER_SLOT, 21, true);
    document->equip(WeaponModelMgr::UPPER_TOWER_SLOT, 24, true);
    stageId_ = 12;
    BattleScene* scene = startScene(0, 7);
    BattleLayer* layer = scene->getLayerBattle();
    auto* bar = dynamic_cast<SkillButtonMgr*>(layer->getSkillBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(layer->getTopBar(), nullptr);
    // The bar and the top bar sit over the battlefield: their corners differ from a bare field.
    const engine::Image start = frame(0);
    layer->pauseGame(false);  // the bare frame leaves the battle where it is
    layer->getUILayer()->setVisible(false);
    const engine::Image bare = frame(0);
    layer->getUILayer()->setVisible(true);
    layer->resumeGame();
    engine::Image best;
    int bestScore = -1;
    for (int i = 0; i < 30 * 40 && !battle()->isFinished() && bestScore < 40; ++i) {
        engine::Image image = frame();
        int live = 0, flying = 0;
        for (const auto& m : battle()->getMonsterModelMgr()->getMonsters())
            live += !m->isDead() && m->getPosition().x < 1200;
        for (const auto& b : battle()->getBulletModelMgr()->getBullets())
            flying += !b->isFinished() && b->getPosition().x > 250 && b->getPosition().x < 1250;
        const int score = live * 4 + flying * 6;
        if (score > bestScore && live > 1) {
            bestScore = score;
            best = std::move(image);
        }
    }
    ASSERT_GT(bestScore, 8);
    // Aim the skill at the thick of the field so the picture shows the aid and the marks.
    SkillDataModel* data = battle()->getSkillModelMgr()->getData(bar->getShownButtons().front()->getSkillId());
    ASSERT_NE(data, nullptr);
    data->setNum(3);
    data->setCooldown(data->getDuration() + 1);
    const engine::Vec2 button = bar->convertToWorldSpace(bar->getShownButtons().front()->getPosition());
    engine::Node* container = BattleSpriteMgr::getInstance(0)->getContainer();
    float x = 800, y = 420;
    for (const auto& m : battle()->getMonsterModelMgr()->getMonsters())
        if (!m->isDead() && m->getPosition().x < 1150) x = m->getPosition().x, y = m->getPosition().y;
    ASSERT_TRUE(bar->touchBegan(button));
    bar->touchMoved(container->convertToWorldSpace({x, y}));
    layer->pauseGame(false);
    const engine::Image aimed = frame(0);
    EXPECT_GT(differing(aimed, best, engine::Rect(x - 40, y - 40, 80, 80)), 10) << "no aid at " << x << "," << y;
    // The skill button at the bottom right and the pause button at the top left.
    EXPECT_GT(differing(start, bare, engine::Rect(button.x - 20, button.y - 20, 40, 40)), 100);
    EXPECT_GT(differing(start, bare, engine::Rect(10, HEIGHT - 50, 40, 40)), 100);
    save("QV_BATTLE_FRAME_PICTURE", aimed);
    bar->touchCancelled(button);
}

// docs/battle_result.png (QV_BATTLE_RESULT_PICTURE): the result page of a won campaign battle
// with its counted figures and the prompt.
TEST_F(BattleFrameDrawTest, TheResultPageIsDrawnOverTheBattle) {
    stageId_ = 1;
    BattleLayer* layer = startScene(0, 7)->getLayerBattle();
    for (int i = 0; i < 30 * 2; ++i) frame();
    const engine::Image before = frame(0);
    // The rest of the battle is played without drawing: each monster falls as it comes near.
    for (int i = 0; i < 30 * 600 && !battle()->isFinished(); ++i) {
        for (const auto& m : battle()->getMonsterModelMgr()->getMonsters())
            if (!m->isDead() && m->getPosition().x < 1000) m->beHit(m->getHp(), false);
        battle()->update(STEP);
    }
    ASSERT_TRUE(battle()->isWin());
    for (int i = 0;
         i < 30 * 12 && !(layer->getResultPage() && static_cast<BattleResultPage*>(layer->getResultPage())->isArmed());
         ++i)
        frame();
    auto* page = static_cast<BattleResultPage*>(layer->getResultPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isArmed());
    const engine::Image shown = frame(0);
    // The page dims the field everywhere.
    const auto lum = [](uint32_t c) { return ((c >> 24) & 0xFF) + ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF); };
    EXPECT_LT(lum(at(shown, {1200, 100})), lum(at(before, {1200, 100})));
    EXPECT_EQ(page->getValueLabel(0)->getString(), std::to_string(page->getTargetValue(0)));
    EXPECT_EQ(page->getTargetValue(0), battle()->getData()->getKills());
    EXPECT_GT(page->getTargetValue(0), 10);
    EXPECT_FALSE(ui_.cells.empty()) << "a won stage shows what it granted";
    save("QV_BATTLE_RESULT_PICTURE", shown);
}

// docs/battle_duel.png (QV_BATTLE_DUEL_PICTURE): a championship duel with the versus panel (the
// player's half blue, the opponent's red) and the opponent's battle in its miniature, whose wall
// and monsters are drawn where battle 1's model puts them.
TEST_F(BattleFrameDrawTest, ADuelIsDrawnWithTheVersusPanelAndTheOpponentsMiniature) {
    BattleScene* scene = startScene(StageMode::CHAMPIONSHIP, 7);
    BattleLayer* layer = scene->getLayerBattle();
    ASSERT_NE(layer->getVsPanel(), nullptr);
    BattleLayer* opponent = opponentLayer();
    ASSERT_NE(opponent, nullptr);
    BattleModel* theirs = BattleModelMgr::getInstance()->getBattle(1);
    const MonsterModel* shown = nullptr;
    // Until the opponent has a monster well inside its field and the player's field has several.
    const auto onField = [](BattleModel* b) {
        int count = 0;
        for (const auto& m : b->getMonsterModelMgr()->getMonsters())
            count += !m->isDead() && m->getPosition().x > 300 && m->getPosition().x < 1200;
        return count;
    };
    for (int i = 0; i < 30 * 40 && !(shown && onField(battle()) >= 5); ++i) {
        frame();
        shown = nullptr;
        for (const auto& m : theirs->getMonsterModelMgr()->getMonsters())
            if (!m->isDead() && m->getPosition().x > 400 && m->getPosition().x < 1100) shown = m.get();
    }
    ASSERT_NE(shown, nullptr);
    const engine::Image duel = frame(0);  // a zero step: nothing moves between the frames compared
    save("QV_BATTLE_DUEL_PICTURE", duel);

    const engine::Node* panel = layer->getVsPanel()->getChildren().front();  // its background
    const uint32_t left = at(duel, panel->convertToWorldSpace({25, 50}));
    const uint32_t right = at(duel, panel->convertToWorldSpace({609, 50}));
    const auto red = [](uint32_t c) { return static_cast<int>((c >> 24) & 0xFF); };
    const auto blue = [](uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); };
    EXPECT_GT(blue(left), red(left) + 40);
    EXPECT_GT(red(right), blue(right) + 40);

    engine::Node* field = BattleSpriteMgr::getInstance(1)->getContainer();
    const engine::Rect miniature = layer->getVirtualNode()->getBoundingBox();
    const engine::Vec2 monster = field->convertToWorldSpace(shown->getPosition());
    ASSERT_TRUE(miniature.containsPoint(monster));
    BattleSpriteMgr::getInstance(1)->getMonsterMgr()->getSprites().at(shown->getSeqId())->setVisible(false);
    opponent->getWall()->setVisible(false);
    const engine::Image without = frame(0);
    EXPECT_GT(differing(duel, without, engine::Rect(monster.x - 10, monster.y - 10, 20, 20)), 3);
    const engine::Vec2 wall = opponent->getWall()->convertToWorldSpace(engine::Vec2(
        opponent->getWall()->getContentSize().width / 2, opponent->getWall()->getContentSize().height / 2));
    ASSERT_TRUE(miniature.containsPoint(wall));
    EXPECT_GT(differing(duel, without, engine::Rect(wall.x - 10, wall.y - 20, 20, 40)), 10);
    // Outside the miniature the player's battle is all there is.
    EXPECT_EQ(differing(duel, without, engine::Rect(200, 250, 500, 200)), 0);
}

}  // namespace
