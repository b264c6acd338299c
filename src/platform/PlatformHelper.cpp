/*
 * Passes the game's platform requests on to the Android helper classes and turns the Java side's
 * advert callbacks into game events. A watched video takes two steps: onVideoComplete records it
 * and raises g_isVideoComplete, and announceCompletedVideo later posts the event and lowers the
 * flag. The notch flag is plain process-wide state that stays false until setIsNotch is called.
 */
#include "platform/PlatformHelper.h"

#include "base/util/EventDef.h"
#include "base/util/FileHelper.h"
#include "base/util/MStringUtils.h"
#include "base/util/ServerClock.h"
#include "base/util/UUIDHelper.h"
#include "base/util/md5.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/ThirdpartySaver.h"
#include "engine/base/Log.h"
#include "platform/AdUtil.h"
#include "platform/AndroidAppJniUtil.h"
#include "platform/AndroidDeviceUtil.h"
#include "platform/CrashHandler.h"
#include "platform/EventStatsHelperJNI.h"
#include "platform/RateHelperJNI.h"

bool PlatformHelper::g_isVideoComplete = false;

namespace {
bool g_isNotch = false;
}  // namespace

std::string PlatformHelper::md5(const std::string& text) { return ::md5(text); }

std::string PlatformHelper::getNewUUID() {
    std::string fromJava = AndroidDeviceUtil::getNewUuidJNI();
    if (!fromJava.empty()) return fromJava;
    return makeRandomUUID();
}

void PlatformHelper::initException() { CrashHandler::install(FileHelper::getWritablePath()); }

void PlatformHelper::purchaseItem(const char* productId, const char* payload) {
    AndroidAppJniUtil::purchaseItem(productId, payload);
}

void PlatformHelper::initPurchase() {}

bool PlatformHelper::isVideoReady() { return AdUtil::isVideoAdReady(); }

void PlatformHelper::showAdVideo() { AdUtil::showVideoAd(); }

void PlatformHelper::onVideoReady() { GameDataMgr::updateEvent(EventDef::SYS_AD_READY, nullptr); }

void PlatformHelper::onVideoComplete() {
    auto* saver = static_cast<ThirdpartySaver*>(GameDocument::getInstance()->getSaver(ThirdpartySaver::NAME));
    // The time and the raised count go into the saver before save() runs, so that one save covers
    // both.
    saver->setAdVideoUpdate(ServerClock::getServerTime());
    saver->setAdVideoTimes(saver->getAdVideoTimes() + 1);
    if (!GameDataMgr::getInst(0)->save()) QV_LOGW("platform: the watched video could not be saved");
    // Raised even when the save failed: the failure is only logged, and the player still gets the
    // announcement.
    g_isVideoComplete = true;
}

bool PlatformHelper::announceCompletedVideo() {
    if (!g_isVideoComplete) return false;
    // Lowered before the event is posted, so a listener that comes back here gets false instead of
    // a second event for the same video.
    g_isVideoComplete = false;
    GameDataMgr::updateEvent(EventDef::SYS_AD_COMPLETE, nullptr);
    return true;
}

void PlatformHelper::rate() { RateHelperJNI::rate(); }

void PlatformHelper::setIsNotch(bool notch) { g_isNotch = notch; }

bool PlatformHelper::isNotch() { return g_isNotch; }

void PlatformHelper::af_logincompleted(int value) {
    EventStatsHelperJNI::af_logincomplete(MStringUtils::toString(value).c_str());
}
