#include "battle/model/BattleServices.h"

#include "engine/base/Log.h"

namespace {

class NoSelection final : public CampaignSelection {
public:
    int getDifficultTabId() override { return 0; }
    const StageInfoConfigItem* getNormalStageConfigItem(int) override {
        warn();
        return nullptr;
    }
    int getCurrentMissionId() override { return 0; }
    bool isMainMission() override { return false; }
    bool isMainBossMission() override { return false; }
    int getCurrentMissionSeqId() override { return 0; }

private:
    void warn() {
        if (warned_) return;
        warned_ = true;
        QV_LOGW("BattleServices: no campaign selection is registered; campaign battles have no stage");
    }
    bool warned_ = false;
};

class NoResultHooks final : public BattleResultHooks {
public:
    void addWeeklyMissionExp(int kind, int amount) override { skipped("addWeeklyMissionExp", kind, amount); }
    void checkMineUnlock() override { skipped("checkMineUnlock", 0, 0); }
    void uploadDocument(bool force) override { skipped("uploadDocument", force ? 1 : 0, 0); }

private:
    void skipped(const char* call, int a, int b) {
        if (warned_) return;
        warned_ = true;
        QV_LOGW("BattleServices: no result hooks are registered; %s(%d, %d) and later result calls are skipped", call,
                a, b);
    }
    bool warned_ = false;
};

CampaignSelection* g_selection = nullptr;
BattleResultHooks* g_result = nullptr;

}  // namespace

void BattleServices::setSelection(CampaignSelection* selection) { g_selection = selection; }

void BattleServices::setResultHooks(BattleResultHooks* hooks) { g_result = hooks; }

CampaignSelection& BattleServices::selection() {
    static NoSelection none;
    return g_selection ? *g_selection : none;
}

BattleResultHooks& BattleServices::result() {
    static NoResultHooks none;
    return g_result ? *g_result : none;
}
