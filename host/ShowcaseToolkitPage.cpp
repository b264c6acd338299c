// The game's widgets page of the showcase.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ShowcasePages.h"
#include "base/BrightenSprite.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/NumberLabel.h"
#include "base/ResourceManager.h"
#include "base/SoundsConst.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Menu.h"
#include "engine/core/TouchTracker.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "screens/home/LanguageComboBox.h"

namespace host {
namespace {

using engine::Vec2;

// Seconds after the page shows until each synthetic tap: the live button, an entry of the open
// combo list (which closes it), the combo box's button (which opens it again). The entry is the
// current language: another one would switch the game's language and restart it.
constexpr float kButtonTapDelay = 0.5f;
constexpr float kEntryTapDelay = 0.9f;
// This has to stay later than the reading of the pick at 0.9 + 0.05 = 0.95 seconds, because the
// tap opens the list again and an open list is read as no pick.
constexpr float kComboTapDelay = 1.4f;
constexpr float kPickReadDelay = 0.05f;

// The point is in world coordinates, so callers convert a node's place first; Vec2() passed to
// convertToWorldSpaceAR stands for the node's own anchor point.
void tapAt(const Vec2& worldPoint) {
    engine::TouchTracker finger;
    finger.tap(worldPoint);
}

::LanguageComboBox* addComboBox(ShowcasePage* page) {
    auto* box = engine::createAutoreleased<::LanguageComboBox>();
    if (!box) return nullptr;
    // The tap on the combo box aims at its anchor point, so the anchor in the middle puts that tap
    // on the middle of the button.
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->setPosition(1050, 548);
    // Depth 6 draws the box over the panel's labels at 2 and the title at 5.
    page->addChild(box, 6);
    return box;
}

// Each time the page shows, the synthetic taps play once more.
void playTapsWhenShown(ShowcasePage* page, HighlightButton* live, ::LanguageComboBox* box, ShowcaseCounters& counters) {
    // A flag shared with the callback, which outlives this function, records whether the taps were
    // started for the current showing. The callback polls the page's visibility: it starts the
    // taps once when the page is visible and rearms the flag when it is hidden. It also holds
    // counters by reference, so they must outlive the page.
    auto played = std::make_shared<bool>(false);
    page->schedule(
        [page, live, box, played, &counters](float) {
            if (!page->isVisible()) {
                // Taps still waiting are dropped, or they would land on whatever is shown after
                // this page. Hidden 0.7 seconds in, the page has played the button tap and loses
                // the other three timers. The keys must match those used below, so a new timer
                // needs its key here too.
                for (const char* key : {"tap button", "tap entry", "read pick", "tap combo"}) page->unschedule(key);
                *played = false;
                return;
            }
            if (*played) return;
            *played = true;
            // The button and the combo box are handled separately: without the button the combo
            // taps still play, and without the box the button tap does.
            if (live) {
                page->scheduleOnce([live](float) { tapAt(live->convertToWorldSpaceAR(Vec2())); }, kButtonTapDelay,
                                   "tap button");
            }
            if (!box) return;
            page->scheduleOnce(
                [box](float) {
                    // toggleList() would close a list that is already open, and the last tap of an
                    // earlier showing may have left it so; hence the check first.
                    if (!box->isListOpen()) box->toggleList();
                    // The language's enumerator value serves as the entry's index, so the combo
                    // box must list the languages in that order. It is read when the tap is due,
                    // not when it is scheduled.
                    tapAt(box->entryWorldCentre(static_cast<int>(StringManager::getInstance()->getCurrentLanguage())));
                },
                kEntryTapDelay, "tap entry");
            // The pick shows on the button once the list has closed.
            page->scheduleOnce(
                [box, &counters](float) { counters.languagePicked = box->isListOpen() ? -1 : box->getCurIndex(); },
                kEntryTapDelay + kPickReadDelay, "read pick");
            page->scheduleOnce([box](float) { tapAt(box->convertToWorldSpaceAR(Vec2())); }, kComboTapDelay,
                               "tap combo");
        },
        "taps");
}

// Returns the live button (null when it could not be made).
HighlightButton* addButtons(ShowcasePage* page, ShowcaseCounters& counters) {
    page->addPanel("HighlightButton: normal, pressed, disabled looks", Vec2(20, 330), Vec2(600, 290));
    struct Look {
        const char* text;
        float y;
    };
    const Look looks[] = {{"Normal", 540}, {"Pressed", 455}, {"Disabled", 370}};
    std::vector<engine::MenuItem*> items;
    HighlightButton* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The picture's top strip (see createPlainLook) as the nine-slice of each look.
        HighlightButton* button =
            HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, kPlainStripHeight, 14, 10, 14, 6,
                                              engine::Size(260, 66), [&counters](engine::Ref*) {
                                                  ++counters.buttonPresses;
                                                  engine::AudioEngine::current().playEffect(SoundsConst::BUTTON_NEXT);
                                                  QV_LOGI("showcase: the live button was pressed by a synthetic tap");
                                              });
        if (!button) continue;  // logged by the button
        button->setText(looks[i].text, 4, 28, 0x2B1B00, Vec2());
        button->setPosition(200, looks[i].y);
        // The array keeps each button at its look's index, with null for one that failed, while
        // items holds just the buttons that exist. The code below can therefore rely on 0 being
        // the live one, 1 the pressed one and 2 the disabled one.
        buttons[i] = button;
        items.push_back(button);
    }
    engine::Menu* menu = engine::Menu::create(items);
    page->addChild(menu, 2);
    if (buttons[1]) buttons[1]->selected();  // held down, as under a finger
    if (buttons[2]) buttons[2]->setEnabled(false);

