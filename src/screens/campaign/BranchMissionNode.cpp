/*
 * Lists the branch missions in a clipped column, with the search button, the mission energy and
 * the countdown to the next energy. The list starts from the cache's mission snapshot when there
 * is one; on entry a pass compares it with the live missions and animates entries out, up and in.
 * The scroll view holds no entries: its offset is copied to the container that does. Selection is
 * kept as a mission's seq id and shared with other screens through the UI cache and the selection
 * event, while energy, countdown and cost are polled each frame.
 */
#include "screens/campaign/BranchMissionNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SweepLight.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/base/Log.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Menu.h"
#include "engine/core/Touch.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/MissionManager.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/home/EnergySalePopup.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {
constexpr float COUNTER_ICON = 36;   // of the energy and countdown counters, 39 high
constexpr float COST_ICON = 40;      // the energy icon on the search button, 72 high
constexpr float CAPTION_MARGIN = 8;  // inside the search button
void postSelection() {
    // This node listens to the event too. The echo ends in onSelectedMission, where the cache's id
    // already equals the selected one.
    EventCustom event(EventDef::UI_missionSelectedUpdate);
    EventDispatcher::getInstance().dispatch(event);
}

// The branch missions of a saver in ascending seq id; none without a saver.
std::vector<const MissionItemSaver*> missionsOf(const MissionStageSaver* saver) {
    std::vector<const MissionItemSaver*> list;
    if (saver == nullptr) return list;
    // The pointers are borrowed from the saver's map, so a list is good only while its missions
    // stay there.
    for (const auto& [seq, item] : saver->getMissions()) list.push_back(item.get());
    return list;
}
}  // namespace

BranchMissionNode::~BranchMissionNode() {
    // The scroll view is destroyed later, with the base class, and must not report scrolling to a
    // node that is already gone.
    if (scrollView_ != nullptr) scrollView_->setDelegate(nullptr);
    ResourceManager::getInstance()->releaseResources(this);
}

bool BranchMissionNode::init() {
    if (!Node::init() || !initBackground() || !initItems()) return false;
    // Places the fixed parts while the list is still empty; updateData adds the entries and lays
    // everything out again.
    layout();
    updateData();
    return true;
}

bool BranchMissionNode::initBackground() {
    ResourceManager* resources = ResourceManager::getInstance();
    frame_ = UIHelper::createScale9Sprite(TexturesConst::MISSION_TITLE_BG, 302, 64, 32, 32, 32, 8);
    titleBar_ = resources->createSprite(this, TexturesConst::MISSION_TITLE_TEXTURE);
    if (frame_ == nullptr || titleBar_ == nullptr) return false;
    frame_->setPreferredSize(Size(302, 356));
    addChild(frame_);
    setContentSize(frame_->getPreferredSize());
    frame_->addChild(titleBar_);
    if (LabelEx* title = LabelManager::createLabel(TextDefine::Emergency_Task, 1, 36, 0xffffff, false)) {
        titleBar_->addChild(title);
        UIHelper::fitWidth(title, titleBar_->getContentSize().width - 40);
        LayoutUtil::layoutParentLeft(title, 20, 0);
    }
    menu_ = Menu::create();
    menu_->setPosition(Vec2(0, 0));
    menu_->setContentSize(getContentSize());
    addChild(menu_, 1);
    searchButton_ = HighlightButton::create(TexturesConst::MISSION_BTN_SEARCH, [this](Ref*) { onSearch(); });
    if (searchButton_ == nullptr) return false;
    searchButton_->setName("search");
    menu_->addChild(searchButton_);
    searchLabel_ = LabelManager::createLabel(TextDefine::SEARCH, 1, 36, 0xffffff, false);
    costIcon_ = resources->createSprite(this, TexturesConst::ENERGY);
    costLabel_ = LabelManager::createLabel(std::string(), 1, 36, 0xffffff, false);
    // All three are required because placeSearchCaption measures them without a null check.
    if (searchLabel_ == nullptr || costIcon_ == nullptr || costLabel_ == nullptr) return false;
    costLabel_->setAnchorPoint(Vec2(0, 0.5f));
    searchButton_->addChild(searchLabel_, 2);
    searchButton_->addChild(costIcon_, 2);
    searchButton_->addChild(costLabel_, 2);
    RedDotMgr::getInstance()->addEnergyDot(searchButton_, 0, 0);
    if (SweepLight* sweep = SweepLight::create(TexturesConst::MISSION_BTN_SEARCH)) {
        // The sweep lies at order 1, under the label, icon and cost at order 2, so the light
        // passes behind the caption.
        searchButton_->addChild(sweep, 1);
        sweep->setContentSize(searchButton_->getContentSize());
        LayoutUtil::layoutParentCenter(sweep);
        sweep->startSweep(0, 0.7f, 1.3f);
    }
    return true;
}

