/*
 * Shows the home town as three picture layers that scroll at different speeds, with signs,
 * animations and tappable buildings on them. An empty scroll view turns drags into an offset, and
 * scrollViewDidScroll passes it to the parallax node and folds signs near the screen's edges. Taps
 * take a separate path: a touch listener looks up the building under the finger and
 * onBuildingsCallback opens its scene or shows a toast. Signs, hit areas and focus nodes hang on
 * the layers, so initParallax has to run before the other init steps.
 */
#include "screens/home/HomeBackground.h"

#include <cmath>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "engine/base/Log.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/core/TransformActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ParallaxNode.h"
#include "managers/CombatMgr.h"
#include "managers/MineMgr.h"
#include "managers/StringManager.h"
#include "net/ChampionshipService.h"
#include "net/CommonServerService.h"
#include "net/PlayerService.h"
#include "scenes/CoverCache.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/home/HomeGates.h"
#include "ui/ConnectionPopup.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {

enum class Layer { Near, Middle };

// One building of the town. hit and sign are in the unscaled coordinates of the building's own
// layer, and dot is the RedDotMgr method that adds its red dot, or null for a building without
// one.
struct Building {
    int textId;
    Layer layer;
    Rect hit;
    Vec2 sign;
    void (RedDotMgr::*dot)(Node*, float, float);
};

// The row number is the building index used by signs_, rects_, kSignNames and the switch in
// onBuildingsCallback, so rows can't be moved alone. The order also settles overlaps, as the first
// match wins: near-layer point (2500, 530) lies in both the weapon and the biochemical area and
// counts as the weapon center.
const Building kBuildings[HomeBackground::BUILDING_COUNT] = {
    {TextDefine::ACHIEVEMENT, Layer::Near, Rect(125, 121, 365, 385), Vec2(209, 422), &RedDotMgr::addAchievementDot},
    // The shop's sign hangs on the building's face, below the bars along the screen's top.
    {TextDefine::SHOP, Layer::Near, Rect(585, 235, 380, 520), Vec2(607, 550), &RedDotMgr::addShopDot},
    {TextDefine::COMMAND_CENTER, Layer::Near, Rect(1012, 130, 577, 300), Vec2(1146, 251), nullptr},
    {TextDefine::COMBAT_CENTER, Layer::Near, Rect(1643, 247, 498, 233), Vec2(1701, 295), &RedDotMgr::addCombatDot},
    {TextDefine::PRODUCTION_AREA, Layer::Middle, Rect(1947, 511, 345, 256), Vec2(2049, 531), &RedDotMgr::addMineDot},
    {TextDefine::WEAPON_CENTER, Layer::Near, Rect(2302, 270, 428, 274), Vec2(2434, 339), &RedDotMgr::addWeaponRootDot},
    {TextDefine::BIOCHEMICAL_CENTER, Layer::Near, Rect(2475, 523, 594, 272), Vec2(2686, 607), nullptr},
    {TextDefine::COMPETITION, Layer::Middle, Rect(1073, 496, 600, 170), Vec2(1300, 546), nullptr},
};

// Left and right halves of the far, middle and near layer, in the order of the layers array in
// buildLayers.
const char* const kLayerPictures[3][2] = {
    {TexturesConst::HOME_BG_3_0, TexturesConst::HOME_BG_3_1},
    {TexturesConst::HOME_BG_2_0, TexturesConst::HOME_BG_2_1},
    {TexturesConst::HOME_BG_1_0, TexturesConst::HOME_BG_1_1},
};

// A looping animation on the near layer, placed in that layer's unscaled coordinates.
struct Effect {
    const char* animation;
    Vec2 position;
    uint8_t opacity;
};

// initEffects reads one row per slot of effects_, so that array must not be longer than this
// table. The fourth row is drawn at about half opacity, at the same spot as the fifth.
const Effect kEffects[5] = {
    {"cangkuq_play", Vec2(891, 663), 255},      {"cileida_play", Vec2(1905, 498), 255},
    {"tanzhaodeng_play", Vec2(2723, 740), 255}, {"zhurenda_play", Vec2(1220, 475), 127},
    {"zhurenda_play2", Vec2(1220, 475), 255},
};

// Node names of the signs, in the row order of kBuildings.
const char* const kSignNames[HomeBackground::BUILDING_COUNT] = {
    "building_achievement", "building_shop",   "building_command_center", "building_combat_center",
    "building_mine",        "building_weapon", "building_biochemical",    "building_championship",
};

void goScene(int sceneId) { SceneManager::getInstance()->goScene(sceneId, true); }

