/*
 * Prepares the shared state that survival, boss-rush and duel tests run on. SetUp lets the base
 * fixture load its data first, then adds kDuelConfig on top and hands the championship service a
 * recorder that belongs to the fixture. The download path lies in the scratch directory, so a
 * replay built by replayText and stored by writeDownload is found where the transport says it is.
 * TearDown takes the shared pointers out again before the base fixture cleans up.
 */
#include "DuelTestKit.h"

#include "config/ConfigsManager.h"
#include "document/ChampionshipSaver.h"
#include "document/GameDataMgr.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Gzip.h"

namespace battle_test {

namespace {

// Waves 1 and 2 share spawn list 31, one boss and two other monsters. Wave 3 uses list 32, whose
// single row has boss_flag 0; the test of the boss share relies on that wave having no boss.
const char* const kDuelConfig = R"({
"battle_info": [
 {"battle_lv": 1, "start_cup": 1000, "base_time": 30, "lv_up_time": 120, "fix_param": 10, "min_cup": 5,
  "max_cup": 30, "hp_rate": 2, "hp_growth_sec": 0.02, "hp_growth_final": 1, "attack_rate": 1.5,
  "zombie_sec": 250, "formation_amount": 2, "mission": 11},
 {"battle_lv": 2, "start_cup": 1100, "base_time": 40, "lv_up_time": 150, "fix_param": 10, "min_cup": 5,
  "max_cup": 30, "hp_rate": 3, "hp_growth_sec": 0.02, "hp_growth_final": 1, "attack_rate": 1.5,
  "zombie_sec": 250, "formation_amount": 2, "mission": 11}
],
"combat_survive": [
 {"battle_id": 1, "mission": 11, "zombie_sec": 250, "formation_amount": 2, "time_sec": 90, "hp_rate": 1,
  "attack_rate": 1, "hp_growth_sec": 0.05, "score_base": 100, "time_rate": 2.0, "coin_rate": 0.5}
],
"combat_bossrush": [
 {"wave": 1, "custom_id": 31, "hp_rate": 1, "atk_rate": 1, "item_id": 1302, "item_num": 1},
 {"wave": 2, "custom_id": 31, "hp_rate": 2, "atk_rate": 1, "item_id": 1302, "item_num": 2},
 {"wave": 3, "custom_id": 32, "hp_rate": 3, "atk_rate": 1, "item_id": 1302, "item_num": 3}
],
"mission_custom": [
 {"custom_id": 12, "mosterid": 901, "quantity": 1, "start_time": 90, "boss_flag": 1, "boss_param": 0},
 {"custom_id": 12, "mosterid": 102, "quantity": 2, "start_time": 20, "boss_flag": 0, "boss_param": 0},
 {"custom_id": 12, "mosterid": 901, "quantity": 1, "start_time": 60, "boss_flag": 1, "boss_param": 3},
 {"custom_id": 31, "mosterid": 901, "quantity": 1, "start_time": 0, "boss_flag": 1, "boss_param": 0},
 {"custom_id": 31, "mosterid": 101, "quantity": 2, "start_time": 0, "boss_flag": 0, "boss_param": 0},
 {"custom_id": 32, "mosterid": 101, "quantity": 1, "start_time": 0, "boss_flag": 0, "boss_param": 0}
]
})";

}  // namespace

void loadDuelData() { ASSERT_TRUE(ConfigsManager::getInstance()->loadDocument(kDuelConfig)); }

void DuelTest::SetUp() {
    BattleTest::SetUp();
    loadDuelData();
    transport_.path = scratch_.path() + "/" + BattleServices::DOWNLOAD_FILE;
    BattleServices::setChampionshipTransport(&transport_);
}

void DuelTest::TearDown() {
    BattleModelMgr::getInstance()->clear();
    // transport_ is a member of the fixture, so the service has to drop its pointer before the
    // fixture is destroyed.
    BattleServices::setChampionshipTransport(nullptr);
    GameDataMgr::getInst(1)->setup(nullptr);
    BattleTest::TearDown();
}

std::string DuelTest::replayText(int time, const std::string& extra, int stage) {
    std::string text = "{\"level\":" + std::to_string(stage) + ",\"name\":\"rival\",\"time\":" + std::to_string(time) +
                       ",\"random\":\"12345\",\"version\":3";
    // The extra members are pasted in as raw JSON without a leading comma: "a":1 makes the text
    // end in "version":3,"a":1}. An empty extra must not add the comma, or the text would no
    // longer parse.
    if (!extra.empty()) text += "," + extra;
    return text + "}";
}

void DuelTest::writeDownload(const std::string& text, bool gzip) {
    const std::string data = gzip ? engine::compressGzip(text) : text;
    ASSERT_TRUE(engine::FileUtils::getInstance().writeFile(transport_.path, data).ok());
}

void DuelTest::setOwnCups(int cups) {
    static_cast<ChampionshipSaver*>(GameDataMgr::getInst(0)->getSaver(ChampionshipSaver::NAME))->setCup(cups);
}

}  // namespace battle_test
