/*
 * Holds one battle as header values, time-stamped lists and a document with the player's goods,
 * and turns it into JSON text and back. A recording runs from init through the record calls to
 * write; a downloaded text goes through parse, which collects into locals and takes the results
 * over only after the last check. The document is borrowed from GameDataMgr instance 0 while
 * recording, and is an owned copy bound to instance 1 for a parsed replay or a robot. That copy
 * has to be released before it is replaced, or instance 1 would keep a pointer to a destroyed
 * document.
 */
#include "battle/model/BattleReplayModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/util/JSONHelper.h"
#include "base/util/MStringUtils.h"
#include "base/util/md5.h"
#include "battle/model/SkillModelMgr.h"
#include "config/BattleInfoConfig.h"
#include "config/WeaponConfig.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/PlayerSaver.h"
#include "document/SkillSaver.h"
#include "document/WeaponSaver.h"
#include "engine/base/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "managers/PlayerMgr.h"

namespace {

// The member names are the format that write and parse share. Renaming one raises no parse error
// for most members: older texts then read as if it were missing and get a default or an empty
// list.
constexpr const char* kLevel = "level";
constexpr const char* kName = "name";
constexpr const char* kTime = "time";
constexpr const char* kRandom = "random";
constexpr const char* kVersion = "version";
constexpr const char* kHead = "head";
constexpr const char* kUuid = "uuid";
constexpr const char* kUserId = "userid";
constexpr const char* kMap = "map";
constexpr const char* kShoot = "shoot";
constexpr const char* kBowChange = "bow_change";
constexpr const char* kSkillCast = "skill_cast";
constexpr const char* kWallBehit = "wall_behit";
constexpr const char* kSmallDead = "mon_small_dead";
constexpr const char* kBossDead = "mon_boss_dead";
// Part of every digest: with another salt the same id gives a different digest, which no longer
// equals those in replays already written.
constexpr const char* kUuidSalt = "quorvanti-replay-author:";

// Null until instance 0 is set up; write then stores an empty uuid and the user id -1.
AccountSaver* localAccount() {
    GameDataMgr* local = GameDataMgr::getInst(0);
    return local && local->isSetuped() ? static_cast<AccountSaver*>(local->getSaver(AccountSaver::NAME)) : nullptr;
}

bool isSkillId(int id) { return id == SkillModelMgr::SPECIAL_SKILL || SkillModelMgr::isWeaponSkill(id); }

// A record key: plain decimal digits of a millisecond count that fits an int.
bool readKey(std::string_view key, int& ms) {
    // Nine digits reach at most 999999999, which fits an int, so the conversion below cannot
    // overflow. Leading zeros are accepted: "0500" is 500.
    if (key.empty() || key.size() > 9) return false;
    for (char c : key)
        if (c < '0' || c > '9') return false;
    ms = MStringUtils::toInt32(std::string(key));
    return true;
}

// Reads the timed members of one record object; the reason when one is unfit.
class RecordReader {
public:
    // Keeps references to the root and the reason, so both have to outlive the reader.
    RecordReader(const engine::JsonNode& root, int maxMs, std::string& reason)
        : root_(root), maxMs_(maxMs), reason_(reason) {}

    // Each member's key as its time, in document order; times never fall.
    template <class Fn>
    bool readTimed(const char* name, Fn&& take) {
        const engine::JsonNode* object = root_.find(name);
        // A missing or null member counts as an empty list, not as an error.
        if (!object || object->isNull()) return true;
        if (!object->isObject()) return fail(name, "is not an object");
        int last = 0;
        for (std::size_t i = 0; i < object->size(); ++i) {
            int ms = 0;
            if (!readKey(object->nameAt(i), ms)) return fail(name, "has a key that is no millisecond count");
            // The time is checked before take runs, so a callback only stores records that lie in
            // range and in order.
            if (!checkTime(name, ms, last)) return false;
            if (!take(ms, object->at(i))) return fail(name, "has a value out of range");
        }
        return true;
    }

