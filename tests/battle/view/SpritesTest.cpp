/*
 * Checks the sprites of monsters, the castle wall and the warning banner against the state of
 * their models. The monster cases run a bare battle with a sprite manager of their own: a test
 * changes the model, calls the manager's update so the sprite takes the change over, then runs
 * frames to let actions and fades pass. Some cases call the sprite's own handlers directly
 * instead, playing the part the model would have. Number effects and dead monsters go through the
 * recycle pool of battle 0, so several checks count what lies there. The castle cases use a full
 * battle layer, and the banner needs only a scene.
 */
#include <gtest/gtest.h>

#include "BattleViewKit.h"
#include "base/LabelEx.h"
#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundsConst.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MonsterGenerator.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/view/Castle.h"
#include "battle/view/FatalEffect.h"
#include "battle/view/Monster.h"
#include "battle/view/MonsterBloodBar.h"
#include "battle/view/MonsterKinds.h"
#include "battle/view/MonsterSpriteMgr.h"
#include "battle/view/ShakeLayer.h"
#include "battle/view/WarningSprite.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/AnimationState.h"
#include "tests/support/TestClocks.h"

namespace {

constexpr int POLICE = 101;  // a plain walker
constexpr int HUNHUN = 102;  // drops a part below half hp
constexpr int FATTY = 107;   // model 203, the belly sound at its death

// A battle of the model without a layer: the test drives one monster sprite manager over a
// container of its own, and plays the model's part where it needs to.
class MonsterSpriteTest : public battle_view_test::BattleViewTest {
protected:
    void SetUp() override {
        BattleViewTest::SetUp();
        // Set before the battle starts, so that the only damage to a monster is what the test
        // deals.
        autoAttack_ = false;
        container_ = startBareBattle();
        // The test's own manager is registered for battle 0, so code that asks the battle's sprite
        // manager for monsters reaches the same sprites the test looks at.
        BattleSpriteMgr::getInstance(0)->setMonsterMgr(&sprites_);
        sprites_.setBattleId(0);
        frames(1);
    }
    void TearDown() override {
        // The sprites are dropped first, while the battle and the container they stand in still
        // exist.
        sprites_.clear();
        BattleViewTest::TearDown();
    }
    // Adds one monster to the model, takes it from the end of the list and updates the manager
    // once so that it gets its sprite. When the list did not grow by exactly one, the test is
    // marked as failed and null comes back.
    MonsterModel* spawn(int id, float x = 900, float y = 400) {
        const auto& monsters = battle()->getMonsterModelMgr()->getMonsters();
        const std::size_t before = monsters.size();
        battle()->getMonsterGenerator()->addMonster(id, x, y, 0, 1, 1, 0, 0);
        if (monsters.size() != before + 1) {
            ADD_FAILURE() << "monster " << id << " did not spawn";
            return nullptr;
        }
        MonsterModel* model = monsters.back().get();
        // A step of zero seconds binds a sprite to the new model without moving any animation on.
        sprites_.update(container_, 0);
        return model;
    }
    // Looked up by sequence id, which differs between two monsters of the same kind; a failed
    // spawn gives null here too.
    Monster* sprite(MonsterModel* model) { return model ? sprites_.getMonster(model->getSeqId()) : nullptr; }
    // The name of the animation on track 0, or an empty string when the track is idle.
    static std::string playing(Monster* monster) {
        engine::TrackEntry* entry = monster->getSkeleton()->getCurrent(0);
        return entry && entry->getAnimation() ? entry->getAnimation()->name : "";
    }
    // Lets the view run for the seconds without the model moving.
    void viewFrames(float seconds) {
        // Whole frames are run, so the time passed is the asked one rounded up to the next step.
        // The checks leave some room around each deadline for that reason.
        for (float t = 0; t < seconds; t += STEP) frames(1);
    }

