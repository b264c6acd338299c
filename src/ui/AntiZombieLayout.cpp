/*
 * Builds and places the parts shared by the anti-zombie nodes, with no state of its own. The
 * layout type is passed to each function and picks the image and sizes through lookOf. A node
 * creates the head, then its boxes, and calls layout once all of them have been added.
 */
#include "ui/AntiZombieLayout.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace AntiZombieLayout {

namespace {
// Marks the icon among a box's children, so that layout can find it without a stored pointer.
constexpr int ICON_TAG = 1;
}

TypeLook lookOf(int layoutType) {
    switch (layoutType) {
        case 0:
            // The sizes fit together: four boxes of 122 plus the gap of 2 make 490, and a box of
            // 32 with the gap of 2 leaves 32 of the 66 for the head.
            return {TexturesConst::ATTR_BG_490_32, Size(490, 66), Size(122, 32)};
        case 1:
            return {TexturesConst::ATTR_BG_122_32, Size(560, 32), Size(140, 32)};
        default:
            return {};
    }
}

Sprite* createHead(Node* node, int layoutType) {
    const TypeLook look = lookOf(layoutType);
    Sprite* head =
        look.headImage.empty() ? Sprite::create() : ResourceManager::getInstance()->createSprite(node, look.headImage);
    LabelEx* title = LabelManager::createLabel(TextDefine::Anti_Zombie, 0, 24, 0xFFFFEC, false);
    if (head == nullptr || title == nullptr) return nullptr;
    title->enableShadow(Color4B(0, 0, 0, 255), Size(2, -2), 0);
    head->addChild(title);
    node->addChild(head);
    // Placed only after the title has been added, as the position is relative to its parent.
    LayoutUtil::layoutParentLeft(title, 8, 0);
    return head;
}

Scale9Sprite* createBox(Node* owner, int layoutType, int kind) {
    Scale9Sprite* box = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    // The sprite is requested in the owner's name, and the owner's destructor releases what is
    // held under that name. The box itself is left for the caller to add.
    Sprite* icon = ResourceManager::getInstance()->createSprite(owner, ResourceClass::getAntiZombieIcon(kind));
    if (box == nullptr || icon == nullptr) return nullptr;
    box->setPreferredSize(lookOf(layoutType).boxSize);
    // The monster icon keeps within its box, clear of the line above.
    UIHelper::fitHeight(icon, lookOf(layoutType).boxSize.height + 4);
    box->addChild(icon, 0, ICON_TAG);
    LayoutUtil::layoutParentLeft(icon, 8, 0);
    return box;
}

void layout(Sprite* head, const std::array<Scale9Sprite*, KINDS>& boxes, int layoutType, float firstRightDy) {
    LayoutUtil::layoutParentLeftTop(head, 0, 0);
    // Only type 0 stacks, and it ignores firstRightDy; any other type goes to the right of the
    // head.
    if (layoutType == 0) {
        LayoutUtil::layoutBottomLeft(boxes[0], head, 0, -2);
    } else {
        LayoutUtil::layoutRight(boxes[0], head, 0, firstRightDy);
    }
    // Each box hangs on the one before it, so they must be placed from first to last.
    LayoutUtil::layoutRight(boxes[1], boxes[0], 0, 0);
    LayoutUtil::layoutRight(boxes[2], boxes[1], 2, 0);
    LayoutUtil::layoutRight(boxes[3], boxes[2], 0, 0);
    for (Scale9Sprite* box : boxes)
        if (Node* icon = box->getChildByTag(ICON_TAG)) LayoutUtil::layoutParentLeft(icon, 8, 0);
}

}  // namespace AntiZombieLayout