Scale9Sprite* BranchMissionNode::createCounter(const char* icon, const char* text, LabelEx*& label) {
    Scale9Sprite* counter = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    if (counter == nullptr) return nullptr;
    counter->setPreferredSize(Size(130, 39));
    if (Sprite* image = ResourceManager::getInstance()->createSprite(this, icon)) {
        // The icon keeps within the counter's height, left of its number.
        UIHelper::fitHeight(image, COUNTER_ICON);
        counter->addChild(image, 1);
        LayoutUtil::layoutParentLeft(image, 4, 0);
    }
    label = LabelManager::createLabel(std::string(text), 0, 24, 0xffffec, false);
    // A counter can come back without a label, so initItems tests the labels as well as the
    // counters.
    if (label != nullptr) {
        label->enableOutline(Color4B(0, 0, 0, 255), 1);
        counter->addChild(label, 1);
    }
    frame_->addChild(counter);
    return counter;
}

bool BranchMissionNode::initItems() {
    // The stencil cuts the container to the list's window. Entries hang from the container's top
    // and may run far below it; moving the container up brings them into view.
    DrawNode* stencil = DrawNode::create(2);
    stencil->drawSolidRect(Vec2(0, 0), Vec2(LIST_WIDTH, LIST_HEIGHT), Color4F(1, 1, 1, 1));
    listClip_ = ClippingNode::create(stencil);
    listClip_->setContentSize(Size(LIST_WIDTH, LIST_HEIGHT));
    frame_->addChild(listClip_);
    container_ = Node::create();
    container_->setContentSize(Size(LIST_WIDTH, LIST_HEIGHT));
    listClip_->addChild(container_);
    scrollView_ = ScrollView::create(Size(LIST_WIDTH, LIST_HEIGHT));
    if (scrollView_ == nullptr) return false;
    scrollView_->setDirection(ScrollDirection::Vertical);
    scrollView_->setDelegate(this);
    frame_->addChild(scrollView_);
    energyCounter_ = createCounter(TexturesConst::ENERGY_WITH_PLUS, "5 / 30", energyLabel_);
    countdownCounter_ = createCounter(TexturesConst::CLOCK, "00:00", countdownLabel_);
    return energyCounter_ != nullptr && countdownCounter_ != nullptr && energyLabel_ != nullptr &&
           countdownLabel_ != nullptr;
}

void BranchMissionNode::layout() {
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentTop(titleBar_);
    LayoutUtil::layoutParentTop(listClip_, 0, -40);
    LayoutUtil::layoutBottom(scrollView_, titleBar_);
    // The scroll position is put back, so a new layout does not throw the list to its top.
    container_->setPosition(0, scrolledY_);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i == 0) {
            LayoutUtil::layoutParentTop(entries_[i].get());
        } else {
            LayoutUtil::layoutBottom(entries_[i].get(), entries_[i - 1].get(), 0, -ROW_GAP);
        }
    }
    LayoutUtil::layoutParentRight(energyLabel_, -8, 0);
    LayoutUtil::layoutParentRight(countdownLabel_, -8, 0);
    LayoutUtil::layoutParentBottom(searchButton_, 0, 15);
    placeSearchCaption();
    // The counters stand in the frame; the button's top centre is taken there.
    const Rect button = searchButton_->getBoundingBox();
    const Vec2 topCentre =
        frame_->convertToNodeSpace(menu_->convertToWorldSpace(Vec2(button.getMidX(), button.getMaxY())));
    // Puts the energy counter's right edge 10 left of the button's centre and its bottom 15 above
    // the button. With a width of 130 it spans -140 to -10 from the centre; the countdown follows
    // 20 further right, from +10 to +140, so the pair is centred.
    const Size energy = energyCounter_->getContentSize();
    energyCounter_->setPosition(topCentre.x - 10 - energy.width * (1 - energyCounter_->getAnchorPoint().x),
                                topCentre.y + 15 + energy.height * energyCounter_->getAnchorPoint().y);
    LayoutUtil::layoutRight(countdownCounter_, energyCounter_, 20, 0);
}

