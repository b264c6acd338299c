/*
 * Draws a campaign map that pans and zooms inside a clipped view, marks stages and missions on its
 * grid cubes, and keeps one mission selected. The intro is a chain of delayed steps: grid, stage
 * tints with the main mission, daily missions, then a comparison with the live save data. That
 * comparison runs again on each daily mission update and adds, removes or advances whatever
 * differs from what is drawn. Two lookup tables, mission to cube and cube to mission, tie the save
 * data to the map, and a mission must be placed in them before its point is drawn. Selections made
 * by tap or from outside end in the same two methods, which write the mission to UIDataCache and
 * post an event that this class also listens to, so both must end that loop.
 */
#include "screens/campaign/StageMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/BrightenSprite.h"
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
#include "base/util/EventDef.h"
#include "base/util/TestConst.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "document/ShopSaver.h"
#include "engine/base/Log.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Menu.h"
#include "engine/core/Touch.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "managers/MissionManager.h"
#include "managers/StringManager.h"
#include "managers/UIDataMgr.h"
#include "platform/PlatformHelper.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/MapGrid.h"
#include "screens/campaign/StageDropPanel.h"

using namespace engine;

namespace {
// Tags let one action on a node be stopped while its others go on: the ring's appearance without
// its endless rotation, a stage's blink without the fade that replaces it.
constexpr int RING_APPEAR_TAG = 1301;
constexpr int STAGE_BLINK_TAG = 1302;
// A finger further than this from its start point no longer counts as a tap; exactly 20 still
// does.
constexpr float TAP_DISTANCE = 20.0f;
const Color4F LABEL_LINE_COLOR(0.992f, 0.698f, 0.223f, 0.5f);

void postEvent(const char* name) {
    EventCustom event(name);
    EventDispatcher::getInstance().dispatch(event);
}

float distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// One cycle takes 0.6 s: down to opacity 55, then up to the given value. The tag is needed by
// updateMission, which has to end the blink before it fades the stage out.
Action* blinkForever(uint8_t high) {
    Action* blink = RepeatForever::create(Sequence::create({FadeTo::create(0.3f, 55), FadeTo::create(0.3f, high)}));
    blink->setTag(STAGE_BLINK_TAG);
    return blink;
}
}  // namespace

// The sprites were created with this object as the owner key, and the same key releases them here.
StageMap::~StageMap() { ResourceManager::getInstance()->releaseResources(this); }

// The helper steps return nothing, so a failure shows only as a null member. Map node, drop panel
// and fight button are checked here because later code uses them without a test; the other
// buttons, the ring, the hint and the side mask may stay null and are tested at each use. The
// layout comes last since it positions what the earlier steps created.
bool StageMap::init() {
    if (!Node::init()) return false;
    initBackground();
    if (mapNode_ == nullptr || dropPanel_ == nullptr) return false;
    initButtons();
    if (fightButton_ == nullptr) return false;
    initTouchEvent();
    initActions();
    difficultTabId_ = UIDataCache::getInstance()->getDifficultTabId();
    layout();
    return true;
}

void StageMap::initBackground() {
    const Size window = Director::getInstance()->getWinSize();
    // Leaves a margin for the rest of the screen, wider on a notched device. A 1280 x 720 window
    // gives a view of 960 x 650 without a notch and 832 x 650 with one.
    viewSize_ = PlatformHelper::isNotch() ? Size(window.width - 448, window.height - 70)
                                          : Size(window.width - 320, window.height - 70);
    setContentSize(viewSize_);
    ResourceManager* resources = ResourceManager::getInstance();

    // The rectangle is drawn around the origin, so it covers the view only because layout() puts
    // the clip node at the view's centre. The map's position is therefore measured from that
    // centre too, and (0, 0) means centred.
    DrawNode* stencil = DrawNode::create(2);
    stencil->drawSolidRect(Vec2(-viewSize_.width / 2, -viewSize_.height / 2),
                           Vec2(viewSize_.width / 2, viewSize_.height / 2), Color4F(1, 1, 1, 1));
    clipNode_ = ClippingNode::create(stencil);
    addChild(clipNode_);

    Sprite* left = resources->createSprite(this, TexturesConst::MAP_1);
    Sprite* right = resources->createSprite(this, TexturesConst::MAP_2);
    // Returning before mapNode_ is set is what makes init() fail.
    if (left == nullptr || right == nullptr) return;
    mapNode_ = Node::create();
    mapNode_->setAnchorPoint(Vec2(0.5f, 0.5f));
    mapNode_->setContentSize(
        Size(left->getContentSize().width + right->getContentSize().width, left->getContentSize().height));
    clipNode_->addChild(mapNode_);
    mapNode_->addChild(left);
    mapNode_->addChild(right);
    LayoutUtil::layoutParentLeft(left);
    LayoutUtil::layoutRight(right, left);

    if ((sideMask_ = resources->createSprite(this, TexturesConst::MAP_SIDE_MASK)) != nullptr) {
        addChild(sideMask_, 2);
        sideMask_->setScaleY(viewSize_.height / sideMask_->getContentSize().height);
    }

    // The grid has a parent of its own so that onCompass can hide it without hiding mission points
    // or stage tints. getCubeCenter hands out the cubes' positions as map coordinates, so this
    // node must stay unscaled at the map's origin.
    cubeBatch_ = Node::create();
    cubeBatch_->setContentSize(mapNode_->getContentSize());
    mapNode_->addChild(cubeBatch_);
    if (Sprite* cubeImage = resources->createSprite(this, TexturesConst::MAP_CUBE)) {
        const Size cubeSize = cubeImage->getContentSize();
        const float height = mapNode_->getContentSize().height;
        // Cubes are numbered row by row from the top left, and a cube's index in cubes_ is its
        // number. With cubes of 100 x 100 on a map 800 high, cube 0 is centred at (50, 750). If a
        // cube can't be created the loop ends instead of skipping it, so the numbers of the
        // earlier ones stay right and getCubeCenter refuses the rest.
        for (int i = 0; i < MapGrid::CUBES; ++i) {
            BrightenSprite* cube = BrightenSprite::createWithTexture(cubeImage->getTexture());
            if (cube == nullptr) break;
            const int column = i % MapGrid::COLUMNS;
            const int row = i / MapGrid::COLUMNS;
            cube->setPosition(cubeSize.width * (static_cast<float>(column) + 0.5f),
                              height - cubeSize.height * (static_cast<float>(row) + 0.5f));
            cube->setOpacity(0);
            cubeBatch_->addChild(cube);
            cubes_.emplace_back(cube);
        }
    }

    // The ring turns from the start, though transparent, and goCube only moves it and fades it in.
    // Stopping all its actions would end the rotation for good.
    if ((selectRing_ = resources->createSprite(this, TexturesConst::MISSION_CIRCLE_OUT)) != nullptr) {
        selectRing_->setOpacity(0);
        mapNode_->addChild(selectRing_);
        selectRing_->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
    }

    dropPanel_ = createAutoreleased<StageDropPanel>();
    if (dropPanel_ != nullptr) {
        addChild(dropPanel_, 3);
        dropPanel_->setVisible(false);
    }

    colorBatch_ = Node::create();
    colorBatch_->setContentSize(mapNode_->getContentSize());
    mapNode_->addChild(colorBatch_);
    LayoutUtil::layoutParentCenter(colorBatch_);

    const Size mapSize = mapNode_->getContentSize();
    // The larger ratio makes the map cover the view in both directions, which limitPos depends on.
    // A view of 960 x 650 on a map of 1600 x 1000 gives 0.6 and 0.65, so the scale is 0.65 and the
    // closest zoom 1.43.
    fitScale_ = std::max(viewSize_.width / mapSize.width, viewSize_.height / mapSize.height);
    minScale_ = fitScale_;
    maxScale_ = static_cast<float>(static_cast<double>(fitScale_) * 2.2);
    mapNode_->setScale(fitScale_);
}