    engine::Node* container_ = nullptr;
    MonsterSpriteMgr sprites_;
};

TEST_F(MonsterSpriteTest, TheHpBarShowsEachLossForHalfASecondThenFades) {
    MonsterModel* model = spawn(POLICE);
    Monster* monster = sprite(model);
    ASSERT_NE(monster, nullptr);
    MonsterBloodBar* bar = monster->getBloodBar();
    ASSERT_NE(bar, nullptr);
    viewFrames(0.2f);
    EXPECT_EQ(bar->getOpacity(), 0);  // full hp: no bar
    model->beHit(model->getFullHp() / 3, false);
    sprites_.update(container_, 0);
    EXPECT_EQ(bar->getOpacity(), 255);
    // All integer arithmetic up to the cast, so the expected value is a whole percentage. With 70
    // full hp the hit takes 23, 47 stay, and 4700 / 70 gives 67.
    EXPECT_FLOAT_EQ(bar->getBar()->getPercentage(),
                    static_cast<float>((model->getFullHp() - model->getFullHp() / 3) * 100 / model->getFullHp()));
    // Two looks around the half second: at 0.4 s the bar is still opaque, at 1.1 s the fade is
    // over.
    viewFrames(0.4f);
    EXPECT_EQ(bar->getOpacity(), 255);
    viewFrames(0.7f);
    EXPECT_EQ(bar->getOpacity(), 0);
    EXPECT_TRUE(bar->isFaded());
    model->beHit(1, false);
    sprites_.update(container_, 0);
    EXPECT_EQ(bar->getOpacity(), 255);  // every further change shows it again
}

TEST_F(MonsterSpriteTest, AMonsterWithADropLosesItsPartOnceBelowHalfHp) {
    MonsterModel* model = spawn(HUNHUN);
    Monster* monster = sprite(model);
    model->beHit(1, false);
    monster->behit();
    EXPECT_EQ(playing(monster), "hit");
    EXPECT_TRUE(monster->isIntact());
    // Leaves full / 2 - 1 hit points. With 100 full hp, 99 are left after the first hit, the
    // damage is 99 - 50 + 1 = 50, and 49 remain.
    model->beHit(model->getHp() - model->getFullHp() / 2 + 1, false);  // just below half
    monster->behit();
    // The first hit below half plays the animation in which the part comes off, and the monster
    // stops being intact. Later hits use hit_2, while walking and attacking switch to their _1
    // variants.
    EXPECT_EQ(playing(monster), "hit_1");
    EXPECT_FALSE(monster->isIntact());
    monster->behit();
    EXPECT_EQ(playing(monster), "hit_2");
    monster->walk();
    EXPECT_EQ(playing(monster), "walk_1");
    monster->attack();
    EXPECT_EQ(playing(monster), "att_1");
}

TEST_F(MonsterSpriteTest, AFrozenMonsterHoldsItsPoseUntilTheFreezeEnds) {
    // The battle layer's sheet, which a bare battle does not load.
    ResourceManager::getInstance()->loadPlist(this, PlistsConst::BATTLE_SHEET[0], PlistsConst::BATTLE_SHEET[1], false);
    MonsterModel* model = spawn(POLICE);
    Monster* monster = sprite(model);
    // Remembered because the freeze must hold this status even after the model has moved on to
    // another.
    const int before = monster->getStatus();
    model->getDebuffContainer()->addDebuff(0, 1.0f, -1, 0, 0);
    sprites_.update(container_, 0);
    // Masked before comparing, so other debuff bits would not disturb the check.
    EXPECT_EQ(monster->getDebuffMask() & Monster::DEBUFF_FREEZE, Monster::DEBUFF_FREEZE);
    EXPECT_TRUE(monster->getSkeleton()->isPaused());
    EXPECT_GT(monster->getSkeleton()->getWash().a, 0);  // the icy look, in the stock program
    ASSERT_NE(monster->getFrostEffect(), nullptr);
    EXPECT_EQ(monster->getFrostEffect()->getParent(), monster);
    // Its dot is the battle sheet's, so the frost shares the monsters' draw call.
    EXPECT_EQ(monster->getFrostEffect()->getTexture(),
              engine::TextureCache::getInstance().getTextureForKey(PlistsConst::BATTLE_SHEET[1]));
    model->setStatus(MonsterStatus::ATTACK);
    sprites_.update(container_, 0);
    EXPECT_EQ(monster->getStatus(), before);  // status changes wait for the thaw
    model->getDebuffContainer()->clear();
    // The first update after the debuffs are cleared lifts the freeze. The status that waited is
    // compared only after one more update.
    sprites_.update(container_, 0);
    EXPECT_FALSE(monster->getSkeleton()->isPaused());
    EXPECT_EQ(monster->getSkeleton()->getWash().a, 0);
    // The frost node is given up at the thaw, whereas the palsy and burn effects are kept and only
    // hidden.
    EXPECT_EQ(monster->getFrostEffect(), nullptr);
    sprites_.update(container_, 0);
    EXPECT_EQ(monster->getStatus(), static_cast<int>(MonsterStatus::ATTACK));
    // The sheet was loaded with this fixture as its owner, so it is released under the same owner.
    ResourceManager::getInstance()->releaseResources(this);
}

TEST_F(MonsterSpriteTest, PalsyAndBurnShowEffectsThatComeBackAtTheNextDebuff) {
    MonsterModel* model = spawn(POLICE);
    Monster* monster = sprite(model);
    // The first argument picks the debuff: 0 froze the monster in the case above, 1 brings the
    // palsy effect here and 2 the burn.
    model->getDebuffContainer()->addDebuff(1, 1.0f, -1, 0, 0);
    model->getDebuffContainer()->addDebuff(2, 1.0f, -1, 0.5f, 1);
    sprites_.update(container_, 0);
    ASSERT_NE(monster->getPalsyEffect(), nullptr);
    ASSERT_NE(monster->getBurnEffect(), nullptr);
    // The address is kept to prove later that a second palsy shows the same node instead of
    // building a new one.
    engine::Node* palsy = monster->getPalsyEffect();
    EXPECT_TRUE(palsy->isVisible());
    // The effect sits at the middle of the body, raised by the flying height, so it also fits a
    // monster in the air.
    EXPECT_FLOAT_EQ(palsy->getPositionY(), model->getBodySize().height * 0.5f + model->getFlyHeight());
    model->getDebuffContainer()->clear();
    sprites_.update(container_, 0);
    EXPECT_FALSE(palsy->isVisible());
    EXPECT_FALSE(monster->getBurnEffect()->isVisible());
    model->getDebuffContainer()->addDebuff(1, 1.0f, -1, 0, 0);
    sprites_.update(container_, 0);
    EXPECT_EQ(monster->getPalsyEffect(), palsy);  // the same node again
    EXPECT_TRUE(palsy->isVisible());
}

TEST_F(MonsterSpriteTest, HitsShowNumbersFromThePoolAndZeroDamageShowsNone) {
    MonsterModel* model = spawn(POLICE);
    Monster* monster = sprite(model);
    RecycleManager* pool = RecycleManager::getInstance(0);
    struct Case {
        int damage;
        bool critical;
        engine::Color3B color;
        float scale;
    };
    // A plain hit is white at scale 1, a critical one red at 1.75. Both run through the same
    // steps, and the second starts with a number already in the pool.
    for (const Case& c : {Case{25, false, {255, 255, 255}, 1.0f}, Case{90, true, {255, 0, 0}, 1.75f}}) {
        monster->onBehit(c.damage, c.critical);
        FatalEffect* number = nullptr;
        for (engine::Node* child : monster->getChildren()) {
            if (auto* effect = dynamic_cast<FatalEffect*>(child)) number = effect;
        }
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getLabel()->getString(), std::to_string(c.damage));
        EXPECT_EQ(number->getLabel()->getColor(), c.color);
        // A number starts at scale 0 and has grown to its full size 0.2 s later.
        EXPECT_FLOAT_EQ(number->getScale(), 0);
        viewFrames(0.2f);
        EXPECT_NEAR(number->getScale(), c.scale, 1e-4);
        viewFrames(0.35f);
        EXPECT_EQ(number->getParent(), nullptr);  // gone after 0.5 s, back in the pool
        // Still one after the second round: that round took the pooled number out and gave it
        // back. Building a new one would have left two.
        EXPECT_EQ(pool->count(RecycleManager::KIND_FATAL, 0), 1u);
    }
    // Without the battle sheet the digits come from the font's own page; with it, from the sheet.
    FatalEffect* pooled = static_cast<FatalEffect*>(pool->getNode(RecycleManager::KIND_FATAL, 0));
    ASSERT_NE(pooled, nullptr);
    EXPECT_FALSE(pooled->getLabel()->isDrawingPageFromSheet());
    ResourceManager::getInstance()->loadPlist(this, PlistsConst::BATTLE_SHEET[0], PlistsConst::BATTLE_SHEET[1], false);
    // The digits' page is chosen anew at a reset, so a number made before the sheet was loaded
    // changes over to it.
    pooled->reset(7, false);
    EXPECT_TRUE(pooled->getLabel()->isDrawingPageFromSheet());
    ResourceManager::getInstance()->releaseResources(this);
    // Taken from the pool by hand above, so it goes back by hand under the same kind and key.
    pool->recyleNode(RecycleManager::KIND_FATAL, 0, pooled);

