#pragma once
// The live monsters of one battle: steps them, removes the dead (kills, coins), finds them by
// sequence id and answers the battle's spatial questions (targets, circles, rectangles, beams,
// rays). Ids come in spawn order unless a query sorts them.

#include <map>
#include <memory>
#include <vector>

class BattleModel;
class MonsterModel;

class MonsterModelMgr {
public:
    // Target orders of chooseTarget.
    static constexpr int NEAREST = 0;
    static constexpr int FARTHEST = 1;
    static constexpr int MOST_HP = 2;
    static constexpr int LEAST_HP = 3;

    explicit MonsterModelMgr(BattleModel& battle);
    ~MonsterModelMgr();

    void init() { clear(); }
    void clear();
    void addMonster(std::unique_ptr<MonsterModel> monster);
    // Steps every monster, then removes those that are dead.
    void update(float dt);
    void removeMonster(MonsterModel* monster);

    const std::vector<std::unique_ptr<MonsterModel>>& getMonsters() const { return monsters_; }
    std::vector<int> getMonsterIds() const;
    bool isClear() const { return monsters_.empty(); }
    bool isBossClear() const { return bossCount_ == 0; }
    int getBossCount() const { return bossCount_; }
    MonsterModel* findMonsterById(int seqId) const;

    bool isTargetValid(int seqId, float x, float y, float range) const;
    // The first candidate within range (strictly) in the mode's order; -1 when none.
    int chooseTarget(float x, float y, float range, int mode);
    std::vector<int> chooseTargets(float x, float y, float range, int count, int mode);

    std::vector<int> getCircleMonsterIds(float x, float y, float radius) const;
    std::vector<int> getRectMonsterIds(float centerX, float centerY, float width, float height) const;
    // A beam of that width from (x, y) at the angle (degrees, clockwise from +x), on head positions.
    std::vector<int> getRayMonsterIds(float x, float y, float width, float angle) const;
    // A thin ray from (x, y) at the angle, on body boxes.
    std::vector<int> getRayMonsterIds(float x, float y, float angle) const;
    // The monsters an aim shape covers: 2 circle of radius range, 6 rectangle 118 wide and range
    // high, 1 beam of width range at the angle; other types none.
    std::vector<int> getMonsterIdsInAim(int aimType, float x, float y, float range, float angle) const;

private:
    std::vector<MonsterModel*> sortedCandidates(float x, float y, float range, int mode);

    BattleModel& battle_;
    std::vector<std::unique_ptr<MonsterModel>> monsters_;
    std::map<int, MonsterModel*> byId_;
    int bossCount_ = 0;
    int battleIndex_;
};