void StageMap::initButtons() {
    menu_ = Menu::create();
    menu_->setContentSize(viewSize_);
    menu_->setPosition(Vec2(0, 0));
    addChild(menu_, 10);

    // Without this button init() fails, so the early return may leave the remaining buttons
    // uncreated. It stays hidden until a mission is selected.
    fightButton_ = HighlightButton::create(TexturesConst::EQUIP_BTN_FIGHT, [this](Ref*) { onFight(); });
    if (fightButton_ == nullptr) return;
    fightButton_->setName("fight");
    fightButton_->setText(StringManager::getInstance()->getString(TextDefine::Fight), 1, 36, 0xFFFFFF, Vec2(0, 0));
    if (SweepLight* sweep = SweepLight::create(TexturesConst::EQUIP_BTN_FIGHT)) {
        fightButton_->addChild(sweep, 1);
        sweep->setContentSize(fightButton_->getContentSize());
        LayoutUtil::layoutParentCenter(sweep);
        sweep->startSweep(0, 0.7f, 1.3f);
    }
    fightButton_->setVisible(false);
    menu_->addChild(fightButton_);

    claimButton_ = HighlightButton::create(TexturesConst::EQUIP_BTN_FIGHT, [this](Ref*) { onClaim(); });
    if (claimButton_ != nullptr) {
        claimButton_->setName("claim");
        claimLabel_ = LabelManager::createLabel(std::string("过关"), 4, 30, 0xFFFFEC, false);
        if (claimLabel_ != nullptr) {
            claimButton_->addChild(claimLabel_);
            LayoutUtil::layoutParentCenter(claimLabel_);
            claimLabel_->setVisible(false);
        }
        claimButton_->setVisible(false);
        menu_->addChild(claimButton_);
    }

    // Unlike the fight and claim buttons this one is visible from the start, as it does not depend
    // on a selection.
    compassButton_ = HighlightButton::create(TexturesConst::MAP_COMPASS, [this](Ref*) { onCompass(); });
    if (compassButton_ != nullptr) {
        compassButton_->setName("compass");
        menu_->addChild(compassButton_);
    }

    adVideoButton_ = HighlightButton::create(TexturesConst::AD_VIDEO, [this](Ref*) { onAdVideoShow(); });
    if (adVideoButton_ != nullptr) {
        adVideoButton_->setName("ad_video");
        adVideoButton_->setVisible(false);
        menu_->addChild(adVideoButton_);
    }

    selectHint_ = LabelManager::createLabel(TextDefine::Please_select_a_mission, 0, 36, 0xFDB239, false);
    if (selectHint_ != nullptr) {
        addChild(selectHint_, 10);
        selectHint_->runAction(
            RepeatForever::create(Sequence::create({FadeTo::create(0.6f, 0), FadeTo::create(0.6f, 255)})));
    }
}

void StageMap::initTouchEvent() {
    // This listener type hands over touches as a list, so one call can hold both fingers of a
    // pinch.
    touchListener_ = EventListenerTouchAllAtOnce::create();
    touchListener_->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
    touchListener_->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
    touchListener_->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
    touchListener_->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) { onTouchesCancelled(t, e); };
    EventDispatcher::getInstance().addNodeListener(touchListener_, this);
}