    LabelEx* presses = page->addCaption("tapped 0 times", Vec2(470, 540), 22);
    page->addCaption("held down", Vec2(470, 455), 22);
    page->addCaption("grey, takes no touch", Vec2(470, 370), 22);
    if (presses) {
        // The timer belongs to the label itself, so it cannot run after the label is gone.
        presses->schedule(
            [presses, &counters](float) {
                const std::string text = "tapped " + std::to_string(counters.buttonPresses) +
                                         (counters.buttonPresses == 1 ? " time" : " times");
                // The counter is polled, and the text is set only when it differs, so the label is
                // not given a new string on every call.
                if (text != presses->getString()) presses->setString(text);
            },
            "presses");
    }
    return buttons[0];
}

void addLabels(ShowcasePage* page) {
    page->addPanel("Labels in every font style, and a ComboBox", Vec2(640, 330), Vec2(620, 290));
    struct Style {
        int style;
        const char* text;
        int size;
        int rgb;
    };
    const Style styles[] = {
        {0, "Style 0: TrueType AGENCYB", 30, 0xFFFFFF},
        {1, "Style 1: TITLE", 40, 0xFFFFFF},
        {2, "Style 2: GOLDEN", 40, 0xFFFFFF},
        {3, "Style 3: RED", 40, 0xFFFFFF},
        {4, "Style 4: system rounded bold", 26, 0x9FE8FF},
    };
    float y = 565.0f;
    for (const Style& s : styles) {
        if (LabelEx* label = LabelManager::createLabel(s.text, s.style, s.size, s.rgb, false)) {
            label->setAnchorPoint(Vec2(0.0f, 0.5f));
            label->setPosition(660, y);
            page->addChild(label, 2);
        }
        // The step is taken even when a label could not be made, so each style keeps its own row:
        // 565, 523, 481, 439 and 397. The colour mark label then takes 355.
        y -= 42.0f;
    }
    // Unlike the rows above, this label is created with true as the last argument; it is the one
    // whose text carries marks.
    if (LabelEx* marked =
            LabelManager::createLabel("Colour marks: [y:gold], [g:green] and [r:red]", 0, 28, 0xFFFFFF, true)) {
        marked->setAnchorPoint(Vec2(0.0f, 0.5f));
        marked->setPosition(660, y);
        page->addChild(marked, 2);
    }
}

void addNumbers(ShowcasePage* page) {
    page->addPanel("NumberLabel counting", Vec2(20, 20), Vec2(400, 290));
    NumberLabel* coins = NumberLabel::create(0, 56, 0xFFE08A, "%d", 0);
    NumberLabel* hours = NumberLabel::create(0, 36, 0x9FE8FF, "%.1f h", 10);
    // Both labels are needed, as the callback below uses them without a check. If either is
    // missing the panel stays empty.
    if (!coins || !hours) return;  // logged by the label
    coins->setPosition(220, 190);
    hours->setPosition(220, 110);
    page->addChild(coins, 2);
    page->addChild(hours, 2);
    page->addPicture(TexturesConst::COIN, Vec2(70, 190), 1.0f, 2);
    page->addPicture(TexturesConst::ICON_CLOCK, Vec2(70, 110), 1.0f, 2);
    LabelEx* caption = page->addCaption("", Vec2(220, 50), 20);
    // Counts between two targets, resting a moment at each.
    const int targets[2] = {987654, 12345};
    auto state = std::make_shared<std::pair<int, int>>(0, 0);  // next target, frames rested
    coins->setNumber(0);
    hours->setNumber(0);
    // Only the coins label is watched: while its shown number differs from its target the callback
    // leaves at once, so resting is counted only after the count has ended. The hours label gets
    // its next number at the same moment, whether or not it has finished.
    coins->schedule(
        [coins, hours, caption, state, targets](float) {
            if (coins->getShownNumber() != coins->getTargetNumber()) return;
            // The twentieth resting call goes on and starts the next count; the nineteen before it
            // return here.
            if (++state->second < 20) return;
            state->second = 0;
            const int target = targets[state->first];
            // Flips between 0 and 1, so the targets alternate: 987654 first, then 12345, then
            // 987654 again.
            state->first = 1 - state->first;
            coins->setNumber(target);
            // Whole-number division drops the rest: 987654 gives 9876 and 12345 gives 123.
            hours->setNumber(target / 100);
            if (caption) caption->setString("counting to " + std::to_string(target));
        },
        "count");
}

