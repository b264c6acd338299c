#pragma once
// The recording of a championship battle: header (stage, seed, duration, the recorder's name,
// icon and ids), the recorder's weapon, player and skill savers, and six time-stamped record
// lists. Written as one compact JSON text; a downloaded text is outside input and is checked
// before anything of it is taken.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GameDocument;
class PlayerSaver;
class SkillSaver;
class WeaponSaver;

class BattleReplayModel {
public:
    static constexpr int VERSION = 3;
    // The longest inflated replay text that is read.
    static constexpr std::size_t MAX_TEXT_BYTES = 4u << 20;
    // Cast points and angles beyond these are no recording of this game.
    static constexpr float MAX_COORDINATE = 100000.0f;
    static constexpr float MAX_ANGLE = 3600.0f;
    static constexpr int MAX_SEQUENCE_ID = 100000000;
    // How much earlier than its recorded end a recording's wall may fall (its time is whole seconds).
    static constexpr int WALL_FALL_SLACK_MS = 2000;

    struct ShotRecord {
        int ms;
        float angle;
    };
    struct IntRecord {
        int ms;
        int value;
    };
    struct SkillCastRecord {
        int id;
        int ms;
        float x;
        float y;
    };

    BattleReplayModel();
    ~BattleReplayModel();
    BattleReplayModel(const BattleReplayModel&) = delete;
    BattleReplayModel& operator=(const BattleReplayModel&) = delete;

    void init(int stageId, int mapId, bool recording);
    // The robot copy of the local player (document instance 0), bound to instance 1.
    void initWithLocalPlayer();
    // Reads and checks a replay text; false (logged, nothing changed) when it is rejected.
    bool parse(const std::string& text);
    // The reason the last parse rejected its text; empty after a success.
    const std::string& getRejectReason() const { return rejectReason_; }
    std::string write() const;
    void sortData();
    void clear();

    void recordWeaponShoot(int ms, float angle);
    void recordChangeWeapon(int ms);
    void recordCastSkill(int ms, int skillId, int x, int y);
    void recordUseNuclear(int ms);
    void recordWallHittedRecord(int ms, int damage);
    void recordMonSmallDead(int ms, int seqId);
    void recordMonBossDead(int ms, int seqId);

    const std::vector<ShotRecord>& getWeaponShootRecord() const { return shots_; }
    const std::vector<IntRecord>& getWallHittedRecord() const { return wallHits_; }
    const std::vector<IntRecord>& getMonSmallDeadRecord() const { return smallDeaths_; }
    const std::vector<IntRecord>& getMonBossDeadRecord() const { return bossDeaths_; }
    const std::vector<SkillCastRecord>& getSkillCastRecord() const { return casts_; }
    const std::vector<int>& getChangeWeaponRecord() const { return weaponChanges_; }

    bool isRecording() const { return recording_; }
    bool isRobot() const { return robot_; }
    GameDocument* getDocument() const { return document_; }

    int64_t getRandomSeed() const { return randomSeed_; }
    void setRandomSeed(int64_t seed) { randomSeed_ = seed; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getBattleTime() const { return battleTime_; }
    void setBattleTime(int seconds) { battleTime_ = seconds; }
    int getStageId() const { return stageId_; }
    void setStageId(int stageId) { stageId_ = stageId; }
    int getVersion() const { return version_; }
    void setVersion(int version) { version_ = version; }
    int getMapId() const { return mapId_; }
    void setMapId(int mapId) { mapId_ = mapId; }
    const std::string& getUuid() const { return uuid_; }
    void setUuid(const std::string& uuid) { uuid_ = uuid; }
    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }
    int getUseNuclearTime() const { return useNuclearTime_; }
    void setUseNuclearTime(int ms) { useNuclearTime_ = ms; }
    int getHeadId() const { return headId_; }
    void setHeadId(int headId) { headId_ = headId; }

    // What a replay carries in place of the author's anonymous id: a one-way digest of it.
    static std::string uuidDigest(const std::string& anonymousId);

private:
    // The time of the hit that brings a wall of wallHp down; -1 when it stands.
    static int wallFallMs(std::vector<IntRecord> hits, int wallHp);
    void clearLists();
    // Unbinds instance 1 and drops the owned copy.
    void releaseDocument();

    int64_t randomSeed_ = 0;
    std::string name_;
    int battleTime_ = 0;
    int stageId_ = 0;
    int version_ = 0;
    int mapId_ = 0;
    std::string uuid_;
    int userId_ = 0;
    int useNuclearTime_ = -1;
    int headId_ = 1;
    std::vector<ShotRecord> shots_;
    std::vector<IntRecord> wallHits_;
    std::vector<IntRecord> smallDeaths_;
    std::vector<IntRecord> bossDeaths_;
    std::vector<int> weaponChanges_;
    std::vector<SkillCastRecord> casts_;
    GameDocument* document_ = nullptr;
    std::unique_ptr<GameDocument> ownedDocument_;
    bool recording_ = false;
    bool robot_ = false;
    std::string rejectReason_;
};
