#include "BattleSimulation.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "battle/model/BattleDigest.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BattleModelSetup.h"
#include "battle/model/BattleServices.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MonsterGenerator.h"
#include "battle/model/MonsterSpriteData.h"
#include "battle/model/RandomManager.h"
#include "config/ConfigsManager.h"
#include "config/StageInfoConfig.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/io/FileUtils.h"
#include "managers/ManagerSetup.h"
#include "managers/MissionManager.h"

namespace battlesim {

namespace {

// The difficulty of the command line, as the stage map's tab would give it.
class Difficulty final : public SelectedDifficulty {
public:
    explicit Difficulty(int value) : value_(value) {}
    int getDifficultTabId() override { return value_; }

private:
    int value_;
};

// Offline: the cloud copy is not part of a simulated fight.
class OfflineUpload final : public DocumentUpload {
public:
    void uploadDocument(bool) override {}
};

// The campaign plays the stage's main mission: the reached stage is the given one, its exp 0 for
// the normal mission or at the stage's cap for the boss mission.
bool chooseCampaignMission(const Options& options, std::string* error) {
    const StageInfoConfigItem* stage = StageInfoConfig::getConfig()->getItemByConfigId(options.stageId);
    if (!stage) {
        if (error) *error = "stage " + std::to_string(options.stageId) + " has no row";
        return false;
    }
    MissionStageSaver* saver = GameDataMgr::getInst(0)->getMissionSaver();
    saver->setDifficultStageId(options.difficulty, options.stageId);
    saver->setDifficultExp(options.difficulty, options.bossMission ? stage->getMissionExp() : 0);
    MissionManager::getInstance()->init();
    MissionManager::getInstance()->takeMission(0);
    return true;
}

// A scratch writable directory, so that a run never touches a real save.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-battlesim-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string g_loadedPackage;

}  // namespace

bool loadPackage(const std::string& packageDir, std::string* error) {
    if (!g_loadedPackage.empty() && g_loadedPackage == packageDir) return true;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setPackageDirectory(packageDir);
    const std::optional<std::string> config = files.getContents("data/data.json");
    if (!config) {
        if (error) *error = "no data/data.json in " + packageDir;
        return false;
    }
    ManagerSetup::registerDocumentSinks();
    BattleModelSetup::registerServices();
    ConfigsManager::getInstance()->init();
    if (!ConfigsManager::getInstance()->loadDocument(*config)) {
        if (error) *error = "data/data.json is no configuration document";
        return false;
    }
    MonsterSpriteData::getInstance()->init();
    if (MonsterSpriteData::getInstance()->size() == 0) {
        if (error) *error = "no monster sprite data in " + packageDir;
        return false;
    }
    g_loadedPackage = packageDir;
    return true;
}

Result run(const Options& options) {
    Result result;
    if (!loadPackage(options.packageDir, &result.error)) return result;
    if (!(options.step > 0)) {
        result.error = "the time step must be above 0";
        return result;
    }
    ScratchDir scratch;
    engine::FileUtils::getInstance().setWritablePath(scratch.path());
    GameDocument document;
    document.init();
    if (options.documentPath.empty()) {
        document.load();
    } else if (!document.loadFile(options.documentPath)) {
        result.error = "the save file " + options.documentPath + " was not accepted";
        return result;
    }
    GameDataMgr::getInst(0)->setup(&document);
    Difficulty difficulty(options.difficulty);
    OfflineUpload upload;
    MissionManager::setSelectedDifficulty(&difficulty);
    BattleServices::setSelectedDifficulty(&difficulty);
    BattleServices::setDocumentUpload(&upload);
    const bool chosen = options.stageMode != 0 || chooseCampaignMission(options, &result.error);
    static_cast<PlayerSaver*>(document.getSaver(PlayerSaver::NAME))->setAutoAtk(options.autoAttack);
    // The game-wide stream (critical hits, coin drops) follows the seed too.
    RandomManager::getGameRandom().setSeed(options.seed);

    const int coinsBefore = GameDataMgr::getInst(0)->getMaterial(101);
    BattleModelMgr* manager = BattleModelMgr::getInstance();
    if (chosen && manager->init(options.stageMode, options.stageId, options.seed)) {
        BattleModel* battle = manager->getBattle(0);
        result.started = true;
        const auto loopStart = std::chrono::steady_clock::now();
        while (!battle->isResultProcessed() && battle->getBattleTime() < options.maxSeconds) {
            battle->update(options.step);
        }
        result.loopSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
        result.finished = battle->isResultProcessed();
        result.win = result.finished && battle->isWin();
        result.battleTime = battle->getBattleTime();
        result.kills = battle->getData()->getKills();
        // Collected coins move to the document when the result is processed.
        result.coins = GameDataMgr::getInst(0)->getMaterial(101) - coinsBefore + battle->getData()->getCoin();
        result.wallHp = battle->getCastle()->getHp();
        result.wallFullHp = battle->getCastle()->getFullHp();
        result.frames = battle->getTimeSeqId();
        result.spawned = battle->getMonsterGenerator()->getSeqCounter();
        result.digest = BattleDigest::of(*battle);
    } else if (result.error.empty()) {
        result.error = "the battle did not start (see the log)";
    }
    manager->clear();
    MissionManager::setSelectedDifficulty(nullptr);
    BattleServices::setSelectedDifficulty(nullptr);
    BattleServices::setDocumentUpload(nullptr);
    GameDataMgr::getInst(0)->setup(nullptr);
    return result;
}

std::string describe(const Options& options, const Result& result) {
    char text[1024];
    if (!result.started) {
        std::snprintf(text, sizeof(text), "battlesim: stage mode %d, stage %d: %s\n", options.stageMode,
                      options.stageId, result.error.c_str());
        return text;
    }
    std::snprintf(text, sizeof(text),
                  "stage mode %d, stage %d, difficulty %d, %s mission, seed %lld, step %.6f s, %s attack\n"
                  "result: %s\n"
                  "battle time: %.3f s\n"
                  "kills: %d\n"
                  "coins: %d\n"
                  "score: %d\n"
                  "wall: %d / %d\n"
                  "monsters spawned: %d\n"
                  "frames: %d\n"
                  "digest: %s\n",
                  options.stageMode, options.stageId, options.difficulty, options.bossMission ? "boss" : "normal",
                  static_cast<long long>(options.seed), static_cast<double>(options.step),
                  options.autoAttack ? "automatic" : "no",
                  !result.finished ? "unfinished" : (result.win ? "won" : "lost"),
                  static_cast<double>(result.battleTime), result.kills, result.coins, result.score, result.wallHp,
                  result.wallFullHp, result.spawned, result.frames, BattleDigest::toHex(result.digest).c_str());
    return text;
}

}  // namespace battlesim