void BranchMissionNode::showCost() {
    const int cost = MissionManager::getInstance()->getCostEnergy();
    // This runs each frame, so text and caption are touched only when the cost changes. A new
    // number can have another width, hence the new centring.
    if (cost == shownCost_) return;
    shownCost_ = cost;
    costLabel_->setString(std::to_string(cost));
    placeSearchCaption();
}

// "Search", the energy icon and the cost, centred together within the button.
void BranchMissionNode::placeSearchCaption() {
    // The icon is sized first because its width counts in what is left for the label. In a button
    // 240 wide with an icon of 40 and a cost of 20, the label may take 240 - 16 - 10 - 40 - 20 =
    // 154. The total is then 224 and the caption starts at 8.
    UIHelper::fitHeight(costIcon_, COST_ICON);
    const float width = searchButton_->getContentSize().width;
    const float costWidth = costLabel_->getBoundingBox().size.width;
    const float iconWidth = costIcon_->getBoundingBox().size.width;
    UIHelper::fitWidth(searchLabel_, width - 2 * CAPTION_MARGIN - 10 - iconWidth - costWidth);
    const float total = searchLabel_->getBoundingBox().size.width + 6 + iconWidth + 4 + costWidth;
    LayoutUtil::layoutParentLeft(searchLabel_, (width - total) / 2, 0);
    LayoutUtil::layoutRight(costIcon_, searchLabel_, 6, 0);
    LayoutUtil::layoutRight(costLabel_, costIcon_, 4, 0);
}

void BranchMissionNode::updateData() {
    // Without a snapshot of the last visit the live missions are shown as they are.
    MissionStageSaver* snapshot = UIDataCache::getInstance()->getMissionSnapshot();
    const std::vector<const MissionItemSaver*> missions =
        missionsOf(snapshot != nullptr ? snapshot : GameDataMgr::getInst(0)->getMissionSaver());
    // Entries are matched by position: those already there are loaded with other missions, and new
    // ones are made only past the end.
    for (std::size_t i = 0; i < missions.size(); ++i) {
        if (i < entries_.size()) {
            entries_[i]->loadData(missions[i]);
        } else {
            addItem(missions[i]);
        }
    }
    showCost();
    layout();
}

void BranchMissionNode::update(float) {
    MissionManager* missions = MissionManager::getInstance();
    // Missions and energy are brought up to date first, so the values read below belong to this
    // frame.
    missions->updateMissions();
    missions->updateEnergy();
    const int left = missions->getNextEnergyRecoverLeft();
    if (left != shownRecoverLeft_) {
        countdownLabel_->setString(MStringUtils::toTimeStringMinuteSecond(left));
        shownRecoverLeft_ = left;
    }
    const int energy = missions->getEnergy();
    if (energy != shownEnergy_) {
        // Two ints of at most 11 characters and the separator of 3 come to 25, well within the
        // buffer.
        char text[48];
        std::snprintf(text, sizeof(text), "%d / %d", energy, missions->getEnergyFull());
        energyLabel_->setString(text);
        shownEnergy_ = energy;
    }
    showCost();
}

// Entries -----------------------------------------------------------------------------------------

MissionBranchButton* BranchMissionNode::addItem(const MissionItemSaver* saver) {
    MissionBranchButton* entry = createAutoreleased<MissionBranchButton>();
    if (entry == nullptr) return nullptr;
    entry->setName("branch_mission_" + std::to_string(saver != nullptr ? saver->getSeqId() : 0));
    container_->addChild(entry);
    // The entry goes to the end of the list without a position. updateData places it through
    // layout, startPassAction by hand.
    entries_.emplace_back(entry);
    entry->loadData(saver);
    resizeList();
    // Done after loading, so that the entry's fades also reach the children it has by then.
    UIHelper::setCascadeOpacityEnabled(entry);
    return entry;
}