void StageMap::initActions() {
    if (adVideoButton_ == nullptr) return;
    adVideoButton_->setScale(0.8f);
    auto* turn =
        Sequence::create({RotateBy::create(0.05f, 10), RotateBy::create(0.1f, -20), RotateBy::create(0.05f, 10)});
    adShakeAction_ =
        RepeatForever::create(Sequence::create({MoveBy::create(0.05f, Vec2(0, 10)), Repeat::create(turn, 2),
                                                MoveBy::create(0.05f, Vec2(0, -10)), DelayTime::create(3)}));
}

// The fight button has to be placed before the claim and video buttons, which are positioned
// relative to it.
void StageMap::layout() {
    LayoutUtil::layoutParentCenter(clipNode_);
    clipNode_->setPosition(viewSize_.width / 2, viewSize_.height / 2);
    if (sideMask_ != nullptr) LayoutUtil::layoutParentLeft(sideMask_, -5, 0);
    LayoutUtil::layoutParentLeftBottom(dropPanel_, 15, 0);
    LayoutUtil::layoutParentRightBottom(fightButton_, -26, 26);
    if (claimButton_ != nullptr) LayoutUtil::layoutTop(claimButton_, fightButton_, 0, 20);
    if (compassButton_ != nullptr) LayoutUtil::layoutParentRightTop(compassButton_, -30, -70);
    if (adVideoButton_ != nullptr) LayoutUtil::layoutLeft(adVideoButton_, fightButton_, -20, 0);
    if (selectHint_ != nullptr) LayoutUtil::layoutParentBottom(selectHint_, 0, 40);
}

Node* StageMap::getFightButton() const { return fightButton_; }

// Each handler is registered with this object as its key, and onExit removes them all by that key.
// The cached mission is set to -1, meaning none, so that a selection kept from an earlier visit
// does not disagree with a map that has nothing selected.
void StageMap::onEnter() {
    Node::onEnter();
    CustomEventMgr* events = CustomEventMgr::getInstance();
    events->addEvent(
        EventDef::UI_scanMission, [this](EventCustom*) { scanMission(); }, this);
    events->addEvent(
        EventDef::UI_missionSelectedUpdate, [this](EventCustom*) { onSelectedMission(); }, this);
    events->addEvent(
        EventDef::UI_dailyMissionUpdate, [this](EventCustom*) { updateMission(); }, this);
    events->addEvent(
        EventDef::SYS_AD_READY, [](EventCustom*) {}, this);
    events->addEvent(
        EventDef::SYS_AD_COMPLETE, [this](EventCustom*) { onAdVideoComplete(); }, this);
    events->addEvent(
        EventDef::UI_updateMainMission, [this](EventCustom*) { onMainMissionChanged(); }, this);
    showCube();
    UIDataCache::getInstance()->setMissionSeqId(-1);
    scheduleUpdate();
}

void StageMap::onExit() {
    Node::onExit();
    CustomEventMgr::getInstance()->removeAllEvents(this);
}

// The labels are children of the map, so the inverse scale keeps their size on screen constant: at
// a map scale of 1.25 they get 0.8. The scale is compared on each frame because goCube changes it
// through a running action as well as scaleMap directly. A label added while the scale stays the
// same is not reached here; addMissionPoint sets its first scale.
void StageMap::update(float) {
    const float scale = mapNode_->getScale();
    if (scale == lastScale_) return;
    lastScale_ = scale;
    for (auto& [cube, label] : missionLabels_) label->setScale(1.0f / scale);
}

// Touches ---------------------------------------------------------------------------------------

std::vector<Touch*> StageMap::getValidTouches(const std::vector<Touch*>& touches) const {
    std::vector<Touch*> valid;
    for (Touch* touch : touches)
        if (touchStates_.count(touch->getId()) != 0) valid.push_back(touch);
    return valid;
}

// Starts tracking a finger if it lands inside the view. State 1 means it can still become a tap,
// state 2 that it has dragged or pinched and can't. Touches that began outside have no entry, and
// getValidTouches drops them in the later handlers. The bounding box is in the parent's
// coordinates, hence the conversion.
void StageMap::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    for (Touch* touch : touches) {
        const Vec2 point =
            getParent() != nullptr ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        if (getBoundingBox().containsPoint(point)) touchStates_[touch->getId()] = 1;
    }
    // A second finger makes a pinch, and no finger of a pinch selects, the resting one included.
    if (touchStates_.size() > 1)
        for (auto& [id, state] : touchStates_) state = 2;
}

// The number of tracked touches in the event decides: one pans, two zoom, and any other count only
// ends the current pinch measurement.
void StageMap::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    const std::vector<Touch*> valid = getValidTouches(touches);
    if (valid.size() == 1) {
        const Vec2 delta = valid[0]->getDelta();
        const Vec2 moved(mapNode_->getPositionX() + delta.x, mapNode_->getPositionY() + delta.y);
        mapNode_->setPosition(limitPos(moved, mapNode_->getScale()));
        // A value of -1 marks that no pinch is being measured, so the next two-finger move takes a
        // new start distance and scale instead of jumping from old ones.
        pinchStartDistance_ = pinchStartScale_ = -1;
    } else if (valid.size() == 2) {
        const float d = distance(valid[0]->getLocation(), valid[1]->getLocation());
        if (pinchStartDistance_ <= 0) {
            // Two fingers on one point give no distance to divide by: the pinch starts once they part.
            if (d > 0) {
                pinchStartDistance_ = d;
                pinchStartScale_ = mapNode_->getScale();
            }
        } else {
            // The scale is worked out from the start of the pinch, not from the previous event, so
            // rounding does not add up. Fingers that were 100 apart at scale 0.8 and are now 150
            // apart give 1.2; scaleMap then applies the limits.
            scaleMap(d * pinchStartScale_ / pinchStartDistance_);
        }
    } else {
        pinchStartDistance_ = pinchStartScale_ = -1;
    }
    // The distance is measured from where the finger went down. State 2 is never set back to 1, so
    // a finger that drags away and returns to its start still does not select.
    for (Touch* touch : valid)
        if (distance(touch->getLocation(), touch->getStartLocation()) > TAP_DISTANCE) touchStates_[touch->getId()] = 2;
}

