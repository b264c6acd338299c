/*
 * Decides on each scene entry which popups open unasked. PopupMgr::onEnterScene forwards here, and
 * the scene id picks the branch: home queues the sign-in and event offers, two other scenes may
 * raise the rate box, and research hands over to ResearchGiftOffers. The offers are remembered as
 * shown only once their popup exists, so a failed attempt can be repeated on a later entry. The
 * rate box leads on to rate, which pays the reward and saves.
 */
#include "ui/AutoPopups.h"

#include <vector>

#include "base/LabelEx.h"
#include "base/LayoutUtil.h"
#include "base/util/EventDef.h"
#include "base/util/ServerClock.h"
#include "config/TextDefine.h"
#include "document/DailySaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/DailySignMgr.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "net/CommonServerService.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"
#include "ui/PriceNode.h"
#include "ui/ResearchGiftOffers.h"
#include "ui/UiServices.h"

namespace {
// The home scene shows the offers only to players past the first stages.
constexpr int EVENT_POPUPS_AFTER_STAGE = 2;

void showDailySign() {
    DailySignMgr* sign = DailySignMgr::getInstance();
    const DailySaver* daily = saverOf<DailySaver>();
    // An earlier showing, an unavailable sign-in or a day that is no sign day each end it here,
    // before a popup is built.
    if (sign->isPopuped() || !sign->isAvailable() || !sign->isSignDay(daily->getSignDayNum())) return;
    ScreenPopupFactory* screens = UiServices::popupFactory();
    PopupBase* popup = screens != nullptr ? screens->createDailySignPopup() : nullptr;
    if (popup == nullptr) return;
    PopupMgr::getInstance()->addPopup(popup, false);
    // Set last: without a factory or a popup the mark stays off, and the next home entry tries
    // again.
    sign->setPopuped();
}

void showEventPopups() {
    // The limit itself is excluded: stage 2 still shows nothing, stage 3 is the first with offers.
    if (GameDataMgr::getInst(0)->getMissionSaver()->getStageId() <= EVENT_POPUPS_AFTER_STAGE) return;
    GameEventMgr* events = GameEventMgr::getInstance();
    const std::vector<int> ids = events->getPopupEvents();
    if (ids.empty()) return;
    ScreenPopupFactory* screens = UiServices::popupFactory();
    if (screens == nullptr) return;
    // Only an offer that reached the queue counts as shown.
    std::vector<int> shown;
    for (int id : ids) {
        PopupBase* popup = screens->createGameEventPopup(id);
        // One id without a popup does not stop the others; it stays out of the list and is not
        // reported as shown.
        if (popup == nullptr) continue;
        PopupMgr::getInstance()->addPopup(popup, false);
        shown.push_back(id);
    }
    events->addPopupedEvents(shown);
}
}  // namespace

void PopupMgr::onEnterScene(int sceneId) { AutoPopups::onEnterScene(sceneId); }

void AutoPopups::onEnterScene(int sceneId) {
    if (UiServices::getTutorialNode() != nullptr) return;
    switch (sceneId) {
        case SCENE_HOME:
            // Both offers wait for the corrected server time and for loaded game data; an entry
            // before that shows neither.
            if (ServerClock::isServerTimeCorrected() && GameDataMgr::getInst(0)->isSetuped()) {
                showDailySign();
                showEventPopups();
            }
            break;
        case SCENE_COMMAND_CENTER:
        case SCENE_CHAMPIONSHIP: {
            PopupMgr* popups = PopupMgr::getInstance();
            // The box needs both the armed flag and the server's consent; if either is missing,
            // the flag is left as it is.
            if (!popups->isRatePopupArmed() || !CommonServerService::getInstance()->isRateShow()) break;
            showRateBox();
            // Disarmed so that the next entry does not ask again until something arms it anew.
            popups->setRatePopup(false);
            if (auto* player = saverOf<PlayerSaver>()) player->setRateTime(ServerClock::getServerTime());
            break;
        }
        case SCENE_RESEARCH:
            ResearchGiftOffers::show();
            break;
        default:
            break;
    }
}

// Returns null if the box cannot be made. The OK callback captures nothing and calls the static
// rate, so it does not depend on the lifetime of any object here.
GameMessageBox* AutoPopups::showRateBox() {
    StringManager* strings = StringManager::getInstance();
    GameMessageBox* box = GameMessageBox::create(
        strings->getString(TextDefine::Enjoy_Our_Game_Rate_it), GameMessageBox::OK_ONLY,
        [](GameMessageBox*) { rate(); }, nullptr);
    if (box == nullptr) return nullptr;
    box->setOkText(strings->getString(TextDefine::Game_Rate), 2, 0xFFFFFF, 36);
    const int reward = CommonServerService::getInstance()->getRateReward();
    if (reward > 0) {
        if (PriceNode* price = PriceNode::create(static_cast<float>(reward), PRICE_CRYSTAL, 30, 0)) {
            box->getInfoBg()->addChild(price);
            if (LabelEx* label = box->getInfoLabel()) {
                // The text moves up by 20 to make room for the price, which hangs 20 below it;
                // without a text label the price takes the centre.
                LayoutUtil::layoutParentCenter(label, 0, 20);
                LayoutUtil::layoutBottom(price, label, 0, -20);
            } else {
                LayoutUtil::layoutParentCenter(price, 0, 0);
            }
        }
    }
    PopupMgr::getInstance()->addPopup(box, true);
    return box;
}

void AutoPopups::rate() {
    if (RatingService* rating = UiServices::ratingService()) rating->rate();
    if (auto* player = saverOf<PlayerSaver>()) player->setRated(true);
    // Read again on OK instead of being carried over from the box, so the amount paid is the one
    // valid at this moment.
    const int reward = CommonServerService::getInstance()->getRateReward();
    GameDataMgr* data = GameDataMgr::getInst(0);
    if (reward > 0) {
        data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, reward, 0);
        // Sent after the material has changed, so that listeners reading the amount find the new
        // one.
        GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
        if (SceneHost* host = UiServices::sceneHost())
            host->showRewards({{GameConstants::MATERIAL_CRYSTAL, reward}}, nullptr);
    }
    // Comes after the rated flag and the crystals have been set, and runs without a reward too.
    data->save();
}
