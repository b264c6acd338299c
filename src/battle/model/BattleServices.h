#pragma once
// Calls that the battle model makes into subsystems that are built beside or above it: what the
// stage map and the mission manager chose for a campaign battle, and the result processing's
// calls into game events, mines and the cloud document. Each of those registers its side at
// start-up; until then the selection has no stage (a campaign battle refuses to start) and each
// result call is skipped and logged once. The registering side keeps its object alive and
// registers null before it goes away.

class StageInfoConfigItem;

// The stage map's difficulty tab (UIDataCache) and the mission manager's current choice.
class CampaignSelection {
public:
    virtual ~CampaignSelection() = default;
    // 0 normal, 1 hard, 2 nightmare.
    virtual int getDifficultTabId() = 0;
    // The stage row reached on that difficulty; null when there is none.
    virtual const StageInfoConfigItem* getNormalStageConfigItem(int difficulty) = 0;
    virtual int getCurrentMissionId() = 0;
    virtual bool isMainMission() = 0;
    virtual bool isMainBossMission() = 0;
    // The sequence id of the branch mission being played.
    virtual int getCurrentMissionSeqId() = 0;
};

// Result calls into the game events (GameEventMgr), the mines (MineMgr) and the cloud document
// (DocumentService).
class BattleResultHooks {
public:
    virtual ~BattleResultHooks() = default;
    virtual void addWeeklyMissionExp(int kind, int amount) = 0;
    virtual void checkMineUnlock() = 0;
    virtual void uploadDocument(bool force) = 0;
};

class BattleServices {
public:
    static void setSelection(CampaignSelection* selection);
    static void setResultHooks(BattleResultHooks* hooks);

    // The registered implementation, or one that logs once and answers "nothing chosen".
    static CampaignSelection& selection();
    static BattleResultHooks& result();
};