void StageMap::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    const std::vector<Touch*> valid = getValidTouches(touches);
    // Only a single finger that ended in state 1 selects. Converting to the map's own space takes
    // out pan and zoom, so the cube found is the one under the finger.
    if (valid.size() == 1 && touchStates_[valid[0]->getId()] == 1) {
        const Vec2 point = mapNode_->convertToNodeSpace(valid[0]->getLocation());
        const int cube = MapGrid::cubeAt(point.x, point.y, mapNode_->getContentSize().height);
        goCube(cube);
    }
    // Each ended touch must lose its entry, tap or not. One left behind would count as a second
    // finger in onTouchesBegan, and from then on no tap would select.
    for (Touch* touch : valid) touchStates_.erase(touch->getId());
}

void StageMap::onTouchesCancelled(const std::vector<Touch*>& touches, Event*) {
    // A cancelled touch is forgotten without selecting anything.
    for (Touch* touch : getValidTouches(touches)) touchStates_.erase(touch->getId());
}

// Zoom and selection ----------------------------------------------------------------------------

Vec2 StageMap::limitPos(const Vec2& position, float scale) const {
    // Keeps the map's edges from moving inside the view. A map 1600 wide at scale 0.65 is 1040
    // wide on a view of 960, so x may run from -40 to 40; a height of 1000 becomes 650, equal to
    // the view, which fixes y at 0. The scale must not be below fitScale_, or the bounds turn
    // negative and the clamp loses its meaning.
    const Size map = mapNode_->getContentSize();
    const float bx = (map.width * scale) / 2 - viewSize_.width / 2;
    const float by = (map.height * scale) / 2 - viewSize_.height / 2;
    return Vec2(std::max(std::min(position.x, bx), -bx), std::max(std::min(position.y, by), -by));
}

// The position is clamped again after scaling because zooming out narrows the allowed range: a
// position that was valid at the closest zoom could show the area beyond the map's edge.
void StageMap::scaleMap(float scale) {
    const float limited = std::max(std::min(scale, maxScale_), minScale_);
    mapNode_->setScale(limited);
    mapNode_->setPosition(limitPos(mapNode_->getPosition(), limited));
}

// Returns false and leaves the output untouched for a number outside the grid, and also for a grid
// cube that was not created because its image failed to load.
bool StageMap::getCubeCenter(int cube, Vec2& center) const {
    if (!MapGrid::isGridCube(cube) || cube >= static_cast<int>(cubes_.size())) return false;
    center = cubes_[static_cast<std::size_t>(cube)]->getPosition();
    return true;
}

// A sequence number without an item in the live data is itself passed on as the mission id, which
// is how the main mission, number 0, gets a reward without an item.
int StageMap::rewardIdOf(int seq) const {
    const MissionItemSaver* item = liveSaver()->getMissionItem(seq);
    return MissionManager::getInstance()->getMissionRewardId(item != nullptr ? item->getMissionId() : seq);
}

// Selects the mission on a cube, or clears the selection if the cube has none. The early return
// for the cube already selected also ends the event loop: the event posted below reaches
// onSelectedMission, which calls back here with the same cube.
void StageMap::goCube(int cube) {
    if (cube == selectedCube_) return;
    auto entry = cubeToSeq_.find(cube);
    if (entry == cubeToSeq_.end()) {
        // A zoom still running from an earlier selection would overwrite the scale and position
        // that resetMission sets, so it is stopped first.
        mapNode_->stopAllActions();
        resetMission();
        return;
    }
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_ELECTRON);
    mapNode_->stopAllActions();
    if (selectRing_ != nullptr) selectRing_->stopActionByTag(RING_APPEAR_TAG);
    Vec2 center;
    // Only grid cubes carry missions; anything else stays within the zoom and position limits.
    float targetScale = minScale_;
    Vec2 targetPosition = limitPos(Vec2(0, 0), minScale_);
    // The map is anchored at its middle, so a cube is brought to the view's centre by moving the
    // map by the scaled distance between the two. With a map 1600 wide, scale 1.43 and a cube at x
    // = 400 that is 1.43 * 400 = 572, within the limit of 664 for a view of 960. A cube at x = 50
    // would need 1072.5 and stops at 664, so it ends up off centre.
    if (getCubeCenter(cube, center)) {
        const Size map = mapNode_->getContentSize();
        targetScale = maxScale_;
        targetPosition = limitPos(
            Vec2(maxScale_ * (map.width * 0.5f - center.x), maxScale_ * (map.height * 0.5f - center.y)), maxScale_);
        if (selectRing_ != nullptr) {
            selectRing_->setPosition(center);
            // The ring shrinks from double size to the inverse of the fit scale, which gives it
            // its natural size when the map is fully zoomed out and lets it grow along with the
            // map.
            selectRing_->setScale(2.0f / fitScale_);
            Action* appear = Spawn::create({ScaleTo::create(0.3f, 1.0f / fitScale_), FadeIn::create(0.15f)});
            appear->setTag(RING_APPEAR_TAG);
            selectRing_->runAction(appear);
            selectRing_->setVisible(true);
        }
    }
    // This also runs when the cube has no centre; a ring still standing on the previous cube then
    // turns transparent instead of marking the wrong place.
    if (selectRing_ != nullptr) selectRing_->setOpacity(0);
    mapNode_->runAction(
        Ease::create(Spawn::create({MoveTo::create(0.5f, targetPosition), ScaleTo::create(0.5f, targetScale)}),
                     EaseCurve::ExponentialOut));
    // The selected cube and the cached mission must both be set before the event goes out, since
    // listeners read the cache and onSelectedMission relies on the early return above.
    selectedCube_ = cube;
    const int seq = entry->second;
    UIDataCache::getInstance()->setMissionSeqId(seq);
    dropPanel_->loadData(rewardIdOf(seq));
    dropPanel_->setVisible(true);
    fightButton_->setVisible(true);
    if (selectHint_ != nullptr) selectHint_->setVisible(false);
    postEvent(EventDef::UI_missionSelectedUpdate);
    if (claimButton_ != nullptr) {
        // The claim button appears only if the debug constant is set; the selection itself works
        // the same without it.
        claimButton_->setVisible(TestConst::DEBUG);
        if (claimLabel_ != nullptr) claimLabel_->setVisible(true);
    }
}

