#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "base/ShaderProgramManager.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/CannonModel.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/WeaponModelMgr.h"
#include "battle/view/Castle.h"
#include "battle/view/Monster.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/battle/view/BattleViewKit.h"
#include "tests/battle/view/gl/DrawnBattleKit.h"

namespace {

constexpr int WIDTH = 640, HEIGHT = 360;  // half the battlefield: 2 design units per pixel

// The main cannon drawn from the package's machine-gun skeleton, turned to its model's angle:
// a stand-in for the weapon sprites, which are built elsewhere.
class DrawnCannon final : public battle_view_test::RecordingCannon {
public:
    bool init() override {
        if (!Node::init()) return false;
        SpineData* data = SpineDataCache::getInstance()->addSpineData(SpinesConst::JIQIANG_01[1], 1.0f);
        if (SkeletonAnimationExt* barrel = data ? SkeletonAnimationExt::create(data) : nullptr) addChild(barrel);
        setPosition(85, 535);
        return true;
    }
    void follow() {
        BattleModel* battle = BattleModelMgr::getInstance()->getBattle(0);
        CannonModel* model = battle ? battle->getWeaponModelMgr()->getCannon(0) : nullptr;
        if (model) setRotation(model->getAngle());
    }
};

class DrawnWeapons final : public engine::Node, public WeaponSpritesView {
public:
    DrawnWeapons() : cannon_(engine::createAutoreleased<DrawnCannon>()) {}
    engine::Node* getNode() override { return this; }
    CannonView* getCannon() override { return cannon_.get(); }
    engine::Node* getTowerDown() override { return nullptr; }
    engine::Node* getTowerUp() override { return nullptr; }
    void changeCannon() override {}
    void updateData() override { cannon_->follow(); }

private:
    engine::RefPtr<DrawnCannon> cannon_;
};

class DrawingServices final : public battle_view_test::RecordingServices {
public:
    WeaponSpritesView* createWeaponSprites(int) override { return engine::createAutoreleased<DrawnWeapons>(); }
};

class BattleDrawTest : public test_support::DrawnBattleTest<battle_view_test::BattleViewTest> {
protected:
    void SetUp() override {
        openContext(WIDTH, HEIGHT);
        if (!context_) return;
        BattleViewTest::SetUp();
        BattleViewServices::install(&drawing_);
        static bool linked = false;
        if (!linked) {
            ShaderProgramManager::getInstance()->initShader();
            ShaderProgramManager::getInstance()->link();
            linked = true;
        }
        installRenderer();
    }
    void TearDown() override {
        if (!context_) return;
        BattleViewTest::TearDown();
        // The next file's tests draw in a context of their own.
        engine::releaseRenderCaches();
    }
    engine::Size windowSize() const override { return engine::Size(WIDTH, HEIGHT); }

    // The colour at the battlefield point (design units, y up).
    static uint32_t at(const engine::Image& image, float x, float y) {
        return image.pixel(static_cast<int>(x / 2), image.height() - 1 - static_cast<int>(y / 2));
    }
    static int channel(uint32_t rgba, int index) { return static_cast<int>((rgba >> (24 - 8 * index)) & 0xFF); }

