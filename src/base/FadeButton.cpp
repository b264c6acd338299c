/*
 * Shows a press by changing only the opacity of a highlight child laid over the normal picture.
 * create() builds both pictures through ResourceManager under the button's own address, the key
 * the destructor releases them by; selected() and unselected() then start one tagged fade towards
 * 255 or 0.
 */
#include "base/FadeButton.h"

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "engine/base/Log.h"
#include "engine/core/AppearanceActions.h"
#include "engine/render/Sprite.h"

namespace {
constexpr int kFadeTag = 0x46414445;
}

FadeButton::~FadeButton() { ResourceManager::getInstance()->releaseResources(this); }

FadeButton* FadeButton::create(const std::string& normalPath, const std::string& highlightPath, Callback callback) {
    FadeButton* button = engine::createAutoreleasedWith<FadeButton>(
        [&](FadeButton& b) { return b.initWithPictures(normalPath, highlightPath, std::move(callback)); });
    if (!button) QV_LOGE("FadeButton: no picture %s", normalPath.c_str());
    return button;
}

bool FadeButton::initWithPictures(const std::string& normalPath, const std::string& highlightPath, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* normal = resources->createSprite(this, normalPath);
    if (!normal) return false;
    addChild(normal);
    setContentSize(normal->getContentSize());
    // A missing highlight does not fail the button: highlight_ stays null and fadeHighlight()
    // returns at once.
    highlight_ = resources->createSprite(this, highlightPath);
    if (highlight_) {
        highlight_->setOpacity(0);
        addChild(highlight_);
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    LayoutUtil::layoutParentCenter(normal);
    if (highlight_) LayoutUtil::layoutParentCenter(highlight_);
    return true;
}

void FadeButton::fadeHighlight(uint8_t opacity) {
    if (!highlight_) return;
    // A release can come before the fade-in has ended. Without this stop, two fades would set the
    // same opacity in opposite directions.
    highlight_->stopActionByTag(kFadeTag);
    engine::Action* fade = engine::FadeTo::create(FADE_SECONDS, opacity);
    fade->setTag(kFadeTag);
    highlight_->runAction(fade);
}

void FadeButton::selected() {
    engine::MenuItem::selected();
    fadeHighlight(255);
}

void FadeButton::unselected() {
    engine::MenuItem::unselected();
    fadeHighlight(0);
}
