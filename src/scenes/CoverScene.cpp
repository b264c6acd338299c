/*
 * Shows the title artwork while the preload and the loading chain run, then lets the player start.
 * init builds the nodes and places them; onEnter attaches the touch listener, starts the music and
 * hangs the shared CoverCache under the logic layer. update feeds the bar from the cache until it
 * reads 100 and the loading chain reports done, then stops itself and calls onCacheFinished. That
 * shows the logo and, after its entrance, the prompt, and sets ready_, which lets a tap anywhere
 * start the game.
 */
#include "scenes/CoverScene.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "managers/StringManager.h"
#include "scenes/CoverCache.h"
#include "scenes/LoadingBar.h"
#include "scenes/SaveNotices.h"
#include "scenes/SceneManager.h"

namespace {

// Between the prompt and the ends of its button.
constexpr float PROMPT_MARGIN = 16;

// A local static is built on first use, so a source can be registered even during another file's
// static initialisation.
std::function<bool()>& loadFinishedSource() {
    static std::function<bool()> source;
    return source;
}

SkeletonAnimationExt* skeleton(const char* const* spine) {
    return SkeletonAnimationExt::create(SpineDataCache::getInstance()->addSpineData(spine[1], 1.0f));
}

}  // namespace

void CoverScene::setLoadFinishedSource(std::function<bool()> source) { loadFinishedSource() = std::move(source); }

bool CoverScene::isLoadFinished() {
    // Calling an empty std::function would throw; without a source the answer is no, and the cover
    // keeps waiting even with a full bar.
    if (!loadFinishedSource()) return false;
    return loadFinishedSource()();
}

bool CoverScene::init() {
    if (!BaseScene::init()) return false;
    setContentSize(engine::Director::getInstance()->getWinSize());
    // The order counts: initEffects hangs its particles on the skeletons that initBackground
    // makes, and layout needs the nodes in place.
    if (!initBackground() || !initButtons() || !initLabels() || !initEffects()) return false;
    layout();
    return true;
}

bool CoverScene::initBackground() {
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    textures.addImage(SpinesConst::UI_COVER[2]);
    textures.addImage("spines/ui/ui_cover2.png");
    textures.addImage(TexturesConst::COVER_SKY);
    // The logo's picture loads when the logo first shows, after the preload.

    backdrop_ = engine::Node::create();
    if (backdrop_ == nullptr) return false;
    // The artwork's own units: the 640 and 480 subtracted in layout are half of this size.
    backdrop_->setContentSize(engine::Size(1280, 960));
    getUILayer()->addChild(backdrop_);

    // One skeleton is built three times, and each copy plays a different animation at its own
    // depth: front 3, middle 2, back 1. The sky is added without a depth and lies behind them.
    frontLayer_ = skeleton(SpinesConst::UI_COVER);
    middleLayer_ = skeleton(SpinesConst::UI_COVER);
    backLayer_ = skeleton(SpinesConst::UI_COVER);
    logo_ = skeleton(SpinesConst::COVER_LOGO);
    logoLight_ = skeleton(SpinesConst::COVER_LOGO);
    // Missing skeletons leave their layer out; the scene still runs.
    if (frontLayer_ != nullptr) {
        backdrop_->addChild(frontLayer_, 3);
        frontLayer_->setAnimation(0, "qian", true);
    }
    if (middleLayer_ != nullptr) {
        backdrop_->addChild(middleLayer_, 2);
        middleLayer_->setAnimation(0, "zhong", true);
    }
    if (backLayer_ != nullptr) {
        backdrop_->addChild(backLayer_, 1);
        backLayer_->setAnimation(0, "hou", true);
        backLayer_->setTimeScale(0.3f);
    }
    sky_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::COVER_SKY, false);
    if (sky_ != nullptr) backdrop_->addChild(sky_);
    if (logo_ != nullptr) {
        getUILayer()->addChild(logo_, 10);
        logo_->setVisible(false);
    }
    if (logoLight_ != nullptr && frontLayer_ != nullptr) {
        frontLayer_->addChild(logoLight_, 4);
        logoLight_->setAnimation(0, "guangxian_play", true);
    }
    return true;
}

