/*
 * Builds the bar in two steps, creation and then layout, so that a scene can make its label in
 * between; callers have to test both pointers, since creation stops at the first missing picture.
 */
#include "scenes/LoadingBar.h"

#include "base/LayoutUtil.h"
#include "base/TexturesConst.h"
#include "engine/core/Node.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

LoadingBar addLoadingBar(ResourceManager::Owner owner, engine::Node* parent) {
    LoadingBar made;
    made.background = ResourceManager::getInstance()->createSprite(owner, TexturesConst::COMMON_LOADING_BG, false);
    if (made.background == nullptr) return made;
    parent->addChild(made.background, 10);
    engine::Sprite* bar = ResourceManager::getInstance()->createSprite(owner, TexturesConst::COMMON_LOADING_BAR, false);
    made.bar = bar != nullptr ? engine::ProgressTimer::create(bar) : nullptr;
    if (made.bar == nullptr) return made;
    made.bar->setType(engine::ProgressTimer::Type::Bar);
    // The fixed point at x 0 and a change rate of 1 across and 0 upwards make the bar grow in
    // width only: at 25 percent its left quarter shows at full height.
    made.bar->setMidpoint(engine::Vec2(0, 0));
    made.bar->setBarChangeRate(engine::Vec2(1, 0));
    made.bar->setPercentage(0);
    made.background->addChild(made.bar);
    return made;
}

void layoutLoadingBar(const LoadingBar& loadingBar, engine::Node* label) {
    if (label != nullptr) {
        // The label is placed first because the frame's position is taken from it.
        LayoutUtil::layoutParentBottom(label, 0, 20);
        if (loadingBar.background != nullptr) LayoutUtil::layoutTop(loadingBar.background, label);
    } else if (loadingBar.background != nullptr) {
        LayoutUtil::layoutParentBottom(loadingBar.background, 0, 20);
    }
    if (loadingBar.bar != nullptr) LayoutUtil::layoutParentCenter(loadingBar.bar);
}
