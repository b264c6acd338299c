/*
 * Builds the common frame of a menu scene inside init: background, optional top bar, hosted
 * screen, then the subclass's initExtras. The order matters, because the height of the bar decides
 * the size the screen is created with, and initExtras may rely on getTopBar and getScreen. A
 * missing background or screen is tolerated, while a bar that cannot be created fails the whole
 * init.
 */
#include "scenes/MenuScene.h"

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/Sprite.h"
#include "scenes/SceneScreens.h"
#include "ui/CommonTopBar.h"

MenuScene::Setup MenuScene::menuSetup(int sceneId, int titleTextId, const char* hostedScreen) {
    return Setup{sceneId, titleTextId, TexturesConst::EQUIP_BG, hostedScreen};
}

engine::Size MenuScene::screenSize(const engine::Size& window, float barHeight) const {
    return engine::Size(window.width, window.height - barHeight);
}

bool MenuScene::init() {
    if (!BaseScene::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setContentSize(window);
    engine::Layer* ui = getUILayer();
    if (setup_.background != nullptr) {
        background_ = ResourceManager::getInstance()->createSprite(this, setup_.background, false);
        if (background_ != nullptr) {
            ui->addChild(background_);
            LayoutUtil::fitScreen(background_);
            LayoutUtil::layoutParentCenter(background_);
        }
    }
    // Stays 0 without a title, so the screen gets the full window. With a 720 high window and a 90
    // high bar, the default screenSize gives 630.
    float barHeight = 0.0f;
    if (setup_.titleTextId != 0) {
        topBar_ = CommonTopBar::create(setup_.titleTextId);
        if (topBar_ == nullptr) return false;
        // The bar lies at order 2 over the screen at order 1, so a screen that reaches up under it
        // is covered there.
        ui->addChild(topBar_, 2);
        LayoutUtil::layoutParentTop(topBar_);
        barHeight = topBar_->getBoundingBox().size.height;
    }
    const engine::Size screen = screenSize(window, barHeight);
    screen_ = SceneScreens::create(setup_.sceneId, *this, screen.width, screen.height);
    if (screen_ != nullptr) {
        ui->addChild(screen_, 1);
        if (topBar_ != nullptr) {
            LayoutUtil::layoutBottom(screen_, topBar_);
        } else {
            LayoutUtil::layoutParentCenter(screen_);
        }
    } else if (setup_.hostedScreen != nullptr) {
        QV_LOGE("scenes: scene %d has no %s screen: %s", setup_.sceneId, setup_.hostedScreen,
                SceneScreens::hasFactory(setup_.sceneId) ? "its factory made none" : "none is registered");
    }
    return initExtras();
}
