/*
 * Plays battles of the game's own model at a fixed time step and collects their outcome, either
 * one chosen battle (run) or a campaign with upgrades bought between the fights (playCampaign).
 * Both load the package, point the writable path at a scratch directory, fill a document and
 * register the offline services, in that order, before fight steps the battle and fills a Result.
 * The package data, the managers and the registered service pointers are shared by the whole
 * process, so runs must follow one another and not overlap. The describe functions turn options
 * and results into the printed report.
 */
#include "BattleSimulation.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "base/util/FileHelper.h"
#include "battle/model/BattleDigest.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BattleModelSetup.h"
#include "battle/model/BattleReplayCtrl.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/BattleServices.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MissionBossRush.h"
#include "battle/model/MissionPk.h"
#include "battle/model/MissionSurvive.h"
#include "battle/model/MonsterGenerator.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/MonsterSpriteData.h"
#include "battle/model/RandomManager.h"
#include "config/ConfigsManager.h"
#include "config/StageInfoConfig.h"
#include "document/ChampionshipSaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "engine/io/FileUtils.h"
#include "managers/ManagerSetup.h"
#include "managers/MissionManager.h"
#include "managers/ResultCode.h"
#include "managers/SkillMgr.h"
#include "managers/WeaponMgr.h"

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
    // Looked up before anything is changed, so an unknown stage leaves the document as it was.
    const StageInfoConfigItem* stage = StageInfoConfig::getConfig()->getItemByConfigId(options.stageId);
    if (!stage) {
        if (error) *error = "stage " + std::to_string(options.stageId) + " has no row";
        return false;
    }
    // This saver belongs to the document given to GameDataMgr, so RunServices has to exist before
    // this function is called.
    MissionStageSaver* saver = GameDataMgr::getInst(0)->getMissionSaver();
    saver->setDifficultStageId(options.difficulty, options.stageId);
    saver->setDifficultExp(options.difficulty, options.bossMission ? stage->getMissionExp() : 0);
    // The saver is filled first because the mission taken here depends on the reached stage and
    // its exp.
    MissionManager::getInstance()->init();
    MissionManager::getInstance()->takeMission(0);
    return true;
}

// A scratch writable directory, so that a run never touches a real save.
class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp writes the unique name over the six X's in place, hence a string of its own that
        // may be modified.
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-battlesim-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~ScratchDir() {
        // With an error code a failed removal is dropped; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    // Ends with a slash, since callers append file names directly; empty when the directory could
    // not be made, and then nothing is removed.
    std::string path_;
};

// The championship transport of a simulated duel: the download lies in the scratch directory and
// the upload copies the written recording to the requested path.
class SimulatedTransport final : public ChampionshipTransport {
public:
    SimulatedTransport(std::string download, std::string record)
        : download_(std::move(download)), record_(std::move(record)) {}
    std::string getDownloadPath() override { return download_; }
    void uploadReplay(const std::string& path) override {
        // An empty record path means that no recording was asked for, so recorded() stays false
        // without an error.
        if (record_.empty()) return;
        std::error_code ec;
        // Overwriting has to be allowed, or a recording left at that path by an earlier run would
        // make the copy fail.
        std::filesystem::copy_file(path, record_, std::filesystem::copy_options::overwrite_existing, ec);
        recorded_ = !ec;
        if (ec) writeError_ = ec.message();
    }
    // Offline, the duel's result shows the change itself.
    void keepCupChange(int) override {}
    bool recorded() const { return recorded_; }
    // Why the uploaded recording could not be written to the requested file; empty otherwise.
    const std::string& writeError() const { return writeError_; }

private:
    std::string download_;
    std::string record_;
    bool recorded_ = false;
    std::string writeError_;
};

void describeOpponent(BattleModel& battle, Opponent& out) {
    out.present = true;
    // A battle without a replay counts as not recorded, with time 0; a robot's replay counts as
    // not recorded too but keeps its own time.
    const BattleReplayModel* replay = battle.getReplay();
    out.recorded = replay && !replay->isRobot();
    out.recordedTime = replay ? replay->getBattleTime() : 0;
    out.finished = battle.isFinished();
    out.wallCrashed = battle.getCastle()->isCrash();
    out.battleTime = battle.getBattleTime();
    out.wallHp = battle.getCastle()->getHp();
    out.wallFullHp = battle.getCastle()->getFullHp();
    out.spawned = battle.getMonsterGenerator()->getSeqCounter();
    // Counts every monster no longer in the list: 30 spawned with 4 still listed gives 26. The
    // report therefore calls them gone.
    out.deaths = out.spawned - static_cast<int>(battle.getMonsterModelMgr()->getMonsters().size());
}

