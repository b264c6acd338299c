/*
 * Moves the node briefly to the texture's origin, draws it off screen, puts it back, and leaves a
 * fading sprite of the picture at the same world position under the given parent.
 */
#include "base/ShadowUtils.h"

#include <algorithm>

#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

void ShadowUtils::addGhost(engine::Node* node, engine::Node* parent, float seconds, int opacity) {
    if (!node || !parent) return;
    const engine::Size size = node->getBoundingBox().size;
    const engine::Vec2 position = node->getPosition();
    // Taken before the node is moved. The ghost's parent may differ from the node's, so the place
    // is carried over in world space.
    const engine::Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(position) : position;
    // A width below 1 would be cut to a texture 0 pixels wide.
    if (size.width < 1.0f) return;

    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) return;
    // Puts the bottom centre at the middle of the texture's lower edge: a box 100 wide is drawn at
    // (50, 0).
    node->setPosition(size.width / 2.0f, 0.0f);
    texture->begin();
    texture->visitNode(node);
    texture->end();
    engine::Director::getInstance()->getRenderer().renderNow();
    node->setPosition(position);

    engine::Sprite* ghost = engine::Sprite::createWithTexture(texture->getTexture());
    if (!ghost) return;
    ghost->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    ghost->setPosition(parent->convertToNodeSpace(world));
    // Render textures are stored bottom row first, so the picture is flipped upright.
    ghost->setFlippedY(true);
    ghost->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    // The snapshot already carries the node's scale (and mirroring), so the ghost is not scaled again.
    parent->addChild(ghost);
    ghost->runAction(engine::Sequence::create({engine::FadeOut::create(seconds), engine::RemoveSelf::create()}));
}
