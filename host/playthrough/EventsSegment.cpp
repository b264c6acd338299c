#include <memory>

#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/TouchTracker.h"
#include "managers/DailySignMgr.h"
#include "managers/MailMgr.h"
#include "scenes/SceneManager.h"
#include "screens/home/DailySignPopup.h"
#include "screens/home/EventPageMgr.h"
#include "screens/home/EventTabBase.h"
#include "screens/home/MailPopup.h"
#include "screens/home/SlotPage.h"
#include "ui/PopupMgr.h"

namespace host::playthrough {

namespace {

constexpr const char* BOTTOM_BAR_SIGN_IN = "the home bottom bar's sign-in button";
constexpr int FINGER = 5;
constexpr float TAB_GAP_FRAMES = 20;
constexpr int REVEAL_FRAMES = 60 * 10;
// A season's reward mail, as the championship sends it.
constexpr int SEASON_MAIL = 20001;

template <class Popup>
Step openPopup(const std::string& name, const std::string& screen) {
    return forScreen(name, screen, [] {
        if (dynamic_cast<Popup*>(PopupMgr::getInstance()->getTopPopup()) == nullptr)
            PopupMgr::getInstance()->addPopup(engine::createAutoreleased<Popup>(), false);
        return std::string();
    });
}

// Today's cell of the sign-in, when the corrected clock offers one (offline nothing is signed).
Step claimSignIn() {
    return {"tap-claim-sign-in", [](StepContext& context) {
                engine::Node* today = findNamed("claim");
                if (today != nullptr && whyNotTappable(today).empty()) {
                    context.finger.tap(worldCentre(today), FINGER);
                    return StepState::Done;
                }
                if (!DailySignMgr::getInstance()->isAvailable()) return StepState::Done;
                if (context.frames < static_cast<float>(APPEAR_FRAMES)) return StepState::Running;
                return context.fail("today's sign-in cell named \"claim\"");
            }};
}

// Every tab of the events scene once, top to bottom.
Step tapEveryTab() {
    auto next = std::make_shared<unsigned>(0);
    auto lastTap = std::make_shared<float>(-TAB_GAP_FRAMES);
    return {"tap-each-event-tab", [next, lastTap](StepContext& context) {
                const auto& tabs = EventPageMgr::getInstance()->getTabList();
                if (*next >= tabs.size()) return tabs.empty() ? context.fail("an event tab") : StepState::Done;
                if (context.frames - *lastTap < TAB_GAP_FRAMES) return StepState::Running;
                EventTabBase* tab = tabs[*next];
                if (!whyNotTappable(tab).empty())
                    return context.fail("a shown tab of event " + std::to_string(tab->getEventId()));
                context.finger.tap(worldCentre(tab), FINGER);
                *lastTap = context.frames;
                ++*next;
                return StepState::Running;
            }};
}

// The back key, once a popup is up and not yet closing, until none is left.
Step closePopups(const std::string& what) {
    return {"close-" + what, [](StepContext& context) {
                PopupBase* top = PopupMgr::getInstance()->getTopPopup();
                if (top == nullptr) return StepState::Done;
                if (top->isClosing() || !top->isArmed()) {
                    return context.frames < static_cast<float>(APPEAR_FRAMES) * 4 ? StepState::Running
                                                                                  : context.fail("the popups to close");
                }
                engine::EventKeyboard released(engine::KeyCode::Back, false);
                engine::EventDispatcher::getInstance().dispatch(released);
                return StepState::Running;
            }};
}

SlotPage* reveal() { return dynamic_cast<SlotPage*>(findNamed("slot_page")); }

}  // namespace

Segment eventsSegment() {
    return {
        "events",
        {
            openPopup<DailySignPopup>("open-sign-in", BOTTOM_BAR_SIGN_IN),
            waitPopup<DailySignPopup>("the daily sign-in"),
            settle(),
            claimSignIn(),
            settle(),
            picture("sign_in"),
            closePopups("sign-in"),
            forScreen("season-reward-mail", "the championship season's reward mail",
                      [] {
                          MailMgr::getInst()->addItem(
                              SEASON_MAIL,
                              {{GameConstants::MATERIAL_CRYSTAL, 50}, {GameConstants::MATERIAL_COIN, 2000}}, 1);
                          GameDataMgr::getInst(0)->save();
                          return std::string();
                      }),
            settle(),  // a toast of the claim takes touches for its first half second
            tapNode("mail"),
            waitPopup<MailPopup>("the mailbox"),
            settle(),
            tapNode("claim_all"),
            settle(),
            picture("mail"),
            closePopups("mail"),
            settle(),
            // The event button asks the server for its time first.
            tapNode("event"),
            waitScene(SceneManager::EVENT, APPEAR_FRAMES, Covers{1}),
            settle(),
            tapEveryTab(),
            tapNode("tab_102"),
            settle(),
            picture("events"),
            // Paid with the crystals bought in the shop.
            tapNode("slot_ten"),
            waitUntil(
                "the first box revealed", [] { return reveal() != nullptr && reveal()->isWaiting(); }, REVEAL_FRAMES),
            // Below the revealed item, whose own tap opens its card.
            tapAt("the reveal, to go on",
                  []() -> std::optional<engine::Vec2> {
                      const engine::Size window = engine::Director::getInstance()->getWinSize();
                      return engine::Vec2(window.width / 2, window.height / 4);
                  }),
            waitUntil(
                "the second box revealed", [] { return reveal() != nullptr && reveal()->isWaiting(); }, REVEAL_FRAMES),
            tapNode("skip"),
            waitUntil(
                "the reveal's buttons",
                [] {
                    engine::Node* back = findNamed("slot_back");
                    return back != nullptr && whyNotTappable(back).empty();
                },
                REVEAL_FRAMES),
            settle(),
            picture("supply_box"),
            tapNode("slot_back"),
            settle(10),
            backKey(),
            waitScene(SceneManager::HOME),
        }};
}

}  // namespace host::playthrough