    // "bow_change": the values are the times, keys ignored.
    bool readValues(const char* name, std::vector<int>& out) {
        const engine::JsonNode* object = root_.find(name);
        if (!object || object->isNull()) return true;
        // write produces an object with running numbers as keys; an array of times is read in the
        // same way.
        if (!object->isObject() && !object->isArray()) return fail(name, "is not an object");
        int last = 0;
        for (std::size_t i = 0; i < object->size(); ++i) {
            const engine::JsonNode& value = object->at(i);
            if (!value.isNumber()) return fail(name, "has a time that is no number");
            const double t = value.number();
            // Compared as a double before the cast, because converting a value that does not fit
            // an int is undefined. The negated test also turns NaN away. A fraction is cut off:
            // 1500.7 becomes 1500.
            if (!(t >= 0) || t > maxMs_) return fail(name, "has a time outside the battle");
            const int ms = static_cast<int>(t);
            if (!checkTime(name, ms, last)) return false;
            out.push_back(ms);
        }
        return true;
    }

private:
    bool checkTime(const char* name, int ms, int& last) {
        if (ms > maxMs_) return fail(name, "has a time outside the battle");
        // Equal times pass, since several things can happen in one millisecond: 500, 500, 800 is
        // in order, 500, 499 is not.
        if (ms < last) return fail(name, "has its records out of order");
        last = ms;
        return true;
    }
    // Returns false in every case so that a caller can store the reason and leave in one
    // statement.
    bool fail(const char* name, const char* what) {
        reason_ = std::string("\"") + name + "\" " + what;
        return false;
    }

    const engine::JsonNode& root_;
    int maxMs_;
    std::string& reason_;
};

// The bound is inclusive and holds for both signs: with 3600, -3600 passes and 3600.5 does not.
bool finiteWithin(float value, float bound) { return std::isfinite(value) && std::fabs(value) <= bound; }

bool intWithin(const engine::JsonNode& value, long long low, long long high, int& out) {
    if (!value.isNumber()) return false;
    const double v = value.number();
    // Both bounds are inclusive and tested before the cast, so the conversion stays defined as
    // long as the caller's bounds fit an int. NaN fails the first test, and a fraction is dropped:
    // 7.9 is stored as 7.
    if (!(v >= static_cast<double>(low)) || v > static_cast<double>(high)) return false;
    out = static_cast<int>(v);
    return true;
}

// A missing section is fine and leaves its saver at the defaults. A JSON null is refused here,
// unlike in the record lists, where it means empty.
bool isSection(const engine::JsonNode& root, const char* name) {
    const engine::JsonNode* section = root.find(name);
    return !section || section->isObject();
}

}  // namespace

BattleReplayModel::BattleReplayModel() = default;

// Unbinds instance 1 before the owned copy is freed. It is defined here because destroying the
// unique_ptr needs the complete GameDocument, which the header only declares.
BattleReplayModel::~BattleReplayModel() { clear(); }

std::string BattleReplayModel::uuidDigest(const std::string& anonymousId) {
    // Without this, all players lacking an id would share the hash of the bare salt and look like
    // one author.
    if (anonymousId.empty()) return {};
    return md5(kUuidSalt + anonymousId);
}

void BattleReplayModel::init(int stageId, int mapId, bool recording) {
    stageId_ = stageId;
    mapId_ = mapId;
    recording_ = recording;
    robot_ = false;
    // Without recording, the lists and the document stay as they are, so a replay parsed
    // beforehand is still there to be played.
    if (!recording) return;
    clearLists();
    useNuclearTime_ = -1;
    // Has to come before the assignment below, because it also sets document_ to null. The new
    // pointer is borrowed from instance 0 and is not freed here.
    releaseDocument();
    GameDataMgr* local = GameDataMgr::getInst(0);
    document_ = local ? local->getDocument() : nullptr;
}

