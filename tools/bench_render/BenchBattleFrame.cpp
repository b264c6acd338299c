// The drawn battle: the busiest campaign field (stage 40 stepped until 45 monsters are alive, the
// wall holding), the same field with both tower slots equipped and the towers' skills cast again
// whenever they are ready, and a synthetic field of 500 monsters that never fall under 1,000
// cannon bullets, with the view's own weapons, skill bar and top bar, at 1280 x 720; 60 frames of
// 1/30 s each.
// BattleFrame: whole frames (update, visit, batching and the GL calls, up to glFinish).
// BattleFrameEngineSide: the same frames without GL work: the update, the visit and the
// batching of the queue into draw calls (GLRenderer::planQueue), with each step's milliseconds
// per frame; nothing is drawn. Both report the draw calls of the last frame (draw_calls) and the
// most of any frame (draw_calls_max).

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "BattleSimulation.h"
#include "StressField.h"
#include "base/ShaderProgramManager.h"
#include "base/SoundManager.h"
#include "base/SpineDataCache.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BattleServices.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MonsterGenerator.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/RandomManager.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/model/WeaponModelMgr.h"
#include "battle/view/BattleScene.h"
#include "battle/view/BattleUiLink.h"
#include "battle/view/BattleViewParts.h"
#include "config/ConfigDocumentFile.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenView.h"
#include "managers/MissionManager.h"
#include "managers/StringManager.h"

namespace {

constexpr float STEP = 1.0f / 30.0f;

class Difficulty final : public SelectedDifficulty {
public:
    int getDifficultTabId() override { return 0; }
};

class NoUpload final : public DocumentUpload {
public:
    void uploadDocument(bool) override {}
};

class PlainUi final : public BattleUiLink {
public:
    void goScene(int, bool) override {}
    engine::Node* createItemCell(int, int) override { return nullptr; }
    engine::Node* createCoinCounter(int) override { return nullptr; }
    void setCount(engine::Node*, int) override {}
};

// One process-wide set-up: the package, a fresh document, the view's parts and a context.
struct World {
    std::unique_ptr<engine::GLContext> context;
    std::unique_ptr<GameDocument> document;
    Difficulty difficulty;
    NoUpload upload;
    PlainUi ui;
    std::string writable;
    bool ready = false;
};

World& world() {
    static World w = [] {
        World made;
        engine::setLogLevel(engine::LogLevel::Error);
        std::string error;
        if (!battlesim::loadPackage(QV_PACKAGE_DIR, &error)) {
            std::fprintf(stderr, "bench_render: %s\n", error.c_str());
            return made;
        }
        made.context = engine::GLContext::createOffscreen(1280, 720);
        if (!made.context) return made;
        made.context->makeCurrent();
        char scratch[] = "/tmp/qv_bench_render_XXXXXX";
        if (!mkdtemp(scratch)) return made;
        made.writable = scratch;
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        engine::FileUtils::getInstance().setWritablePath(made.writable);
        if (!loadConfigDocumentFile("data/data_en.json")) return made;
        StringManager::getInstance()->init();
        made.ready = true;
        return made;
    }();
    return w;
}

// The towers of the lower and upper slot; 0 leaves a slot empty.
struct Towers {
    int lower = 0;
    int upper = 0;
};

// A running battle scene of the campaign stage with a GL renderer into the context.
bool startBattle(World& w, int stageId, Towers towers = {}) {
    w.document = std::make_unique<GameDocument>();
    w.document->init();
    w.document->load();
    GameDataMgr::getInst(0)->setup(w.document.get());
    // Both slots set each time: the document saved by an earlier battle keeps its towers.
    GameDataMgr::getInst(0)->equip(WeaponModelMgr::LOWER_TOWER_SLOT, towers.lower, true);
    GameDataMgr::getInst(0)->equip(WeaponModelMgr::UPPER_TOWER_SLOT, towers.upper, true);
    MissionManager::setSelectedDifficulty(&w.difficulty);
    BattleServices::setSelectedDifficulty(&w.difficulty);
    BattleServices::setDocumentUpload(&w.upload);
    BattleViewParts::install();
    BattleUiLink::install(&w.ui);
    RandomManager::getGameRandom().setSeed(11);
    SoundManager::getInstance()->setSound(false);
    SoundManager::getInstance()->setMusic(false);
    engine::Director* director = engine::Director::getInstance();
    director->setWindowSize(engine::Size(1280, 720));
    director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ShowAll);
    ShaderProgramManager::getInstance()->initShader();
    ShaderProgramManager::getInstance()->link();
    director->setRenderer(std::make_unique<engine::NullRenderer>());  // until the field is reached

