/*
 * Checks cannons, towers, rockets and battle sounds, mostly in a full battle scene with a chosen
 * set of weapons. A test puts the model into a state, calls the sprite's own handlers such as
 * onShoot, onLockTarget or updateData, and then reads visibility, parents and positions. Where a
 * real model would decide too much by chance, a small subclass lets the test set the target or the
 * end of a rocket. Sound checks put a recording engine in place, count its playEffect calls and
 * take it away again at the end. Several of them repeat the action for battle 1, which has to stay
 * silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFrameKit.h"
#include "base/SoundsConst.h"
#include "base/util/EventDef.h"
#include "battle/model/CannonModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/RocketBarrageModel.h"
#include "battle/model/SnipeTowerModel.h"
#include "battle/model/WeaponModelMgr.h"
#include "battle/view/BattleSoundMgr.h"
#include "battle/view/Cannon.h"
#include "battle/view/GrenadeTower.h"
#include "battle/view/LaserCannon.h"
#include "battle/view/Monster.h"
#include "battle/view/RocketBarrageView.h"
#include "battle/view/SnipeTower.h"
#include "battle/view/WeaponReloading.h"
#include "battle/view/WeaponSpriteMgr.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ProgressTimer.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/TestClocks.h"

namespace {

using battle_view_test::BattleFrameTest;

// Angles are in degrees from straight ahead, positive downward, and stay within -90 and 90. A
// point behind the pivot snaps to one of the limits: level or above gives -90, below gives 90.
TEST(CannonAngleTest, ADragPointGivesAnAngleThatNeverPointsBackward) {
    const struct {
        engine::Vec2 point;
        float angle;
    } cases[] = {
        {{0, 100}, -90},    // straight above
        {{0, -100}, 90},    // straight below
        {{-100, 50}, -90},  // behind and above
        {{-100, 0}, -90},   // behind and level
        {{-100, -50}, 90},  // behind and below
        {{0, 0}, 0},        // on the pivot
        {{100, -100}, 45},  // ahead and below
        {{100, 100}, -45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_NEAR(Cannon::angleToward(c.point), c.angle, 0.001f);
    }
}

class WeaponSpritesTest : public BattleFrameTest {
protected:
    void SetUp() override {
        BattleFrameTest::SetUp();
        // A laser as the backup cannon, a snipe and a lightning tower.
        GameDataMgr* document = GameDataMgr::getInst(0);
        // The equipment goes into the game data before startScene, so the battle is built with
        // these weapons.
        document->equip(WeaponModelMgr::BACKUP_SLOT, 14, true);
        document->equip(WeaponModelMgr::LOWER_TOWER_SLOT, 21, true);
        document->equip(WeaponModelMgr::UPPER_TOWER_SLOT, 24, true);
        scene_ = startScene();
        layer_ = scene_->getLayerBattle();
        cannon_ = dynamic_cast<Cannon*>(layer_->getCannon());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // cannon without checking it again.
        ASSERT_NE(cannon_, nullptr);
    }
    // Runs the battle until it has a monster with a sprite that is not dying.
    Monster* liveMonster() {
        MonsterSpriteMgr* monsters = BattleSpriteMgr::getInstance(0)->getMonsterMgr();
        // Looks once per 30 frames, for up to 120 seconds of battle. A model that has no sprite
        // yet is passed over, and null comes back when no monster turned up.
        for (int second = 0; second < 120; ++second) {
            for (const auto& model : battle()->getMonsterModelMgr()->getMonsters()) {
                Monster* monster = monsters->getMonster(model->getSeqId());
                if (monster && model->getStatus() != MonsterStatus::DIE) return monster;
            }
            frames(30);
        }
        return nullptr;
    }

    BattleScene* scene_ = nullptr;
    BattleLayer* layer_ = nullptr;
    Cannon* cannon_ = nullptr;
};

TEST_F(WeaponSpritesTest, TheCannonFollowsTheFingerAndTurnsItsBarrel) {
    // The touch arrives in world coordinates, so a point given relative to the cannon is converted
    // first. 100 ahead and 100 below makes a target angle of 45.
    cannon_->touchBegan(cannon_->convertToWorldSpace({100, -100}));
    EXPECT_TRUE(cannon_->getModel()->isShooting());
    EXPECT_NEAR(cannon_->getModel()->getTargetAngle(), 45, 0.01f);
    frames(10);
    engine::Bone* barrel = cannon_->getSkeleton()->findBone("paoshen");
    ASSERT_NE(barrel, nullptr);
    // The barrel turns toward its target over several frames, so the test asks only that it has
    // started.
    EXPECT_GT(cannon_->getModel()->getAngle(), 0);
    // The bone turns the other way round from the model: a positive model angle, pointing down, is
    // a negative rotation in the skeleton.
    EXPECT_FLOAT_EQ(barrel->getRotation(), -cannon_->getModel()->getAngle());
    cannon_->touchEnded({});
    EXPECT_FALSE(cannon_->getModel()->isShooting());
    cannon_->setActive(false);
    EXPECT_FALSE(cannon_->isActive());
    cannon_->setActive(true);
}

TEST_F(WeaponSpritesTest, MachineGunShotsRotateTheirSoundsOnlyInTheLocalBattle) {
    // The sounds expected below belong to this weapon, so a different starting cannon stops the
    // test here.
    ASSERT_EQ(cannon_->getModel()->getWeaponId(), 11);
    test_support::DeviceClock clock(1000);
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    SoundManager::getInstance()->setSound(true);
    std::vector<std::string> played;
    for (int shot = 0; shot < 3; ++shot) {
        cannon_->onShoot();
        clock.advanceSeconds(1);
    }
    for (const auto& call : audio.calls())
        if (call.operation == "playEffect") played.push_back(call.path);
    // The rotation starts with the second sound. Shot counts 1, 2 and 3 give sounds 2, 3 and 1,
    // which is count % 3 + 1.
    EXPECT_EQ(played, (std::vector<std::string>{SoundsConst::MACHINEGUN_SHOT_2, SoundsConst::MACHINEGUN_SHOT_3,
                                                SoundsConst::MACHINEGUN_SHOT_1}));
    // The flash shows for exactly one frame per shot.
    cannon_->updateData();
    // Three shots without an update between them still make one flash: the first update shows it
    // and the second hides it.
    EXPECT_TRUE(cannon_->getMuzzleFire()->isVisible());
    cannon_->updateData();
    EXPECT_FALSE(cannon_->getMuzzleFire()->isVisible());
    // The opponent's cannon flashes but stays silent and does not count.
    cannon_->setBattleId(1);
    const int calls = audio.countCalls("playEffect");
    cannon_->onShoot();
    EXPECT_EQ(audio.countCalls("playEffect"), calls);
    // Still the three local shots, so shots of the opponent do not move the sound rotation on.
    EXPECT_EQ(cannon_->getShotCount(), 3);
    cannon_->updateData();
    EXPECT_TRUE(cannon_->getMuzzleFire()->isVisible());
    cannon_->setBattleId(0);
    engine::AudioEngine::setCurrent(nullptr);
}

TEST_F(WeaponSpritesTest, EveryShotPostsTheNightLight) {
    int posted = 0;
    engine::EventDispatcher::getInstance().addCustomListener(EventDef::night_light,
                                                             [&](engine::EventCustom*) { ++posted; });
    cannon_->onShoot();
    cannon_->onShoot();
    // Removes the listeners by event name, because no handle was kept and the lambda refers to a
    // local counter.
    engine::EventDispatcher::getInstance().removeCustomListeners(EventDef::night_light);
    EXPECT_EQ(posted, 2);
}

TEST_F(WeaponSpritesTest, AGrenadeTowerSpriteStandsAtItsModelAtOnce) {
    TowerModel* model = battle()->getWeaponModelMgr()->getTower(0);
    ASSERT_NE(model, nullptr);
    engine::RefPtr<GrenadeTower> tower(GrenadeTower::create(model, 0));
    ASSERT_NE(tower.get(), nullptr);
    // No update has run since the creation, so the position must have been set by create itself.
    EXPECT_EQ(tower->getPosition(), model->getPosition());
    EXPECT_EQ(GrenadeTower::create(nullptr, 0), nullptr);
    // The extra sprite became the model's listener and dies with this test, so the model is made
    // to forget it.
    model->setListener(nullptr);
}

TEST_F(WeaponSpritesTest, TheReloadBarFillsOnceWithItsSounds) {
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    SoundManager::getInstance()->setSound(true);
    engine::RefPtr<WeaponReloading> reload(WeaponReloading::create(0));
    ASSERT_NE(reload.get(), nullptr);
    layer_->addChild(reload.get());
    reload->startAction(2.0f, 25);
    EXPECT_TRUE(reload->isRunning());
    EXPECT_FLOAT_EQ(reload->getTimer()->getPercentage(), 25);
    reload->startAction(5.0f, 0);  // one at a time
    frames(30);                    // 1 s of 1.5 s filling
    // In the first 1.5 s the bar goes from 25 to 75, so after one second it is at 25 + 50 / 1.5,
    // about 58.3. An even run to 100 over the whole 2 s would be at 62.5, outside the tolerance.
    // The second startAction would have begun again from 0.
    EXPECT_NEAR(reload->getTimer()->getPercentage(), 25 + (75 - 25) / 1.5f, 2);
    frames(30);
    EXPECT_FLOAT_EQ(reload->getTimer()->getPercentage(), 100);
    std::vector<std::string> played;
    // Only the reload sounds are kept, as other effects may be recorded while the scene runs.
    for (const auto& call : audio.calls())
        if (call.operation == "playEffect" && call.path.find("weapon_reload") != std::string::npos)
            played.push_back(call.path);
    EXPECT_EQ(played, (std::vector<std::string>{SoundsConst::WEAPON_RELOAD_START, SoundsConst::WEAPON_RELOAD_END}));
    reload->endAction();
    EXPECT_FALSE(reload->isRunning());
    reload->removeFromParent();
    engine::AudioEngine::setCurrent(nullptr);
}

TEST_F(WeaponSpritesTest, SwitchingTwiceBringsBackTheFirstCannonSprite) {
    // A manager of the test's own, so switching here leaves the layer's cannon as it is.
    WeaponSpriteMgr* manager = WeaponSpriteMgr::create(0);
    ASSERT_NE(manager, nullptr);
    Cannon* first = manager->getCannonSprite(0);
    Cannon* second = manager->getCannonSprite(1);
    ASSERT_NE(second, nullptr);
    manager->changeCannon();
    EXPECT_EQ(manager->getCannon(), second);
    manager->changeCannon();
    EXPECT_EQ(manager->getCannon(), first);
    EXPECT_NE(dynamic_cast<LaserCannon*>(second), nullptr);
    // Tower 0 is the lower slot, equipped with 21, and tower 1 the upper one, equipped with 24.
    EXPECT_NE(dynamic_cast<SnipeTower*>(manager->getTower(0)), nullptr);
    EXPECT_NE(dynamic_cast<LightningTower*>(manager->getTower(1)), nullptr);
}

TEST_F(WeaponSpritesTest, TheLaserShowsItsBeamOnlyWhileItFiresAndLoopsItsSound) {
    test_support::DeviceClock clock(1000);
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    SoundManager::getInstance()->setSound(true);
    layer_->changeWeapon();
    auto* laser = dynamic_cast<LaserCannon*>(layer_->getCannon());
    ASSERT_NE(laser, nullptr);
    CannonModel* model = laser->getModel();
    model->setAngle(0);
    // Shooting is ended first to start from a known state: no beam and no sound id.
    model->endShoot();
    laser->updateData();
    EXPECT_FALSE(laser->getBeam()->isVisible());
    EXPECT_EQ(laser->getLaserSound(), 0u);
    model->startShoot();
    laser->updateData();
    ASSERT_TRUE(model->isActive());
    EXPECT_TRUE(laser->getBeam()->isVisible());
    EXPECT_NE(laser->getLaserSound(), 0u);
    // The loop must be the latest call, so nothing else may be played between the update and this
    // check.
    EXPECT_EQ(audio.calls().back().path, SoundsConst::LASER_SHOOTING);
    EXPECT_TRUE(audio.calls().back().loop);
    model->setViewActive(false);  // a skill aimed from the cannon: no beam
    // The model was not told to stop shooting; hiding the view alone is enough to take away the
    // beam and end the loop.
    laser->updateData();
    EXPECT_FALSE(laser->getBeam()->isVisible());
    EXPECT_EQ(laser->getLaserSound(), 0u);
    model->setViewActive(true);
    model->endShoot();
    engine::AudioEngine::setCurrent(nullptr);
}

// A snipe tower whose target the test chooses.
class AimedSnipeModel final : public SnipeTowerModel {
public:
    using SnipeTowerModel::SnipeTowerModel;
    // Writes the inherited target id directly, past the model's own search for a target.
    void aimAtMonster(int seqId) { targetId_ = seqId; }
};

TEST_F(WeaponSpritesTest, TheSnipeTowerLocksItsCrosshairOnTheTargetUntilTheShot) {
    Monster* monster = liveMonster();
    ASSERT_NE(monster, nullptr);
    // Declared before the tower, so it is destroyed after it and the sprite does not outlive its
    // model.
    AimedSnipeModel model(21, true, *battle());
    model.initVariables();
    engine::RefPtr<SnipeTower> tower = SnipeTower::create(&model, 0);
    ASSERT_NE(tower, nullptr);
    SnipeAim* aim = tower->getAim();
    model.aimAtMonster(monster->getSeqId());
    tower->onLockTarget();
    // The crosshair becomes a sibling of the monster, so both positions are in the same
    // coordinates and can be compared directly.
    EXPECT_EQ(aim->getParent(), monster->getParent());
    EXPECT_EQ(aim->getTarget(), monster);
    EXPECT_TRUE(aim->isVisible());
    EXPECT_EQ(aim->getPosition(), monster->getPosition() + monster->getHeadOffset());
    frames(2);  // the crosshair rides with the monster
    EXPECT_EQ(aim->getPosition(), monster->getPosition() + monster->getHeadOffset());
    tower->updateData();
    tower->onShoot();
    // At the shot the track takes over in the battle container, while the crosshair leaves its
    // parent and forgets its target.
    ASSERT_NE(aim->getTrack(), nullptr);
    EXPECT_EQ(aim->getTrack()->getParent(), BattleSpriteMgr::getInstance(0)->getContainer());
    EXPECT_EQ(aim->getParent(), nullptr);
    EXPECT_EQ(aim->getTarget(), nullptr);
    // A lock without a sprite for the target puts the crosshair nowhere.
    model.aimAtMonster(-5);
    tower->onLockTarget();
    EXPECT_EQ(aim->getParent(), nullptr);
    // The model losing its target hides the crosshair.
    model.aimAtMonster(monster->getSeqId());
    tower->onLockTarget();
    // Losing the target works in two steps: an update with the id -1 hides the crosshair, and
    // onLostTarget then takes it off its parent.
    model.aimAtMonster(-1);
    tower->updateData();
    EXPECT_FALSE(aim->isVisible());
    tower->onLostTarget();
    EXPECT_EQ(aim->getParent(), nullptr);
}

// A rocket whose end the test decides.
class TestRocket final : public RocketBarrageUnitModel {
public:
    using RocketBarrageUnitModel::RocketBarrageUnitModel;
    // The rocket's end depends on the flag alone, so the test picks the update in which it bombs.
    bool isFinished() const override { return done; }
    bool done = false;
};

TEST_F(WeaponSpritesTest, TwoRocketsOnOneMonsterEachKeepTheirOwnMarker) {
    Monster* monster = liveMonster();
    ASSERT_NE(monster, nullptr);
    TestRocket first(monster->getSeqId()), second(monster->getSeqId());
    // Battle id and entry are set before initSprites, because the marker is already placed on the
    // target when the rocket is read below.
    auto launch = [](TestRocket& model, int battleId) {
        RocketBarrageUnit* rocket = engine::createAutoreleased<RocketBarrageUnit>();
        rocket->setBattleId(battleId);
        SkillUnitEntry entry;
        entry.model = &model;
        rocket->setEntry(entry);
        rocket->initSprites();
        BattleSpriteMgr::getInstance(0)->getContainer()->addChild(rocket, 1001);
        return engine::RefPtr<RocketBarrageUnit>(rocket);
    };
    engine::RefPtr<RocketBarrageUnit> a = launch(first, 0), b = launch(second, 0);
    engine::Node* container = BattleSpriteMgr::getInstance(0)->getContainer();
    EXPECT_EQ(a->getTargetId(), monster->getSeqId());
    EXPECT_EQ(a->getMarker()->getParent(), container);
    EXPECT_EQ(b->getMarker()->getParent(), container);
    // Both rockets aim at the same sequence id, so a marker shared per target would show up here
    // and vanish for both at the first impact.
    EXPECT_NE(a->getMarker(), b->getMarker());
    EXPECT_EQ(a->getMarker()->getPosition(), monster->getPosition() + monster->getHeadOffset());
    test_support::DeviceClock clock(1000);
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    SoundManager::getInstance()->setSound(true);
    first.done = true;
    a->updateData();
    a->updateData();  // bombs once
    EXPECT_TRUE(a->isBombed());
    EXPECT_EQ(a->getMarker()->getParent(), nullptr);
    EXPECT_EQ(b->getMarker()->getParent(), container);  // the other marker stays
    // Two updates after the end but a single sound: the second one finds the rocket already
    // bombed.
    EXPECT_EQ(audio.countCalls("playEffect"), 1);
    clock.advanceSeconds(1);
    second.done = true;
    // The battle id is changed only now, so this rocket was launched like the first and differs
    // just in its impact.
    b->setBattleId(1);
    b->updateData();  // the opponent's battle: no sound
    EXPECT_EQ(audio.countCalls("playEffect"), 1);
    engine::AudioEngine::setCurrent(nullptr);
}

TEST(BattleSoundTest, RoarsOfOneKindAreThinnedToEveryOther) {
    test_support::DeviceClock clock(1000);
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    SoundManager::getInstance()->setSound(true);
    BattleSoundMgr* sounds = BattleSoundMgr::getInstance();
    // The sound manager is shared by the whole program, so roar counts left by earlier tests are
    // wiped before counting.
    sounds->clear();
    // Returns how many effects the given roars played, as a difference, so earlier calls need not
    // be cleared.
    auto roars = [&](std::vector<int> kinds) {
        const int before = audio.countCalls("playEffect");
        for (int kind : kinds) {
            sounds->zombieRoar(kind);
            clock.advanceSeconds(1);
        }
        return audio.countCalls("playEffect") - before;
    };
    EXPECT_EQ(roars({3, 3, 3}), 2);  // the first and the third
    EXPECT_EQ(sounds->getCount(3), 3);
    sounds->clear();
    // Counts are kept per kind. One shared count would let only the first of these two through.
    EXPECT_EQ(roars({5, 8}), 2);  // each kind's first roars
    // The second roar of both kinds, so both are left out.
    EXPECT_EQ(roars({5, 8}), 0);
    sounds->clear();
    EXPECT_EQ(roars({5}), 1);  // cleared: roars again
    EXPECT_EQ(audio.calls().back().path, SoundsConst::WOMAN_5);
    sounds->clear();
    engine::AudioEngine::setCurrent(nullptr);
}

}  // namespace