void BranchMissionNode::removeItem(Node* node) {
    // The list and the parent may hold the last references, and this is called from an action on
    // the node itself. The extra reference keeps it alive until the end.
    RefPtr<Node> keep(node);
    auto entry = std::find_if(entries_.begin(), entries_.end(), [node](const auto& e) { return e.get() == node; });
    if (entry != entries_.end()) entries_.erase(entry);
    node->removeFromParent();
    // The remaining entries are not moved here; moveMissionAction slides them up.
    resizeList();
}

void BranchMissionNode::resizeList() {
    const std::size_t n = entries_.size();
    Size size(LIST_WIDTH, LIST_HEIGHT);
    if (n > 0) {
        const float h = entries_.front()->getContentSize().height;
        // Takes every entry to be as high as the first. Four entries of 100 need 400 plus three
        // gaps. The content is never made smaller than the window, so setParallaxPosY gets a range
        // of 0 or more.
        const float total = static_cast<float>(n) * h + ROW_GAP * static_cast<float>(n - 1);
        if (total > LIST_HEIGHT) size = Size(LIST_WIDTH, total);
    }
    scrollView_->setContentSize(size);
}

void BranchMissionNode::scrollViewDidScroll(ScrollView* view) {
    // Turns the offset into a distance from the top. With a window of 200 and a content of 300, an
    // offset of -100 is the top and gives 0; an offset of 0 is the bottom and gives 100.
    const float y = view->getContentOffset().y - (view->getViewSize().height - view->getContentSize().height);
    setParallaxPosY(y);
}

void BranchMissionNode::setParallaxPosY(float y) {
    const float a = scrollView_->getViewSize().height - scrollView_->getContentSize().height;
    // Keeps the list from being pulled past its ends: in a range of 100, -20 becomes 0 and 130
    // becomes 100. A list that fits its window has a range of 0 and stays put.
    const float clamped = std::max(0.0f, std::min(y, -a));
    scrolledY_ = clamped;
    container_->setPosition(0, clamped);
    // The offset is written back only when it differs, as setting it may report a scroll and lead
    // here again; the tolerance lets that end despite rounding.
    if (std::fabs(scrollView_->getContentOffset().y - (clamped + a)) > 0.01f)
        scrollView_->setContentOffset(Vec2(0, clamped + a), false);
}

int BranchMissionNode::getItemIndex(const Vec2& point) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->getBoundingBox().containsPoint(point)) return static_cast<int>(i);
    return -1;
}

MissionBranchButton* BranchMissionNode::getItem(int index) const {
    // An index out of range, -1 included, gives null, which selectedItem takes as no selection.
    if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
    return entries_[static_cast<std::size_t>(index)].get();
}

// Selection ---------------------------------------------------------------------------------------

int BranchMissionNode::getSelectedIndex() const {
    // Looked up afresh each time, so the index stays right after removals. It is -1 when nothing
    // is selected or the mission has left the list.
    if (selectedSeqId_ == -1) return -1;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->getSeqId() == selectedSeqId_) return static_cast<int>(i);
    return -1;
}

// The selection follows the mission, so entries that leave or come never shift it to another one.
void BranchMissionNode::selectedItem(int index, bool notify) {
    MissionBranchButton* next = getItem(index);
    const int seq = next != nullptr ? next->getSeqId() : -1;
    if (seq == selectedSeqId_) return;
    // The old entry is found through selectedSeqId_, so this has to come before the new id is
    // stored.
    if (MissionBranchButton* old = getItem(getSelectedIndex())) old->unselected();
    if (next != nullptr) next->selected();
    selectedSeqId_ = seq;
    // The cache is set before the event, because listeners read the id from it. Calls that merely
    // follow the cache pass false and post nothing.
    if (notify) {
        UIDataCache::getInstance()->setMissionSeqId(seq);
        postSelection();
    }
}

void BranchMissionNode::onSelectedMission() {
    const int seq = UIDataCache::getInstance()->getMissionSeqId();
    if (seq == selectedSeqId_) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->getSeqId() == seq) {
            selectedItem(static_cast<int>(i), false);
            return;
        }
    }
    // The cache names a mission that is not in this list, so the entry selected here is cleared.
    selectedItem(-1, false);
}

