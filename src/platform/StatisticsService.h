#pragma once
// The game's one entry to the usage statistics of the Java side: filters what is worth reporting,
// puts the reached stage first in every economy report, and sends the two one-off facts of an
// install (its current level, whether the player pays) once.

#include <cstdint>

#include "document/DocumentServices.h"
#include "managers/ManagerHooks.h"

class StatisticsService : public StatisticsSink, public StageStatistics {
public:
    static constexpr int _version = 8;
    // Stored settings; both only go from false to true.
    static constexpr const char* KEY_CURRENT_LEVEL_SENT = "statshelper";
    static constexpr const char* KEY_IS_PAY_SENT = "setispayed";
    // Goods from this source are not reported as gains.
    static constexpr int SOURCE_NOT_REPORTED = 99;
    // Battles shorter than this many whole seconds are not reported.
    static constexpr int SHORTEST_REPORTED_BATTLE = 11;

    static StatisticsService* getInstance();

    void init();
    void stage(int levelCode, bool flag1, bool flag2, int seconds, bool specialSkill) override;
    void pay(const char* text1, const char* text2, int price);
    void itemUse(int id, int count);
    void itemGet(int id, int count, int source);
    void currencyGet(int id, int count, int source) override;
    void currencyUse(int id, int count, int use) override;
    void customCountEventWithTime(int n);
    // Caches the reached stage id of the local document.
    void setStageId() override;
    void checkSetCurrentLevel();
    void checkIsPay();
    // setStageId, checkSetCurrentLevel, checkIsPay.
    void onDocumentLoaded();

    int32_t getStageId() const { return stageId_; }

private:
    StatisticsService() = default;

    int32_t stageId_ = 0;
};