// Puts the map back to no selection and the widest zoom. The event goes out with -1 in the cache,
// and onSelectedMission answers that value by hiding the ring only; calling this method from there
// would loop.
void StageMap::resetMission() {
    selectedCube_ = -1;
    if (selectRing_ != nullptr) selectRing_->setVisible(false);
    fightButton_->setVisible(false);
    if (claimButton_ != nullptr) claimButton_->setVisible(false);
    dropPanel_->setVisible(false);
    if (selectHint_ != nullptr) selectHint_->setVisible(true);
    scaleMap(minScale_);
    UIDataCache::getInstance()->setMissionSeqId(-1);
    postEvent(EventDef::UI_missionSelectedUpdate);
}

// Drawing the stages and missions ---------------------------------------------------------------

MissionStageSaver* StageMap::liveSaver() const { return GameDataMgr::getInst(0)->getMissionSaver(); }

// onClaim takes a snapshot before it claims the reward. While one exists, the first drawing shows
// that earlier state, and updateMission then animates the difference to the live data.
MissionStageSaver* StageMap::shownSaver() const {
    MissionStageSaver* snapshot = UIDataCache::getInstance()->getMissionSnapshot();
    return snapshot != nullptr ? snapshot : liveSaver();
}

// Reserves a cube for a mission and records it in both tables. If the wanted cube is taken, the
// mission moves to the nearest free one, so callers must go on with the returned number and not
// with the one they passed in. A result of -1 means that nothing was recorded.
int StageMap::placeMission(int seq, int cube) {
    std::vector<bool> taken(MapGrid::CUBES, false);
    for (const auto& [shownCube, shownSeq] : cubeToSeq_)
        if (MapGrid::isGridCube(shownCube)) taken[static_cast<std::size_t>(shownCube)] = true;
    const int placed = MapGrid::nearestFreeCube(cube, taken);
    if (placed < 0) {
        QV_LOGW("stage map: mission %d on cube %d is outside the map or finds no free cube; not shown", seq, cube);
        return -1;
    }
    seqToCube_[seq] = placed;
    cubeToSeq_[placed] = seq;
    return placed;
}

// Drops both directions of the lookup but leaves the drawn point alone, which is the work of
// removeMissionPoint.
void StageMap::forgetMission(int cube) {
    auto entry = cubeToSeq_.find(cube);
    if (entry == cubeToSeq_.end()) return;
    seqToCube_.erase(entry->second);
    cubeToSeq_.erase(entry);
}

void StageMap::showCube() {
    for (std::size_t i = 0; i < cubes_.size(); ++i) {
        const int index = static_cast<int>(i);
        // Row plus column sets the wait, so the grid fades in as a diagonal wave from the top
        // left: the cube in row 2, column 3 starts after 0.1 s.
        const float wait = static_cast<float>(index / MapGrid::COLUMNS + index % MapGrid::COLUMNS) * 0.02f;
        cubes_[i]->runAction(Sequence::create({DelayTime::create(wait), FadeIn::create(0.3f)}));
    }
    if (cubes_.size() > 40) cubes_[40]->startShine(3, 1, 0.3f);
    // Stages go first because showStage places the main mission. It thus gets the stage's cube,
    // and a daily mission that names the same cube is the one that moves aside.
    runAction(Sequence::create({DelayTime::create(0.7f), CallFunc::create([this] {
                                    showStage();
                                    showDailyMission();
                                })}));
}

