/*
 * Turns the monster JSON document into one record per model id and hands the records out by id.
 * init() empties the records, fills the default behaviour names and parses the file; parse() does
 * the file checks and parseDocument() the conversion, so a document already in memory can go
 * straight to the latter. Status numbers index the key table here, which ties the JSON names to
 * the MonsterStatus values. Records are owned here and reached through const pointers.
 */
#include "battle/model/MonsterSpriteData.h"

#include "base/util/MStringUtils.h"
#include "battle/model/MonsterStatus.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"

namespace {

// The position is the status number, so the order must follow MonsterStatus: index 3 is "attack"
// and ATTACK is 3. The two hit moments, 2 and 4, go by the "_raise" keys. Swapping two entries
// would silently give one status the timing of another.
constexpr const char* kStatusKeys[MONSTER_STATUS_COUNT] = {
    "wait", "walk",  "attack_raise", "attack",       "attack2_raise", "attack2", "behit",
    "die",  "block", "skill",        "skill_attack", "repel",         "special",
};

// Pairs of behaviour name and animation name, used where a monster's own "behavior" object does
// not name another. Two behaviours may share an animation, as "attack2" and "attack_dropped" both
// do with "att_1".
constexpr const char* kDefaultBehavior[][2] = {
    {"wait", "std"},
    {"walk", "walk"},
    {"attack", "att"},
    {"attack2", "att_1"},
    {"behit", "hit"},
    {"skill", "skill"},
    {"skill_attack", "skill_att"},
    {"behit_dropping", "hit_1"},
    {"behit_dropped", "hit_2"},
    {"wait_dropped", "std_1"},
    {"walk_dropped", "walk_1"},
    {"attack_dropped", "att_1"},
    {"skill_dropped", "skill_1"},
    {"skill_attack_dropped", "skill_att_1"},
    {"die", "die"},
    {"die_special", "die_1"},
    {"die_dropping", "die_2"},
    {"block", "block"},
};

// Stores a value just for the keys that are present, so a status missing from the JSON is missing
// from the map too, not 0. Readers have to look a status up with find or supply their own
// fallback. With {"wait": 1.5, "die": 2} the map becomes {0: 1.5, 7: 2}.
void parseStatusMap(const JSONNode& animations, const char* member, std::map<int, float>& out) {
    const JSONNode values = JSONHelper::opt(animations, member);
    for (int status = 0; status < MONSTER_STATUS_COUNT; ++status) {
        if (values.find(kStatusKeys[status])) out[status] = JSONHelper::optFloat(values, kStatusKeys[status], 0);
    }
}

}  // namespace

MonsterSpriteData* MonsterSpriteData::getInstance() {
    static MonsterSpriteData instance;
    return &instance;
}

const char* MonsterSpriteData::statusKey(int status) {
    return status >= 0 && status < MONSTER_STATUS_COUNT ? kStatusKeys[status] : nullptr;
}

void MonsterSpriteData::init() {
    clear();
    initBehavior();
    parse(FILE_PATH);
}

// The pointer stays valid until clear() or init() runs, or until a later parse replaces the record
// of the same id.
const MonsterSpriteVariable* MonsterSpriteData::getData(int modelId) const {
    auto it = records_.find(modelId);
    return it == records_.end() ? nullptr : it->second.get();
}

void MonsterSpriteData::clear() { records_.clear(); }

void MonsterSpriteData::initBehavior() {
    for (const auto& pair : kDefaultBehavior) defaultBehavior_[pair[0]] = pair[1];
}

// Each failure returns before the records are touched. A missing file is logged as a warning, one
// that exists but cannot be read or parsed as an error.
void MonsterSpriteData::parse(const std::string& path) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(path)) {
        QV_LOGW("MonsterSpriteData: no file %s; no monster has sprite data", path.c_str());
        return;
    }
    const std::optional<std::string> text = files.getContents(path);
    if (!text) {
        QV_LOGE("MonsterSpriteData: cannot read %s", path.c_str());
        return;
    }
    const engine::JsonParseResult parsed = engine::parseJson(*text);
    if (!parsed.ok) {
        QV_LOGE("MonsterSpriteData: %s is no JSON document: %s", path.c_str(), parsed.error.c_str());
        return;
    }
    parseDocument(parsed.root);
}