// Survival and boss rush: the mission's score; the championship: the cup change.
int missionScore(BattleModel& battle) {
    // A dynamic_cast of a null mission gives null, so a battle without a mission scores 0, as does
    // any mission of another kind.
    MissionBase* mission = battle.getMission();
    if (auto* survive = dynamic_cast<MissionSurvive*>(mission)) return survive->getScore();
    if (auto* rush = dynamic_cast<MissionBossRush*>(mission)) return rush->getScore();
    if (auto* duel = dynamic_cast<MissionPk*>(mission)) return duel->getCupOffset();
    return 0;
}

// Unregisters what a run registered, on every way out of it.
class RunServices {
public:
    // Only addresses are registered. The document, difficulty and upload must outlive this object,
    // so callers declare them before it.
    RunServices(GameDocument& document, SelectedDifficulty& difficulty, DocumentUpload& upload) {
        GameDataMgr::getInst(0)->setup(&document);
        MissionManager::setSelectedDifficulty(&difficulty);
        BattleServices::setSelectedDifficulty(&difficulty);
        BattleServices::setDocumentUpload(&upload);
    }
    // Also clears the championship transport, which the constructor does not set: run and
    // playCampaign register it themselves afterwards.
    ~RunServices() {
        MissionManager::setSelectedDifficulty(nullptr);
        BattleServices::setSelectedDifficulty(nullptr);
        BattleServices::setDocumentUpload(nullptr);
        BattleServices::setChampionshipTransport(nullptr);
        GameDataMgr::getInst(0)->setup(nullptr);
    }
    // A copy would unregister the services at its own end while the first object still needs them.
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;
};

// Plays the chosen battle on the document set up to its processed result (or the time limit)
// and fills the result; the battle is cleared afterwards.
void fight(const Options& options, bool chosen, const SimulatedTransport& transport, Result& result) {
    // The document may already hold coins, as it does between campaign battles, so the gain is
    // measured from here.
    const int coinsBefore = GameDataMgr::getInst(0)->getMaterial(101);
    BattleModelMgr* manager = BattleModelMgr::getInstance();
    if (chosen && manager->init(options.stageMode, options.stageId, options.seed)) {
        BattleModel* battle = manager->getBattle(0);
        // Null when the battle has no opponent; each use below tests for it.
        BattleModel* opponent = manager->getBattle(1);
        result.started = true;
        float skillPause = 0;
        int frame = 0;
        // The frame number runs on through both loops, so frames in which only the opponent still
        // plays continue the count. Digests are worked out only when a trace callback is set. A
        // missing opponent is passed as nullopt, which no digest value can be mistaken for.
        auto traceFrame = [&] {
            ++frame;
            if (!options.trace) return;
            const std::optional<uint64_t> opponentDigest =
                opponent ? std::optional<uint64_t>(BattleDigest::of(*opponent)) : std::nullopt;
            options.trace(frame, BattleDigest::of(*battle), opponentDigest);
        };
        const auto loopStart = std::chrono::steady_clock::now();
        // The limit is tested before a step, so the battle time can end a little past it: if each
        // update adds 0.4 s, a limit of 1 s stops at 1.2 s. A battle stopped this way is reported
        // as unfinished.
        while (!battle->isResultProcessed() && battle->getBattleTime() < options.maxSeconds) {
            // Skills are cast before the update of the same frame. Changing this order can change
            // the course of a battle, and with it the digests, for the same seed.
            if (options.skills) BattleReplayCtrl::castReadySkills(*battle, options.step, skillPause);
            battle->update(options.step);
            // The opponent's miniature steps beside the player's battle.
            if (opponent) opponent->update(options.step);
            traceFrame();
        }
        // The opponent's battle plays on to its own end.
        while (opponent && !opponent->isFinished() && opponent->getBattleTime() < options.maxSeconds) {
            opponent->update(options.step);
            traceFrame();
        }
        // Covers both loops with the trace callbacks, but not the setup done by init.
        result.loopSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
        result.finished = battle->isResultProcessed();
        // A battle cut off by the time limit never counts as won, whatever its state at that
        // moment.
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
        result.score = missionScore(*battle);
        if (opponent) describeOpponent(*opponent, result.opponent);
        // The transport is filled by an upload during the battle, so it is read only after the
        // loops.
        result.recorded = transport.recorded();
        result.recordError = transport.writeError();
    } else if (result.error.empty()) {
        // Set only when there is no message yet: a stage without a row keeps the reason given by
        // chooseCampaignMission.
        result.error = "the battle did not start (see the log)";
    }
    // The battle pointers come from the manager, so everything wanted from them must be in the
    // result before this call. It also runs when no battle was started.
    manager->clear();
}

