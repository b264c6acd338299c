/*
 * Builds the shared parts of an accessory card, both at the same WIDTH and HEIGHT: a stretchable
 * background and a lock overlay. The caller attaches them to its card.
 */
#include "screens/progression/AccessoryCardFrame.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace AccessoryCardFrame {

engine::Scale9Sprite* createBackground() {
    engine::Scale9Sprite* frame =
        UIHelper::createScale9Sprite(TexturesConst::ACCESSORY_ITEM_WITHTYPE_BG, 124, 124, 32, 32, 32, 32);
    if (frame != nullptr) frame->setPreferredSize(engine::Size(WIDTH, HEIGHT));
    return frame;
}

// The lock sprites are registered under owner, so the caller has to release its resources with
// that same pointer. label is assigned even when the result is null, so go by the returned node.
engine::Node* createLockGroup(const void* owner, LabelEx*& label) {
    engine::Node* group = engine::Node::create();
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* left = resources->createSprite(owner, TexturesConst::ACCESSORY_ITEM_LOCK);
    engine::Sprite* right = resources->createSprite(owner, TexturesConst::ACCESSORY_ITEM_LOCK);
    label = LabelManager::createLabel(TextDefine::LOCKED, 0, 24, 0xFFFFFF, false);
    // Checked before anything is attached, so a failure leaves no half-built group.
    if (group == nullptr || left == nullptr || right == nullptr || label == nullptr) return nullptr;
    group->setContentSize(engine::Size(WIDTH, HEIGHT));
    group->addChild(left);
    group->addChild(right);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    // 89 of 255 is about 35 percent opacity.
    label->setOpacity(89);
    group->addChild(label, 3);
    LayoutUtil::layoutParentLeft(left);
    LayoutUtil::layoutParentRight(right);
    LayoutUtil::layoutParentCenter(label);
    // Starts hidden; the caller shows it for a locked card.
    group->setVisible(false);
    return group;
}

}  // namespace AccessoryCardFrame