// The layer's own height, or of its pictures; 0 for an empty layer.
float layerHeight(const Node* layer) { return layer != nullptr ? layer->getContentSize().height : 0.0f; }

}  // namespace

HomeBackground::~HomeBackground() {
    // The scroll view is a child and is let go after this body, so it must not keep a delegate
    // that is already gone.
    if (scrollView_ != nullptr) scrollView_->setDelegate(nullptr);
    ResourceManager::getInstance()->releaseResources(this);
}

bool HomeBackground::init() {
    if (!Node::init()) return false;
    // Missing pictures do not fail this step; a scroll view that can't be created does.
    if (!initParallax()) return false;
    initBuildingsInfo();
    initEffects();
    initTouchEvent();
    // Signs need their final positions before checkSigns can measure them against the screen.
    layout();
    // The signs at the screen's edges fold from the first frame, not only after a scroll.
    checkSigns();
    return true;
}

Node* HomeBackground::layerOf(int index) const {
    // An index outside the table gives null.
    if (index < 0 || index >= BUILDING_COUNT) return nullptr;
    return kBuildings[index].layer == Layer::Middle ? middleLayer_ : nearLayer_;
}

// Fills the three layers with their pictures and returns false if any layer lacks one. It can run
// again, because it empties the layers first; for the same reason it must not run once signs or
// effects hang on them.
bool HomeBackground::buildLayers() {
    Node* layers[3] = {farLayer_, middleLayer_, nearLayer_};
    ResourceManager* resources = ResourceManager::getInstance();
    for (int i = 0; i < 3; ++i) {
        layers[i]->removeAllChildren();
        // A size of zero marks a layer as empty, which initParallax relies on when it picks the
        // scale.
        layers[i]->setContentSize(Size());
    }
    bool complete = true;
    for (int i = 0; i < 3; ++i) {
        Sprite* first = resources->createSprite(this, kLayerPictures[i][0]);
        Sprite* second = resources->createSprite(this, kLayerPictures[i][1]);
        // A layer without its pictures stays empty; the others are still built.
        if (first == nullptr || second == nullptr) {
            complete = false;
            continue;
        }
        Node* layer = layers[i];
        layer->addChild(first);
        layer->addChild(second);
        // The halves overlap by one unit so that no gap shows at the seam. Two halves 1000 wide
        // make a layer of 1999, with the second starting at 999.
        const Size size(first->getContentSize().width + second->getContentSize().width - 1,
                        first->getContentSize().height);
        layer->setContentSize(size);
        first->setAnchorPoint(Vec2(0, 0.5f));
        first->setPosition(Vec2(0, size.height / 2));
        second->setAnchorPoint(Vec2(0, 0.5f));
        second->setPosition(Vec2(first->getContentSize().width - 1, size.height / 2));
    }
    return complete;
}

// Builds the layers, scales them to the screen's height and sets up the scroll view that moves
// them.
bool HomeBackground::initParallax() {
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    setContentSize(visible);
    farLayer_ = Node::create();
    middleLayer_ = Node::create();
    nearLayer_ = Node::create();
    if (!buildLayers()) {
        QV_LOGW("home: town pictures missing; freeing the start-up cache and trying once more");
        // Dropping the cache gives the second attempt more memory to load the pictures that
        // failed.
        CoverCache::getInstance()->releaseCache();
        if (!buildLayers()) QV_LOGE("home: the town shows only the layers whose pictures exist");
    }
    // The far layer sets the scale; without it the first layer that has pictures does, so the
    // town stays drawable.
    float height = layerHeight(farLayer_);
    if (height <= 0.0f) height = layerHeight(middleLayer_);
    if (height <= 0.0f) height = layerHeight(nearLayer_);
    // A layer 400 high in a view 800 high is scaled by 2. With no pictures at all the scale is 1,
    // which avoids a division by zero.
    const float scale = height > 0.0f ? visible.height / height : 1.0f;
    for (Node* layer : {farLayer_, middleLayer_, nearLayer_}) {
        layer->setScale(scale);
        layer->setAnchorPoint(Vec2(0, 0));
    }
    // The layers line up on the far layer's width; without it on the near layer's.
    float farWidth = farLayer_->getBoundingBox().size.width;
    if (farWidth <= 0.0f) farWidth = nearLayer_->getBoundingBox().size.width;
    // Centres the town on the screen: a scaled width of 3000 in a view of 1000 gives -1000.
    const Vec2 offset((visible.width - farWidth) / 2, 0);
    parallax_ = ParallaxNode::create();
    // The first factor is the share of the horizontal movement a layer follows. When the near
    // layer moves 100 units, the middle one moves 80 and the far one 30, which gives the depth.
    parallax_->addChild(farLayer_, 0, Vec2(0.3f, 1), offset);
    parallax_->addChild(middleLayer_, 3, Vec2(0.8f, 1), offset);
    parallax_->addChild(nearLayer_, 4, Vec2(1, 1), offset);
    addChild(parallax_, 1);
    parallax_->setPosition(Vec2(0, 0));

    // The scroll view holds no pictures; it supplies the drag handling and the offset.
    scrollView_ = ScrollView::create(visible, nullptr);
    if (scrollView_ == nullptr) return false;
    scrollView_->setDelegate(this);
    addChild(scrollView_);
    // The near layer follows the offset one to one, so its scaled width is the scroll range.
    scrollView_->setContentSize(nearLayer_->getBoundingBox().size);
    scrollView_->setDirection(ScrollDirection::Horizontal);
    scrollView_->setPosition(Vec2(0, 0));
    scrollView_->setBounceable(false);
    scrollView_->setName("town");
    // Returns to the place that onExit stored.
    scrollView_->setContentOffset(Vec2(UIDataCache::getInstance()->getHomeOffset(), 0), false);
    return true;
}

