// The battle model's speed: one step with 500 monsters walking to and attacking the wall, the
// full load of 500 monsters and 1,000 player bullets in flight (with and without the bullets'
// broad phase), the dense field of 5,000 + 5,000 and its scaling series, and whole campaign
// stages run headless (reported as multiples of real time).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "BattleSimulation.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MissionBase.h"
#include "battle/model/MonsterGenerator.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/RandomManager.h"
#include "battle/model/WeaponBulletModel.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "engine/base/Log.h"

namespace {

bool ensurePackage() {
    static const bool loaded = [] {
        engine::setLogLevel(engine::LogLevel::Error);
        std::string error;
        if (!battlesim::loadPackage(QV_PACKAGE_DIR, &error)) {
            std::fprintf(stderr, "bench_battle: %s\n", error.c_str());
            return false;
        }
        return true;
    }();
    return loaded;
}

// `count` monsters of the sample's kinds spread over the field, at the given hit-point rate.
void spreadMonsters(MonsterGenerator& generator, int count, float hpRate) {
    const int kinds[] = {101, 102, 103, 104, 105, 107, 109, 112, 113};
    for (int i = 0; i < count; ++i) {
        const float x = 240.0f + static_cast<float>((i * 37) % 1060);
        generator.addMonster(kinds[i % 9], x, generator.getRandomLocationY(), 0, hpRate, 1, 0, 0);
    }
}

// 500 monsters of the sample's kinds spread over the field, against a wall that never falls.
void BM_StepWith500Monsters(benchmark::State& state) {
    if (!ensurePackage()) {
        state.SkipWithError("no package");
        return;
    }
    GameDocument document;
    document.loadNewDoc();
    GameDataMgr::getInst(0)->setup(&document);
    {
        BattleModel battle(0);
        battle.initWithMission(1, 0, 42, std::make_unique<MissionBase>(), 0);
        battle.getCastle()->setHp(1 << 30, 1 << 30);
        spreadMonsters(*battle.getMonsterGenerator(), static_cast<int>(state.range(0)), 1);
        // Let them reach a mix of walking, waiting and attacking.
        for (int i = 0; i < 600; ++i) battle.update(1.0f / 60.0f);
        for (auto _ : state) {
            battle.update(1.0f / 60.0f);
        }
        state.counters["monsters"] = static_cast<double>(battle.getMonsterModelMgr()->getMonsters().size());
    }
    GameDataMgr::getInst(0)->setup(nullptr);
}
BENCHMARK(BM_StepWith500Monsters)->Arg(500)->Unit(benchmark::kMicrosecond);

// `monsters` monsters that never die, walked for ten seconds so that they crowd at the wall, and
// `bullets` cannon bullets in flight at the start of every step: the bullets that finished are
// replaced (outside the timing) from random points of the field.
void stepField(benchmark::State& state, int monsters, int bulletCount, bool broadPhase) {
    if (!ensurePackage()) {
        state.SkipWithError("no package");
        return;
    }
    GameDocument document;
    document.loadNewDoc();
    GameDataMgr::getInst(0)->setup(&document);
    {
        BattleModel battle(0);
        battle.initWithMission(1, 0, 42, std::make_unique<MissionBase>(), 0);
        battle.getCastle()->setHp(1 << 30, 1 << 30);
        BulletModelMgr& bullets = *battle.getBulletModelMgr();
        bullets.setBroadPhase(broadPhase);
        spreadMonsters(*battle.getMonsterGenerator(), monsters, 1.0e6f);
        for (int i = 0; i < 600; ++i) battle.update(1.0f / 60.0f);
        const auto target = static_cast<std::size_t>(bulletCount);
        auto topUp = [&] {
            std::size_t live = 0;
            for (const auto& bullet : bullets.getBullets()) live += bullet->isFinished() ? 0 : 1;
            for (; live < target; ++live) {
                auto bullet = std::make_unique<WeaponBulletModel>(11);
                const float x = 100.0f + static_cast<float>(RandomManager::getGameNextInt(1200));
                const float y = 150.0f + static_cast<float>(RandomManager::getGameNextInt(600));
                const float angle = static_cast<float>(RandomManager::getGameNextInt(61) - 30);
                bullet->init(x, y, 4000, angle);
                bullets.addBullet(std::move(bullet));
            }
        };
        for (auto _ : state) {
            state.PauseTiming();
            topUp();
            state.ResumeTiming();
            battle.update(1.0f / 60.0f);
        }
        state.counters["monsters"] = static_cast<double>(battle.getMonsterModelMgr()->getMonsters().size());
        state.counters["bullets"] = static_cast<double>(bullets.getBullets().size());
    }
    GameDataMgr::getInst(0)->setup(nullptr);
}

// 500 monsters and 1,000 bullets, with and without the bullets' broad phase.
void BM_StepWith500MonstersAnd1000Bullets(benchmark::State& state) { stepField(state, 500, 1000, state.range(0) != 0); }
BENCHMARK(BM_StepWith500MonstersAnd1000Bullets)->ArgName("broad_phase")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The dense field: 5,000 monsters crowded at the wall and 5,000 bullets.
void BM_DenseField(benchmark::State& state) { stepField(state, 5000, 5000, true); }
BENCHMARK(BM_DenseField)->Unit(benchmark::kMicrosecond);

// The scaling series: monsters from 100 to 20,000 against 5,000 bullets, and bullets from 0 to
// 5,000 against 5,000 monsters.
void BM_FieldScaling(benchmark::State& state) {
    stepField(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
}
BENCHMARK(BM_FieldScaling)
    ->ArgNames({"monsters", "bullets"})
    ->Args({100, 5000})
    ->Args({500, 5000})
    ->Args({1000, 5000})
    ->Args({2000, 5000})
    ->Args({10000, 5000})
    ->Args({20000, 5000})
    ->Args({5000, 0})
    ->Args({5000, 500})
    ->Args({5000, 1000})
    ->Args({5000, 2000})
    ->Unit(benchmark::kMicrosecond);

// A whole campaign stage from its start to its end, at 60 frames per second of battle time.
void BM_CampaignStage(benchmark::State& state) {
    if (!ensurePackage()) {
        state.SkipWithError("no package");
        return;
    }
    battlesim::Options options;
    options.packageDir = QV_PACKAGE_DIR;
    options.stageId = static_cast<int>(state.range(0));
    options.seed = 42;
    double battleSeconds = 0;
    double loopSeconds = 0;
    for (auto _ : state) {
        const battlesim::Result result = battlesim::run(options);
        battleSeconds += result.battleTime;
        loopSeconds += result.loopSeconds;
        benchmark::DoNotOptimize(result.digest);
    }
    // Battle seconds per second of wall time: of the whole run (set-up and the saved result
    // included), and of its frames alone.
    state.counters["x_real_time"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
    state.counters["x_real_time_frames"] = loopSeconds > 0 ? battleSeconds / loopSeconds : 0;
    state.counters["battle_s"] = battleSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CampaignStage)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
