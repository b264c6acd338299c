/*
 * Sets up and runs a demo scene of three pages under a header with a tab bar. onLaunch() builds
 * the pages first, because addHeader() hands each one to its tab, then selects a page and starts
 * the scene and the music. Without a fixed page, a timer taps the next tab through the touch
 * system. The pages that take counters_ report back through it, and the tab callback keeps
 * shownPage_ up to date.
 */
#include "ShowcaseApplication.h"

#include <string>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/ShaderProgramManager.h"
#include "base/SoundsConst.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchTracker.h"
#include "engine/render/GLContext.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"

namespace host {
namespace {

constexpr float kHeaderHeight = 80.0f;
// In the order of the pages array in onLaunch(): the same index picks a tab's name and its page.
const char* const kPageNames[ShowcaseApplication::kPageCount] = {"Engine", "Package", "Toolkit"};

// The header: a band, the title and the tab bar that switches the pages.
TabCtrl* addHeader(engine::Scene* scene, ShowcasePage* const* pages) {
    scene->addChild(engine::LayerColor::create(engine::Color4B(18, 22, 40, 255), kPageWidth, kPageHeight), -20);
    engine::LayerColor* band = engine::LayerColor::create(engine::Color4B(40, 48, 86, 255), kPageWidth, kHeaderHeight);
    // The band starts where the pages end, so they keep their full height; the design resolution
    // adds the header's height for it.
    band->setPosition(0, kPageHeight);
    scene->addChild(band, 10);
    if (LabelEx* title = LabelManager::createLabel("Quorvanti toolkit", 2, 44, 0xFFFFFF, false)) {
        title->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        title->setPosition(24, kPageHeight + kHeaderHeight / 2.0f);
        scene->addChild(title, 11);
    }
    TabCtrl* tabs = TabCtrl::create();
    // Unlike the title, which may be missing, the tab bar is required: null here makes onLaunch()
    // return false.
    if (!tabs) return nullptr;
    tabs->setContentSize(engine::Size(540, 56));
    tabs->setPosition(kPageWidth - 560.0f, kPageHeight + 12.0f);
    tabs->setSelectedScale(1.06f);
    scene->addChild(tabs, 11);
    // A package without the tab pictures (logged) still gets working tabs, as plain boxes.
    auto look = [](const char* path, const engine::Color4B& fallback) -> engine::Node* {
        const engine::Size size(170, 56);
        if (engine::Node* picture = createPlainLook(path, 160, size)) return picture;
        return engine::LayerColor::create(fallback, size.width, size.height);
    };
    for (int i = 0; i < ShowcaseApplication::kPageCount; ++i) {
        engine::Node* normal = look(TexturesConst::BACKPACK_TAB_NORMAL, engine::Color4B(70, 80, 120, 255));
        engine::Node* selected = look(TexturesConst::BACKPACK_TAB_SELECTED, engine::Color4B(110, 130, 200, 255));
        normal->setColor(engine::Color3B(150, 150, 175));  // the selected tab stands out
        engine::MenuItemImage* tab = tabs->addTab(normal, selected, nullptr, pages[i]);
        if (LabelEx* label = LabelManager::createLabel(kPageNames[i], 0, 28, 0xFFFFFF, false)) {
            label->setPosition(tab->getContentSize().width / 2.0f, tab->getContentSize().height / 2.0f);
            tab->addChild(label, 1);
        }
    }
    tabs->layoutH(0.5f, 12.0f);
    return tabs;
}

}  // namespace

void ShowcaseApplication::onGLContextAttributes() {
    engine::GLContextAttributes attributes;  // 8/8/8/8, depth 24, stencil 8 (the clipping node needs it)
    setGLContextAttributes(attributes);
}

bool ShowcaseApplication::onLaunch() {
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(kPageWidth, kPageHeight + kHeaderHeight, engine::ResolutionPolicy::NoBorder);
    director->setAnimationInterval(1.0 / 60.0);
    // The buttons' and the brightened sprite's looks are the game's programs: linked (once) while
    // a context is current; headless they keep their sources and the nodes draw nothing anyway.
    if (engine::hasCurrentGLContext()) ShaderProgramManager::getInstance()->link();

    engine::Scene* scene = engine::Scene::create();
    // Two pages receive counters_ by reference, so the application has to outlive them.
    ShowcasePage* pages[kPageCount] = {createRenderPage(), createPackagePage(counters_), createToolkitPage(counters_)};
    for (ShowcasePage* page : pages) scene->addChild(page);
    TabCtrl* tabs = addHeader(scene, pages);
    if (!tabs) return false;
    tabs->setCallback([this, tabs](engine::Ref*) {
        // The tab index starts at 0 and the page number at 1, which leaves 0 to mean that no page
        // is shown yet.
        shownPage_ = tabs->getSelectedIndex() + 1;
        QV_LOGI("showcase: page %d (%s)", shownPage_, kPageNames[tabs->getSelectedIndex()]);
    });
    // Any value outside 1 to 3, not only 0, starts on the first page and takes turns.
    const bool fixed = settings_.page >= 1 && settings_.page <= kPageCount;
    tabs->selected(fixed ? settings_.page - 1 : 0, true);
    if (!fixed) {
        // A synthetic tap on the next tab, as a player would.
        tabs->schedule(
            [tabs](float) {
                // Wraps round after the last tab: from index 2 of three tabs, (2 + 1) % 3 gives 0.
                const int next = (tabs->getSelectedIndex() + 1) % tabs->getTabCount();
                engine::MenuItemImage* tab = tabs->getTab(next);
                engine::TouchTracker finger;
                // A zero vector relative to the anchor gives the anchor's own place in world
                // space, so the tap lands on the tab wherever the bar was laid out.
                finger.tap(tab->convertToWorldSpaceAR(engine::Vec2()));
            },
            kPageSeconds, "next page");
    }
    // A lifetime of 0 also schedules the end; only a negative one leaves the showcase running.
    if (settings_.lifetimeSeconds >= 0.0f) {
        scene->scheduleOnce([](float) { engine::Director::getInstance()->end(); }, settings_.lifetimeSeconds, "end");
    }
    director->runWithScene(scene);
    engine::AudioEngine::current().playBackgroundMusic(SoundsConst::BGM_NORMAL, true);
    return true;
}

void ShowcaseApplication::onEnterBackground() {
    // Drawing, music and effects are stopped here one by one, and onEnterForeground() takes up the
    // same three again. Anything added to one side needs its counterpart in the other.
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::current().pauseBackgroundMusic();
    engine::AudioEngine::current().pauseAllEffects();
}

void ShowcaseApplication::onEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::current().resumeBackgroundMusic();
    engine::AudioEngine::current().resumeAllEffects();
}

}  // namespace host