// Fills each open tower slot of the loadout with the strongest unlocked tower not yet equipped,
// as a player does on the loadout.
void equipOpenTowerSlots() {
    GameDataMgr* data = GameDataMgr::getInst(0);
    const int stage = data->getMissionSaver()->getStageId();
    for (const int slot : {2, 3}) {
        // A filled slot is left alone, even if a stronger tower has been unlocked since; a slot
        // whose stage is not reached yet is passed over.
        if (data->getEquippedWeapon(slot) != 0 || stage < WeaponMgr::getEquipPosStage(slot)) continue;
        const std::vector<int> towers = GameConstants::towerIds();
        // Walks the ids from the back, which relies on towerIds listing the stronger towers last.
        for (auto tower = towers.rbegin(); tower != towers.rend(); ++tower) {
            const WeaponItemSaver* weapon = data->getWeapon(*tower);
            // Level 0 marks a weapon still locked. The equipped test keeps the tower just put in
            // slot 2 from going into slot 3 as well.
            if (weapon == nullptr || weapon->getLevel() == 0 || data->isWeaponEquipped(*tower)) continue;
            data->equip(slot, *tower, false);
            break;
        }
    }
}

// Spends the coins as a player on the upgrade pages does: the cheapest upgrade of an equipped
// weapon or of its skill, as long as one is affordable. The count of upgrades bought.
int spendOnUpgrades() {
    GameDataMgr* data = GameDataMgr::getInst(0);
    int bought = 0;
    // Each round buys one upgrade and then searches afresh, because a purchase changes both the
    // coins left and the cost of the next level.
    for (;;) {
        // The cheapest affordable step: its weapon key, whether it is the skill, its cost.
        int bestKey = 0;
        bool bestSkill = false;
        int bestCost = 0;
        auto consider = [&](int key, bool skill, int cost) {
            // Key 0 means that nothing is chosen yet, so the first offer is taken at any cost. The
            // strict comparison keeps the earlier one of equal offers: 300, 120, 120 leaves the
            // first 120.
            if (bestKey == 0 || cost < bestCost) {
                bestKey = key;
                bestSkill = skill;
                bestCost = cost;
            }
        };
        for (int slot = 0; slot < 4; ++slot) {
            const int key = data->getEquippedWeapon(slot);
            const WeaponItemSaver* weapon = key != 0 ? data->getWeapon(key) : nullptr;
            if (weapon == nullptr || weapon->getLevel() == 0) continue;
            // With true as the last argument the call only asks whether the upgrade would go
            // through; the purchase below passes false. The cost is dereferenced only after an OK.
            if (WeaponMgr::upgrade(key, weapon->getItemId(), weapon->getLevel(), true) == ResultCode::OK)
                consider(key, false, WeaponMgr::getUpgradeCost(key, weapon->getLevel())->amount);
            // A skill is found by the key of its weapon, so one key with the bestSkill flag is
            // enough to name either upgrade.
            const SkillItemSaver* skill = data->getSkill(key);
            if (skill != nullptr && SkillMgr::upgrade(key, skill->getLevel(), true) == ResultCode::OK)
                consider(key, true, SkillMgr::getUpgradeCost(skill->getLevel())->amount);
        }
        if (bestKey == 0) return bought;
        int code = ResultCode::OK;
        if (bestSkill) {
            code = SkillMgr::upgrade(bestKey, data->getSkill(bestKey)->getLevel(), false);
        } else {
            const WeaponItemSaver* weapon = data->getWeapon(bestKey);
            code = WeaponMgr::upgrade(bestKey, weapon->getItemId(), weapon->getLevel(), false);
        }
        // A refused purchase must end the loop: nothing would have changed, so the next round
        // would choose the same upgrade again without end.
        if (code != ResultCode::OK) return bought;
        ++bought;
    }
}