    const std::size_t children = monster->getChildrenCount();
    monster->onBehit(0, false);
    int numbers = 0;
    for (engine::Node* child : monster->getChildren()) numbers += dynamic_cast<FatalEffect*>(child) != nullptr;
    EXPECT_EQ(numbers, 0);
    EXPECT_EQ(monster->getChildrenCount(), children + 1);  // the blood splash only
}

TEST_F(MonsterSpriteTest, ADeadMonsterFadesAndReachesThePoolAfterItsDeath) {
    MonsterModel* model = spawn(FATTY);
    Monster* monster = sprite(model);
    ASSERT_NE(monster, nullptr);
    // Both ids are copied because the model is removed further down, while the manager and the
    // pool are still asked by them.
    const int seqId = model->getSeqId();
    const int monId = model->getMonId();
    // Keeps the node alive on its way from the container to the pool, so the comparisons at the
    // end refer to a living sprite.
    engine::RefPtr<Monster> held(monster);
    // Hangs a number and a splash on the monster, so that there is something for the death to
    // clear away. It comes before the recording engine, which keeps its sounds out of the count.
    monster->onBehit(12, false);
    test_support::DeviceClock clock(1000);
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    SoundManager::getInstance()->setSound(true);
    model->beHit(model->getHp() + 5, false);  // the model dies and tells the sprite
    EXPECT_EQ(monster->getStatus(), static_cast<int>(MonsterStatus::DIE));
    EXPECT_EQ(monster->getModel(), nullptr);       // never touched again
    EXPECT_EQ(audio.countCalls("playEffect"), 1);  // the fatty's belly
    // After the death only the shadow, the blood bar and the skeleton are left as children.
    for (engine::Node* child : monster->getChildren()) {
        EXPECT_TRUE(child == monster->getShadow() || child == monster->getBloodBar() ||
                    child == monster->getSkeleton());
    }
    battle()->getMonsterModelMgr()->update(0);  // the model removes the dead monster
    sprites_.update(container_, 0);
    // The sprite outlives its model: 2.2 s after the death it still stands in the container, and
    // by 2.4 s it has left both the manager and the container.
    viewFrames(2.2f);
    EXPECT_EQ(sprites_.getMonster(seqId), monster);
    EXPECT_EQ(monster->getParent(), container_);
    viewFrames(0.2f);
    EXPECT_EQ(sprites_.getMonster(seqId), nullptr);
    EXPECT_EQ(monster->getParent(), nullptr);
    // The pool is keyed by monster id, not by sequence id, so any later monster of this kind can
    // take the node.
    EXPECT_EQ(RecycleManager::getInstance(0)->count(RecycleManager::KIND_MONSTER, monId), 1u);
    // The next monster of the id takes the pooled node, bound afresh.
    MonsterModel* next = spawn(FATTY);
    EXPECT_EQ(sprite(next), monster);
    EXPECT_EQ(monster->getSeqId(), next->getSeqId());
    // The node faded out before it was pooled, so binding it to a new model has to restore the
    // opacity.
    EXPECT_EQ(monster->getSkeleton()->getOpacity(), 255);
    engine::AudioEngine::setCurrent(nullptr);
}

