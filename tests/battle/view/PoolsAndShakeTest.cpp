/*
 * Checks that pooled nodes come back by kind and sub-type, that a registry forgets its pointers on
 * clear, and that a layer's shake starts, decays and ends at rest. The shake is driven by hand
 * through update with chosen time steps, so its timing does not depend on a running loop. Pool,
 * registry and autorelease pool are reached through static accessors and outlive a test, so the
 * tests empty what they filled and drain before the next one starts.
 */
#include <gtest/gtest.h>

#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/MonsterSpriteMgr.h"
#include "battle/view/RecycleManager.h"
#include "battle/view/ShakeLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"

namespace {

TEST(RecycleManagerTest, NodesComeBackLastInFirstOutAndThenNothing) {
    RecycleManager* pool = RecycleManager::getInstance(0);
    // These references keep both nodes alive whatever the pool does, so the pointer comparisons
    // below stay meaningful.
    engine::RefPtr<engine::Node> a = engine::Node::create(), b = engine::Node::create();
    pool->recyleNode(RecycleManager::KIND_BULLET, 2, a.get());
    pool->recyleNode(RecycleManager::KIND_BULLET, 2, b.get());
    EXPECT_EQ(pool->getNode(RecycleManager::KIND_BULLET, 3), nullptr);   // another sub-type
    EXPECT_EQ(pool->getNode(RecycleManager::KIND_MONSTER, 2), nullptr);  // another kind
    EXPECT_EQ(pool->getNode(RecycleManager::KIND_BULLET, 2), b.get());
    EXPECT_EQ(pool->getNode(RecycleManager::KIND_BULLET, 2), a.get());
    EXPECT_EQ(pool->getNode(RecycleManager::KIND_BULLET, 2), nullptr);
    pool->releaseRecycle();
    engine::AutoreleasePool::instance().drain();
}

TEST(RecycleManagerTest, AHandedOutNodeNeverAddedIsFreedAtTheDrain) {
    RecycleManager* pool = RecycleManager::getInstance(1);
    engine::Node* node = engine::Node::create();
    node->retain();  // the test's reference, to read the count
    pool->recyleNode(RecycleManager::KIND_FATAL, 0, node);
    // The drain drops the reference from create(): creation, test and pool make 3, and 2 remain.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(node->getReferenceCount(), 2u);  // the test and the pool
    // The pool passes its reference on to the autorelease pool, so the node lives until the next
    // drain. A caller that wants to keep it must add it to a parent or retain it before then.
    EXPECT_EQ(pool->getNode(RecycleManager::KIND_FATAL, 0), node);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(node->getReferenceCount(), 1u);  // only the test's: the pool let it go
    node->release();
    EXPECT_EQ(RecycleManager::getInstance(2), nullptr);
}

TEST(BattleSpriteMgrTest, ClearForgetsEveryReference) {
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(0);
    engine::RefPtr<ShakeLayer> shake = ShakeLayer::create();
    engine::RefPtr<engine::Node> container = engine::Node::create();
    registry->setShakeLayer(shake.get());
    registry->setContainer(container.get());
    // Lives on the stack while the registry holds its bare address, so clear() has to come before
    // the end of the test.
    MonsterSpriteMgr monsters;
    registry->setMonsterMgr(&monsters);
    registry->clear();
    EXPECT_EQ(registry->getShakeLayer(), nullptr);
    EXPECT_EQ(registry->getContainer(), nullptr);
    EXPECT_EQ(registry->getMonsterMgr(), nullptr);
    // This getter and the next three read slots that were not set here; they must be null after a
    // clear as well.
    EXPECT_EQ(registry->getSkillMgr(), nullptr);
    EXPECT_EQ(registry->getWall(), nullptr);
    EXPECT_EQ(registry->getMainWeapon(), nullptr);
    EXPECT_EQ(registry->getBattleScene(), nullptr);
    EXPECT_EQ(BattleSpriteMgr::getInstance(2), nullptr);
    EXPECT_EQ(BattleSpriteMgr::getInstance(-1), nullptr);
    shake = nullptr;
    container = nullptr;
    engine::AutoreleasePool::instance().drain();
}

class ShakeLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer_ = ShakeLayer::create();
        // create() gives an autoreleased layer; this reference keeps it through drains and is
        // paired with the release in TearDown.
        layer_->retain();
    }
    void TearDown() override {
        // A test may have registered the layer, so the registry forgets it before its last
        // reference goes.
        BattleSpriteMgr::getInstance(0)->clear();
        layer_->release();
        engine::AutoreleasePool::instance().drain();
    }
    ShakeLayer* layer_ = nullptr;
};

