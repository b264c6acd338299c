#pragma once
// The sprite data of every monster model, read once from "data/monster.json": skeleton file,
// per-status durations and speed factors, behaviour names, flags, attack kind, body size and
// offsets. The monster model takes its timings and body from here; the monster sprite its
// skeleton and animation names.

#include <map>
#include <memory>
#include <string>

#include "base/util/JSONHelper.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

struct MonsterSpriteVariable {
    std::string file;
    std::map<int, float> durations;  // status number -> seconds
    std::map<int, float> scales;     // status number -> speed factor
    std::map<std::string, std::string> behavior;
    bool hasDrop = false;
    bool hasSkill = false;
    bool hasSpecialDie = false;
    int attack = -1;
    int attackRange = -1;
    float speed = -1.0f;
    engine::Size bodySize{-1, -1};
    engine::Vec2 headOffset{-1, -1};
    engine::Vec2 bottomOffset{0, 0};
    engine::Vec2 attackOffset{0, 0};
    float flyHeight = 0;
};

class MonsterSpriteData {
public:
    static constexpr const char* FILE_PATH = "data/monster.json";

    static MonsterSpriteData* getInstance();

    // clear, initBehavior, then parse(FILE_PATH).
    void init();
    // The record of a model id; null when the data has none.
    const MonsterSpriteVariable* getData(int modelId) const;
    // Deletes every record; the default behaviour table stays.
    void clear();
    void initBehavior();
    // Reads one data file into the records; a missing or unreadable file changes nothing.
    void parse(const std::string& path);
    // Reads the members of a parsed data document into the records.
    void parseDocument(const JSONNode& root);

    static void parseAnimDurations(const JSONNode& animations, std::map<int, float>& out);
    static void parseAnimSpeedScales(const JSONNode& animations, std::map<int, float>& out);
    void parseAnimBehaivor(const JSONNode& animations, std::map<std::string, std::string>& out) const;

    // The "duration" and "scale" key of a status number; null outside 0 to 12.
    static const char* statusKey(int status);
    std::size_t size() const { return records_.size(); }

private:
    std::map<int, std::unique_ptr<const MonsterSpriteVariable>> records_;
    std::map<std::string, std::string> defaultBehavior_;
};