void addBrighten(ShowcasePage* page) {
    page->addPanel("BrightenSprite: plain and shining", Vec2(440, 20), Vec2(400, 290));
    page->addPicture(TexturesConst::WEAPON_SHOW_110, Vec2(540, 170), 0.4f, 1);
    BrightenSprite* shining = BrightenSprite::create(TexturesConst::WEAPON_SHOW_110);
    // The captions are added last, so without the shining sprite neither of them appears and the
    // plain picture stands alone.
    if (!shining) return;  // logged by the sprite
    shining->setScale(0.4f);
    shining->setPosition(740, 170);
    page->addChild(shining, 1);
    shining->startShine(1.0f, 2.2f, 0.01f);
    // The first firing comes after 1.4 seconds, so until then the call above is the one in effect.
    // Each firing starts again from 2.2, with the two ends swapped against that first call.
    shining->schedule([shining](float) { shining->startShine(2.2f, 1.0f, 1.2f); }, 1.4f, "shine");
    page->addCaption("plain", Vec2(540, 70), 20);
    page->addCaption("brightened", Vec2(740, 70), 20);
}

void addTabs(ShowcasePage* page) {
    page->addPanel("TabCtrl with pages", Vec2(860, 20), Vec2(400, 290));
    TabCtrl* tabs = TabCtrl::create();
    if (!tabs) return;
    tabs->setContentSize(engine::Size(360, 56));
    tabs->setPosition(880, 220);
    tabs->setSelectedScale(1.06f);
    page->addChild(tabs, 2);
    ResourceManager* resources = ResourceManager::getInstance();
    const char* const names[] = {"Coins", "Stars", "Cups"};
    const char* const pictures[] = {TexturesConst::COIN, TexturesConst::STAR_GOLD, TexturesConst::CUP_ICON};
    for (int i = 0; i < 3; ++i) {
        engine::Node* normal = createPlainLook(TexturesConst::BACKPACK_TAB_NORMAL, 160, engine::Size(110, 44));
        engine::Node* selected = createPlainLook(TexturesConst::BACKPACK_TAB_SELECTED, 160, engine::Size(110, 44));
        if (!normal || !selected) return;
        normal->setColor(engine::Color3B(150, 150, 175));  // the selected tab stands out
        // The tab's page: three of its pictures in a row.
        engine::Node* content = engine::Node::create();
        for (int k = 0; k < 3; ++k) {
            // The page is the owner although the sprite hangs under content, so the release in the
            // page's destructor covers these pictures too.
            if (engine::Sprite* sprite = resources->createSprite(page, pictures[i])) {
                sprite->setScale(1.3f);
                // These are page coordinates, since content is added to the page and never moved.
                // The three pictures stand at x = 960, 1060 and 1160, within the panel's 860 to
                // 1260.
                sprite->setPosition(960.0f + 100.0f * static_cast<float>(k), 120.0f);
                content->addChild(sprite);
            }
        }
        page->addChild(content, 2);
        engine::MenuItemImage* tab = tabs->addTab(normal, selected, nullptr, content);
        if (LabelEx* label = LabelManager::createLabel(names[i], 0, 24, 0xFFFFFF, false)) {
            // A child's position is relative to its parent, so half the tab's own size centres the
            // name on it.
            label->setPosition(tab->getContentSize().width / 2.0f, tab->getContentSize().height / 2.0f);
            tab->addChild(label, 1);
        }
    }
    // Runs after the loop, when all three tabs have been added and can be laid out together.
    tabs->layoutH(0.5f, 8.0f);
    tabs->selected(1, true);
    // The selection moves on by itself.
    tabs->schedule([tabs](float) { tabs->selected((tabs->getSelectedIndex() + 1) % tabs->getTabCount(), false); }, 1.5f,
                   "next");
}

}  // namespace

ShowcasePage* createToolkitPage(ShowcaseCounters& counters) {
    ShowcasePage* page = ShowcasePage::create();
    HighlightButton* live = addButtons(page, counters);
    addLabels(page);
    // The live button and the combo box must exist before the taps are set up. The timers keep
    // plain pointers to both, which holds because both are nodes under the page that runs the
    // timers.
    playTapsWhenShown(page, live, addComboBox(page), counters);
    addNumbers(page);
    addBrighten(page);
    addTabs(page);
    return page;
}

}  // namespace host
