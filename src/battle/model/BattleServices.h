#pragma once
// What the battle model takes from the layers above it: the difficulty tab selected on the stage
// map (the scenes register the same SelectedDifficulty object here and with MissionManager) and
// the cloud copy of the document after a won campaign mission, the championship transport and
// the leaderboards. Until one is registered the
// difficulty is normal and an upload is skipped, each logged once. The registering side keeps
// its object alive and registers null before it goes away.

#include <string>

class SelectedDifficulty;

// The cloud copy of the document (DocumentService).
class DocumentUpload {
public:
    virtual ~DocumentUpload() = default;
    virtual void uploadDocument(bool force) = 0;
};

// The championship's transport (ChampionshipService): where a downloaded opponent replay lies, and
// the upload of the local recording once it has been written.
class ChampionshipTransport {
public:
    virtual ~ChampionshipTransport() = default;
    virtual std::string getDownloadPath() = 0;
    // The gzip replay file written for the upload; the outcome is not awaited.
    virtual void uploadReplay(const std::string& path) = 0;
    // The duel's cup change, kept (and saved) until the server accepts it.
    virtual void keepCupChange(int offset) = 0;
};

// The leaderboards (RankService): a new best survival or boss-rush score is committed.
class ScoreCommit {
public:
    virtual ~ScoreCommit() = default;
    virtual void commitScore() = 0;
};

class BattleServices {
public:
    // Where a downloaded replay is kept until it is read (in the writable directory).
    static constexpr const char* DOWNLOAD_FILE = "battle_tmp";
    // The compressed recording written for the upload (in the writable directory).
    static constexpr const char* UPLOAD_FILE = "battle.json";

    static void setSelectedDifficulty(SelectedDifficulty* source);
    static void setDocumentUpload(DocumentUpload* upload);

    // 0 normal, 1 hard, 2 nightmare; a value outside them counts as normal.
    static int selectedDifficulty();
    static void uploadDocument(bool force);

    static void setChampionshipTransport(ChampionshipTransport* transport);
    static void setScoreCommit(ScoreCommit* commit);
    // The registered download path; "battle_tmp" in the writable directory without a transport.
    static std::string downloadPath();
    // Hands the written file to the transport; skipped (logged once) without one.
    static void uploadReplay(const std::string& path);
    static void keepCupChange(int offset);
    static void commitScore();
};