void BattleReplayModel::initWithLocalPlayer() {
    robot_ = true;
    recording_ = false;
    // Unbinds an earlier copy from instance 1 while it still exists; the assignment of the new
    // copy would otherwise destroy it under that pointer.
    releaseDocument();
    ownedDocument_ = std::make_unique<GameDocument>();
    GameDataMgr* local = GameDataMgr::getInst(0);
    GameDocument* source = local ? local->getDocument() : nullptr;
    // A copy that is not taken leaves the savers at their defaults (created on first lookup).
    if (!source || !source->isLoaded() || !ownedDocument_->loadData(source->getData())) {
        QV_LOGW("BattleReplayModel: the local document could not be copied; the robot fights with default goods");
    }
    document_ = ownedDocument_.get();
    // The setup comes before the lookup below, so that the saver changed there belongs to the copy
    // and the local player's own auto attack settings stay untouched.
    GameDataMgr::getInst(1)->setup(document_);
    auto* player = static_cast<PlayerSaver*>(GameDataMgr::getInst(1)->getSaver(PlayerSaver::NAME));
    if (player) {
        player->setEnableAutoAtk(true);
        player->setAutoAtk(true);
    }
    name_ = AccountSaver::DEFAULT_NAME;
    randomSeed_ = 0;
    headId_ = 1;
}

// Sums the damage in time order until it reaches wallHp. With 100 hit points and hits of 60 at
// 1000 ms, 30 at 2000 and 20 at 3000, the sums are 60, 90 and 110, so the result is 3000. The list
// is taken by value because it is sorted here.
int BattleReplayModel::wallFallMs(std::vector<IntRecord> hits, int wallHp) {
    std::stable_sort(hits.begin(), hits.end(), [](const IntRecord& a, const IntRecord& b) { return a.ms < b.ms; });
    // 64 bits wide, as a single hit may be as large as the greatest int and a sum of two would
    // overflow one.
    int64_t damage = 0;
    for (const IntRecord& hit : hits) {
        damage += hit.value;
        if (damage >= wallHp) return hit.ms;
    }
    return -1;
}