TEST_F(MonsterSpriteTest, TheThreeBossKindsLoopTheirSkillWhereAPlainMonsterPlaysItOnce) {
    struct Case {
        int monsterId;
        bool kind;
    };
    for (const Case& c : {Case{POLICE, false}, Case{903, true}, Case{904, true}, Case{905, true}}) {
        MonsterModel* model = spawn(c.monsterId);
        Monster* monster = sprite(model);
        ASSERT_NE(monster, nullptr) << c.monsterId;
        // The sprite class goes by the model id, not by the monster id the case spawned: 906 is
        // checked although no case has that monster id. Each check works both ways, so the plain
        // walker must be none of the three.
        EXPECT_EQ(dynamic_cast<JixieZombie*>(monster) != nullptr, model->getModelId() == 905) << c.monsterId;
        EXPECT_EQ(dynamic_cast<Juli*>(monster) != nullptr, model->getModelId() == 904) << c.monsterId;
        EXPECT_EQ(dynamic_cast<LavaTyrant*>(monster) != nullptr, model->getModelId() == 906) << c.monsterId;
        monster->skill();
        engine::TrackEntry* entry = monster->getSkeleton()->getCurrent(0);
        ASSERT_NE(entry, nullptr) << c.monsterId;
        EXPECT_EQ(entry->getLoop(), c.kind) << c.monsterId;
    }
}