bool CoverScene::initButtons() {
    startButton_ = HighlightButton::create(TexturesConst::COVER_BUTTON, [this](engine::Ref*) { onStart(); });
    promptLabel_ = LabelManager::createLabel(TextDefine::PRESS_TO_START, 0, 36, 0xFDB239, false);
    if (startButton_ == nullptr) {
        // A tap anywhere starts as well: the prompt shows on its own.
        QV_LOGW("cover: the start button has no picture; the prompt shows without it");
        if (promptLabel_ != nullptr) {
            getUILayer()->addChild(promptLabel_, 20);
            promptLabel_->setVisible(false);
        }
        return true;
    }
    if (promptLabel_ != nullptr) startButton_->addChild(promptLabel_);
    menu_ = engine::Menu::create({startButton_});
    if (menu_ == nullptr) return false;
    getUILayer()->addChild(menu_, 20);
    menu_->setPosition(0, 0);
    // Hiding the button hides the prompt too, as its child. In the branch without a button the
    // prompt is hidden by itself, and menu_ stays null.
    startButton_->setVisible(false);
    startButton_->setTouchScale(3.0f, 10.0f);
    return true;
}

bool CoverScene::initLabels() {
    loadingLabel_ = LabelManager::createLabel("Loading", 0, 32, engine::Color3B(255, 255, 236), false);
    if (loadingLabel_ != nullptr) getUILayer()->addChild(loadingLabel_, 10);
    const LoadingBar loadingBar = addLoadingBar(this, getUILayer());
    barBackground_ = loadingBar.background;
    progressBar_ = loadingBar.bar;
    // The cover runs without its bar: the label still says that it loads.
    if (progressBar_ == nullptr) QV_LOGW("cover: the loading bar's pictures are missing; the cover shows no bar");
    return true;
}

bool CoverScene::initEffects() {
    foreParticles_ = engine::ParticleSystem::create(PlistsConst::COVER_FORE[0]);
    midParticles_ = engine::ParticleSystem::create(PlistsConst::COVER_MID[0]);
    smoke1_ = engine::ParticleSystem::create(PlistsConst::COVER_SMOKE[0]);
    smoke2_ = engine::ParticleSystem::create(PlistsConst::COVER_SMOKE[0]);
    if (frontLayer_ != nullptr && foreParticles_ != nullptr) frontLayer_->addChild(foreParticles_);
    for (engine::ParticleSystem* particles : {midParticles_, smoke1_, smoke2_}) {
        if (middleLayer_ != nullptr && particles != nullptr) middleLayer_->addChild(particles);
    }
    return true;
}

void CoverScene::layout() {
    LayoutUtil::fitScreen(backdrop_);
    LayoutUtil::layoutParentCenter(backdrop_);
    if (sky_ != nullptr) LayoutUtil::layoutParentTop(sky_);
    if (backLayer_ != nullptr) LayoutUtil::layoutParentCenter(backLayer_, 0, 100);
    if (middleLayer_ != nullptr) LayoutUtil::layoutParentCenter(middleLayer_);
    if (frontLayer_ != nullptr) LayoutUtil::layoutParentCenter(frontLayer_);
    if (logoLight_ != nullptr) LayoutUtil::layoutParentCenter(logoLight_, 360, 300);
    // Measured from the front layer's origin at the artwork's centre: 740 right and 580 down, 100
    // units beyond the right and bottom edges.
    if (foreParticles_ != nullptr) foreParticles_->setPosition(1280 * 0.5f + 100, -960 * 0.5f - 100);
    if (midParticles_ != nullptr) midParticles_->setPosition(0, -150);
    // Artwork coordinates turned into offsets from the centre: 926 - 640 = 286 and 518 - 480 = 38.
    if (smoke1_ != nullptr) smoke1_->setPosition(926 - 640, 518 - 480);
    if (smoke2_ != nullptr) smoke2_->setPosition(960 - 640, 514 - 480);
    if (logo_ != nullptr) LayoutUtil::layoutParentRightTop(logo_, -280, -180);
    if (startButton_ != nullptr) {
        // The button is laid out against its parent, so the menu first takes the size of the whole
        // layer.
        menu_->setContentSize(getUILayer()->getContentSize());
        LayoutUtil::layoutParentBottom(startButton_, 0, 40);
        placePromptOnButton();
    } else if (promptLabel_ != nullptr) {
        LayoutUtil::layoutParentBottom(promptLabel_, 0, 80);
    }
    layoutLoadingBar(LoadingBar{barBackground_, progressBar_}, loadingLabel_);
}