// A path the user gave, relative to the working folder: the game's file helpers would take a
// relative one from the writable path, the run's scratch directory. Empty when it has none.
std::string fromWorkingFolder(const std::string& path) {
    std::error_code ec;
    // Making a path absolute does not require the file to exist, so this serves files yet to be
    // written as well.
    const std::string absolute = std::filesystem::absolute(path, ec).string();
    return ec ? std::string() : absolute;
}

// A new document in the scratch directory, or the save file; why not, or "".
std::string loadDocument(GameDocument& document, const std::string& path) {
    document.init();
    // Without a path the document loads from the writable path, so the caller must have pointed
    // that at the scratch directory already.
    if (path.empty()) {
        document.load();
        return {};
    }
    // Checked first so that a missing or unreadable file gets its exact reason; the general
    // message below is left for contents that the document refuses.
    if (std::string problem = documentFileProblem(path); !problem.empty()) return problem;
    const std::string absolute = fromWorkingFolder(path);
    return !absolute.empty() && document.loadFile(absolute) ? std::string()
                                                            : "the save file " + path + " was not accepted";
}

// The directory of the last package loaded completely; empty until one has been.
std::string g_loadedPackage;

}  // namespace

bool loadPackage(const std::string& packageDir, std::string* error) {
    // Compares the text as given: "pkg" and "pkg/" are different and cause a second load.
    if (!g_loadedPackage.empty() && g_loadedPackage == packageDir) return true;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Must come before the first read, since the data files are named relative to the package.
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
    // An empty set counts as a failed load, as the battles need the monsters' sprite data.
    if (MonsterSpriteData::getInstance()->size() == 0) {
        if (error) *error = "no monster sprite data in " + packageDir;
        return false;
    }
    // Set only after every step has succeeded, so a failed load is tried again at the next call
    // instead of being taken as done.
    g_loadedPackage = packageDir;
    return true;
}

std::string documentFileProblem(const std::string& path) {
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file is accepted.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // Tested before the error code, because a missing file may set that too and would then be
    // reported as unreadable.
    if (status.type() == std::filesystem::file_type::not_found) return "the save file " + path + " does not exist";
    if (ec) return "the save file " + path + " cannot be read: " + ec.message();
    if (std::filesystem::is_directory(status)) return "the save file " + path + " is a directory";
    if (!std::filesystem::is_regular_file(status)) return "the save file " + path + " is not a regular file";
    if (::access(path.c_str(), R_OK) != 0) return "the save file " + path + " cannot be read: " + std::strerror(errno);
    return {};
}

// Tests the folder more than the file: the target may be missing, but its folder must exist and be
// writable, since a temporary copy is made beside the target and renamed over it.
std::string saveFileProblem(const std::string& path) {
    const std::filesystem::path target = fromWorkingFolder(path);
    if (target.empty()) return "cannot write " + path + ": it names no file";
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec)) return "cannot write " + path + ": it is a directory";
    const std::filesystem::path folder = target.parent_path();
    // With a target out/save, a missing out "does not exist", while an out that is a plain file
    // "is not a directory".
    if (!std::filesystem::is_directory(folder, ec)) {
        return "cannot write " + path + ": " + folder.string() +
               (std::filesystem::exists(folder, ec) ? " is not a directory" : " does not exist");
    }
    if (::access(folder.c_str(), W_OK) != 0) return "cannot write " + path + ": " + std::strerror(errno);
    return {};
}

// NaN fails the first comparison and infinity the second test. A step of zero or less must be
// refused because the battle time would not advance and the loops in fight would not reach their
// limit.
bool validStep(float step) { return step >= Options::MIN_STEP && std::isfinite(step); }