// Works in three stages: the header and the lists are read into locals, the goods are parsed into
// a separate document, and only then are the members replaced. A new check belongs before that
// last stage, or a rejected text would leave the model half changed.
bool BattleReplayModel::parse(const std::string& text) {
    rejectReason_.clear();
    auto reject = [this](const std::string& reason) {
        rejectReason_ = reason;
        QV_LOGW("BattleReplayModel: the replay is rejected: %s", reason.c_str());
        return false;
    };
    // Refuses an oversized text before any parsing; the same limit is given to the parser, along
    // with a nesting depth of 16.
    if (text.size() > MAX_TEXT_BYTES) return reject("the text is too long");
    engine::JsonLimits limits;
    limits.maxBytes = MAX_TEXT_BYTES;
    limits.maxDepth = 16;
    engine::JsonParseResult parsed = engine::parseJson(text, engine::JsonSyntax::Strict, limits);
    if (!parsed.ok) return reject("the text is not JSON (" + parsed.error + ")");
    const engine::JsonNode& root = parsed.root;
    if (!root.isObject()) return reject("the text is not a JSON object");

    const int stageId = JSONHelper::optInt(root, kLevel, 1);
    const BattleInfoConfigItem* stage = BattleInfoConfig::getConfig()->getItemByConfigId(stageId);
    if (!stage) return reject("stage " + std::to_string(stageId) + " is no championship stage");
    const long long rawTime = JSONHelper::optLong(root, kTime, 0);
    // A recording is uploaded only while it is shorter than the level-up time plus 30 s.
    const long long limit = static_cast<long long>(stage->getLvUpTime()) + 30;
    // With a level-up time of 60 s the limit is 90, so 1 to 89 pass. A missing time reads as 0 and
    // is refused.
    if (rawTime <= 0 || rawTime >= limit) {
        return reject("the battle time " + std::to_string(rawTime) + " s is outside 1.." + std::to_string(limit - 1));
    }
    // Narrowed only after the range check. A time of 75 s lets records run up to 76000 ms.
    const int time = static_cast<int>(rawTime);
    // Records fall within the battle: its whole seconds plus the fraction cut off.
    const int maxMs = (time + 1) * 1000;

    std::vector<ShotRecord> shots;
    std::vector<IntRecord> wallHits, smallDeaths, bossDeaths;
    std::vector<int> weaponChanges;
    std::vector<SkillCastRecord> casts;
    std::string reason;
    RecordReader reader(root, maxMs, reason);
    // The chain stops at the first list that fails, so the reason names that list and the later
    // ones are not read.
    const bool listsOk =
        reader.readTimed(kShoot,
                         [&](int ms, const engine::JsonNode& v) {
                             const float angle = JSONHelper::nodeToFloat(v);
                             if (!v.isNumber() || !finiteWithin(angle, MAX_ANGLE)) return false;
                             shots.push_back({ms, angle});
                             return true;
                         }) &&
        reader.readValues(kBowChange, weaponChanges) &&
        reader.readTimed(kSkillCast,
                         [&](int ms, const engine::JsonNode& v) {
                             if (!v.isObject()) return false;
                             // A cast without x or y is kept with -1 in its place, as that lies
                             // within the coordinate bound.
                             const int id = JSONHelper::optInt(v, "id", -1);
                             const float x = JSONHelper::optFloat(v, "x", -1);
                             const float y = JSONHelper::optFloat(v, "y", -1);
                             if (!isSkillId(id) || !finiteWithin(x, MAX_COORDINATE) || !finiteWithin(y, MAX_COORDINATE))
                                 return false;
                             // This record begins with the id and not with ms as the others do.
                             // Both are ints, so swapping them would still compile.
                             casts.push_back({id, ms, x, y});
                             return true;
                         }) &&
        reader.readTimed(kWallBehit,
                         [&](int ms, const engine::JsonNode& v) {
                             int damage = 0;
                             // Negative damage is refused, so the running sum in wallFallMs cannot
                             // fall.
                             if (!intWithin(v, 0, std::numeric_limits<int>::max(), damage)) return false;
                             wallHits.push_back({ms, damage});
                             return true;
                         }) &&
        reader.readTimed(kSmallDead,
                         [&](int ms, const engine::JsonNode& v) {
                             int id = 0;
                             if (!intWithin(v, 0, MAX_SEQUENCE_ID, id)) return false;
                             smallDeaths.push_back({ms, id});
                             return true;
                         }) &&
        reader.readTimed(kBossDead, [&](int ms, const engine::JsonNode& v) {
            int id = 0;
            if (!intWithin(v, 0, MAX_SEQUENCE_ID, id)) return false;
            bossDeaths.push_back({ms, id});
            return true;
        });
    if (!listsOk) return reject(reason);
    // Checked before the savers parse anything, so each of them is given an object or is not
    // called.
    if (!isSection(root, PlayerSaver::NAME) || !isSection(root, WeaponSaver::NAME) ||
        !isSection(root, SkillSaver::NAME)) {
        return reject("a saver section is not an object");
    }

    // The copy of the author's goods, checked before it is bound.
    // Savers of a fresh registry start at their defaults; the sections are parsed over them.
    auto copy = std::make_unique<GameDocument>();
    auto* player = static_cast<PlayerSaver*>(copy->getSaver(PlayerSaver::NAME));
    auto* weapons = static_cast<WeaponSaver*>(copy->getSaver(WeaponSaver::NAME));
    auto* skills = static_cast<SkillSaver*>(copy->getSaver(SkillSaver::NAME));
    if (const engine::JsonNode* section = root.find(PlayerSaver::NAME)) player->parse(*section);
    if (const engine::JsonNode* section = root.find(WeaponSaver::NAME)) weapons->parse(*section);
    if (const engine::JsonNode* section = root.find(SkillSaver::NAME)) skills->parse(*section);
    if (!WeaponConfig::isCannon(weapons->getEquippedItem(0))) return reject("the main cannon is no cannon");
    // Slot 0 has to hold a cannon, while 0 in the backup slot or a tower slot means that it is
    // empty.
    const int backup = weapons->getEquippedItem(1);
    if (backup != 0 && !WeaponConfig::isCannon(backup)) return reject("the backup cannon is no cannon");
    for (int slot = 2; slot < WeaponSaver::EQUIP_SLOTS; ++slot) {
        const int tower = weapons->getEquippedItem(slot);
        if (tower != 0 && !WeaponConfig::isTower(tower)) return reject("a tower slot holds no tower");
    }
    // The battle ends when its wall falls: hits that bring the author's wall down long before the
    // recorded end cannot come from the battle they claim.
    if (const int fallMs = wallFallMs(wallHits, PlayerMgr::getInstance()->getWallHp(player->getHonorLevel()));
        fallMs >= 0 && fallMs < time * 1000 - WALL_FALL_SLACK_MS) {
        // For a recorded end of 60 s the wall may fall from 58000 ms on; 57999 is rejected. A wall
        // that stands gives -1 and passes, and battles of up to 2 s cannot fail this test. The hit
        // points follow from the honor level in the replay's own player section.
        return reject("its wall falls at " + std::to_string(fallMs) + " ms, long before its end at " +
                      std::to_string(time) + " s");
    }

    // Accepted: take everything.
    stageId_ = stageId;
    name_ = JSONHelper::optString(root, kName);
    battleTime_ = time;
    randomSeed_ = JSONHelper::optInt64(root, kRandom, 0);
    version_ = JSONHelper::optInt(root, kVersion, VERSION);
    headId_ = JSONHelper::optInt(root, kHead, 1);
    uuid_ = JSONHelper::optString(root, kUuid);
    userId_ = JSONHelper::optInt(root, kUserId, -1);
    mapId_ = JSONHelper::optInt(root, kMap, 1);
    // First the old copy is unbound and freed, then the new one is moved in and bound; document_
    // is set afterwards because the release clears it.
    releaseDocument();
    ownedDocument_ = std::move(copy);
    document_ = ownedDocument_.get();
    GameDataMgr::getInst(1)->setup(document_);
    shots_ = std::move(shots);
    wallHits_ = std::move(wallHits);
    smallDeaths_ = std::move(smallDeaths);
    bossDeaths_ = std::move(bossDeaths);
    weaponChanges_ = std::move(weaponChanges);
    casts_ = std::move(casts);
    sortData();
    return true;
}

