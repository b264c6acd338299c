// The drawn battle: the busiest campaign field (stage 40 stepped until 45 monsters are alive, the
// wall holding) and a synthetic field of 500 monsters that never fall under 1,000 cannon bullets,
// with the view's own weapons, skill bar and top bar, at 1280 x 720; 60 frames of 1/30 s each.
// BattleFrame: whole frames (update, visit, batching and the GL calls, up to glFinish).
// BattleFrameEngineSide: the same frames without GL work: the update, the visit and the
// batching of the queue into draw calls (GLRenderer::planQueue), with each step's milliseconds
// per frame; nothing is drawn. Both report the draw calls of the last frame.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "BattleSimulation.h"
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
#include "battle/model/WeaponBulletModel.h"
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

// A running battle scene of the campaign stage with a GL renderer into the context.
bool startBattle(World& w, int stageId) {
    w.document = std::make_unique<GameDocument>();
    w.document->init();
    w.document->load();
    GameDataMgr::getInst(0)->setup(w.document.get());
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
bool busiestField(World& w) {
    if (!startBattle(w, 40)) return false;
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

void topUpBullets() {
    BulletModelMgr& bullets = *battle()->getBulletModelMgr();
    std::size_t live = 0;
    for (const auto& bullet : bullets.getBullets()) live += bullet->isFinished() ? 0 : 1;
    for (; live < 1000; ++live) {
        auto bullet = std::make_unique<WeaponBulletModel>(11);
        const float x = 100.0f + static_cast<float>(RandomManager::getGameNextInt(1200));
        const float y = 150.0f + static_cast<float>(RandomManager::getGameNextInt(600));
        const float angle = static_cast<float>(RandomManager::getGameNextInt(61) - 30);
        bullet->init(x, y, 4000, angle);
        bullets.addBullet(std::move(bullet));
    }
}

enum Field { BUSIEST = 0, SYNTHETIC = 1 };

// state.range(0): the field; the frames step the battle by STEP.
void BattleFrame(benchmark::State& state) {
    World& w = world();
    if (!w.ready) {
        state.SkipWithError("no package or no off-screen GL context");
        return;
    }
    const bool synthetic = state.range(0) == SYNTHETIC;
    if (!(synthetic ? syntheticField(w) : busiestField(w))) {
        state.SkipWithError("the field was not reached");
        endBattle();
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::GLRenderer& renderer = installGLRenderer(w);
    for (auto _ : state) {
        if (synthetic) {
            state.PauseTiming();
            topUpBullets();
            state.ResumeTiming();
        }
        director->mainLoop(STEP);
        glFinish();
    }
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["commands"] = renderer.stats().commands;
    state.counters["monsters"] = liveMonsters();
    endBattle();
}

// The same frames as the director steps them (update, visit) with the queue batched but not drawn.
void BattleFrameEngineSide(benchmark::State& state) {
    World& w = world();
    if (!w.ready) {
        state.SkipWithError("no package or no off-screen GL context");
        return;
    }
    const bool synthetic = state.range(0) == SYNTHETIC;
    if (!(synthetic ? syntheticField(w) : busiestField(w))) {
        state.SkipWithError("the field was not reached");
        endBattle();
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::GLRenderer& renderer = installGLRenderer(w);
    engine::RenderStats last;
    using Clock = std::chrono::steady_clock;
    double updateSeconds = 0, visitSeconds = 0, planSeconds = 0;
    for (auto _ : state) {
        if (synthetic) {
            state.PauseTiming();
            topUpBullets();
            state.ResumeTiming();
        }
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
        updateSeconds += std::chrono::duration<double>(updated - start).count();
        visitSeconds += std::chrono::duration<double>(visited - updated).count();
        planSeconds += std::chrono::duration<double>(planned - visited).count();
    }
    state.counters["draw_calls"] = last.drawCalls;
    state.counters["commands"] = last.commands;
    state.counters["monsters"] = liveMonsters();
    // Milliseconds per frame of each step.
    const double perFrame = 1000.0 / static_cast<double>(state.iterations());
    state.counters["update_ms"] = updateSeconds * perFrame;
    state.counters["visit_ms"] = visitSeconds * perFrame;
    state.counters["batch_ms"] = planSeconds * perFrame;
    endBattle();
}

BENCHMARK(BattleFrame)
    ->ArgName("synthetic")
    ->Arg(BUSIEST)
    ->Arg(SYNTHETIC)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrameEngineSide)
    ->ArgName("synthetic")
    ->Arg(BUSIEST)
    ->Arg(SYNTHETIC)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

}  // namespace