TEST_F(ShakeLayerTest, AWeakerShakeNeverCutsAStrongerOneAndAStrongerOneKeepsTheTimer) {
    layer_->shake(5);
    layer_->update(0.02f);  // below the interval: no step yet
    EXPECT_EQ(layer_->getPosition(), engine::Vec2(0, 0));
    layer_->shake(3);
    EXPECT_FLOAT_EQ(layer_->getAmplitude(), 5);
    layer_->shake(7);
    EXPECT_FLOAT_EQ(layer_->getAmplitude(), 7);
    layer_->update(0.02f);  // 0.04 s since the first shake: the timer was not restarted
    EXPECT_NEAR(layer_->getPosition().length(), 7.0f, 1e-4);
    // The decay is 15 per second over this update's 0.02 s: 7 - 0.3 = 6.7. The earlier update took
    // no step and so cost no amplitude.
    EXPECT_NEAR(layer_->getAmplitude(), 7.0f - 15.0f * 0.02f, 1e-5);
}

TEST_F(ShakeLayerTest, ALevelOneShakeEndsExactlyAtRest) {
    layer_->shake(1);
    int steps = 0;
    // The cap of 60 frames lets a shake that never ends fail below instead of hanging the test.
    for (int frame = 0; frame < 60 && layer_->isShaking(); ++frame) {
        const engine::Vec2 before = layer_->getPosition();
        layer_->update(1.0f / 60.0f);
        if (layer_->getPosition() != before) ++steps;
        EXPECT_LE(layer_->getPosition().length(), 1.0f + 1e-5f);
    }
    EXPECT_FALSE(layer_->isShaking());
    EXPECT_EQ(layer_->getPosition(), engine::Vec2(0, 0));
    // A step takes 15 / 60 = 0.25 off the amplitude, so 1 is used up after four; a fifth change of
    // position is allowed.
    EXPECT_GE(steps, 4);
    EXPECT_LE(steps, 5);
    EXPECT_FLOAT_EQ(layer_->getAmplitude(), 0);
}

TEST_F(ShakeLayerTest, DirectionsSpreadAroundTheCircle) {
    int quadrants[4] = {};
    for (int i = 0; i < 200; ++i) {
        // Shaking again brings the decayed amplitude back to 10 for the next sample.
        layer_->shake(10);
        layer_->update(ShakeLayer::INTERVAL);
        const engine::Vec2 p = layer_->getPosition();
        // The index adds 1 for a negative x and 2 for a negative y: (-6, 8) counts in quadrant 1.
        // An even spread gives about 50 of the 200 per quadrant, so the limit of 20 leaves room
        // for chance.
        ++quadrants[(p.x >= 0 ? 0 : 1) + (p.y >= 0 ? 0 : 2)];
        layer_->setPosition(0, 0);
    }
    for (int count : quadrants) EXPECT_GT(count, 20);
}

TEST_F(ShakeLayerTest, ABattlesShakeReachesItsRegisteredLayerAndNothingAfterAClear) {
    BattleSpriteMgr::getInstance(0)->setShakeLayer(layer_);
    ShakeLayer::shakeBattle(0, 4);
    EXPECT_TRUE(layer_->isShaking());
    EXPECT_FLOAT_EQ(layer_->getAmplitude(), 4);
    BattleSpriteMgr::getInstance(0)->clear();
    // 9 is stronger than the current 4, so a shake that still reached the layer would show in its
    // amplitude.
    ShakeLayer::shakeBattle(0, 9);  // the view left: nothing is reached
    EXPECT_FLOAT_EQ(layer_->getAmplitude(), 4);
    ShakeLayer::shakeBattle(1, 9);  // battle 1 has no view at all
    ShakeLayer::shakeBattle(7, 9);  // no such battle
}

}  // namespace
