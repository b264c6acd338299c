/*
 * Shows a level number in bitmap digits beside a fixed sprite. init() creates both parts, and
 * setLevel() changes the digits and then fits the node to the new width.
 */
#include "screens/home/VipBadge.h"

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

VipBadge::~VipBadge() { ResourceManager::getInstance()->releaseResources(this); }

bool VipBadge::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    vip_ = resources->createSprite(this, TexturesConst::VIP);
    resources->addTexture(this, TexturesConst::VIP_NUMBER);
    digits_ = engine::Label::createWithCharMap(TexturesConst::VIP_NUMBER, 19, 26, '0');
    if (vip_ == nullptr || digits_ == nullptr) return false;
    addChild(vip_);
    addChild(digits_);
    // Gives the badge a valid size and layout before a caller sets the real level.
    setLevel(0);
    return true;
}

void VipBadge::setLevel(int level) {
    if (digits_ == nullptr) return;
    digits_->setString(MStringUtils::toString(level));
    const engine::Size vip = vip_->getContentSize();
    // The size is set first because both parts are then aligned to this node's edges.
    setContentSize(engine::Size(vip.width + digits_->getContentSize().width, vip.height));
    LayoutUtil::layoutParentLeft(vip_);
    LayoutUtil::layoutParentRight(digits_);
}