void HomeBackground::scrollViewDidScroll(ScrollView* view) {
    if (view == nullptr || parallax_ == nullptr) return;
    // The offset runs from 0 at the left end to a negative value at the right, while the parallax
    // node is at 0 when the town is centred. With content 3000 and view 1000, offset 0 gives 1000,
    // -1000 gives 0 and -2000 gives -1000.
    const float x = view->getContentOffset().x + (view->getContentSize().width - view->getViewSize().width) / 2;
    parallax_->setPosition(Vec2(x, 0));
    checkSigns();
}

// Folds signs near the screen's edges and unfolds the others. signStates_ holds -1 for folded and
// 1 for unfolded; any other value means not decided yet. An action starts only when the state
// changes, otherwise each scroll step would restart the animation.
void HomeBackground::checkSigns() {
    const float window = Director::getInstance()->getWinSize().width;
    for (int i = 0; i < BUILDING_COUNT; ++i) {
        Node* sign = signs_[i];
        if (sign == nullptr) continue;
        const float x = sign->convertToWorldSpace(Vec2(0, 0)).x;
        // Folded before either screen edge cuts it.
        const float width = sign->getContentSize().width * sign->getScaleX();
        // With a window 1136 wide and a sign 200 wide, the sign stays open while x is from 20 to
        // 936.
        if (x < 20 || x > window - width) {
            if (signStates_[i] == -1) continue;
            sign->stopAllActions();
            // The time follows the height left to fold, so the speed is constant: a full sign
            // takes 1/6 s, a half-folded one 1/12 s.
            sign->runAction(ScaleTo::create(sign->getScaleY() / 6, 1, 0));
            signStates_[i] = -1;
        } else if (signStates_[i] != 1) {
            sign->stopAllActions();
            // Unfolds at the same speed; the lower bound of 0 prevents a negative duration if the
            // sign is already taller than its full scale.
            sign->runAction(ScaleTo::create(std::max(0.0f, 1 - sign->getScaleY()) / 6, 1, 1));
            signStates_[i] = 1;
        }
    }
}

// Hangs the signs on their layers, then fills the hit areas and creates the focus nodes.
void HomeBackground::initBuildingsInfo() {
    ResourceManager* resources = ResourceManager::getInstance();
    for (int i = 0; i < BUILDING_COUNT; ++i) {
        const Building& building = kBuildings[i];
        Sprite* plate = resources->createSprite(this, TexturesConst::HOME_LABEL_BG);
        // The slot in signs_ stays null, which layout and checkSigns skip.
        if (plate == nullptr) continue;
        plate->setName(kSignNames[i]);
        layerOf(i)->addChild(plate, 1);
        signs_[i] = plate;
        if (Sprite* light = resources->createSprite(this, TexturesConst::HOME_LABEL_BG_LIGHT)) {
            light->setBlendFunc(BlendFunc::additive());
            plate->addChild(light, 2);
            LayoutUtil::layoutParentCenter(light);
            light->setOpacity(0);
            // One pulse lasts 2.2 s: 0.8 in, 0.4 lit, 0.8 out and 0.2 dark.
            light->runAction(RepeatForever::create(
                Sequence::create({FadeIn::create(0.8f), DelayTime::create(0.2f), DelayTime::create(0.2f),
                                  FadeOut::create(0.8f), DelayTime::create(0.2f)})));
        }
        if (LabelEx* name = LabelManager::createLabel(building.textId, 1, 50, Color3B(255, 255, 236), false)) {
            plate->addChild(name, 1);
            // Leaves 24 units of the plate's width free, so that long translations still fit.
            UIHelper::fitWidth(name, plate->getContentSize().width - 24);
            LayoutUtil::layoutParentCenter(name, -1, -2);
        }
        if (building.dot != nullptr) {
            // The dot sits at the plate's top-right corner, 55 units in.
            (RedDotMgr::getInstance()->*building.dot)(plate, -55, 0);
        }
    }
    // A loop of its own, because the one above skips buildings whose plate is missing and those
    // must still react to taps.
    for (int i = 0; i < BUILDING_COUNT; ++i) rects_[i] = kBuildings[i].hit;
    // makeFocusNode reads rects_, so these calls come after it is filled.
    stageNode_ = makeFocusNode(COMMAND_CENTER);
    championshipNode_ = makeFocusNode(CHAMPIONSHIP);
    mineNode_ = makeFocusNode(MINE);
}