TEST_F(MonsterSpriteTest, AttachedNodesFollowTheMonsterUntilTheyLoseTheirParent) {
    MonsterModel* model = spawn(POLICE, 900, 400);
    Monster* monster = sprite(model);
    engine::Node* aim = engine::Node::create();
    container_->addChild(aim);
    aim->setPosition(900, 500);
    monster->attachNode(aim);
    aim->setPosition(910, 560);
    // The offset is taken at the moment of attaching: (910, 560) - (900, 400) = (10, 160). With
    // the monster at (800, 380) the node must then be at (810, 540).
    monster->attachNode(aim);  // attached again: its offset is the new one
    EXPECT_EQ(monster->getAttachedCount(), 1u);
    monster->setPosition(engine::Vec2(800, 380));
    EXPECT_EQ(aim->getPosition(), engine::Vec2(810, 540));
    // A monster lower on the screen is drawn in front: y 380 gives 620, y 400 would give 600.
    EXPECT_EQ(monster->getLocalZOrder(), 1000 - 380);
    monster->detachNode(aim);
    EXPECT_EQ(monster->getAttachedCount(), 0u);
    monster->setPosition(engine::Vec2(700, 380));
    EXPECT_EQ(aim->getPosition(), engine::Vec2(810, 540));  // left where it was
    monster->attachNode(aim);
    EXPECT_EQ(monster->getAttachedCount(), 1u);
    aim->removeFromParent();
    // A node that has lost its parent is dropped from the list when the monster moves, so the
    // count is read after a move.
    monster->setPosition(engine::Vec2(790, 380));
    EXPECT_EQ(monster->getAttachedCount(), 0u);
    monster->detachNode(aim);  // no longer listed: nothing
}

