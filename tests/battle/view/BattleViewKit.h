#pragma once
// Shared set-up of the battle view tests: the generated package's configuration and monster data,
// a fresh document in a scratch writable directory, a seeded campaign battle of the model, a
// Director of the battlefield's size, and recording stand-ins for the parts that the battle layer
// takes from elsewhere (weapon sprites, skill bar, pages, tutorial, sounds).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleSimulation.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BattleServices.h"
#include "battle/model/RandomManager.h"
#include "battle/view/BattleLayer.h"
#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/RecycleManager.h"
#include "config/StageInfoConfig.h"
#include "document/ChampionshipSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Gzip.h"
#include "engine/render/Sprite.h"
#include "managers/MissionManager.h"
#include "tests/support/TempDir.h"

namespace battle_view_test {

class Difficulty final : public SelectedDifficulty {
public:
    int getDifficultTabId() override { return 0; }
};

class QuietUpload final : public DocumentUpload {
public:
    void uploadDocument(bool) override {}
};

// A cannon stand-in: a node that records what the layer asks of it.
class RecordingCannon : public engine::Node, public CannonView {
public:
    std::vector<std::string> calls;
    engine::Vec2 lastAim;
    bool active = true;

    engine::Node* getNode() override { return this; }
    void touchBegan(const engine::Vec2& p) override { record("began", p); }
    void touchMoved(const engine::Vec2& p) override { record("moved", p); }
    void touchEnded(const engine::Vec2& p) override { record("ended", p); }
    void touchCancelled() override { calls.push_back("cancelled"); }
    bool isActive() const override { return active; }
    void setActive(bool on) override { active = on; }

private:
    void record(const std::string& what, const engine::Vec2& p) {
        calls.push_back(what);
        lastAim = p;
    }
};

class RecordingWeapons final : public engine::Node, public WeaponSpritesView {
public:
    RecordingWeapons() {
        cannon_ = new RecordingCannon();
        cannon_->init();
        cannon_->setPosition(85, 535);
    }
    ~RecordingWeapons() override { cannon_->release(); }
    engine::Node* getNode() override { return this; }
    CannonView* getCannon() override { return cannon_; }
    engine::Node* getTowerDown() override { return nullptr; }
    engine::Node* getTowerUp() override { return nullptr; }
    void changeCannon() override {}
    void updateData() override { ++updates; }
    RecordingCannon* cannon() { return cannon_; }
    int updates = 0;

private:
    RecordingCannon* cannon_;
};

// A skill bar stand-in: one 100 x 100 button at the bar's origin (screen space).
class RecordingSkillBar final : public engine::Node, public SkillBarView {
public:
    std::vector<std::string> calls;
    engine::Node* getNode() override { return this; }
    void setBattleId(int) override {}
    void loadData() override { calls.push_back("load"); }
    void skillReset() override { calls.push_back("reset"); }
    engine::Node* getSkillButton(int) override { return this; }
    bool touchBegan(const engine::Vec2& p) override {
        const engine::Vec2 local = convertToNodeSpace(p);
        const bool hit = local.x >= 0 && local.y >= 0 && local.x < 100 && local.y < 100;
        if (hit) calls.push_back("began");
        return hit;
    }
    void touchMoved(const engine::Vec2&) override { calls.push_back("moved"); }
    void touchEnded(const engine::Vec2&) override { calls.push_back("ended"); }
    void touchCancelled(const engine::Vec2&) override { calls.push_back("cancelled"); }
    void cancelAim() override { calls.push_back("cancelAim"); }
    void updateAim(float) override {}
};

class RecordingServices : public BattleViewServices {
public:
    std::vector<std::string> calls;
    RecordingWeapons* weapons = nullptr;          // battle 0's
    RecordingWeapons* opponentWeapons = nullptr;  // battle 1's, in a duel
    RecordingSkillBar* skillBar = nullptr;
    int resultPages = 0;

