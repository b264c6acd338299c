/*
 * Builds a picture with two outlined labels as its children and tilts the parent, so the texts
 * turn with it.
 */
#include "screens/progression/ShopBadge.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "engine/render/Sprite.h"

namespace ShopBadge {

engine::Sprite* create(const void* owner, const char* picture, const std::string& top, const std::string& bottom,
                       float rotation, LabelEx** topLabel) {
    engine::Sprite* badge = ResourceManager::getInstance()->createSprite(owner, picture);
    if (badge == nullptr) return nullptr;
    LabelEx* upper = LabelManager::createLabel(top, 0, 18, 0xFFFFEC, false);
    LabelEx* lower = LabelManager::createLabel(bottom, 0, 18, 0xFFFFEC, false);
    if (upper == nullptr || lower == nullptr) return nullptr;
    // The labels have to be children before the layout calls below, which place them relative to
    // their parent.
    for (LabelEx* label : {upper, lower}) {
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        badge->addChild(label);
    }
    LayoutUtil::layoutParentTop(upper, 0, -10);
    LayoutUtil::layoutParentBottom(lower, 0, 10);
    badge->setRotation(rotation);
    // Written on success only; when null is returned, the caller's pointer keeps its earlier
    // value.
    if (topLabel != nullptr) *topLabel = upper;
    return badge;
}

}  // namespace ShopBadge
