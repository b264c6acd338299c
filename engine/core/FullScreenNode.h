#pragma once
// A node sized to the Director's visible size and placed by its bottom-left corner (the ignore-
// anchor switch on; the anchor, at the centre, is only the pivot): what scenes and layers share.

#include "engine/core/Node.h"

namespace engine {

class FullScreenNode : public Node {
public:
    bool init() override;
};

}  // namespace engine