// Draws the stage tints from scratch. It runs in the intro and again after a change of the
// difficulty tab, so it first removes the old tints and the main mission's old point, which also
// frees that cube for placeMission.
void StageMap::showStage() {
    const std::map<int, int> stages = UIDataMgr::getStageMap();
    shownStageId_ = shownSaver()->getDifficultStageId(UIDataCache::getInstance()->getDifficultTabId());
    for (auto& [cube, sprite] : stageSprites_) sprite->removeFromParent();
    stageSprites_.clear();
    auto main = seqToCube_.find(0);
    if (main != seqToCube_.end()) {
        const int cube = main->second;
        removeMissionPoint(cube, 0);
        forgetMission(cube);
    }
    // This sprite is created only for its texture, which all the tints below share.
    Sprite* colorImage = ResourceManager::getInstance()->createSprite(this, TexturesConst::MAP_CUBE_COLOR);
    if (colorImage == nullptr) return;
    for (const auto& [stage, cube] : stages) {
        // Stages numbered below the current one get no tint. The current one is yellow, blinks and
        // carries the main mission; the later ones are a steady red.
        if (stage < shownStageId_) continue;
        Vec2 center;
        if (!getCubeCenter(cube, center)) {
            QV_LOGW("stage map: stage %d names cube %d outside the map; not drawn", stage, cube);
            continue;
        }
        Sprite* sprite = Sprite::createWithTexture(colorImage->getTexture());
        colorBatch_->addChild(sprite);
        sprite->setPosition(center);
        sprite->setOpacity(0);
        sprite->setBlendFunc(BlendFunc::additive());
        if (stage == shownStageId_) {
            const int placed = placeMission(0, cube);
            if (placed >= 0) addMissionPoint(placed, 0);
            sprite->setColor(Color3B(255, 255, 0));
            sprite->runAction(Sequence::create(
                {FadeTo::create(0.3f, 155), CallFunc::create([sprite] { sprite->runAction(blinkForever(155)); })}));
        } else {
            sprite->setColor(Color3B(255, 0, 0));
            sprite->runAction(FadeTo::create(0.3f, 100));
        }
        stageSprites_[cube] = sprite;
    }
}

// Points appear 0.01 s apart, and updateMission follows once the last has finished its 0.3 s
// entrance. Three missions start at 0, 0.01 and 0.02 s, and the update comes at 0.33 s; with none
// it is scheduled without a wait.
void StageMap::showDailyMission() {
    float delay = 0;
    bool added = false;
    for (const auto& [seq, item] : shownSaver()->getMissions()) {
        const int placed = placeMission(seq, item->getCubeId());
        if (placed < 0) continue;
        addMissionPoint(placed, delay);
        delay += 0.01f;
        added = true;
    }
    if (added) delay += 0.3f;
    runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this] { updateMission(); })}));
}

// Brings the drawn map in line with the live data: missions not yet drawn are added, missing ones
// removed, and the stage moved on if it has advanced. Running it again without a change in the
// data adds and removes nothing.
void StageMap::updateMission() {
    MissionStageSaver* live = liveSaver();
    float delay = 0;
    int newest = -1;
    for (const auto& [seq, item] : live->getMissions()) {
        if (seqToCube_.count(seq) != 0) continue;
        const int placed = placeMission(seq, item->getCubeId());
        if (placed < 0) continue;
        addMissionPoint(placed, delay);
        delay += 0.01f;
        newest = seq;
    }
    delay = 0;
    // The cubes are collected first because forgetMission erases from the table being walked,
    // which would invalidate the loop's iterator. Mission 0 is left out since the stage number,
    // not the mission list, decides about its point.
    std::vector<int> gone;
    for (const auto& [cube, seq] : cubeToSeq_)
        if (seq != 0 && live->getMissionItem(seq) == nullptr) gone.push_back(cube);
    for (int cube : gone) {
        forgetMission(cube);
        removeMissionPoint(cube, delay);
        delay += 0.01f;
    }

    // Only a higher stage number counts as progress. The tab compared is the member, which
    // onMainMissionChanged updates just before it redraws the stages.
    const int liveStage = live->getDifficultStageId(difficultTabId_);
    if (liveStage > shownStageId_) {
        const std::map<int, int> stages = UIDataMgr::getStageMap();
        auto main = seqToCube_.find(0);
        if (main != seqToCube_.end()) {
            // The main mission keeps its old point until a new stage replaces it: on a cleared map
            // the point leads nowhere and selecting it clears the selection.
            const int oldPoint = main->second;
            removeMissionPoint(oldPoint, 0.5f);
            // Only this direction is erased. Mission 0 keeps its entry in seqToCube_ until
            // placeMission overwrites it, and on a cleared map the entry stays; onSelectedMission
            // checks both directions for that reason.
            cubeToSeq_.erase(oldPoint);
        }
        auto oldStage = stages.find(shownStageId_);
        if (oldStage != stages.end()) {
            auto sprite = stageSprites_.find(oldStage->second);
            if (sprite != stageSprites_.end()) {
                Sprite* old = sprite->second.get();
                // The blink changes the opacity as well, so it has to stop before the fade-out
                // begins. The sprite leaves the lookup at once but stays on the map as a child of
                // its batch until its last action removes it.
                old->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([old] {
                                                     old->stopActionByTag(STAGE_BLINK_TAG);
                                                     old->setColor(Color3B(255, 255, 0));
                                                 }),
                                                 FadeOut::create(0.3f), RemoveSelf::create()}));
                stageSprites_.erase(sprite);
            }
        }
        // Must come before addMissionPoint, which writes this number into the main mission's
        // title.
        shownStageId_ = liveStage;
        auto newStage = stages.find(shownStageId_);
        if (!MissionManager::getInstance()->isMapClear(shownStageId_) && newStage != stages.end()) {
            const int placed = placeMission(0, newStage->second);
            // The old point starts to shrink at 0.5 s and is gone at 0.8 s, so a start at 1.0 s
            // lets the new one follow it.
            if (placed >= 0) addMissionPoint(placed, 1.0f);
            // The new stage already has a red tint from showStage, which is recoloured and set
            // blinking instead of being drawn again.
            auto sprite = stageSprites_.find(newStage->second);
            if (sprite != stageSprites_.end()) {
                Sprite* next = sprite->second.get();
                next->runAction(Sequence::create({DelayTime::create(1.0f), TintTo::create(0.3f, 255, 255, 0),
                                                  CallFunc::create([next] { next->runAction(blinkForever(200)); })}));
            }
        }
    }

    // The update that closes the intro selects nothing. Later ones select the last mission they
    // added, and look its cube up again after the delay because the mission may have been removed
    // by then.
    if (firstUpdate_) {
        firstUpdate_ = false;
    } else if (newest != -1) {
        runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([this, newest] {
                                        auto entry = seqToCube_.find(newest);
                                        if (entry != seqToCube_.end()) goCube(entry->second);
                                    })}));
    }
}

