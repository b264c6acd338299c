// A championship recording, as a duel reads the opponent's downloaded file.
// Dictionary: json
//
// The first byte picks the form: 'G' takes the rest as the downloaded file's bytes (gzip, read
// through the file layer); anything else is the recording's text. Promises: a refused recording
// leaves the one held before exactly as it was and says why; an accepted one writes a text that
// is accepted again and writes the same text.

#include <string>

#include "battle/model/BattleReplayFile.h"
#include "battle/model/BattleReplayModel.h"
#include "config/ConfigsManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Two championship stages: recordings name one of them and last less than its level-up time.
constexpr const char* kStages = R"({"battle_info":[
 {"battle_lv":1,"start_cup":1000,"base_time":30,"lv_up_time":120,"fix_param":10,"min_cup":5,"max_cup":30},
 {"battle_lv":2,"start_cup":1100,"base_time":40,"lv_up_time":150,"fix_param":10,"min_cup":5,"max_cup":30}]})";

// The recording held before each input.
constexpr const char* kHeld =
    R"({"level":1,"time":40,"random":"12345","version":3,"shoot":{"5":3,"900":-12},"wall_behit":{"1000":20},)"
    R"("mon_small_dead":{"1500":1}})";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    ConfigsManager::getInstance()->init();
    FUZZ_CHECK(ConfigsManager::getInstance()->loadDocument(kStages));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    fuzz::freshFiles();
    BattleReplayModel replay;
    FUZZ_CHECK(replay.parse(kHeld));
    const std::string before = replay.write();

    bool accepted = false;
    if (!input.empty() && input[0] == 'G') {
        const std::string path = std::string(fuzz::kWritable) + "battle_tmp";
        FUZZ_CHECK(fuzz::files().setFile(path, std::string(input.substr(1))));
        accepted = BattleReplayFile::read(path, replay);
    } else {
        accepted = replay.parse(std::string(input));
        if (!accepted) FUZZ_CHECK(!replay.getRejectReason().empty());
    }
    if (!accepted) {
        FUZZ_CHECK(replay.write() == before);
        return 0;
    }
    const std::string written = replay.write();
    BattleReplayModel back;
    FUZZ_CHECK(back.parse(written));
    FUZZ_CHECK(back.write() == written);
    return 0;
}
