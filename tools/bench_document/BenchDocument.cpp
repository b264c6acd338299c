// Save and load of a full player document: all sixteen savers, 200 items among them.
// Run: build/release/tools/bench_document/qv_bench_document

#include <benchmark/benchmark.h>

#include <string>

#include "document/AccessorySaver.h"
#include "document/AchievementSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MailSaver.h"
#include "document/MaterialSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/ShopSaver.h"
#include "document/SkillSaver.h"
#include "document/WeaponSaver.h"
#include "engine/io/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

// The cast is unchecked: it holds only while the saver registered under T::NAME really is a T.
template <class T>
T* saver(GameDocument& doc) {
    return static_cast<T*>(doc.getSaver(T::NAME));
}

// A scratch writable directory, removed at exit.
struct ScratchDir : test_support::TempDir {
    // The base class is built before this body runs, so path() already names the directory. The
    // writable path belongs to the shared FileUtils instance, so it changes for the whole process.
    ScratchDir() { engine::FileUtils::getInstance().setWritablePath(path()); }
};

// The local document in a scratch directory, filled once.
GameDocument& fullDocument() {
    // This static must stay above doc: statics in a function are initialised in order, so the
    // writable path points to the scratch directory before init() and load() run. The other way
    // round, the benchmarks would work on the user's real writable directory.
    static ScratchDir dir;
    // The lambda runs on the first call alone, so all benchmarks share one filled document and pay
    // for the filling outside their timed loops.
    static GameDocument* doc = [] {
        GameDocument* d = GameDocument::getInstance();
        d->init();
        d->load();
        for (const char* name :
             {"accessory", "account", "achievement", "championship", "daily", "gameevent", "mail", "material", "mine",
              "mission_stage", "player", "shop", "skill", "thirdparty", "tutorial", "weapon"})
            d->getSaver(name);
        // 200 items: 8 weapons, 8 skills, 30 accessories, 40 achievements, 20 mails, 6 mines,
        // 12 gift packs, 2 branch missions, 2 combat modes, 72 materials.
        for (int id : {11, 12, 13, 14, 21, 22, 23, 24}) {
            // The id feeds the level so that the values differ: id 11 gives a weapon of level 41
            // and a skill of level 21, id 24 gives 54 and 34.
            saver<WeaponSaver>(*d)->createItem(id)->setLevel(30 + id);
            saver<SkillSaver>(*d)->createItem(id)->setLevel(10 + id);
        }
        for (int i = 0; i < 30; ++i) saver<AccessorySaver>(*d)->createItem(2000 + i)->setLevel(i);
        for (int i = 1; i <= 40; ++i) saver<AchievementSaver>(*d)->createItem(i)->setExp(i * 1000);
        for (int i = 0; i < 20; ++i) {
            MailItemSaver* mail = saver<MailSaver>(*d)->createItem();
            mail->setTypeId(11001);
            // createItem() takes no id here, so the times, one second apart, are what the loop
            // varies between mails.
            mail->setTime(1766600000 + i);
            mail->setItems({{100, 50}, {2005, 3}});
        }
        for (int i = 1; i <= 6; ++i) saver<MineSaver>(*d)->createItem(i)->setStartTime(1766690000 + i);
        for (int i = 0; i < 12; ++i) saver<ShopSaver>(*d)->createGiftpack(i)->setNum(i);
        saver<MissionStageSaver>(*d)->addMission(2104, 1766699999, 14);
        saver<MissionStageSaver>(*d)->addMission(2105, 1766699999, 15);
        saver<MissionStageSaver>(*d)->createCombatItem(1);
        saver<MissionStageSaver>(*d)->createCombatItem(2);
        // Ids go up in steps of 13 from 1000 to 1923, with amounts from 100 to 171.
        for (int i = 0; i < 72; ++i) saver<MaterialSaver>(*d)->updateMaterial(1000 + i * 13, 100 + i);
        return d;
    }();
    return *doc;
}

void BM_SerialiseAndCheck(benchmark::State& state) {
    GameDocument& doc = fullDocument();
    size_t bytes = 0;
    for (auto _ : state) {
        // The string is made and released within the iteration, so the time includes its
        // allocation and its release.
        std::string text = doc.getData();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerialiseAndCheck)->Unit(benchmark::kMicrosecond);

// The whole save: text, temporary file, fsync, rename.
void BM_SaveToDisk(benchmark::State& state) {
    GameDocument& doc = fullDocument();
    for (auto _ : state) benchmark::DoNotOptimize(doc.save());
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

void BM_LoadText(benchmark::State& state) {
    // Serialised once, ahead of the loop, so that only the loading is timed.
    const std::string text = fullDocument().getData();
    for (auto _ : state) {
        // A new document for each pass, so that no pass loads over the data of the one before. Its
        // construction and destruction are part of the time.
        GameDocument copy;
        benchmark::DoNotOptimize(copy.loadData(text));
    }
}
BENCHMARK(BM_LoadText)->Unit(benchmark::kMicrosecond);

// Start-up load from the file, as the loading chain does it.
void BM_LoadFile(benchmark::State& state) {
    GameDocument& doc = fullDocument();
    // Writes the file first, so that this benchmark also works when a filter runs it alone.
    doc.save();
    for (auto _ : state) {
        GameDocument other;
        other.init();
        benchmark::DoNotOptimize(other.loadFile(other.getDocumentPath()));
    }
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMicrosecond);

}  // namespace
