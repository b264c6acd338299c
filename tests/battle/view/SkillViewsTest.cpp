/*
 * Casts skills in a running battle and checks what their views do on screen and in sound. The
 * fixture lends the battle a skill access for the length of one test, and a skill is cast by
 * stepping frames until the model accepts it. From then on the model's sequence id links it to its
 * sprite in the layer's skill sprite map, and the entry is gone once the skill has ended. The
 * laser beam cases work without a cast: they build a unit, set its phases by hand and read the
 * recorded audio calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleViewKit.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/util/EventDef.h"
#include "battle/model/SkillModel.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/view/AircraftBombardView.h"
#include "battle/view/LaserBeamView.h"
#include "battle/view/ModelSkillAccess.h"
#include "battle/view/ShakeLayer.h"
#include "battle/view/SkillSpriteMgr.h"
#include "battle/view/StrikeSkillViews.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "tests/support/TestClocks.h"

namespace {

class SkillViewsTest : public battle_view_test::BattleViewTest {
protected:
    void SetUp() override {
        BattleViewTest::SetUp();
        BattleSkillAccess::install(&access_);
        // Given before the battle starts, since each test calls startBattle in its own body.
        GameDataMgr::getInst(0)->updateMaterial(1302, 3, 0);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, which dies with the test, so
        // it is taken back here.
        BattleSkillAccess::install(nullptr);
        BattleViewTest::TearDown();
    }
    SkillModelMgr* skills() { return battle()->getSkillModelMgr(); }
    // Steps until the skill is ready and casts it; null when it never was.
    SkillModel* castWhenReady(int id, int x, int y) {
        // Up to 900 single frames, which is 30 seconds at 30 frames a second. The cast is tried
        // before the step, so a skill that is ready already costs no frame.
        for (int i = 0; i < 30 * 30; ++i) {
            if (SkillModel* model = skills()->cast(id, x, y)) return model;
            frames(1);
        }
        return nullptr;
    }

    ModelSkillAccess access_;
    BattleLayer* layer_ = nullptr;
};

TEST_F(SkillViewsTest, AGrenadeCastFliesBurstsAndLeaves) {
    layer_ = startBattle(4);
    ASSERT_NE(skills()->getData(11), nullptr) << "the starting cannon brings the grenade";
    int bombs = 0;
    // The lambda writes to a local counter, so the listener is removed by its handle before the
    // test returns.
    auto listener = engine::EventDispatcher::getInstance().addCustomListener(EventDef::night_bomb,
                                                                             [&](engine::EventCustom*) { ++bombs; });
    SkillModel* model = castWhenReady(11, 700, 420);
    ASSERT_NE(model, nullptr);
    // Copied now because the last check looks the skill up after it has ended, when the model can
    // no longer be asked.
    const int seqId = model->getSeqId();
    frames(1);  // the model lays out its units in its update
    const std::size_t units = model->getUnits().size();
    ASSERT_GT(units, 0u);
    auto it = layer_->getSkillSprites().getSprites().find(seqId);
    ASSERT_NE(it, layer_->getSkillSprites().getSprites().end());
    SkillNode* sprite = it->second.get();
    EXPECT_NE(dynamic_cast<Grenade*>(sprite), nullptr);
    EXPECT_EQ(sprite->getUnits().size(), units);
    // Strong references keep the unit nodes alive after they leave the battlefield, so the checks
    // after the loop can still read them.
    std::vector<engine::RefPtr<GrenadeUnit>> nodes;
    for (const auto& [id, node] : sprite->getUnits()) {
        (void)id;
        nodes.emplace_back(static_cast<GrenadeUnit*>(node.get()));
        EXPECT_EQ(node->getParent(), layer_->getBattlefield());
        EXPECT_FALSE(static_cast<GrenadeUnit*>(node.get())->isBombed());
    }
    float maxShake = 0;
    // The shake rises and dies away within these 90 frames, so the largest amplitude is gathered
    // frame by frame instead of being read at the end.
    for (int i = 0; i < 30 * 3; ++i) {
        frames(1);
        maxShake = std::max(maxShake, layer_->getShakeLayer()->getAmplitude());
    }
    for (const auto& node : nodes) {
        EXPECT_TRUE(node->isBombed());
        EXPECT_FALSE(node->getShell()->isVisible());
        EXPECT_EQ(node->getParent(), nullptr);  // gone 0.8 s after its impact
    }
    // One event for each unit: a unit that burst twice or without posting would make the two
    // numbers differ.
    EXPECT_EQ(bombs, static_cast<int>(units));
    EXPECT_FLOAT_EQ(maxShake, 5);
    EXPECT_EQ(layer_->getSkillSprites().getSprites().count(seqId), 0u);  // the skill ended
    engine::EventDispatcher::getInstance().removeListener(listener.get());
}

TEST_F(SkillViewsTest, TheAirBombardmentShowsItsBomberAndItsBombsBurstOnce) {
    layer_ = startBattle(4);
    ASSERT_NE(skills()->getData(0), nullptr);
    SkillModel* model = castWhenReady(0, 0, 0);
    ASSERT_NE(model, nullptr);
    const int seqId = model->getSeqId();
    frames(1);
    auto* sprite = dynamic_cast<AircraftBombard*>(layer_->getSkillSprites().getSprites().at(seqId).get());
    ASSERT_NE(sprite, nullptr);
    // Held apart from its sprite, because the loop reads the bomber before it knows whether the
    // skill's entry still exists.
    engine::RefPtr<engine::Sprite> bomber(sprite->getBomber());
    EXPECT_EQ(bomber->getParent(), layer_->getBattlefield());
    bool bomberSeen = false, burst = false;
    float maxShake = 0;
    for (int i = 0; i < 30 * 4; ++i) {
        frames(1);
        bomberSeen = bomberSeen || bomber->isVisible();
        maxShake = std::max(maxShake, layer_->getShakeLayer()->getAmplitude());
        auto it = layer_->getSkillSprites().getSprites().find(seqId);
        // The sprite goes with its map entry, so the lookup is repeated every frame and the loop
        // ends before a stale pointer is used.
        if (it == layer_->getSkillSprites().getSprites().end()) break;  // the skill ended
        sprite = static_cast<AircraftBombard*>(it->second.get());
        for (const auto& [id, node] : sprite->getUnits()) {
            (void)id;
            auto* bomb = static_cast<AirBombard*>(node.get());
            if (!bomb->isBombed()) continue;
            burst = true;
            EXPECT_FLOAT_EQ(bomb->getBomb()->getRotation(), 0);  // a burst bomb no longer follows
        }
    }
    EXPECT_TRUE(bomberSeen);
    EXPECT_TRUE(burst);
    EXPECT_FLOAT_EQ(maxShake, 7);
}

// A beam unit follows the phases it is given: 1 darkens the field, 3 brightens it and ends the
// unit; jumping from 1 to 3 never shows the backdrop nor starts the loop sound.
TEST_F(SkillViewsTest, ALaserBeamUnitActsOnEachPhaseOnce) {
    layer_ = startBattle(4);
    test_support::DeviceClock clock(1000);
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    SoundManager::getInstance()->setSound(true);
    LaserBeamUnit* unit = engine::createAutoreleased<LaserBeamUnit>();
    unit->setBattleId(0);
    unit->initSprites();
    layer_->getBattlefield()->addChild(unit);
    // The unit takes itself off the battlefield after the end phase; this reference lets the test
    // still ask for its parent.
    engine::RefPtr<LaserBeamUnit> held(unit);
    EXPECT_EQ(unit->getBeam()->getParent(), layer_->getBattlefield());
    EXPECT_EQ(unit->getBeam()->getLocalZOrder(), 1024);
    EXPECT_EQ(unit->getBackdrop()->getLocalZOrder(), 1025);
    unit->setStatus(LaserBeamUnit::GATHER);
    frames(30);
    // 178 of 255 is about 70 percent brightness, reached within the 30 frames after the gather
    // phase began.
    EXPECT_EQ(layer_->getBattlefield()->getColor(), engine::Color3B(178, 178, 178));
    unit->setStatus(LaserBeamUnit::GATHER);  // the same phase again: nothing new
    unit->setStatus(LaserBeamUnit::END);
    EXPECT_FALSE(unit->getBackdrop()->isVisible());
    EXPECT_EQ(unit->getLoopSound(), 0u);
    std::vector<std::string> played;
    for (const auto& call : audio.calls())
        if (call.operation == "playEffect") played.push_back(call.path);
    // The exact list proves three things: the repeated gather added no second sound, the skipped
    // loop phase added none, and the finish came last.
    EXPECT_EQ(played, (std::vector<std::string>{SoundsConst::LASER_SKILL_GATHER, SoundsConst::LASER_SKILL_FINISH}));
    frames(30);
    EXPECT_EQ(layer_->getBattlefield()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(unit->getParent(), nullptr);  // gone 0.5 s after the end
    // The last reference is dropped and a frame is run while the recording engine is still the
    // current one.
    held = nullptr;
    frames(1);
    engine::AudioEngine::setCurrent(nullptr);
}

// While the beam fires the local battle loops its sound until the end; the opponent's is silent.
TEST_F(SkillViewsTest, OnlyTheLocalBeamLoopsItsSoundUntilItEnds) {
    layer_ = startBattle(4);
    test_support::DeviceClock clock(1000);
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    SoundManager::getInstance()->setSound(true);
    for (int battleId : {0, 1}) {
        SCOPED_TRACE(battleId);
        clock.advanceSeconds(1);
        // Calls are cleared for each battle, so the count at the end of a round covers that round
        // alone.
        audio.clearCalls();
        engine::RefPtr<LaserBeamUnit> unit = engine::createAutoreleased<LaserBeamUnit>();
        unit->setBattleId(battleId);
        unit->initSprites();
        unit->setStatus(LaserBeamUnit::GATHER);
        unit->setStatus(LaserBeamUnit::LOOP);
        EXPECT_TRUE(unit->getBackdrop()->isVisible());
        const engine::SoundId loop = unit->getLoopSound();
        // A sound id of 0 stands for no sound, so the id must be set in battle 0 and stay 0 in
        // battle 1.
        EXPECT_EQ(loop != 0, battleId == 0);
        if (loop != 0) {
            EXPECT_TRUE(audio.isEffectPlaying(loop));
            EXPECT_TRUE(audio.effect(loop)->loop);
            EXPECT_EQ(audio.effect(loop)->path, SoundsConst::LASER_SKILL_SHOOTING);
        }
        unit->setStatus(LaserBeamUnit::END);
        EXPECT_EQ(unit->getLoopSound(), 0u);
        EXPECT_FALSE(loop != 0 && audio.isEffectPlaying(loop));
        // Three in the local battle: one each for gather, loop and end.
        EXPECT_EQ(audio.countCalls("playEffect"), battleId == 0 ? 3 : 0);
        // This unit was not added to any parent, so it is not relied on to clear its beam from the
        // battlefield.
        if (unit->getBeam()->getParent()) unit->getBeam()->removeFromParent();
    }
    engine::AudioEngine::setCurrent(nullptr);
}

}  // namespace
