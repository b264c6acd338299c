/*
 * Switches a node's grey shader and swaps a sprite's picture, with both helpers accepting a null
 * node.
 */
#include "screens/progression/ResearchDrawing.h"

#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/ProgramTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace ResearchDrawing {

void setGrey(engine::ProgramTarget* node, bool grey) {
    if (node == nullptr) return;
    engine::GLProgram* program =
        grey ? ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP) : nullptr;
    // A grey program that cannot be found is handled like grey off: the node gets a null state and
    // keeps its normal look.
    node->setGLProgramState(program != nullptr ? engine::GLProgramState::create(program) : nullptr);
}

bool showPicture(engine::Sprite* sprite, const void* owner, const std::string& path) {
    if (sprite == nullptr) return false;
    engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(owner, path);
    // Tested before the sprite is touched, so a failed load leaves the previous picture in place.
    if (frame == nullptr) return false;
    sprite->setSpriteFrame(frame);
    return true;
}

}  // namespace ResearchDrawing
