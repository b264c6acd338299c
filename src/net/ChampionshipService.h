#pragma once
// The championship against the game server. The duel: matching an opponent's recording
// ("matchbattle.php"), downloading it for the battle side and uploading the player's own. The
// season: its end (correcting the server clock on the way), the cup commit, the reward of the
// season that ended and the season ranking. The server owns the cup count: a duel's cup change
// is kept in the player's document until a commit of it has been accepted, and the count the
// server returns becomes the stored one. One commit is on its way at a time. GL thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/model/BattleReplayFile.h"
#include "battle/model/BattleServices.h"
#include "document/ItemAmount.h"
#include "engine/json/JsonNode.h"
#include "net/RankItemData.h"

class ChampionshipService : public ChampionshipTransport {
public:
    // Season time left (s) at or below which cups are committed and a season change settled.
    static constexpr int SEASON_ENDING_TIME = 603000;
    // Sent as "cversion".
    static constexpr int VERSION = 1;
    // The "time" of a match request.
    static constexpr int MATCH_TIME = 30;
    // The download path after a match without a recording to fight.
    static constexpr const char* NO_REPLAY = "no_replay";
    static constexpr const char* DOWNLOAD_NAME = BattleServices::DOWNLOAD_FILE;
    static constexpr const char* UPLOAD_NAME = BattleServices::UPLOAD_FILE;
    // The writable sub-folder a recording is sent from.
    static constexpr const char* UPLOADING_FOLDER = "uploading/";
    // Longest recording file that is downloaded (compressed): what the battle side reads.
    static constexpr std::size_t MAX_RECORDING_BYTES = BattleReplayFile::MAX_FILE_BYTES;
    // Mail type of the season reward.
    static constexpr int SEASON_REWARD_MAIL = 11001;

    static ChampionshipService* getInst();

    // Stores the server user id as text when there is one (else starts the registration).
    void init();

    // ---- the duel ----

    void matchReplay();
    void responseMatchReplay(int code, const std::string& body);
    void downloadReplay();
    void responseDownloadReplay(int code, const std::string& body);
    // Posts CHAMPIONSHIP_Match with the value itself (1 or 0) as its data.
    void onMatchFinished(bool ok);
    // Uploads the gzip recording file that the battle side wrote (the request layer deletes it
    // afterwards). A file handed over while another upload is on its way waits for it.
    void uploadReplay(const std::string& path) override;
    void responseUploadReplay(int code, const std::string& body);

    const std::string& getUploadPath() const { return uploadPath_; }
    // The file the battle side reads for the opponent (or NO_REPLAY).
    std::string getDownloadPath() override { return downloadPath_; }
    bool isNewRandom() const { return newRandom_; }
    const std::string& getBattleId() const { return battleId_; }

    // ---- the season ----

    void requestSeasonInfo();
    void responseSeasonInfo(int code, const std::string& body);
    // A cup change to commit (the battle's duel keeps its own when its result is processed);
    // kept and saved until a commit carrying it is accepted by the server.
    void keepCupChange(int offset) override;
    int getPendingCupChange() const;
    // Asked while a commit is on its way: sent once that one is answered.
    void requestCommitCups();
    void responseCommitCups(int code, const std::string& body);
    void requestLastRank();
    void responseLastRank(int code, const std::string& body);
    // 1 when a request was sent, 0 when the cached lists were kept.
    int loadRankRequest();
    void loadRankRequest(const std::string& userId, int cups);
    void loadRankResponse(int code, const std::string& body);
    void parseMeInfo(const engine::JsonNode& me);
    // Rebuilds the list, sorted ranked rows first by rank; the rank of the (last) row of userId,
    // -1 when none.
    static int parseRanklist(const engine::JsonNode& rows, RankList& list, int userId);
    static void clearList(RankList& list);

    const RankList& getGlobalList() const { return globalList_; }
    const RankList& getFacebookList() const { return friendsList_; }
    const RankItemData& getMeRank() const { return me_; }
    int getLastGlobalRank() const { return lastGlobalRank_; }
    bool isRankLoaded() const { return rankLoaded_; }
    bool isRankLoadFinished() const { return rankLoadFinished_; }
    bool getCommitCupErrorCode() const { return commitError_; }
    void resetCommitCupErrorCode() { commitError_ = false; }
    int getSeasonId() const { return seasonId_; }
    int64_t getSeasonEnd() const { return seasonEnd_; }
    // max(0, season end - server time + 10).
    int getSeasonLeftDuration() const;
    // The season's ending window: more than SEASON_ENDING_TIME left, no duels and no commits.
    bool isSeasonEnding() const { return getSeasonLeftDuration() > SEASON_ENDING_TIME; }
    void loadRankRequestReset() { lastRankLoadTime_ = 0; }
    // Only empties the reward items (nothing fills them); the season and rank are not used.
    void initSeasonRewardItems(int seasonId, int rank);
    const ItemAmounts& getSeasonRankRewardItems() const { return seasonRewardItems_; }
    const std::string& getUserIdText() const { return userIdText_; }

private:
    ChampionshipService();
    void postCommitCup(bool answered);
    void postRankLoad(bool answered);
    void startUpload(const std::string& path);

    // The duel.
    std::string battleId_;
    bool newRandom_ = false;
    std::string uploadPath_;
    std::string downloadPath_;
    std::string userIdText_;
    bool uploading_ = false;
    // The path of a recording handed over during an upload, sent once that upload is done.
    std::optional<std::string> waitingUpload_;

    // The season.
    int seasonId_ = 0;
    int64_t seasonEnd_ = 0;
    int64_t seasonRequestTime_ = 0;
    bool commitError_ = false;
    int64_t lastCommitTime_ = 0;
    bool committing_ = false;
    bool commitAgain_ = false;
    // The pending change carried by the commit on its way, and what was kept since it was sent.
    int sentCupChange_ = 0;
    int keptWhileCommitting_ = 0;
    RankList globalList_;
    RankList friendsList_;
    RankItemData me_;
    int lastGlobalRank_ = -1;
    bool rankLoaded_ = false;
    bool rankLoadFinished_ = false;
    int64_t lastRankLoadTime_ = 0;
    ItemAmounts seasonRewardItems_;
};