bool BranchMissionNode::onTouchBegan(Touch* touch, Event*) {
    if (!UIHelper::isVisibleParent(this)) return false;
    const Vec2 point = frame_->convertToNodeSpace(touch->getLocation());
    // The window is tested in the frame's space and the entries in the container's, which moves
    // with scrolling. Testing the window first keeps entries scrolled out of view from being hit.
    if (listClip_->getBoundingBox().containsPoint(point)) {
        const int index = getItemIndex(container_->convertToNodeSpace(touch->getLocation()));
        if (index != -1 && index != getSelectedIndex()) {
            selectedItem(index, true);
            return true;
        }
        // A gap or the entry already selected is not claimed, so the touch can go on to others.
        return false;
    }
    if (energyCounter_->getBoundingBox().containsPoint(point)) {
        showEnergyPopup();
        return true;
    }
    return false;
}

Node* BranchMissionNode::getEnergyCounter() const { return energyCounter_; }

// Search ------------------------------------------------------------------------------------------

void BranchMissionNode::onSearch() {
    const int result = MissionManager::getInstance()->searchMission();
    if (result == 0) {
        EventCustom event(EventDef::UI_scanMission);
        EventDispatcher::getInstance().dispatch(event);
        // Stays off until UI_scanMissionFinished turns it on again, so a second search can't start
        // during the scan.
        searchButton_->setEnabled(false);
        SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS);
    } else if (result == 4) {
        showEnergyPopup();
    } else {
        SceneManager::getInstance()->showGameError(result);
    }
}

void BranchMissionNode::showEnergyPopup() {
    // Short of mission energy: the energy sale, as for the championship's energy.
    auto* popup = engine::createAutoreleased<EnergySalePopup>();
    if (popup == nullptr) return;
    popup->loadData(EnergySalePopup::KIND_MISSION);
    PopupMgr::getInstance()->addPopup(popup, false);
}

// Pass animation ----------------------------------------------------------------------------------

void BranchMissionNode::startPassAction(bool force) {
    // A change that arrives during a pass is not lost: the pass ends by comparing the lists once
    // more.
    if (passBusy_ && !force) return;
    const std::vector<const MissionItemSaver*> live = missionsOf(GameDataMgr::getInst(0)->getMissionSaver());
    const float d = force ? 0.3f : 0.0f;
    pendingDelay_ = d;
    std::vector<int> removed;
    std::vector<const MissionItemSaver*> added;
    std::size_t cursor = 0;
    // Walks both lists once, relying on ascending seq ids. Shown 3, 5, 8 against live 5, 8, 9: 3
    // is passed over and removed, 5 and 8 match, and 9 finds no entry and is added. New missions
    // are expected at the end; one that sorts before shown entries has those removed and added
    // again behind it.
    for (const MissionItemSaver* mission : live) {
        bool matched = false;
        while (cursor < entries_.size()) {
            const int seq = entries_[cursor]->getSeqId();
            ++cursor;
            if (seq == mission->getSeqId()) {
                matched = true;
                break;
            }
            removed.push_back(seq);
        }
        if (!matched) added.push_back(mission);
    }
    // Entries past the last match are no longer live.
    for (; cursor < entries_.size(); ++cursor) removed.push_back(entries_[cursor]->getSeqId());

    if (!removed.empty()) {
        int n = 0;
        const std::vector<RefPtr<MissionBranchButton>> shown = entries_;
        // n counts the leaving entries above the current one, which is how many rows it moves up.
        // If 3 and 8 leave 3, 5, 8, 9, then 5 moves one row and 9 moves two.
        for (const auto& entry : shown) {
            if (n < static_cast<int>(removed.size()) && entry->getSeqId() == removed[static_cast<std::size_t>(n)]) {
                removeMissionAction(entry.get(), d);
                ++n;
            } else if (n > 0) {
                moveMissionAction(entry.get(), n, d + 0.3f);
            }
        }
        pendingDelay_ += 0.2f * static_cast<float>(removed.size());
    }
    for (const MissionItemSaver* mission : added) {
        const std::size_t before = entries_.size();
        MissionBranchButton* entry = addItem(mission);
        if (entry == nullptr) continue;
        if (before == 0) {
            LayoutUtil::layoutParentTop(entry);
        } else {
            // Leaving entries are still in the list at this point, so the new one is placed below
            // them and then moved up by as many rows as leave.
            LayoutUtil::layoutBottom(entry, entries_[before - 1].get(), 0, -ROW_GAP);
        }
        // Needs the entry in place, as the slide starts from its position. It is over at d + 0.2,
        // before the move up begins at d + 0.3.
        addMissionAction(entry, d);
        moveMissionAction(entry, static_cast<int>(removed.size()), d + 0.3f);
    }
    // Both lists agree, which ends the chain of passes.
    if (removed.empty() && added.empty()) {
        passBusy_ = false;
        return;
    }
    passBusy_ = true;
    // The closing check is not forced, so it has no extra delay and stops as soon as nothing
    // differs.
    runAction(Sequence::create({DelayTime::create(pendingDelay_), CallFunc::create([this] {
                                    passBusy_ = false;
                                    startPassAction(false);
                                })}));
}

