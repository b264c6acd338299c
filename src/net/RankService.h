#pragma once
// The five day rankings of the game server (power, player level, stage, survival, boss rush):
// the day lists with the player's own rows, the ranking season (whose change mails the rewards
// of the season that ended) and the commit of the player's scores and totals. GL thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/model/BattleServices.h"
#include "net/RankItemData.h"

class RankService : public ScoreCommit {
public:
    // Mail types of the season rewards: this plus the rank type.
    static constexpr int SEASON_REWARD_MAIL_BASE = 10000;
    // Seconds after a score commit during which the next is skipped.
    static constexpr int64_t SCORE_COMMIT_QUIET_SECONDS = 29;

    static RankService* getInstance();

    // After registration at start-up: the settled season, the type list and, with a server user
    // id, the season and the day rankings.
    void init();

    void requestSeasonInfo();
    void responseSeasonInfo(int code, const std::string& body);
    // Adopts the reply season; 1 when it changed, 0 when it was the settled one.
    int saveSeasonInfo();
    void requestGetLastRank(const std::vector<int>& types);
    void responseGetLastRank(int code, const std::string& body);
    void requestGetDayRank(const std::vector<int>& types);
    void responseGetDayRank(int code, const std::string& body);

    // The compact JSON array of the types' names, in order, unnamed types left out.
    std::string getTypesArray(const std::vector<int>& types) const;
    // The type's wire name; empty for none.
    std::string getTypeName(int type) const;

    // Null when none was loaded.
    const RankList* getDayRankData(int type) const;
    const RankItemData* getDayMeData(int type) const;
    std::string getBestPlayer(int type) const;
    int64_t getSeasonLeftTime() const;
    int getSeasonId() const { return seasonId_; }
    const std::vector<int>& getRankAllTypes() const { return rankTypes_; }
    // Deletes every day list and own row; the best players stay.
    void clear();

    // ---- score commit ----

    // The scores of the five rankings (the combat ones only from 1) in one signed request,
    // then the spending totals; at most once in 30 s.
    void commitScore() override;
    void requestSaveScore(const std::map<int, int>& scores);
    // {"name":score,...} in ascending type order, unnamed types left out.
    std::string getScoreArray(const std::map<int, int>& scores) const;
    void responseSaveScore(int code, const std::string& body);
    void requestSaveUserInfo();
    void responseSaveUserInfo(int code, const std::string& body);

private:
    RankService();
    // The server user id; -1 (and a registration started) without one.
    static int userId();

    std::map<int, std::string> typeNames_;
    std::vector<int> rankTypes_;
    std::map<int, std::unique_ptr<RankList>> dayLists_;
    std::map<int, std::unique_ptr<RankItemData>> meRows_;
    std::map<int, std::string> bestPlayers_;
    int seasonId_ = -1;
    int replySeasonId_ = -1;
    int64_t seasonEnd_ = 0;
    int64_t seasonRequestTime_ = 0;
    int64_t lastScoreCommitTime_ = 0;
};