    MissionStageSaver* saver = GameDataMgr::getInst(0)->getMissionSaver();
    saver->setDifficultStageId(0, stageId);
    saver->setDifficultExp(0, 0);
    MissionManager::getInstance()->init();
    MissionManager::getInstance()->takeMission(0);
    static_cast<PlayerSaver*>(w.document->getSaver(PlayerSaver::NAME))->setAutoAtk(true);
    if (!BattleModelMgr::getInstance()->init(0, stageId, 7)) return false;
    director->runWithScene(BattleScene::create());
    director->mainLoop(0);
    return true;
}

void endBattle() {
    engine::Director::getInstance()->mainLoop(0);
    engine::EventDispatcher::getInstance().removeAllListeners();
    engine::Director::destroyInstance();
    engine::AutoreleasePool::instance().drain();
    BattleModelMgr::getInstance()->clear();
    BattleViewParts::uninstall();
    BattleUiLink::install(nullptr);
    MissionManager::setSelectedDifficulty(nullptr);
    BattleServices::setSelectedDifficulty(nullptr);
    BattleServices::setDocumentUpload(nullptr);
    GameDataMgr::getInst(0)->setup(nullptr);
    engine::releaseRenderCaches();
    SpineDataCache::getInstance()->removeAll();
}

BattleModel* battle() { return BattleModelMgr::getInstance()->getBattle(0); }

int liveMonsters() {
    int live = 0;
    for (const auto& m : battle()->getMonsterModelMgr()->getMonsters()) live += m->isDead() ? 0 : 1;
    return live;
}

engine::GLRenderer& installGLRenderer(World& w) {
    auto renderer = std::make_unique<engine::GLRenderer>();
    engine::GLRenderer& gl = *renderer;
    renderer->setTarget(w.context->framebuffer(), w.context->width(), w.context->height());
    renderer->setFollowDirector(true);
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    return gl;
}

// Stage 40 stepped to the first frame with 45 monsters alive (undrawn frames on the way); the
// wall holds so that the field fills up.
bool busiestField(World& w, Towers towers = {}) {
    if (!startBattle(w, 40, towers)) return false;
    battle()->getCastle()->setHp(1 << 30, 1 << 30);
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < 30 * 240 && !battle()->isFinished(); ++i) {
        director->mainLoop(STEP);
        if (liveMonsters() >= 45) return true;
    }
    return false;
}

// 500 monsters of the sample's kinds that never fall, against a wall that never falls; the
// cannon bullets in flight are topped up to 1,000 before every frame.
bool syntheticField(World& w) {
    if (!startBattle(w, 1)) return false;
    battle()->getCastle()->setHp(1 << 30, 1 << 30);
    const int kinds[] = {101, 102, 103, 104, 105, 107, 109, 112, 113};
    MonsterGenerator& generator = *battle()->getMonsterGenerator();
    for (int i = 0; i < 500; ++i) {
        const float x = 240.0f + static_cast<float>((i * 37) % 1060);
        generator.addMonster(kinds[i % 9], x, generator.getRandomLocationY(), 0, 1.0e6f, 1, 0, 0);
    }
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < 30; ++i) director->mainLoop(STEP);
    return true;
}

void topUpBullets() { topUpBullets(*battle()->getBulletModelMgr(), 1000); }

// Casts each of the towers' skills that is ready at the live monster nearest the field's middle,
// with a charge to spare; false when a tower's skill has no data.
bool castTowerSkills(const Towers& towers) {
    SkillModelMgr& skills = *battle()->getSkillModelMgr();
    float x = 700, y = 300, nearest = 1.0e9f;
    for (const auto& m : battle()->getMonsterModelMgr()->getMonsters()) {
        if (m->isDead()) continue;
        const float d = std::abs(m->getPosition().x - 700.0f);
        if (d < nearest) nearest = d, x = m->getPosition().x, y = m->getPosition().y;
    }
    for (int id : {towers.lower, towers.upper}) {
        SkillDataModel* data = skills.getData(id);
        if (!data) return false;
        data->setNum(3);
        if (data->isCooldown()) skills.cast(id, static_cast<int>(x), static_cast<int>(y));
    }
    return true;
}

enum Field { BUSIEST, SYNTHETIC, EQUIPPED };

