/*
 * Builds the world that a battle test runs in and takes it apart again. The game data comes from
 * two JSON texts held here, the player's document is new for each test and is saved under a
 * scratch directory, and the battle runs on a mission that the test scripts. SetUp loads the data
 * first, then the document, then hands the fixture's own members to the global services by
 * pointer. Those services outlive the fixture, so TearDown has to take the pointers back.
 */
#include "BattleTestKit.h"

#include "battle/model/MonsterSpriteData.h"
#include "config/ConfigsManager.h"
#include "document/GameDataMgr.h"
#include "document/GameEventSaver.h"
#include "document/MissionStageSaver.h"
#include "document/WeeklyMissionItemSaver.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"

namespace battle_test {

namespace {

// Small tables with some deliberate gaps. Stage 3 names formation 99 and stage 4 names mission
// 999, neither of which is listed; monster 150 uses model 777, which has no sprite; monster 170
// has an attack speed of 0; mission 13 has no monsters. The rows of custom mission 12 start at 90,
// 20 and 60, so they are not in time order.
const char* const kConfig = R"({
"zombie": [
 {"monster_id": 101, "model_id": 101, "aspd": 1000, "blood": 100, "atk": 10, "range": 20, "move": 40,
  "body_rate": 1.0, "type": 1, "resist_freeze": 0, "resist_paralysis": 0, "resist_burn": 0},
 {"monster_id": 102, "model_id": 102, "aspd": 1000, "blood": 100, "atk": 10, "range": 20, "move": 40,
  "body_rate": 1.0, "type": 3, "resist_freeze": 1000, "resist_paralysis": 500, "resist_burn": 0},
 {"monster_id": 901, "model_id": 901, "aspd": 500, "blood": 1000, "atk": 50, "range": 30, "move": 30,
  "body_rate": 1.0, "type": 4},
 {"monster_id": 150, "model_id": 777, "aspd": 1000, "blood": 100, "atk": 10, "range": 20, "move": 40,
  "body_rate": 1.0, "type": 1},
 {"monster_id": 160, "model_id": 160, "aspd": 1000, "blood": 100, "atk": 10, "range": 300, "move": 40,
  "body_rate": 1.0, "type": 1},
 {"monster_id": 170, "model_id": 101, "aspd": 0, "blood": 100, "atk": 10, "range": 20, "move": 40,
  "body_rate": 1.0, "type": 1}
],
"stage_info": [
 {"stage_id": 1, "zombie_sec": 250, "formation_id": 1, "formation_amount": 3, "hp_normal": 1.0,
  "hp_growth_normal": 0.0, "attack_rate": 1, "attack_growth": 0, "mission_exp": 20, "player_exp": 25,
  "normal_mission": 11, "boss_mission": 12},
 {"stage_id": 2, "zombie_sec": 0, "formation_id": 1, "formation_amount": 3, "hp_normal": 1.0,
  "attack_rate": 1, "mission_exp": 20, "normal_mission": 11, "boss_mission": 12},
 {"stage_id": 3, "zombie_sec": 250, "formation_id": 99, "formation_amount": 3, "hp_normal": 1.0,
  "attack_rate": 1, "mission_exp": 20, "normal_mission": 11, "boss_mission": 12},
 {"stage_id": 4, "zombie_sec": 250, "formation_id": 1, "formation_amount": 3, "hp_normal": 1.0,
  "attack_rate": 1, "mission_exp": 20, "normal_mission": 999, "boss_mission": 999}
],
"zombie_formation": [
 {"formation_id": 1, "formation_time": "10|25|40"}
],
"mission_info": [
 {"mission_id": 11, "normal_monster": "101|101", "custom_id": 0, "mission_type": 0, "reward_id": 11},
 {"mission_id": 12, "normal_monster": "101", "custom_id": 12, "mission_type": 0, "reward_id": 11},
 {"mission_id": 13, "normal_monster": "", "custom_id": 0, "mission_type": 0, "reward_id": 11},
 {"mission_id": 14, "normal_monster": "101", "custom_id": 0, "mission_type": 2, "reward_id": 11, "player_exp": 30}
],
"mission_custom": [
 {"custom_id": 12, "mosterid": 901, "quantity": 1, "start_time": 90, "boss_flag": 1, "boss_param": 0},
 {"custom_id": 12, "mosterid": 102, "quantity": 2, "start_time": 20, "boss_flag": 0, "boss_param": 0},
 {"custom_id": 12, "mosterid": 901, "quantity": 1, "start_time": 60, "boss_flag": 1, "boss_param": 3}
],
"reward_custom": [
 {"reward_id": 11, "item1": 101, "num1": 50, "item2": 100, "num2": 0}
],
"player_rank": [
 {"level": 1, "exp": 100, "wall_hp": 1000},
 {"level": 2, "exp": 160, "wall_hp": 1150}
]
})";

// Keyed by model id, not monster id: monsters 101 and 170 share model 101. Model 101 lists the
// full set of durations, while 901 and 160 leave out even "behit", so code reading them must cope
// with missing ones.
const char* const kSprites = R"({
"101": {"animations": {"file": "spines/monsters/a.json",
        "duration": {"wait": 1, "walk": 1, "attack_raise": 0.4, "attack": 0.8, "attack2_raise": 0.2,
                     "attack2": 0.6, "behit": 0.3, "die": 0.8, "block": 0.5, "skill": 1,
                     "skill_attack": 0.8, "repel": 0.8, "special": 0.5}},
        "attack": 0, "body_w": 80, "body_h": 150, "head_offset_x": 0, "head_offset_y": 150,
        "attack_offset_y": 40},
