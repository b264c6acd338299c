/*
 * Tries a crystal purchase and an advert video against the device's services and checks the
 * outcome in the saved game data. The running device's store answer is read while the segment is
 * built and decides which steps go in: goods and their popup, or proof that nothing came. Each
 * action first notes the count it should change in a shared Before, and a later step compares
 * against it.
 */
#include <memory>

#include "GameSteps.h"
#include "Segments.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/ShopSaver.h"
#include "document/ThirdpartySaver.h"
#include "host/device/JvmDevice.h"
#include "platform/IAPHelper.h"
#include "platform/PlatformHelper.h"
#include "ui/RewardPopup.h"

namespace host::playthrough {

namespace {

constexpr const char* SHOP = "the shop screen's crystal offer";
constexpr const char* WHEEL = "the lucky wheel's video";
// The store and the advert SDK answer from their own threads; the video takes two seconds.
constexpr int STORE_FRAMES = 60 * 5;
constexpr int VIDEO_FRAMES = 60 * 5;

// Counts taken just before each action, so the checks do not depend on what the player already
// owned or watched.
struct Before {
    int crystals = 0;
    int videos = 0;
};

int crystals() { return GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL); }

int videosWatched() {
    auto* saver = dynamic_cast<ThirdpartySaver*>(GameDocument::getInstance()->getSaver(ThirdpartySaver::NAME));
    return saver != nullptr ? saver->getAdVideoTimes() : 0;
}

// A missing saver reads as not delivered.
bool orderDelivered(int n) {
    auto* shop = dynamic_cast<ShopSaver*>(GameDocument::getInstance()->getSaver(ShopSaver::NAME));
    return shop != nullptr && shop->isOrderDelivered(JvmDevice::orderId(n));
}

}  // namespace

Segment deviceSegment() {
    auto before = std::make_shared<Before>();
    // Empty when no device is running. An empty optional equals no answer, so that case takes the
    // same branch as a refused purchase.
    const std::optional<JvmDevice::StoreAnswer> device = JvmDevice::running();
    Segment segment{"device", {}};
    std::vector<Step>& steps = segment.steps;
    steps.push_back(forScreen("buy-crystals", SHOP, [before] {
        // Noted before the purchase starts, since the answer comes from another thread.
        before->crystals = crystals();
        IAPHelper::getInstance()->purchaseCrystal(0, 1, 0);
        return std::string();
    }));
    if (device == JvmDevice::StoreAnswer::Accept) {
        // Both must hold: the order marked as delivered and more crystals than before. With 100
        // noted, 101 is enough, as the size of the offer is not checked.
        steps.push_back(waitUntil(
            "the store's order delivered into the document",
            [before] { return orderDelivered(1) && crystals() > before->crystals; }, STORE_FRAMES, Covers{1}));
        // The goods show in the reward popup; the back key closes it.
        steps.push_back(waitPopup<RewardPopup>("the reward"));
        steps.push_back(settle());
        steps.push_back(picture("purchase_reward"));
        steps.push_back(backKey());
        steps.push_back(waitNoPopup());
    } else {
        // Cancelled, failed or no store: nothing may come.
        steps.push_back(settle(STORE_FRAMES / 5));
        steps.push_back(waitUntil(
            "no goods from a purchase the store did not accept",
            [before] { return !orderDelivered(1) && crystals() == before->crystals; }, 0));
    }
    // Asks just for a running device, so the video is also tried where the store refuses the
    // purchase.
    if (device) {
        steps.push_back(waitUntil("a video ready", PlatformHelper::isVideoReady, VIDEO_FRAMES, Covers{1}));
        steps.push_back(forScreen("watch-video", WHEEL, [before] {
            before->videos = videosWatched();
            PlatformHelper::showAdVideo();
            return std::string();
        }));
        // Exactly one more: after 3 noted, a count of 4 passes, while a video counted twice would
        // give 5 and not match.
        steps.push_back(waitUntil(
            "the watched video in the document", [before] { return videosWatched() == before->videos + 1; },
            VIDEO_FRAMES, Covers{1}));
    } else {
        steps.push_back(waitUntil(
            "no video offered without the advert service", [] { return !PlatformHelper::isVideoReady(); }, 0));
    }
    return segment;
}

}  // namespace host::playthrough
