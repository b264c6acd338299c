/*
 * Drives the two bullet sprite managers by hand over a real battle model and checks the nodes they
 * keep for it. A test adds a bullet to the model, calls sync() so that a node appears, ends the
 * bullet and syncs again. A weapon bullet leaves in two steps: after remove() the next sync sees
 * it finished, and only models()->update(0) followed by another sync empties its map entry. Both
 * calls pass zero time, so the nodes' own animations advance only through frames(). Ended nodes
 * wait in battle 0's RecycleManager pool, which is why several tests expect the same node back in
 * its starting state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BattleViewKit.h"
#include "base/SkeletonAnimationExt.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/GrenadeBulletModel.h"
#include "battle/model/IceBulletModel.h"
#include "battle/model/MonsterBulletModelMgr.h"
#include "battle/model/ShotgunBulletModel.h"
#include "battle/view/BulletSpriteMgr.h"
#include "battle/view/MonsterBulletSpriteMgr.h"
#include "battle/view/ShakeLayer.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Sprite.h"

namespace {

// A battle of the model without a layer: the test adds bullets to the model and drives the two
// bullet sprite managers over a container of its own.
class BulletSpritesTest : public battle_view_test::BattleViewTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: startBareBattle() chooses a mission through the
        // document, the managers and the director that it prepares.
        BattleViewTest::SetUp();
        container_ = startBareBattle();
        shake_ = ShakeLayer::create();
        // The shake layer is added to the scene beside the container, so the container's children
        // are the bullets' nodes alone.
        container_->getParent()->addChild(shake_);
        // Explosions reach the shake layer through battle 0's sprite manager, so it must be
        // registered before a bullet ends; the amplitude checks below depend on it.
        BattleSpriteMgr::getInstance(0)->setShakeLayer(shake_);
        frames(1);
    }
    void sync() {
        bullets_.update(container_, 0);
        monsterBullets_.update(container_, 0);
    }
    BulletModelMgr* models() { return battle()->getBulletModelMgr(); }

    // Both pointers are borrowed: the running scene owns the nodes, and they are valid until
    // TearDown() destroys the director.
    engine::Node* container_ = nullptr;
    ShakeLayer* shake_ = nullptr;
    // The managers belong to the fixture, so each test starts with empty maps and a created count
    // of zero. They are destroyed after TearDown(), later than the scene and the pool.
    BulletSpriteMgr bullets_;
    MonsterBulletSpriteMgr monsterBullets_;
};

TEST(BulletTypeTest, WeaponsPickTheirBulletKind) {
    // Only 12, 13, 22 and 23 have a kind of their own; the other ids, including zero, a negative
    // one and the unknown 99, fall back to PLAIN.
    const std::pair<int, int> cases[] = {{11, Bullet::PLAIN}, {12, Bullet::SHOTGUN}, {13, Bullet::HEAVY},
                                         {14, Bullet::PLAIN}, {21, Bullet::PLAIN},   {22, Bullet::GRENADE},
                                         {23, Bullet::ICE},   {24, Bullet::PLAIN},   {0, Bullet::PLAIN},
                                         {-5, Bullet::PLAIN}, {99, Bullet::PLAIN}};
    for (auto [weapon, type] : cases) EXPECT_EQ(Bullet::typeOfWeapon(weapon), type) << weapon;
}

TEST_F(BulletSpritesTest, APlainBulletFollowsItsModelAndRecyclesOnceFinished) {
    auto bullet = std::make_unique<WeaponBulletModel>(11);
    bullet->init(300, 400, 1000, -30);
    WeaponBulletModel* model = models()->addBullet(std::move(bullet));
    sync();
    Bullet* sprite = bullets_.getSprites().at(model->getSeqId()).get();
    EXPECT_EQ(sprite->getType(), Bullet::PLAIN);
    EXPECT_EQ(sprite->getParent(), container_);
    EXPECT_EQ(sprite->getLocalZOrder(), BulletSpriteMgr::Z_ORDER);
    EXPECT_EQ(sprite->getPosition(), model->getPosition());
    EXPECT_FLOAT_EQ(sprite->getRotation(), model->getAngle());
    EXPECT_EQ(sprite->getPicture()->getBlendFunc(), engine::BlendFunc::additive());
    // remove() only marks the bullet as finished. The model object stays in its manager until
    // update(), which gives the sync below its one chance to see the end.
    model->remove();
    sync();  // the finished bullet is seen once: the node goes to the pool
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(RecycleManager::getInstance(0)->count(RecycleManager::KIND_BULLET, Bullet::PLAIN), 1u);
    models()->update(0);  // the model drops it
    sync();
    EXPECT_TRUE(bullets_.getSprites().empty());
    // The next plain bullet takes the pooled node.
    auto next = std::make_unique<WeaponBulletModel>(14);
    // Weapon 14 differs from the first bullet's 11, but both map to PLAIN, and the pool is keyed
    // by that kind. The node is therefore reused and the created count stays at 1.
    next->init(200, 300, 1000, 0);
    WeaponBulletModel* nextModel = models()->addBullet(std::move(next));
    sync();
    EXPECT_EQ(bullets_.getSprites().at(nextModel->getSeqId()).get(), sprite);
    EXPECT_EQ(bullets_.getCreatedCount(), 1);
}

// A model that leaves and a new one in the same frame (the allocator hands the new one the old
// one's address, as it mostly does): the node of the one that left goes, the new one gets its own.
TEST_F(BulletSpritesTest, ABulletThatLeavesGoesEvenWhenANewOneTakesItsPlace) {
    auto first = std::make_unique<WeaponBulletModel>(11);
    first->init(300, 400, 1000, 0);
    WeaponBulletModel* firstModel = models()->addBullet(std::move(first));
    // The id is copied now because firstModel dangles once update(0) drops the model. Ids also
    // tell the two bullets apart when their addresses are equal.
    const int firstSeq = firstModel->getSeqId();
    sync();
    firstModel->remove();
    sync();
    models()->update(0);  // the model drops it
    auto second = std::make_unique<WeaponBulletModel>(11);
    second->init(300, 400, 1000, 0);
    WeaponBulletModel* secondModel = models()->addBullet(std::move(second));
    sync();
    EXPECT_EQ(bullets_.getSprites().count(firstSeq), 0u);
    EXPECT_EQ(bullets_.getSprites().size(), 1u);
    EXPECT_EQ(bullets_.getSprites().at(secondModel->getSeqId())->getModel(), secondModel);

    MonsterBulletModelMgr* thrown = battle()->getMonsterBulletModelMgr();
    MonsterBulletModel* brick = thrown->create(1, 5, 900, 400);
    const int brickSeq = brick->getSeqId();
    sync();
    // This reference keeps the node alive for the checks after it has left the manager's map.
    engine::RefPtr<MonsterBullet> brickSprite(monsterBullets_.getSprites().at(brickSeq).get());
    // No sync runs between this removal and the next create, so a single sync has to notice both
    // the departure and the arrival.
    thrown->removeBullet(brick);
    MonsterBulletModel* next = thrown->create(1, 5, 900, 400);
    sync();
    EXPECT_EQ(brickSprite->getParent(), nullptr);  // ended, in the pool
    EXPECT_EQ(monsterBullets_.getSprites().count(brickSeq), 0u);
    EXPECT_EQ(monsterBullets_.getSprites().size(), 1u);
    EXPECT_NE(monsterBullets_.getSprites().at(next->getSeqId()).get(), nullptr);
}

TEST_F(BulletSpritesTest, AShotgunPelletShrinksAlongItsLengthOverItsLife) {
    auto pellet = std::make_unique<ShotgunBulletModel>(12, 1500);
    pellet->init(300, 400, 0, 0);
    ShotgunBulletModel* model = static_cast<ShotgunBulletModel*>(models()->addBullet(std::move(pellet)));
    sync();
    Bullet* sprite = bullets_.getSprites().at(model->getSeqId()).get();
    EXPECT_EQ(sprite->getType(), Bullet::SHOTGUN);
    EXPECT_FLOAT_EQ(sprite->getPicture()->getScaleX(), 1);
    EXPECT_FLOAT_EQ(sprite->getPicture()->getScaleY(), 0.5f);
    const float life = model->getDuration();
    ASSERT_GT(life, 0);
    // The model is not stepped here; the shrinking is the picture's own animation. Halfway, x has
    // gone from 1 to 0.5 and y from 0.5 to 0.75. The loop can overshoot by up to a frame, and y
    // covers half of x's range, hence half its tolerance.
    for (float t = 0; t < life / 2; t += STEP) frames(1);
    EXPECT_NEAR(sprite->getPicture()->getScaleX(), 0.5f, 0.1f);
    EXPECT_NEAR(sprite->getPicture()->getScaleY(), 0.75f, 0.05f);
    // A further full life brings the total to about one and a half, so the end values must also
    // hold once the animation is over.
    for (float t = 0; t < life; t += STEP) frames(1);
    EXPECT_FLOAT_EQ(sprite->getPicture()->getScaleX(), 0);
    EXPECT_FLOAT_EQ(sprite->getPicture()->getScaleY(), 1);
}

TEST_F(BulletSpritesTest, AGrenadeExplodesOnceInTwoLayersAndComesBackClean) {
    auto grenade = std::make_unique<GrenadeBulletModel>(22, 0.5f, 80);
    grenade->init(300, 400, 700, 350);
    WeaponBulletModel* model = models()->addBullet(std::move(grenade));
    sync();
    auto* sprite = static_cast<ExplodingBullet*>(bullets_.getSprites().at(model->getSeqId()).get());
    ASSERT_EQ(sprite->getType(), Bullet::GRENADE);
    // The lower half is a child of the container, not of the bullet, so it does not move or leave
    // with the bullet's node. Its position and its removal are checked separately for that reason.
    EXPECT_EQ(sprite->getLowerExplosion()->getParent(), container_);
    EXPECT_LT(sprite->getLowerExplosion()->getLocalZOrder(), BulletSpriteMgr::Z_ORDER);  // under the monsters
    EXPECT_EQ(sprite->getUpperExplosion()->getParent(), sprite);                         // over them
    EXPECT_EQ(sprite->getLight()->getOpacity(), 0);
    const engine::Vec2 last = model->getPosition();
    model->remove();
    sync();
    EXPECT_TRUE(sprite->isExploded());
    EXPECT_FALSE(sprite->getPicture()->isVisible());
    EXPECT_EQ(sprite->getPosition(), last);
    EXPECT_EQ(sprite->getLowerExplosion()->getPosition(), last);
    EXPECT_EQ(sprite->getLight()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(shake_->getAmplitude(), 3);
    models()->update(0);
    sync();
    EXPECT_TRUE(bullets_.getSprites().empty());
    // With the map entry gone, the container keeps the node on screen until its animation ends and
    // it recycles itself.
    EXPECT_EQ(sprite->getParent(), container_);  // still exploding, out of the map
    frames(30);                                  // the explosion's animation ends
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(sprite->getLowerExplosion()->getParent(), nullptr);
    // Back from the pool: light off, picture shown, lower half in the container again.
    auto again = std::make_unique<GrenadeBulletModel>(22, 0.5f, 80);
    again->init(300, 400, 700, 350);
    WeaponBulletModel* againModel = models()->addBullet(std::move(again));
    sync();
    EXPECT_EQ(bullets_.getSprites().at(againModel->getSeqId()).get(), sprite);
    // Everything the burst changed has to be undone on reuse, or a new grenade would fly with its
    // picture hidden and its light on.
    EXPECT_FALSE(sprite->isExploded());
    EXPECT_TRUE(sprite->getPicture()->isVisible());
    EXPECT_EQ(sprite->getLight()->getOpacity(), 0);
    EXPECT_EQ(sprite->getLowerExplosion()->getParent(), container_);
}

TEST_F(BulletSpritesTest, AnIceBulletHidesItsExplosionUntilItBursts) {
    auto ice = std::make_unique<IceBulletModel>(23, 1.0f, 80);
    ice->init(300, 400, 700, 350);
    WeaponBulletModel* model = models()->addBullet(std::move(ice));
    sync();
    auto* sprite = static_cast<ExplodingBullet*>(bullets_.getSprites().at(model->getSeqId()).get());
    ASSERT_EQ(sprite->getType(), Bullet::ICE);
    // Both halves exist from the start and are merely hidden, so the burst only has to reveal
    // them.
    EXPECT_FALSE(sprite->getLowerExplosion()->isVisible());
    EXPECT_FALSE(sprite->getUpperExplosion()->isVisible());
    model->remove();
    sync();
    EXPECT_TRUE(sprite->getLowerExplosion()->isVisible());
    EXPECT_TRUE(sprite->getUpperExplosion()->isVisible());
}

TEST_F(BulletSpritesTest, MonsterProjectilesShowTheirPicturesAndTheRocketExplodes) {
    MonsterBulletModelMgr* thrown = battle()->getMonsterBulletModelMgr();
    MonsterBulletModel* gun = thrown->create(0, 5, 900, 400);
    MonsterBulletModel* plain = thrown->create(3, 5, 900, 420);
    MonsterBulletModel* rocket = thrown->create(MonsterBullet::RPG_TYPE, 5, 900, 440);
    sync();
    // The cast yields null if the picture is some other kind of node, which the assertions below
    // catch before the sprites are used.
    auto* gunSprite = dynamic_cast<engine::Sprite*>(monsterBullets_.getSprites().at(gun->getSeqId())->getPicture());
    auto* plainSprite = dynamic_cast<engine::Sprite*>(monsterBullets_.getSprites().at(plain->getSeqId())->getPicture());
    ASSERT_NE(gunSprite, nullptr);
    ASSERT_NE(plainSprite, nullptr);
    // Types 0 and 3 share one picture, as checked below, so blending and height are what set them
    // apart: additive at half height against normal at full height.
    EXPECT_EQ(gunSprite->getBlendFunc(), engine::BlendFunc::additive());
    EXPECT_FLOAT_EQ(gunSprite->getScaleY(), 0.5f);
    EXPECT_NE(plainSprite->getBlendFunc(), engine::BlendFunc::additive());
    EXPECT_FLOAT_EQ(plainSprite->getScaleY(), 1);
    for (int type : {1, 2, 4, 5}) EXPECT_STRNE(MonsterBullet::pictureOf(type), MonsterBullet::pictureOf(0)) << type;
    EXPECT_STREQ(MonsterBullet::pictureOf(3), MonsterBullet::pictureOf(0));

    auto* rocketSprite = static_cast<RpgBullet*>(monsterBullets_.getSprites().at(rocket->getSeqId()).get());
    engine::RefPtr<RpgBullet> held(rocketSprite);
    const engine::Vec2 last = rocketSprite->getPosition();
    thrown->removeBullet(rocket);
    sync();
    // The gun's and the plain projectile's entries remain; the rocket has left the map although
    // its node still shows the explosion.
    EXPECT_EQ(monsterBullets_.getSprites().size(), 2u);
    EXPECT_EQ(rocketSprite->getParent(), container_);
    EXPECT_TRUE(rocketSprite->getExplosion()->isVisible());
    EXPECT_EQ(rocketSprite->getPosition(), last);
    EXPECT_FLOAT_EQ(shake_->getAmplitude(), 5);
    // 25 frames are about 0.83 s, just short of the one-second delay; the 10 after them make about
    // 1.17 s, just past it.
    frames(25);
    EXPECT_EQ(rocketSprite->getParent(), container_);
    frames(10);  // 1 s after its end the rocket reaches the pool
    EXPECT_EQ(rocketSprite->getParent(), nullptr);
    EXPECT_EQ(RecycleManager::getInstance(0)->count(RecycleManager::KIND_MONSTER_BULLET, MonsterBullet::RPG_TYPE), 1u);
    // Reused for the next rocket: rocket shown, explosion hidden.
    MonsterBulletModel* next = thrown->create(MonsterBullet::RPG_TYPE, 5, 900, 440);
    sync();
    EXPECT_EQ(monsterBullets_.getSprites().at(next->getSeqId()).get(), rocketSprite);
    EXPECT_TRUE(rocketSprite->getPicture()->isVisible());
    EXPECT_FALSE(rocketSprite->getExplosion()->isVisible());
}

}  // namespace