void BranchMissionNode::addMissionAction(Node* node, float delay) {
    const float dx = node->getContentSize().width / 20;
    node->setOpacity(0);
    // Starts a twentieth of the width to the left, for a width of 300 that is 15, and the move by
    // the same amount brings it back to its laid-out place.
    node->setPosition(node->getPositionX() - dx, node->getPositionY());
    node->runAction(Sequence::create(
        {DelayTime::create(delay), Spawn::create({FadeIn::create(0.2f), MoveBy::create(0.2f, Vec2(dx, 0))})}));
}

void BranchMissionNode::removeMissionAction(Node* node, float delay) {
    const float dx = node->getContentSize().width / 20;
    // The entry leaves the list only after its fade, so until then it still counts for positions
    // and the scroll height.
    node->runAction(Sequence::create({DelayTime::create(delay),
                                      Spawn::create({FadeOut::create(0.2f), MoveBy::create(0.2f, Vec2(dx, 0))}),
                                      CallFunc::create([this, node] { removeItem(node); })}));
}

void BranchMissionNode::moveMissionAction(Node* node, int rows, float delay) {
    if (rows == 0) return;
    const float distance = static_cast<float>(rows) * (node->getContentSize().height + ROW_GAP);
    // The time grows with the distance, so every entry climbs at one row per 0.2 seconds; two rows
    // take 0.4.
    node->runAction(Sequence::create(
        {DelayTime::create(delay), MoveBy::create(static_cast<float>(rows) * 0.2f, Vec2(0, distance))}));
}

// Lifecycle ---------------------------------------------------------------------------------------

Node* BranchMissionNode::getSearchNode() const { return searchButton_; }

bool BranchMissionNode::initTouchEvents() {
    // Entering again keeps a live listener; a clean-up on removal dropped it, so it is made anew.
    if (touchListener_ != nullptr && touchListener_->isRegistered()) return true;
    if (touchHolder_ == nullptr) {
        touchHolder_ = Node::create();
        // The listener is bound to a child at order 88, above the menu at order 1.
        addChild(touchHolder_, 88);
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    // Only touches that onTouchBegan accepts are swallowed, a newly chosen entry or the energy
    // counter. The rest still reach the search button and the scroll view.
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    EventDispatcher::getInstance().addNodeListener(touchListener_, touchHolder_);
    return true;
}

void BranchMissionNode::onEnter() {
    Node::onEnter();
    CustomEventMgr* events = CustomEventMgr::getInstance();
    events->addEvent(
        EventDef::UI_scanMissionFinished, [this](EventCustom*) { searchButton_->setEnabled(true); }, this);
    events->addEvent(
        EventDef::UI_missionSelectedUpdate, [this](EventCustom*) { onSelectedMission(); }, this);
    events->addEvent(
        EventDef::UI_dailyMissionUpdate, [this](EventCustom*) { startPassAction(false); }, this);
    scheduleUpdate();
    // Forced, so a busy flag left from an earlier visit cannot block the comparison with the live
    // missions; the animations then wait 0.3 seconds.
    startPassAction(true);
    initTouchEvents();
}

void BranchMissionNode::onExit() {
    Node::onExit();
    // The handlers capture this node, so they are dropped on leaving and registered again by the
    // next onEnter.
    CustomEventMgr::getInstance()->removeAllEvents(this);
}