// Creates an empty node at the origin of a building's hit area. As a child of the building's layer
// it moves along when the town scrolls.
Node* HomeBackground::makeFocusNode(int index) {
    Node* layer = layerOf(index);
    Node* node = Node::create();
    const Rect& rect = rects_[index];
    node->setAnchorPoint(Vec2(0, 0));
    node->setPosition(rect.origin);
    node->setContentSize(Size(rect.size.width * layer->getScaleX(), rect.size.height * layer->getScaleY()));
    layer->addChild(node);
    return node;
}

// Starts the looping animations; one that can't be created is left out without affecting the rest.
void HomeBackground::initEffects() {
    SpineDataCache* spines = SpineDataCache::getInstance();
    const Size window = Director::getInstance()->getWinSize();
    const Size nearSize = nearLayer_->getBoundingBox().size;
    // The lower left corner of the near layer when it is centred in the window.
    const Vec2 a((window.width - nearSize.width) / 2, (window.height - nearSize.height) / 2);
    const float s = nearLayer_->getScaleX();
    if (SkeletonAnimationExt* balloon =
            SkeletonAnimationExt::create(spines->addSpineData(SpinesConst::QIQIU_EFFECT[1], 1.0f))) {
        // The balloon is a child of the parallax node, not of a layer, so its near-layer position
        // (1471, 800) is scaled and shifted by hand: with a.x = -1000 and s = 2, x becomes 1942.
        // Order 2 puts it between the far and the middle layer, and it moves at the middle layer's
        // speed.
        parallax_->addChild(balloon, 2, Vec2(0.8f, 1), Vec2(a.x + s * 1471, a.y + s * 800));
        balloon->setAnimationExt(0, "qiqiu_play2", true);
    }
    for (size_t i = 0; i < effects_.size(); ++i) {
        SkeletonAnimationExt* effect =
            SkeletonAnimationExt::create(spines->addSpineData(SpinesConst::UI_HOME_EFFECTS[1], 1.0f));
        if (effect == nullptr) continue;
        nearLayer_->addChild(effect);
        // These inherit the near layer's scale, so the table's positions are used as they are.
        effect->setPosition(kEffects[i].position);
        effect->setOpacity(kEffects[i].opacity);
        effect->setAnimationExt(0, kEffects[i].animation, true);
        effects_[i] = effect;
    }
}

void HomeBackground::initTouchEvent() {
    listener_ = EventListenerTouchOneByOne::create();
    // Touches are passed on, so a drag that starts on a building can still scroll the town.
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    EventDispatcher::getInstance().addNodeListener(listener_, nearLayer_);
}

void HomeBackground::layout() {
    for (int i = 0; i < BUILDING_COUNT; ++i) {
        if (signs_[i] == nullptr) continue;
        signs_[i]->setAnchorPoint(Vec2(0, 0));
        signs_[i]->setPosition(kBuildings[i].sign);
    }
}

void HomeBackground::onExit() {
    if (scrollView_ != nullptr) UIDataCache::getInstance()->setHomeOffset(scrollView_->getContentOffset().x);
    Node::onExit();
}

void HomeBackground::focusBuilding(int index) {
    if (scrollView_ == nullptr) return;
    // Fixed offsets that bring the building into view at once; they are negative because the
    // content moves left to show what lies further right. Other indexes leave the scroll position
    // alone.
    if (index == CHAMPIONSHIP) scrollView_->setContentOffset(Vec2(-623, 0), false);
    if (index == MINE) scrollView_->setContentOffset(Vec2(-1623, 0), false);
}

