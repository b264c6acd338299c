#pragma once
// The root of a running tree: a node sized to the Director's visible size, placed by its
// bottom-left corner (the anchor point, at the centre, is only the pivot).

#include "engine/core/FullScreenNode.h"

namespace engine {

class Scene : public FullScreenNode {
public:
    static Scene* create();
};

}  // namespace engine