// The towers of an equipped field: state.range(0) lower, state.range(1) upper.
Towers fieldTowers(const benchmark::State& state, Field field) {
    if (field != EQUIPPED) return {};
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// Before each frame, untimed: the synthetic field's bullets topped up, the equipped field's
// skills cast again.
void prepareFrame(benchmark::State& state, Field field) {
    if (field == BUSIEST) return;
    state.PauseTiming();
    if (field == SYNTHETIC) topUpBullets();
    if (field == EQUIPPED) castTowerSkills(fieldTowers(state, field));
    state.ResumeTiming();
}

// The field, reached, with the GL renderer in place; null (the run skipped)
// without a package or GL, or when the field is not reached.
engine::GLRenderer* enterField(benchmark::State& state, Field field) {
    World& w = world();
    if (!w.ready) {
        state.SkipWithError("no package or no off-screen GL context");
        return nullptr;
    }
    const bool reached = field == SYNTHETIC ? syntheticField(w) : busiestField(w, fieldTowers(state, field));
    if (reached && field == EQUIPPED && !castTowerSkills(fieldTowers(state, field))) {
        state.SkipWithError("a tower's skill has no data");
        endBattle();
        return nullptr;
    }
    if (!reached) {
        state.SkipWithError("the field was not reached");
        endBattle();
        return nullptr;
    }
    return &installGLRenderer(w);
}

// The frames step the battle by STEP.
void BattleFrame(benchmark::State& state, Field field) {
    engine::GLRenderer* drawing = enterField(state, field);
    if (drawing == nullptr) return;
    engine::GLRenderer& renderer = *drawing;
    engine::Director* director = engine::Director::getInstance();
    int most = 0;
    for (auto _ : state) {
        prepareFrame(state, field);
        director->mainLoop(STEP);
        glFinish();
        most = std::max(most, renderer.stats().drawCalls);
    }
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["draw_calls_max"] = most;
    state.counters["commands"] = renderer.stats().commands;
    state.counters["monsters"] = liveMonsters();
    endBattle();
}

// The same frames as the director steps them (update, visit) with the queue batched but not drawn.
void BattleFrameEngineSide(benchmark::State& state, Field field) {
    engine::GLRenderer* drawing = enterField(state, field);
    if (drawing == nullptr) return;
    engine::GLRenderer& renderer = *drawing;
    engine::Director* director = engine::Director::getInstance();
    engine::RenderStats last;
    int most = 0;
    using Clock = std::chrono::steady_clock;
    double updateSeconds = 0, visitSeconds = 0, planSeconds = 0;
    for (auto _ : state) {
        prepareFrame(state, field);
        // Director::mainLoop's steps, with planning in place of drawing.
        const Clock::time_point start = Clock::now();
        director->getScheduler()->update(STEP);
        director->getActionManager()->update(STEP * director->getScheduler()->getTimeScale());
        engine::AutoreleasePool::instance().drain();
        const Clock::time_point updated = Clock::now();
        renderer.discardQueue();
        director->getRunningScene()->visit(renderer, engine::AffineTransform::identity(), 0);
        const Clock::time_point visited = Clock::now();
        last = renderer.planQueue();
        renderer.discardQueue();
        const Clock::time_point planned = Clock::now();
        most = std::max(most, last.drawCalls);
        updateSeconds += std::chrono::duration<double>(updated - start).count();
        visitSeconds += std::chrono::duration<double>(visited - updated).count();
        planSeconds += std::chrono::duration<double>(planned - visited).count();
    }
    state.counters["draw_calls"] = last.drawCalls;
    state.counters["draw_calls_max"] = most;
    state.counters["commands"] = last.commands;
    state.counters["monsters"] = liveMonsters();
    // Milliseconds per frame of each step.
    const double perFrame = 1000.0 / static_cast<double>(state.iterations());
    state.counters["update_ms"] = updateSeconds * perFrame;
    state.counters["visit_ms"] = visitSeconds * perFrame;
    state.counters["batch_ms"] = planSeconds * perFrame;
    endBattle();
}

// The equipped field: every tower kind once, two to a field.
#define QV_FIELDS(bench)                                                                       \
    BENCHMARK_CAPTURE(bench, busiest, BUSIEST)->Iterations(60)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(bench, equipped, EQUIPPED)                                               \
        ->ArgNames({"lower", "upper"})                                                         \
        ->Args({21, 22})                                                                       \
        ->Args({23, 24})                                                                       \
        ->Iterations(60)                                                                       \
        ->Unit(benchmark::kMillisecond);                                                       \
    BENCHMARK_CAPTURE(bench, synthetic, SYNTHETIC)->Iterations(60)->Unit(benchmark::kMillisecond)

QV_FIELDS(BattleFrame);
QV_FIELDS(BattleFrameEngineSide);

}  // namespace
