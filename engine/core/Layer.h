#pragma once
// A full-screen container: sized to the Director's visible size and placed by its bottom-left
// corner (the ignore-anchor switch on; the anchor, at the centre, is the pivot). Layers that draw
// (a colour layer) derive from it.

#include "engine/core/FullScreenNode.h"

namespace engine {

class Layer : public FullScreenNode {
public:
    static Layer* create();
};

}  // namespace engine
