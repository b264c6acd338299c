#include "engine/core/Layer.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

}  // namespace engine