TEST_F(MonsterSpriteTest, TheOpponentsMonstersOnlyFlash) {
    MonsterModel* model = spawn(POLICE);
    // A second sprite on the same model, for battle 1. Creating it makes it the model's listener,
    // which is why the test ends by binding the local sprite again.
    Monster* opponent = Monster::create(model, 1);
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->getBloodBar(), nullptr);
    const std::size_t children = opponent->getChildrenCount();
    // The same call in battle 0 would add a blood splash and a number; here the number of children
    // must not change.
    opponent->onBehit(40, true);
    EXPECT_EQ(opponent->getChildrenCount(), children);
    sprite(model)->initWithModel(model);  // the model's listener back to the local sprite
}

class CastleTest : public battle_view_test::BattleViewTest {};

TEST_F(CastleTest, OverlaysFollowTheHitPointsAndSoundsPlayOnlyInTheLocalBattle) {
    startBattle();
    BattleLayer* layer = static_cast<BattleLayer*>(BattleSpriteMgr::getInstance(0)->getBattleScene());
    layer->pauseGame(false);
    Castle* wall = layer->getWall();
    CastleModel* castle = battle()->getCastle();
    test_support::DeviceClock clock(1000);
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    SoundManager::getInstance()->setSound(true);
    struct Hit {
        int percent;
        bool cracked, broken;
        int breakingSounds;
    };
    // The rows must run in this order, because the wall remembers what it showed last. Both limits
    // are inclusive: 60 cracks the wall and 30 breaks it. The breaking sound belongs to the
    // change, so 59, 31 and 0 expect none.
    const Hit hits[] = {{61, false, false, 0}, {60, true, false, 1}, {59, true, false, 0},
                        {31, true, false, 0},  {30, false, true, 1}, {0, false, true, 0}};
    for (const Hit& hit : hits) {
        clock.advanceSeconds(1);
        audio.clearCalls();
        // Changing the model does not redraw the wall in this test; the call to onBehit makes it
        // compare the hit points with its limits.
        castle->setHp(castle->getFullHp() * hit.percent / 100, castle->getFullHp());
        wall->onBehit(230, 400);
        EXPECT_EQ(wall->isShowingCracked(), hit.cracked) << hit.percent;
        EXPECT_EQ(wall->isShowingBroken(), hit.broken) << hit.percent;
        int breaking = 0, behit = 0;
        for (const auto& call : audio.calls()) {
            // A comparison adds 1 or 0, so the two sounds are counted apart; the hit sound comes
            // with every row, the breaking sound with two.
            breaking += call.path == SoundsConst::WALL_BROKEN;
            behit += call.path == SoundsConst::WALL_BEHIT;
        }
        EXPECT_EQ(breaking, hit.breakingSounds) << hit.percent;
        EXPECT_EQ(behit, 1) << hit.percent;
    }
    // From above 60 % straight to 30 % or below: broken at once, one breaking sound.
    castle->setHp(castle->getFullHp(), castle->getFullHp());
    // The layer's wall is broken by now, so a new one is made after the hit points are back at
    // full.
    Castle* fresh = Castle::create(0);
    layer->getBattlefield()->addChild(fresh);
    clock.advanceSeconds(1);
    audio.clearCalls();
    castle->setHp(castle->getFullHp() / 5, castle->getFullHp());
    fresh->onBehit(230, 300);
    EXPECT_TRUE(fresh->isShowingBroken());
    // One breaking sound and one hit sound, although two limits were passed in a single step.
    EXPECT_EQ(audio.countCalls("playEffect"), 2);
    // The opponent's wall plays nothing.
    Castle* opponent = Castle::create(1);
    clock.advanceSeconds(1);
    audio.clearCalls();
    // The hit points are still at a fifth, so a local wall would have something to play.
    opponent->onBehit(230, 300);
    EXPECT_EQ(audio.countCalls("playEffect"), 0);
    fresh->removeFromParent();
    engine::AudioEngine::setCurrent(nullptr);
}