Result run(const Options& options) {
    Result result;
    if (!loadPackage(options.packageDir, &result.error)) return result;
    if (!validStep(options.step)) {
        result.error = "the time step must be a number of seconds from 0.001";
        return result;
    }
    // Declared before the document and the services, so it is destroyed after them and the
    // directory outlasts their use.
    ScratchDir scratch;
    engine::FileUtils::getInstance().setWritablePath(scratch.path());
    GameDocument document;
    result.error = loadDocument(document, options.documentPath);
    if (!result.error.empty()) return result;
    Difficulty difficulty(options.difficulty);
    OfflineUpload upload;
    // Needs a name: an unnamed temporary would unregister everything at the end of this statement.
    const RunServices services(document, difficulty, upload);
    // Only stage mode 0 needs a mission chosen. If that fails, the run still goes on to fight,
    // which skips the battle and keeps the error.
    const bool chosen = options.stageMode != 0 || chooseCampaignMission(options, &result.error);
    // A negative number leaves the cups of the document as they are.
    if (options.cups >= 0) {
        static_cast<ChampionshipSaver*>(document.getSaver(ChampionshipSaver::NAME))->setCup(options.cups);
    }
    // The opponent file is copied below to this same download path, so the two expressions must
    // stay alike.
    SimulatedTransport transport(scratch.path() + BattleServices::DOWNLOAD_FILE, options.recordPath);
    BattleServices::setChampionshipTransport(&transport);
    // The copy has to be in place before fight, where the battle is set up.
    if (!options.opponentPath.empty()) {
        std::error_code ec;
        std::filesystem::copy_file(options.opponentPath, scratch.path() + BattleServices::DOWNLOAD_FILE, ec);
        if (ec) {
            result.error = "the opponent file " + options.opponentPath + " cannot be read";
            return result;
        }
    }
    static_cast<PlayerSaver*>(document.getSaver(PlayerSaver::NAME))->setAutoAtk(options.autoAttack);
    // The game-wide stream (critical hits, coin drops) follows the seed too.
    RandomManager::getGameRandom().setSeed(options.seed);

    fight(options, chosen, transport, result);
    return result;
}

