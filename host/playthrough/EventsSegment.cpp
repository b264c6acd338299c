/*
 * Builds the segment that opens the events scene, taps through its tabs, then opens supply boxes
 * and returns home. The steps form one list run in order, so each wait has to hold before the tap
 * after it makes sense. The tab step keeps its progress between ticks in shared counters, while
 * the reveal waits look the page up afresh by node name at each poll.
 */
#include <memory>

#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "engine/core/Director.h"
#include "engine/core/TouchTracker.h"
#include "scenes/SceneManager.h"
#include "screens/home/EventPageMgr.h"
#include "screens/home/EventTabBase.h"
#include "screens/home/SlotPage.h"
#include "ui/PopupMgr.h"

namespace host::playthrough {

namespace {

constexpr int FINGER = 5;
constexpr float TAB_GAP_FRAMES = 20;
constexpr int REVEAL_FRAMES = 60 * 10;

// Every tab of the events scene once, top to bottom.
Step tapEveryTab() {
    auto next = std::make_shared<unsigned>(0);
    // One gap before zero, so the first tap need not wait: at frame 0 the difference is 0 - (-20)
    // = 20, which is not below the gap. Both counters sit behind shared pointers because the
    // lambda can't change its own captures, and a copied step goes on with the same progress.
    auto lastTap = std::make_shared<float>(-TAB_GAP_FRAMES);
    return {"tap-each-event-tab", [next, lastTap](StepContext& context) {
                const auto& tabs = EventPageMgr::getInstance()->getTabList();
                // Tested before the gap, so the step ends on the tick after the last tap without
                // waiting another 20 frames. An empty list fails at once instead of counting as
                // finished.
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

// Null both when no running node has the name and when that node is of another type, so callers
// test it before use.
SlotPage* reveal() { return dynamic_cast<SlotPage*>(findNamed("slot_page")); }

}  // namespace

Segment eventsSegment() {
    return {
        "events",
        {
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