// Draws the circle and the title label for a cube. The mission must have been placed before, as
// its number is read back from cubeToSeq_. The delay applies to the circle alone; the label shows
// at once.
void StageMap::addMissionPoint(int cube, float delay) {
    Vec2 center;
    auto seqEntry = cubeToSeq_.find(cube);
    if (!getCubeCenter(cube, center) || seqEntry == cubeToSeq_.end()) {
        QV_LOGW("stage map: no mission point for cube %d", cube);
        return;
    }
    ResourceManager* resources = ResourceManager::getInstance();
    Sprite* circle = resources->createSprite(this, TexturesConst::MISSION_CIRCLE_IN);
    Sprite* titleBar = resources->createSprite(this, TexturesConst::MISSION_TARGET2_TITLE_BAR);
    if (circle == nullptr || titleBar == nullptr) return;
    mapNode_->addChild(circle, 1);
    // A circle already registered for this cube is taken off the map first; once its entry is
    // overwritten, nothing here could find it to remove it.
    if (auto old = missionCircles_.find(cube); old != missionCircles_.end()) old->second->removeFromParent();
    missionCircles_[cube] = circle;
    circle->setPosition(center);
    circle->setScale(0);
    circle->setOpacity(155);
    circle->runAction(Sequence::create(
        {DelayTime::create(delay),
         Spawn::create(
             {Ease::create(ScaleTo::create(0.3f, 1.0f / fitScale_), EaseCurve::BackOut), FadeIn::create(0.3f)}),
         CallFunc::create([circle] { circle->runAction(RepeatForever::create(RotateBy::create(1.0f, -360))); })}));

    // The group's origin is the cube's centre. A line runs from there to (50, 50), where the lower
    // left corner of the title bar sits, so scaling the group keeps the line attached to both.
    Node* group = Node::create();
    DrawNode* line = DrawNode::create(2);
    line->drawLine(Vec2(0, 0), Vec2(50, 50), LABEL_LINE_COLOR);
    group->addChild(line);
    titleBar->setAnchorPoint(Vec2(0, 0));
    titleBar->setPosition(50, 50);
    group->addChild(titleBar);
    const int seq = seqEntry->second;
    std::string title;
    StringManager* strings = StringManager::getInstance();
    // A listed mission is titled by its type. The main mission uses name 0 with the shown stage
    // number in place of the # sign.
    if (const MissionItemSaver* item = liveSaver()->getMissionItem(seq)) {
        title = strings->getMissionName(MissionManager::getInstance()->getMissionType(item->getMissionId()));
    } else if (seq == 0) {
        title = StringManager::replace(strings->getMissionName(0), std::to_string(shownStageId_), "#", 1);
    }
    if (LabelEx* label = LabelManager::createLabel(title, 0, 24, 0xFDB239, false)) {
        titleBar->addChild(label);
        LayoutUtil::layoutParentLeft(label, 35, 0);
    }
    mapNode_->addChild(group, 1);
    group->setPosition(center);
    // Uses the map's current scale, not the fit scale, because update() corrects labels only when
    // the scale changes and the map may be zoomed in right now.
    group->setScale(1.0f / mapNode_->getScale());
    if (auto old = missionLabels_.find(cube); old != missionLabels_.end()) old->second->removeFromParent();
    missionLabels_[cube] = group;
}

// Clears the selection if it stands on this cube, then lets the circle shrink away after the delay
// while the label goes at once. A cube without a circle is ignored.
void StageMap::removeMissionPoint(int cube, float delay) {
    if (cube == selectedCube_) resetMission();
    auto circleEntry = missionCircles_.find(cube);
    if (circleEntry == missionCircles_.end()) return;
    // The reference keeps the circle alive past the erase. Since the entry is gone at once, a new
    // point can be registered on the same cube while the old circle is still shrinking.
    RefPtr<Sprite> circle = circleEntry->second;
    missionCircles_.erase(circleEntry);
    // Ends the rotation and an entrance that may still be running. As that could have stopped at
    // any size or opacity, both are set to their full values before the exit starts.
    circle->stopAllActions();
    circle->setScale(1.0f / fitScale_);
    circle->setOpacity(255);
    circle->runAction(Sequence::create(
        {DelayTime::create(delay),
         Spawn::create({Ease::create(ScaleTo::create(0.3f, 0), EaseCurve::BackIn), FadeOut::create(0.3f)}),
         RemoveSelf::create()}));
    if (auto label = missionLabels_.find(cube); label != missionLabels_.end()) {
        label->second->removeFromParent();
        missionLabels_.erase(label);
    }
}

Node* StageMap::getMissionLabel(int cube) const {
    auto entry = missionLabels_.find(cube);
    return entry == missionLabels_.end() ? nullptr : entry->second.get();
}

Sprite* StageMap::getStageSprite(int cube) const {
    auto entry = stageSprites_.find(cube);
    return entry == stageSprites_.end() ? nullptr : entry->second.get();
}

// Buttons and events ----------------------------------------------------------------------------