// Returns the building under a screen point, or -1. The point is converted for both layers because
// they scroll at different speeds, so one screen point has different coordinates in each.
int HomeBackground::getBuildingsIdx(const Vec2& point) const {
    if (nearLayer_ == nullptr) return -1;
    const Vec2 inNear = nearLayer_->convertToNodeSpace(point);
    const Vec2 inMiddle = middleLayer_->convertToNodeSpace(point);
    for (int i = 0; i < BUILDING_COUNT; ++i) {
        if (rects_[i].containsPoint(kBuildings[i].layer == Layer::Middle ? inMiddle : inNear)) return i;
    }
    return -1;
}

bool HomeBackground::onTouchBegan(Touch* touch, Event*) {
    const int index = getBuildingsIdx(touch->getLocation());
    // Refusing the touch means its later move and end events don't arrive here.
    if (index == -1) return false;
    touchedBuilding_ = index;
    touchStartX_ = touch->getLocation().x;
    tap_ = true;
    return true;
}

void HomeBackground::onTouchMoved(Touch* touch, Event*) {
    // Once the finger has strayed sideways by more than TAP_SLOP the touch stays a drag, even if
    // it comes back to its start.
    if (tap_ && std::fabs(touchStartX_ - touch->getLocation().x) > TAP_SLOP) tap_ = false;
}

void HomeBackground::onTouchEnded(Touch* touch, Event*) {
    const int touched = touchedBuilding_;
    // Cleared before the callback, which may leave this screen.
    touchedBuilding_ = -1;
    // A tap needs a touch that never became a drag and a release over the building where it began.
    if (tap_ && getBuildingsIdx(touch->getLocation()) == touched) onBuildingsCallback(touched);
}

void HomeBackground::onTouchCancelled(Touch*, Event*) { touchedBuilding_ = -1; }

void HomeBackground::onBuildingsCallback(int index) {
    switch (index) {
        case ACHIEVEMENT:
            goScene(SceneManager::ACHIEVEMENT);
            break;
        case SHOP:
            goScene(SceneManager::SHOP);
            break;
        case COMMAND_CENTER:
            goScene(SceneManager::MAIN);
            break;
        case WEAPON_CENTER:
            goScene(SceneManager::RESEARCH);
            break;
        case COMBAT_CENTER:
            onCombatCenter();
            break;
        case MINE:
            onMine();
            break;
        case CHAMPIONSHIP:
            onChampionship();
            break;
        // The biochemical center has no scene of its own and ends up here.
        default:
            SceneManager::getInstance()->showToarstView(
                StringManager::getInstance()->getString(TextDefine::COMING_SOON));
            break;
    }
}

void HomeBackground::onCombatCenter() {
    const int unlock = CombatMgr::getInst()->getUnlockZoneId(CombatMgr::MODE_SURVIVAL);
    // The required stage itself is enough: with unlock 10, stage 9 gets the toast and stage 10
    // goes on.
    if (HomeGates::getStageId() < unlock) {
        HomeGates::showLockedToast(unlock);
        return;
    }
    // The scene change is handed over as a callback, so HomeGates decides when it runs.
    HomeGates::whenOnline([] { goScene(SceneManager::COMBAT_CENTER); });
}

void HomeBackground::onMine() {
    // Runs before the stage check, so the championship service is initialised even while the mine
    // is locked.
    ChampionshipService::getInst()->init();
    if (HomeGates::getStageId() < MineMgr::UNLOCK_STAGE) {
        HomeGates::showLockedToast(MineMgr::UNLOCK_STAGE);
        return;
    }
    goScene(SceneManager::MINE);
}

void HomeBackground::onChampionship() {
    ChampionshipService::getInst()->init();
    // Stage 4 is still locked and stage 5 opens, which matches the 5 named in the toast.
    if (HomeGates::getStageId() <= 4) {
        HomeGates::showLockedToast(5);
        return;
    }
    ConnectionPopup* popup = ConnectionPopup::create(EventDef::CHAMPIONSHIP_RankLoad, TextDefine::Connecting, 200);
    if (popup == nullptr) return;
    // Read when the popup is built and copied into the callback, so the request uses the state at
    // the time of the tap.
    const bool corrected = CommonServerService::getInstance()->isServerTimeCorrected();
    popup->setRequestCallback([corrected] {
        // An uncorrected server time is dealt with before the season request goes out.
        if (!corrected) CommonServerService::getInstance()->init(nullptr, true);
        PlayerService::getInstance()->getUserId();
        ChampionshipService::getInst()->requestSeasonInfo();
    });
    popup->setResponseCallback([](bool success) {
        // A failed response leaves the player on the home screen.
        if (success) goScene(SceneManager::CHAMPIONSHIP);
    });
    PopupMgr::getInstance()->addPopup(popup, false);
}
