/*
 * Creates an autoreleased Scene, which a caller retains to keep.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

}  // namespace engine
