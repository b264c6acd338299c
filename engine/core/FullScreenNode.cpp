#include "engine/core/FullScreenNode.h"

#include "engine/core/Director.h"

namespace engine {

bool FullScreenNode::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
