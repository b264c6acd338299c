/*
 * Filters gameplay and economy events and forwards what is left to the Java side through
 * StatsHelperJNI. Economy reports carry the cached stageId_, which changes only in setStageId, so
 * that has to run again whenever the stage moves on. The two one-off facts are guarded by stored
 * flags that are set right after sending.
 */
#include "platform/StatisticsService.h"

#include "document/GameDocument.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/io/UserSettings.h"
#include "platform/StatsHelperJNI.h"

namespace {
// T supplies both the lookup name and the cast target, and static_cast checks nothing at run time,
// so the saver found under T::NAME must really be a T.
template <class T>
T* localSaver() {
    return static_cast<T*>(GameDocument::getInstance()->getSaver(T::NAME));
}
}  // namespace

StatisticsService* StatisticsService::getInstance() {
    static StatisticsService instance;
    return &instance;
}

void StatisticsService::init() { StatsHelperJNI::setDataVersion(_version); }

void StatisticsService::stage(int levelCode, bool flag1, bool flag2, int seconds, bool specialSkill) {
    if (seconds < SHORTEST_REPORTED_BATTLE) return;
    StatsHelperJNI::levelEnd(levelCode, flag1, flag2, seconds, specialSkill);
}

void StatisticsService::pay(const char* text1, const char* text2, int price) {
    StatsHelperJNI::pay(stageId_, text1, text2, price);
}

void StatisticsService::itemUse(int id, int count) {
    if (count > 0) StatsHelperJNI::itemUse(stageId_, id, count);
}

void StatisticsService::itemGet(int id, int count, int source) {
    if (count > 0 && source != SOURCE_NOT_REPORTED) StatsHelperJNI::itemGet(stageId_, id, count, source);
}

void StatisticsService::currencyGet(int id, int count, int source) {
    if (count > 0 && source != SOURCE_NOT_REPORTED) StatsHelperJNI::currencyGet(stageId_, id, count, source);
}

void StatisticsService::currencyUse(int id, int count, int use) {
    if (count > 0) StatsHelperJNI::currencyUse(stageId_, id, count, use);
}

void StatisticsService::customCountEventWithTime(int n) { StatsHelperJNI::customCountEventWithValue(n, 0); }

void StatisticsService::setStageId() { stageId_ = localSaver<MissionStageSaver>()->getStageId(); }

void StatisticsService::checkSetCurrentLevel() {
    engine::UserSettings& settings = engine::UserSettings::getInstance();
    if (settings.getBool(KEY_CURRENT_LEVEL_SENT, false)) return;
    // Returns without setting the flag, so at stage 0 or 1 nothing is used up, and a later call
    // with stage 2 or more still sends.
    if (stageId_ < 2) return;
    StatsHelperJNI::setCurrentLevel(stageId_);
    settings.setBool(KEY_CURRENT_LEVEL_SENT, true);
}

void StatisticsService::checkIsPay() {
    engine::UserSettings& settings = engine::UserSettings::getInstance();
    if (settings.getBool(KEY_IS_PAY_SENT, false)) return;
    // Sent for non-payers too: VIP level 0 reports false, level 1 reports true, and either answer
    // sets the flag.
    StatsHelperJNI::setIsPay(localSaver<PlayerSaver>()->getVipLevel() > 0);
    settings.setBool(KEY_IS_PAY_SENT, true);
}

void StatisticsService::onDocumentLoaded() {
    // Has to come first, since checkSetCurrentLevel tests the cached id, which starts at 0.
    setStageId();
    checkSetCurrentLevel();
    checkIsPay();
}