"102": {"animations": {"file": "spines/monsters/b.json", "has_drop": true,
        "duration": {"wait": 1, "walk": 1, "attack_raise": 0.4, "attack": 0.8, "behit": 0.3}},
        "attack": 0, "body_w": 80, "body_h": 150, "head_offset_x": 0, "head_offset_y": 150},
"901": {"animations": {"file": "spines/monsters/c.json",
        "duration": {"wait": 1, "walk": 1, "attack_raise": 0.5, "attack": 1.0}},
        "attack": 0, "body_w": 160, "body_h": 240, "head_offset_x": 0, "head_offset_y": 240},
"160": {"animations": {"file": "spines/monsters/d.json",
        "duration": {"wait": 1, "walk": 1, "attack_raise": 0.4, "attack": 0.8}},
        "attack": 1, "body_w": 80, "body_h": 150, "head_offset_x": 0, "head_offset_y": 150,
        "attack_offset_x": 20, "attack_offset_y": 100}
})";

}  // namespace

// Returns void because the ASSERT macros of GoogleTest need that.
void loadTestData() {
    ConfigsManager::getInstance()->init();
    ASSERT_TRUE(ConfigsManager::getInstance()->loadDocument(kConfig));
    MonsterSpriteData* sprites = MonsterSpriteData::getInstance();
    // The sprite data is a singleton and may still hold entries from an earlier test, so it is
    // emptied before it is filled.
    sprites->clear();
    sprites->initBehavior();
    const engine::JsonParseResult parsed = engine::parseJson(kSprites);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    sprites->parseDocument(parsed.root);
}

void BattleTest::SetUp() {
    loadTestData();
    ASSERT_FALSE(scratch_.path().empty());
    // The writable path is set before the document is created and loaded, so its files are looked
    // for in the scratch directory.
    engine::FileUtils::getInstance().setWritablePath(scratch_.path());
    document_ = std::make_unique<GameDocument>();
    document_->init();
    document_->load();
    // Instance 0 is the local player. It gets a bare pointer; the fixture keeps ownership.
    GameDataMgr::getInst(0)->setup(document_.get());
    auto* events = static_cast<GameEventSaver*>(document_->getSaver(GameEventSaver::NAME));
    // Kinds 2 and 5 are the weekly items that exist after set-up, so weeklyExp has something to
    // read for them.
    events->createWeeklyMissionItemSaver(2);
    events->createWeeklyMissionItemSaver(5);
    MissionManager::getInstance()->init();
    MissionManager::setSelectedDifficulty(&difficulty_);
    BattleServices::setSelectedDifficulty(&difficulty_);
    BattleServices::setDocumentUpload(&upload_);
}

// The battle goes first, while the document and services it may use are still there. Instance 0 is
// unset before the document is destroyed, so it never points at a dead one.
void BattleTest::TearDown() {
    battle_.reset();
    BattleModelMgr::getInstance()->clear();
    MissionManager::setSelectedDifficulty(nullptr);
    BattleServices::setSelectedDifficulty(nullptr);
    BattleServices::setDocumentUpload(nullptr);
    GameDataMgr::getInst(0)->setup(nullptr);
    document_.reset();
}

// Replaces any earlier battle, which makes references from a previous call invalid. The bare
// mission_ pointer is taken before the move, since the battle owns the mission afterwards.
BattleModel& BattleTest::scriptedBattle(int stageMode, int64_t seed) {
    battle_ = std::make_unique<BattleModel>(0);
    auto mission = std::make_unique<ScriptedMission>();
    mission_ = mission.get();
    EXPECT_TRUE(battle_->initWithMission(1, stageMode, seed, std::move(mission), 0));
    return *battle_;
}

// Starts a default scripted battle if there is none yet. The count check shows that the last
// monster is the new one; the manager owns it.
MonsterModel& BattleTest::spawn(int monsterId, float x, float y, float hpRate, float atkRate, int bossFlag) {
    if (!battle_) scriptedBattle();
    MonsterModelMgr* monsters = battle_->getMonsterModelMgr();
    const std::size_t before = monsters->getMonsters().size();
    battle_->getMonsterGenerator()->addMonster(monsterId, x, y, 0, hpRate, atkRate, 0, bossFlag);
    EXPECT_EQ(monsters->getMonsters().size(), before + 1) << "monster " << monsterId << " did not spawn";
    return *monsters->getMonsters().back();
}

// Needs an existing battle. For example, 20 frames at 0.05 s advance it by one second.
void BattleTest::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) battle_->update(dt);
}

// Stage and exp are stored under the selected difficulty before takeMission, so the mission is
// taken from the new values.
void BattleTest::playMainMission(int stageId, int exp) {
    MissionStageSaver* saver = GameDataMgr::getInst(0)->getMissionSaver();
    saver->setDifficultStageId(difficulty_.value, stageId);
    saver->setDifficultExp(difficulty_.value, exp);
    MissionManager::getInstance()->takeMission(0);
}

// Gives -1 when the item does not exist, which keeps that apart from an item with 0 exp.
int BattleTest::weeklyExp(int kind) {
    auto* events = static_cast<GameEventSaver*>(document_->getSaver(GameEventSaver::NAME));
    const WeeklyMissionItemSaver* item = events->getWeeklyMissionItemSaver(kind);
    return item ? item->getExp() : -1;
}

}  // namespace battle_test