TEST_F(CastleTest, EveryHitSparksWhereItLandsWithTheBattlesSheet) {
    startBattle();
    BattleLayer* layer = static_cast<BattleLayer*>(BattleSpriteMgr::getInstance(0)->getBattleScene());
    layer->pauseGame(false);
    // Only a change matters: the count of holders is taken before the hits and compared after
    // them.
    const int held = ResourceManager::getInstance()->getPlistCount(PlistsConst::WALL_BEHIT[0]);
    // Picks the sparks out of the battlefield by three marks: they are sprites, their z-order is
    // 1000 - 333 = 667, and one action runs on them. The hits below must therefore land at y 333.
    auto sparks = [layer] {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : layer->getBattlefield()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getLocalZOrder() == 1000 - 333 && sprite->getNumberOfRunningActions() == 1)
                found.push_back(sprite);
        }
        return found;
    };
    // No frame runs between the hits, so earlier sparks are still there and the count equals the
    // number of hits. The newest is last, at x 240, 250 and 260.
    for (int hit = 1; hit <= 3; ++hit) {
        layer->getWall()->onBehit(230 + 10 * hit, 333);
        const std::vector<engine::Sprite*> shown = sparks();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(hit));
        EXPECT_EQ(shown.back()->getPosition(), engine::Vec2(230 + 10 * hit, 333));
    }
    // The sparks are frames of the battle's sheet: the wall's own sheet is not read over them.
    EXPECT_EQ(ResourceManager::getInstance()->getPlistCount(PlistsConst::WALL_BEHIT[0]), held);
    engine::SpriteFrame* spark = engine::SpriteFrameCache::getInstance().getSpriteFrameByName("wall_behit_001.png");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->getTexture(), engine::TextureCache::getInstance().getTextureForKey(PlistsConst::BATTLE_SHEET[1]));
    frames(30);  // five frames of 0.1 s, then each spark removes itself
    EXPECT_TRUE(sparks().empty());
}

class WarningSpriteTest : public battle_view_test::BattleViewTest {};

TEST_F(WarningSpriteTest, TheBannerRunsThreeSecondsThenCallsBackAndGoes) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    frames(1);
    WarningSprite* banner = WarningSprite::create();
    ASSERT_NE(banner, nullptr);
    scene->addChild(banner);
    const float barWidth = banner->getTopBars()->getContentSize().width / static_cast<float>(banner->getBarCount());
    // The bars cover the 1280 width with spare ones, and the cast cuts off the fraction: a bar 100
    // wide gives 12.8 + 3 = 15.8, so 15.
    EXPECT_EQ(banner->getBarCount(), static_cast<int>(1280 / barWidth + 3));
    EXPECT_EQ(banner->getTint()->getOpacity(), 0);
    engine::Node* calledWith = nullptr;
    bool attachedAtCall = false;
    banner->startAction([&](engine::Node* node) {
        calledWith = node;
        attachedAtCall = node->getParent() != nullptr;
    });
    frames(45);  // 1.5 s: the sign stands in the middle
    EXPECT_NEAR(banner->getCaution()->getPositionX(), 640, 1);
    EXPECT_EQ(calledWith, nullptr);
    // 91 frames in all, one more than three seconds, so rounding in the last step cannot keep the
    // callback back.
    frames(46);
    EXPECT_EQ(calledWith, banner);
    // Noted inside the callback, since the banner leaves the scene right after it and may not be
    // asked any more. The pointer above is only compared.
    EXPECT_TRUE(attachedAtCall);
    EXPECT_TRUE(scene->getChildren().empty());
}

}  // namespace