    WeaponSpritesView* createWeaponSprites(int battle) override {
        RecordingWeapons* made = engine::createAutoreleased<RecordingWeapons>();
        if (battle == 0) weapons = made;
        if (battle == 1) opponentWeapons = made;
        return made;
    }
    SkillBarView* createSkillBar(int) override {
        skillBar = engine::createAutoreleased<RecordingSkillBar>();
        skillBar->setContentSize(engine::Size(100, 100));
        return skillBar;
    }
    engine::Node* createTopBar(int) override { return nullptr; }
    void onBossTime(engine::Node*) override { calls.push_back("bossTime"); }
    engine::Node* createPausePanel() override {
        calls.push_back("pausePanel");
        return engine::Node::create();
    }
    engine::Node* createResultPage(int battle) override {
        calls.push_back("result " + std::to_string(battle));
        ++resultPages;
        return engine::Node::create();
    }
    engine::Node* createChampionshipResultPage() override {
        calls.push_back("championship result");
        ++resultPages;
        return engine::Node::create();
    }
    engine::Node* createGroundMarker(int aimType, float width, float height) override {
        calls.push_back("marker " + std::to_string(aimType));
        engine::Node* marker = engine::Node::create();
        marker->setContentSize(engine::Size(width, height));
        return marker;
    }
    void showTutorial(int group, const std::vector<engine::Node*>&) override {
        calls.push_back("tutorial " + std::to_string(group));
    }
    bool isTutorialShown() override { return false; }
    void clearSounds() override {}
    void zombieRoar(int) override { ++roars; }
    int roars = 0;
};

// The duel's download lies in the scratch directory; uploads are only counted.
class DuelTransport final : public ChampionshipTransport {
public:
    std::string path;
    int uploads = 0;
    std::string getDownloadPath() override { return path; }
    void uploadReplay(const std::string&) override { ++uploads; }
    void keepCupChange(int) override {}
};

// The package, a fresh document and a seeded campaign battle of stage 1 built by the model.
class BattleViewTest : public ::testing::Test {
protected:
    static constexpr float STEP = 1.0f / 30.0f;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(battlesim::loadPackage(QV_PACKAGE_DIR, &error)) << error;
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        engine::FileUtils::getInstance().setWritablePath(scratch_.path());
        document_ = std::make_unique<GameDocument>();
        document_->init();
        document_->load();
        GameDataMgr::getInst(0)->setup(document_.get());
        MissionManager::setSelectedDifficulty(&difficulty_);
        BattleServices::setSelectedDifficulty(&difficulty_);
        BattleServices::setDocumentUpload(&upload_);
        BattleViewServices::install(&services_);
        duel_.path = scratch_.path() + "/" + BattleServices::DOWNLOAD_FILE;
        BattleServices::setChampionshipTransport(&duel_);
        RandomManager::getGameRandom().setSeed(11);
        SoundManager::getInstance()->setSound(false);
        SoundManager::getInstance()->setMusic(false);
        engine::Director* director = engine::Director::getInstance();
        director->setWindowSize(windowSize());
        director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ShowAll);
    }

    void TearDown() override {
        engine::Director::getInstance()->mainLoop(0);
        engine::EventDispatcher::getInstance().removeAllListeners();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        BattleModelMgr::getInstance()->clear();
        for (int i = 0; i < 2; ++i) {
            RecycleManager::getInstance(i)->releaseRecycle();
            BattleSpriteMgr::getInstance(i)->clear();
        }
        BattleViewServices::install(nullptr);
        MissionManager::setSelectedDifficulty(nullptr);
        BattleServices::setSelectedDifficulty(nullptr);
        BattleServices::setDocumentUpload(nullptr);
        BattleServices::setChampionshipTransport(nullptr);
        GameDataMgr::getInst(1)->setup(nullptr);
    }

    virtual engine::Size windowSize() const { return engine::Size(1280, 720); }

    // A battle of the model for stage 1 and a running scene holding its layer of index 0.
    BattleLayer* startBattle(int64_t seed = 3) {
        chooseStage(stageId_);
        // With automatic attack the weapons fire on their own.
        static_cast<PlayerSaver*>(document_->getSaver(PlayerSaver::NAME))->setAutoAtk(autoAttack_);
        EXPECT_TRUE(BattleModelMgr::getInstance()->init(0, stageId_, seed));
        return runPlayersLayer();
    }
    // A battle of the model for stage 1 without a layer, and a running scene holding an empty
    // container registered as battle 0's battlefield; the test drives the sprite managers over it.
    static engine::Node* startBareBattle() {
        chooseStage(1);
        EXPECT_TRUE(BattleModelMgr::getInstance()->init(0, 1, 3));
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Node* container = engine::Node::create();
        scene->addChild(container);
        BattleSpriteMgr::getInstance(0)->setContainer(container);
        return container;
    }
    // A running scene holding the layer of battle 0 of the battles the model holds.
    static BattleLayer* runPlayersLayer() {
        engine::Scene* scene = engine::Scene::create();
        BattleLayer* layer = BattleLayer::create(0);
        scene->addChild(layer);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        return layer;
    }
    // A championship duel of the stage (the opponent's recording, when one was downloaded, names
    // its own) and a running scene holding the player's layer, which holds the opponent's.
    BattleLayer* startDuel(int stageId = 1, int64_t seed = 3) {
        EXPECT_TRUE(BattleModelMgr::getInstance()->init(StageMode::CHAMPIONSHIP, stageId, seed));
        return runPlayersLayer();
    }
    void setOwnCups(int cups) {
        static_cast<ChampionshipSaver*>(document_->getSaver(ChampionshipSaver::NAME))->setCup(cups);
    }
    // Writes an opponent's recording of the stage and time where the duel looks for its download.
    void writeOpponent(const std::string& name, int stageId, int seconds) {
        const std::string text = "{\"level\":" + std::to_string(stageId) + ",\"name\":\"" + name +
                                 "\",\"time\":" + std::to_string(seconds) + ",\"random\":\"12345\",\"version\":3}";
        ASSERT_TRUE(engine::FileUtils::getInstance().writeFile(duel_.path, engine::compressGzip(text)).ok());
    }
    static BattleLayer* opponentLayer() {
        return static_cast<BattleLayer*>(BattleSpriteMgr::getInstance(1)->getBattleScene());
    }

    // The campaign plays the stage's normal mission, as the stage map would choose it.
    static void chooseStage(int stageId) {
        MissionStageSaver* saver = GameDataMgr::getInst(0)->getMissionSaver();
        saver->setDifficultStageId(0, stageId);
        saver->setDifficultExp(0, 0);
        MissionManager::getInstance()->init();
        MissionManager::getInstance()->takeMission(0);
    }
    BattleModel* battle() { return BattleModelMgr::getInstance()->getBattle(0); }
    static void frames(int count, float dt = STEP) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(dt);
    }

    test_support::TempDir scratch_;
    std::unique_ptr<GameDocument> document_;
    int stageId_ = 1;
    bool autoAttack_ = true;
    Difficulty difficulty_;
    QuietUpload upload_;
    RecordingServices services_;
    DuelTransport duel_;
};

}  // namespace battle_view_test
