#pragma once
// Small drawing helpers of the research and accessory widgets.

#include <string>

namespace engine {
class ProgramTarget;
class Sprite;
}  // namespace engine

namespace ResearchDrawing {
// Grey shader on, or back to the engine's standard sprite program.
void setGrey(engine::ProgramTarget* node, bool grey);
// The sprite shows the package picture, registered for the owner; false when it is missing.
bool showPicture(engine::Sprite* sprite, const void* owner, const std::string& path);
}  // namespace ResearchDrawing