void MonsterSpriteData::parseDocument(const JSONNode& root) {
    // Lets a caller pass a document without calling init() first; otherwise the records would lack
    // the default behaviour names.
    if (defaultBehavior_.empty()) initBehavior();
    for (std::size_t i = 0; i < root.size(); ++i) {
        const JSONNode& member = root.at(i);
        auto record = std::make_unique<MonsterSpriteVariable>();
        record->headOffset = {0, 0};
        // The member's name is the model id, so the document is an object keyed by number, such as
        // "101": {...}.
        const int modelId = MStringUtils::toInt32(std::string(root.nameAt(i)));
        const JSONNode animations = JSONHelper::opt(member, "animations");
        parseAnimDurations(animations, record->durations);
        parseAnimSpeedScales(animations, record->scales);
        parseAnimBehaivor(animations, record->behavior);
        // The skeleton file and the three flags sit inside "animations", beside the timing maps;
        // the fields from "attack" on are read from the member itself.
        record->file = JSONHelper::optString(animations, "file");
        record->hasDrop = JSONHelper::optBool(animations, "has_drop", false);
        record->hasSkill = JSONHelper::optBool(animations, "has_skill", false);
        record->hasSpecialDie = JSONHelper::optBool(animations, "has_specialdie", false);
        // A default of -1 marks a value the data does not give, while the bottom and attack
        // offsets and the fly height default to 0 and so simply have no effect.
        record->attack = JSONHelper::optInt(member, "attack", -1);
        record->attackRange = JSONHelper::optInt(member, "attack_range", -1);
        record->speed = JSONHelper::optFloat(member, "speed", -1.0f);
        record->bodySize = engine::Size(static_cast<float>(JSONHelper::optInt(member, "body_w", -1)),
                                        static_cast<float>(JSONHelper::optInt(member, "body_h", -1)));
        record->headOffset = engine::Vec2(static_cast<float>(JSONHelper::optInt(member, "head_offset_x", -1)),
                                          static_cast<float>(JSONHelper::optInt(member, "head_offset_y", -1)));
        record->bottomOffset = engine::Vec2(static_cast<float>(JSONHelper::optInt(member, "bottom_offset_x", 0)),
                                            static_cast<float>(JSONHelper::optInt(member, "bottom_offset_y", 0)));
        record->attackOffset = engine::Vec2(static_cast<float>(JSONHelper::optInt(member, "attack_offset_x", 0)),
                                            static_cast<float>(JSONHelper::optInt(member, "attack_offset_y", 0)));
        record->flyHeight = static_cast<float>(JSONHelper::optInt(member, "fly_height", 0));
        // If two names convert to the same id, the later one replaces and deletes the earlier
        // record.
        records_[modelId] = std::move(record);
    }
}

void MonsterSpriteData::parseAnimDurations(const JSONNode& animations, std::map<int, float>& out) {
    parseStatusMap(animations, "duration", out);
}

void MonsterSpriteData::parseAnimSpeedScales(const JSONNode& animations, std::map<int, float>& out) {
    parseStatusMap(animations, "scale", out);
}

void MonsterSpriteData::parseAnimBehaivor(const JSONNode& animations, std::map<std::string, std::string>& out) const {
    // Starts from a full copy of the defaults, dropping whatever out held, and then lays the
    // monster's own names over it. A "behavior" of {"attack": "att_3"} changes that one entry and
    // leaves the other 17 as they are; a name not in the defaults is added.
    out = defaultBehavior_;
    const JSONNode* behavior = animations.find("behavior");
    // With "behavior" absent or not an object, the monster keeps the plain defaults.
    if (!behavior || !behavior->isObject()) return;
    for (std::size_t i = 0; i < behavior->size(); ++i) {
        out[std::string(behavior->nameAt(i))] = JSONHelper::nodeToString(behavior->at(i));
    }
}