void CoverScene::placePromptOnButton() {
    if (promptLabel_ == nullptr || startButton_ == nullptr) return;
    // A button 300 wide leaves 300 - 32 = 268 for the text.
    UIHelper::fitWidth(promptLabel_, startButton_->getContentSize().width - 2 * PROMPT_MARGIN);
    LayoutUtil::layoutParentCenter(promptLabel_);
}

void CoverScene::onEnter() {
    BaseScene::onEnter();
    auto touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // A tap that closes a message box does not start the game as well.
        if (ready_) onStart();
        return true;
    };
    engine::EventDispatcher::getInstance().addNodeListener(touches, this);
    SoundManager::getInstance()->playBackgroundMusic(SoundsConst::BGM_NORMAL, true);
    onCacheStart();
}

void CoverScene::onCacheStart() {
    // Scheduled before the cache is checked: without a cache, update still has to run and take the
    // load as complete.
    scheduleUpdate();
    CoverCache* cache = CoverCache::getInstance();
    if (cache == nullptr) return;
    // The cache outlives this scene and may still hang under an earlier one; a node can have only
    // one parent.
    if (cache->getParent() != nullptr) cache->removeFromParent(false);
    getLogicLayer()->addChild(cache);
    cache->startCache();
    // The cover's first frame is drawn before the preload takes its share of a frame.
    cache->pause();
    // Entered at frame 10, the cache stays paused while the count is 10 and resumes at the first
    // update that sees 11.
    preloadHeldUntilFrame_ = engine::Director::getInstance()->getTotalFrames();
}

void CoverScene::update(float) {
    CoverCache* cache = CoverCache::getInstance();
    if (cache != nullptr && cache->isPaused() &&
        engine::Director::getInstance()->getTotalFrames() > preloadHeldUntilFrame_) {
        cache->resume();
    }
    const float percent = cache != nullptr ? cache->getPercent() : 100.0f;
    if (progressBar_ != nullptr) progressBar_->setPercentage(percent);
    // The exact comparison works because the last item gives n x 100 / n. The loading chain can
    // finish later than the preload, so update keeps asking each frame; unscheduling first keeps
    // onCacheFinished from running again on the next one.
    if (percent == 100.0f && isLoadFinished()) {
        unscheduleUpdate();
        onCacheFinished();
    }
}

void CoverScene::showSaveNotices() {
    SaveNotices::show(false);
    SaveNotices::watch();
}

void CoverScene::onCacheFinished() {
    showSaveNotices();
    if (loadingLabel_ != nullptr) loadingLabel_->setVisible(false);
    if (barBackground_ != nullptr) barBackground_->setVisible(false);
    if (promptLabel_ != nullptr) {
        // The text is read again here and its width can differ, so the prompt is fitted to the
        // button once more.
        promptLabel_->setString(StringManager::getInstance()->getString(TextDefine::PRESS_TO_START));
        if (startButton_ != nullptr) placePromptOnButton();
    }
    // Reached in three ways: no logo, no entrance animation, or a completed entrance. Until it
    // runs, ready_ stays false and a tap beside the button is ignored.
    auto showButton = [this] {
        if (startButton_ != nullptr) startButton_->setVisible(true);
        if (startButton_ == nullptr && promptLabel_ != nullptr) promptLabel_->setVisible(true);
        ready_ = true;
    };
    if (logo_ == nullptr) {
        showButton();
        return;
    }
    logo_->setVisible(true);
    if (logo_->setAnimation(0, "chuxian_play", false) == nullptr) {
        QV_LOGW("cover: the logo has no entrance animation; the prompt shows at once");
        showButton();
        return;
    }
    // A looping animation reports completion at the end of each round, so this keeps running once
    // the loop plays. The name test stops the loop from being restarted, and repeating showButton
    // changes nothing.
    logo_->setCompleteListener([this, showButton](engine::TrackEntry* entry) {
        if (entry != nullptr && entry->getAnimationName() == "chuxian_play")
            logo_->setAnimation(0, "xunhuan_play", true);
        showButton();
    });
}

// Reached from the button and from a tap anywhere; the first is hidden and the second blocked
// until showButton has run.
void CoverScene::onStart() { SceneManager::getInstance()->goScene(SceneManager::HOME, true); }