// Writes the lists in the order they are stored. parse refuses falling times, so the records have
// to be appended in time order or sorted with sortData first.
std::string BattleReplayModel::write() const {
    using engine::JsonNode;
    JsonNode root = JsonNode::object();
    root.add(kLevel, JsonNode::integer(stageId_));
    root.add(kName, JsonNode::string(name_));
    root.add(kTime, JsonNode::integer(battleTime_));
    // Written as text because many JSON readers hold numbers as doubles, which are exact only up
    // to 53 bits, and a changed seed would change the battle.
    root.add(kRandom, JsonNode::string(JSONHelper::int64ToString(randomSeed_)));
    // Writes the constant of this format, not version_, which parse fills from the text it reads.
    root.add(kVersion, JsonNode::integer(VERSION));
    root.add(kHead, JsonNode::integer(headId_));
    AccountSaver* account = localAccount();
    // The author's anonymous id also signs them in: only its digest leaves the device.
    root.add(kUuid, JsonNode::string(account ? uuidDigest(account->getAnonymousId()) : std::string()));
    root.add(kUserId, JsonNode::integer(account ? account->getServerUserId() : -1));
    root.add(kMap, JsonNode::integer(mapId_));
    if (document_) {
        // The savers dump into an object of their own, whose members are then added to the top
        // level, where parse looks the sections up.
        JsonNode sections = JsonNode::object();
        for (const char* name : {WeaponSaver::NAME, SkillSaver::NAME, PlayerSaver::NAME}) {
            if (BaseSaver* saver = document_->getSaver(name)) saver->dump(sections);
        }
        for (std::size_t i = 0; i < sections.size(); ++i) root.add(sections.nameAt(i), sections.at(i));
    }
    JsonNode shoot = JsonNode::object();
    for (const ShotRecord& r : shots_) shoot.add(std::to_string(r.ms), JsonNode::number(r.angle));
    root.add(kShoot, std::move(shoot));
    JsonNode bow = JsonNode::object();
    // The keys are running numbers and the times are the values, so changes at 1200 and 4800 ms
    // become {"0":1200,"1":4800}. readValues relies on this layout.
    for (std::size_t i = 0; i < weaponChanges_.size(); ++i)
        bow.add(std::to_string(i), JsonNode::integer(weaponChanges_[i]));
    root.add(kBowChange, std::move(bow));
    JsonNode cast = JsonNode::object();
    for (const SkillCastRecord& r : casts_) {
        JsonNode member = JsonNode::object();
        member.add("id", JsonNode::integer(r.id));
        member.add("x", JsonNode::number(r.x));
        member.add("y", JsonNode::number(r.y));
        cast.add(std::to_string(r.ms), std::move(member));
    }
    root.add(kSkillCast, std::move(cast));
    // Adds each list straight to the root, with the time as key: a hit of 25 at 3100 ms becomes
    // "3100":25.
    auto timed = [&root](const char* name, const std::vector<IntRecord>& list) {
        JsonNode object = JsonNode::object();
        for (const IntRecord& r : list) object.add(std::to_string(r.ms), JsonNode::integer(r.value));
        root.add(name, std::move(object));
    };
    timed(kWallBehit, wallHits_);
    timed(kSmallDead, smallDeaths_);
    timed(kBossDead, bossDeaths_);
    return engine::writeJson(root);
}