    DrawingServices drawing_;
};

// The frame of a battle without monsters next to one with them: where the model puts the wall,
// a monster and a bullet the picture changes, and nowhere near them it does not.
TEST_F(BattleDrawTest, TheWallAMonsterAndABulletAppearWhereTheModelPutsThem) {
    BattleLayer* layer = startBattle(7);
    const engine::Image empty = frame(0);
    // The wall's stones at the left edge: grey, not the ground's colour.
    const uint32_t wall = at(empty, 100, 360);
    EXPECT_NEAR(channel(wall, 0), channel(wall, 2), 40);  // greyish
    EXPECT_NE(at(empty, 100, 360), at(empty, 600, 360));

    // Step until a monster walks in the open field and a bullet flies.
    MonsterModel* monster = nullptr;
    const WeaponBulletModel* bullet = nullptr;
    for (int i = 0; i < 30 * 60 && !(monster && bullet); ++i) {
        frame();
        monster = nullptr;
        for (const auto& m : battle()->getMonsterModelMgr()->getMonsters()) {
            if (!m->isDead() && m->getPosition().x < 1150 && m->getPosition().x > 500) monster = m.get();
        }
        bullet = nullptr;
        for (const auto& b : battle()->getBulletModelMgr()->getBullets()) {
            if (!b->isFinished() && b->getPosition().x > 300 && b->getPosition().x < 1200) bullet = b.get();
        }
    }
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(bullet, nullptr);
    layer->pauseGame(false);  // hold the scene still for the pixel checks
    const engine::Image drawn = frame(0);
    // The monster's body stands above its feet at the model's position.
    const engine::Vec2 feet = monster->getPosition();
    const float bodyY = feet.y + monster->getBodySize().height * 0.4f * monster->getBodyScale();
    int differing = 0;
    for (float dx = -16; dx <= 16; dx += 4) {
        differing += at(drawn, feet.x + dx, bodyY) != at(empty, feet.x + dx, bodyY);
    }
    EXPECT_GT(differing, 2) << "no monster drawn at " << feet.x << "," << bodyY;
    // The bullet: a bright yellow streak.
    const engine::Vec2 b = bullet->getPosition();
    const uint32_t streak = at(drawn, b.x, b.y);
    EXPECT_GT(channel(streak, 0) + channel(streak, 1),
              channel(at(empty, b.x, b.y), 0) + channel(at(empty, b.x, b.y), 1))
        << "no bullet drawn at " << b.x << "," << b.y;
    // Far from everything the ground is as before.
    EXPECT_EQ(at(drawn, 1270, 10), at(empty, 1270, 10));
}

TEST_F(BattleDrawTest, TheWallCracksAndBreaksAsItsHitPointsFall) {
    BattleLayer* layer = startBattle(7);
    layer->pauseGame(false);
    CastleModel* castle = battle()->getCastle();
    const engine::Image whole = frame(0);
    castle->setHp(castle->getFullHp() * 50 / 100, castle->getFullHp());
    layer->getWall()->onBehit(230, 400);
    EXPECT_TRUE(layer->getWall()->isShowingCracked());
    const engine::Image cracked = frame(0);
    castle->setHp(castle->getFullHp() * 20 / 100, castle->getFullHp());
    layer->getWall()->onBehit(230, 400);
    EXPECT_TRUE(layer->getWall()->isShowingBroken());
    const engine::Image broken = frame(0);
    int crackedDark = 0, brokenDark = 0;
    for (int y = 0; y < HEIGHT; y += 2) {
        for (int x = 0; x < 110; x += 2) {
            const auto lum = [](uint32_t c) { return channel(c, 0) + channel(c, 1) + channel(c, 2); };
            crackedDark += lum(cracked.pixel(x, y)) + 60 < lum(whole.pixel(x, y));
            brokenDark += lum(broken.pixel(x, y)) + 60 < lum(whole.pixel(x, y));
        }
    }
    EXPECT_GT(crackedDark, 20);
    EXPECT_GT(brokenDark, crackedDark);
}

// A campaign battle in progress, as docs/battle.png shows it (QV_BATTLE_PICTURE names the file):
// the busiest frame of the first 40 s, monsters and bullets counted.
TEST_F(BattleDrawTest, ACampaignBattleInProgressIsDrawn) {
    stageId_ = 12;
    startBattle(7);
    engine::Image best;
    int bestScore = -1;
    for (int i = 0; i < 30 * 40 && !battle()->isFinished(); ++i) {
        engine::Image image = frame();
        int live = 0, flying = 0;
        for (const auto& m : battle()->getMonsterModelMgr()->getMonsters()) {
            live += !m->isDead() && m->getPosition().x < 1200;
        }
        for (const auto& b : battle()->getBulletModelMgr()->getBullets()) {
            flying += !b->isFinished() && b->getPosition().x > 250 && b->getPosition().x < 1250;
        }
        const int score = live * 4 + flying * 6;
        if (score > bestScore && live > 0 && flying > 0) {
            bestScore = score;
            best = std::move(image);
        }
    }
    EXPECT_GT(bestScore, 8);
    EXPECT_EQ(best.width(), WIDTH);
    if (const char* path = std::getenv("QV_BATTLE_PICTURE")) {
        std::ofstream(path, std::ios::binary) << best.encodePNG();
    }
}

}  // namespace