CampaignResult playCampaign(const CampaignOptions& options) {
    CampaignResult result;
    // The destination is checked before anything is played, so an unusable path does not cost a
    // whole campaign.
    if (!options.savePath.empty()) result.error = saveFileProblem(options.savePath);
    if (!result.error.empty() || !loadPackage(options.packageDir, &result.error)) return result;
    ScratchDir scratch;
    engine::FileUtils::getInstance().setWritablePath(scratch.path());
    // The game's own document: a new one gets its starting goods there.
    GameDocument& document = *GameDocument::getInstance();
    result.error = loadDocument(document, options.documentPath);
    if (!result.error.empty()) return result;
    Difficulty difficulty(0);
    OfflineUpload upload;
    const RunServices services(document, difficulty, upload);
    SimulatedTransport transport(scratch.path() + BattleServices::DOWNLOAD_FILE, std::string());
    BattleServices::setChampionshipTransport(&transport);
    // The simulated player fires at will; the player's own setting is given back before the save.
    // As the game does once a document is loaded: the weapons that the reached stage unlocks.
    WeaponMgr::initData();
    GameDataMgr::getInst(0)->checkWeaponUnlock();
    auto* player = static_cast<PlayerSaver*>(document.getSaver(PlayerSaver::NAME));
    // Remembered because the setting is part of the document that is saved at the end.
    const bool ownAutoAttack = player->getAutoAtk();
    player->setAutoAtk(true);
    MissionStageSaver* stages = GameDataMgr::getInst(0)->getMissionSaver();
    // A battle may leave the reached stage unchanged, so the battle limit is what guarantees an
    // end. A document already at the target stage plays none.
    while (stages->getStageId() < options.targetStage && result.battles < options.maxBattles) {
        // Slots are filled before the coins are spent, so that a newly equipped tower takes part
        // in the choice of upgrades.
        equipOpenTowerSlots();
        result.upgrades += spendOnUpgrades();
        // Repeated for each battle, because the one before may have changed the stage or its exp
        // and so the mission due.
        MissionManager::getInstance()->init();
        MissionManager::getInstance()->takeMission(0);
        Options battle;
        battle.packageDir = options.packageDir;
        battle.stageId = stages->getStageId();
        // Each battle gets the next seed: a start of 7 gives 7, 8, 9. A stage fought again after a
        // defeat is therefore not a replay of the same random numbers.
        battle.seed = options.seed + result.battles;
        RandomManager::getGameRandom().setSeed(battle.seed);
        // A fresh result each time, since fight does not replace an error message already present.
        Result fought;
        fight(battle, true, transport, fought);
        if (!fought.started) {
            result.error = "the battle of stage " + std::to_string(battle.stageId) + " did not start: " + fought.error;
            break;
        }
        ++result.battles;
        if (fought.win) ++result.wins;
    }
    // Spends the coins of the last battle too, so the saved document has them in upgrades where
    // they suffice.
    result.upgrades += spendOnUpgrades();
    result.stage = stages->getStageId();
    // Done before the error return as well as before the save: the document is the game's shared
    // one and lives on after this function.
    player->setAutoAtk(ownAutoAttack);
    if (!result.error.empty()) return result;
    // Returns before the save, so a campaign that fell short writes no document to the requested
    // path.
    if (result.stage < options.targetStage) {
        result.error = "stage " + std::to_string(options.targetStage) + " not reached in " +
                       std::to_string(result.battles) + " battles (stage " + std::to_string(result.stage) + ")";
        return result;
    }
    // Saves under the writable path, the scratch directory; the text is then read back from there
    // and written to the requested path.
    if (!document.save()) {
        result.error = "the document could not be saved";
        return result;
    }
    if (!options.savePath.empty()) {
        const std::string text = FileHelper::read(document.getDocumentPath());
        const std::string target = fromWorkingFolder(options.savePath);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // An empty text or target is treated as a failed open with error 0, so an empty file never
        // replaces an existing save.
        const engine::WriteResult written = text.empty() || target.empty()
                                                ? engine::WriteResult{engine::WriteStep::Open, 0}
                                                : files.writeFile(target, text);
        if (!written) {
            // A failed rename leaves its complete copy beside the target: no file asked for.
            if (written.failedStep == engine::WriteStep::Rename) files.removeFile(target + ".tmp");
            // Error 0 means that the system gave no reason, so the message ends after the path.
            result.error = "cannot write " + options.savePath +
                           (written.error != 0 ? std::string(": ") + std::strerror(written.error) : std::string());
        }
    }
    return result;
}

std::string describe(const CampaignOptions& options, const CampaignResult& result) {
    std::string out = "campaign: " + std::to_string(result.battles) + " battles, " + std::to_string(result.wins) +
                      " won, " + std::to_string(result.upgrades) + " upgrades, stage " + std::to_string(result.stage) +
                      " reached\n";
    if (!result.error.empty()) return out + "campaign: " + result.error + "\n";
    if (!options.savePath.empty()) out += "document: written to " + options.savePath + "\n";
    return out;
}

// The buffer is used for two parts in turn, so the first is copied into a string before the second
// is formatted. snprintf cuts text that is too long instead of writing past the end. The
// recording's paths are appended to the string directly and so are not cut.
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
    std::string out = text;
    if (result.opponent.present) {
        const Opponent& o = result.opponent;
        std::snprintf(text, sizeof(text), "opponent: %s%s, %s at %.3f s, wall %d / %d, monsters gone %d of %d\n",
                      o.recorded ? "recording of " : "robot copy",
                      o.recorded ? (std::to_string(o.recordedTime) + " s").c_str() : "",
                      !o.finished ? "unfinished" : (o.wallCrashed ? "wall fallen" : "finished"),
                      static_cast<double>(o.battleTime), o.wallHp, o.wallFullHp, o.deaths, o.spawned);
        out += text;
    }
    // Tells three endings apart: the copy was written, the copy failed with a reason, or the
    // battle uploaded no recording at all.
    if (!options.recordPath.empty()) {
        if (result.recorded)
            out += "recording: written to " + options.recordPath + "\n";
        else if (!result.recordError.empty())
            out += "recording: could not be written to " + options.recordPath + " (" + result.recordError + ")\n";
        else
            out += "recording: not uploaded (too few shots or casts, or too long)\n";
    }
    return out;
}

}  // namespace battlesim