// Brings each list into the rising order that parse demands of a written text.
void BattleReplayModel::sortData() {
    // Stable, so that playback of equal moments is reproducible.
    auto byMs = [](const auto& a, const auto& b) { return a.ms < b.ms; };
    std::stable_sort(shots_.begin(), shots_.end(), byMs);
    std::stable_sort(wallHits_.begin(), wallHits_.end(), byMs);
    std::stable_sort(smallDeaths_.begin(), smallDeaths_.end(), byMs);
    std::stable_sort(bossDeaths_.begin(), bossDeaths_.end(), byMs);
    std::stable_sort(casts_.begin(), casts_.end(), byMs);
    std::stable_sort(weaponChanges_.begin(), weaponChanges_.end());
}

void BattleReplayModel::clearLists() {
    shots_.clear();
    wallHits_.clear();
    smallDeaths_.clear();
    bossDeaths_.clear();
    weaponChanges_.clear();
    casts_.clear();
}

void BattleReplayModel::releaseDocument() {
    if (ownedDocument_) {
        GameDataMgr* opponent = GameDataMgr::getInst(1);
        // Instance 1 is unbound only while it still points to this copy, so a document that
        // something else has bound there stays in place. This has to happen before the reset
        // below.
        if (opponent && opponent->getDocument() == ownedDocument_.get()) opponent->setup(nullptr);
        ownedDocument_.reset();
    }
    // Also drops a borrowed pointer; the local document itself lives on.
    document_ = nullptr;
}

// Header values such as the name, seed and battle time keep their contents.
void BattleReplayModel::clear() {
    clearLists();
    releaseDocument();
}

// Like the other record methods, this does nothing unless init has started a recording, so playing
// a loaded replay does not add to its lists.
void BattleReplayModel::recordWeaponShoot(int ms, float angle) {
    if (recording_) shots_.push_back({ms, angle});
}

void BattleReplayModel::recordChangeWeapon(int ms) {
    if (recording_) weaponChanges_.push_back(ms);
}

void BattleReplayModel::recordCastSkill(int ms, int skillId, int x, int y) {
    // A float holds whole numbers exactly up to 16777216, far beyond MAX_COORDINATE, so
    // coordinates that parse accepts lose nothing here.
    if (recording_) casts_.push_back({skillId, ms, static_cast<float>(x), static_cast<float>(y)});
}

void BattleReplayModel::recordUseNuclear(int ms) {
    // One value and not a list: a later call replaces the earlier time, and init sets it back to
    // -1.
    if (recording_) useNuclearTime_ = ms;
}

void BattleReplayModel::recordWallHittedRecord(int ms, int damage) {
    if (recording_) wallHits_.push_back({ms, damage});
}

// The id has to lie within 0 and MAX_SEQUENCE_ID, or parse rejects the written replay; the same
// holds for the boss deaths below.
void BattleReplayModel::recordMonSmallDead(int ms, int seqId) {
    if (recording_) smallDeaths_.push_back({ms, seqId});
}

void BattleReplayModel::recordMonBossDead(int ms, int seqId) {
    if (recording_) bossDeaths_.push_back({ms, seqId});
}