void StageMap::onFight() {
    // Without a selection, or with one whose mission is no longer on the map, the button does
    // nothing.
    auto entry = cubeToSeq_.find(selectedCube_);
    if (selectedCube_ == -1 || entry == cubeToSeq_.end()) return;
    MissionManager::getInstance()->takeMission(entry->second);
    UIDataCache* cache = UIDataCache::getInstance();
    cache->setMissionType(0);
    MissionStageSaver* live = liveSaver();
    // The stage is taken from the live data, since the drawn one may still come from a snapshot. A
    // clear count other than zero leads to the equipment scene, zero straight to loading.
    cache->setStageId(live->getDifficultStageId(difficultTabId_));
    SceneManager::getInstance()->goScene(live->getStageClearTimes() != 0 ? SceneManager::EQUIP : SceneManager::LOADING,
                                         true);
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS);
}

void StageMap::onClaim() {
    auto entry = cubeToSeq_.find(selectedCube_);
    if (entry == cubeToSeq_.end()) return;
    const int seq = entry->second;
    // The main mission can be claimed by anyone, the others only with the card. A missing shop
    // saver counts as having no card.
    if (seq != 0) {
        auto* shop = dynamic_cast<ShopSaver*>(GameDataMgr::getInst(0)->getSaver(ShopSaver::NAME));
        if (shop == nullptr || !shop->getForeverCard()) {
            SceneManager::getInstance()->showToarstView(
                StringManager::getInstance()->getString(TextDefine::PURCHASE_CENTURION_CARD_TO_ENABLE_AUTO_COMPLETE));
            return;
        }
    }
    // Both snapshots must be taken before the claim changes the data, or the state from before the
    // claim would be lost to shownSaver.
    UIDataCache::getInstance()->snapshotMission();
    UIDataCache::getInstance()->snapshotPlayer();
    MissionManager::getInstance()->claimMissionReward(seq);
    GameDataMgr::updateEvent(EventDef::UI_passStage, nullptr);
}

// Affects the grid cubes alone; points, ring and stage tints have other parents and stay visible.
void StageMap::onCompass() { cubeBatch_->setVisible(!cubeBatch_->isVisible()); }

void StageMap::onAdVideoShow() { PlatformHelper::showAdVideo(); }

// Clears the selection, plays a radar sweep and then announces the end of the scan. The daily
// mission event that follows leads to updateMission, which draws the new missions.
void StageMap::scanMission() {
    resetMission();
    Sprite* sweep = ResourceManager::getInstance()->createSprite(this, TexturesConst::EFFECT_SCAN_MAP);
    if (sweep != nullptr) {
        addChild(sweep, 10);
        // The lower right corner is the pivot and is placed at the view's centre, so the image
        // turns around that point like a radar beam.
        sweep->setAnchorPoint(Vec2(1, 0));
        sweep->setScale(4);
        sweep->setBlendFunc(BlendFunc::brighten());
        sweep->setColor(Color3B(0, 255, 0));
        sweep->setOpacity(0);
        sweep->setPosition(viewSize_.width / 2, viewSize_.height / 2);
        // The fades and the pause add up to 0.2 + 0.6 + 0.2 = 1 s, the length of the full turn, so
        // the events go out as the sweep completes.
        sweep->runAction(Spawn::create(
            {RotateBy::create(1.0f, 360), Sequence::create({FadeIn::create(0.2f), DelayTime::create(0.6f),
                                                            FadeOut::create(0.2f), CallFunc::create([] {
                                                                postEvent(EventDef::UI_scanMissionFinished);
                                                                GameDataMgr::updateEvent(
                                                                    EventDef::UI_dailyMissionUpdate, nullptr);
                                                            })})}));
    } else {
        // Without the image the same two events are posted at once and in the same order, so the
        // scan still ends for whoever waits for it.
        postEvent(EventDef::UI_scanMissionFinished);
        GameDataMgr::updateEvent(EventDef::UI_dailyMissionUpdate, nullptr);
    }
    runAction(Sequence::create({DelayTime::create(0.25f), CallFunc::create([] {
                                    SoundManager::getInstance()->playEffect(SoundsConst::RADAR_SCAN);
                                })}));
}

// Follows a selection written to the cache, whether by another part of the screen or by goCube
// itself; in the second case goCube finds its cube already selected and returns.
void StageMap::onSelectedMission() {
    const int seq = UIDataCache::getInstance()->getMissionSeqId();
    if (seq == -1) {
        if (selectRing_ != nullptr) selectRing_->setVisible(false);
        return;
    }
    // A mission without a point of its own on the map (the main mission of a cleared map, one
    // not drawn yet) clears the selection, so that the lists and the map agree.
    auto entry = seqToCube_.find(seq);
    // Both directions have to agree. Mission 0 of a cleared map may still name a cube that is
    // empty by now or has gone to another mission, and selecting by that cube would pick the wrong
    // one.
    auto owner = entry != seqToCube_.end() ? cubeToSeq_.find(entry->second) : cubeToSeq_.end();
    if (owner == cubeToSeq_.end() || owner->second != seq) {
        mapNode_->stopAllActions();
        resetMission();
        return;
    }
    goCube(entry->second);
}

// The tab is stored before the redraw because showStage reads it from the cache and updateMission
// from the member, and the two must name the same tab. An event that leaves the tab unchanged is
// ignored, which spares the player's selection.
void StageMap::onMainMissionChanged() {
    const int tab = UIDataCache::getInstance()->getDifficultTabId();
    if (tab == difficultTabId_) return;
    difficultTabId_ = tab;
    mapNode_->stopAllActions();
    resetMission();
    showStage();
}

// Reloads the same reward so that the panel rebuilds its cells with the counts valid after the
// video. With nothing selected the lookup of -1 finds no entry and the panel is left alone.
void StageMap::onAdVideoComplete() {
    auto entry = cubeToSeq_.find(selectedCube_);
    if (entry != cubeToSeq_.end()) dropPanel_->loadData(rewardIdOf(entry->second));
}
