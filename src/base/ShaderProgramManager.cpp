/*
 * Owns one ShaderProgram per name and hands out their GL programs. The first getInstance() fills
 * the map, which reads the sources; linking waits for link() or the first getProgram() of a name.
 * The program table fixes the link order, while the map's name order governs reset().
 */
#include "base/ShaderProgramManager.h"

#include "base/ShaderProgramName.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/render/ProgramTarget.h"

namespace {

// Table order: the order of building and linking.
const char* const kProgramOrder[] = {
#define QV_SHADER_PROGRAM(name, vertexFile, fragmentFile) ShaderProgramName::name,
#include "base/assets/ShaderPrograms.def"
#undef QV_SHADER_PROGRAM
};

}  // namespace

ShaderProgramManager* ShaderProgramManager::getInstance() {
    static ShaderProgramManager instance;
    return &instance;
}

ShaderProgramManager::ShaderProgramManager() { initShader(); }

void ShaderProgramManager::initShader() {
    // Destroys the ShaderProgram objects, so pointers obtained from getShader() before this call
    // are no longer valid.
    shaders_.clear();
    auto add = [this](std::unique_ptr<ShaderProgram> shader) {
        std::string name = shader->getName();
        shaders_[name] = std::move(shader);
    };
    add(std::make_unique<DefaultShader>());
    add(std::make_unique<DefaultEtcShader>());
    add(std::make_unique<ButtonPressedShader>());
    add(std::make_unique<ButtonPressed_noMVPShader>());
    add(std::make_unique<GrayEffectShader>());
    add(std::make_unique<GrayEffect_noMVPShader>());
    add(std::make_unique<DarkEffectShader>());
    add(std::make_unique<ColorEffectShader>());
    add(std::make_unique<BattleCardBossShader>());
    add(std::make_unique<BattleCardNormalShader>());
    add(std::make_unique<BattleSkillPortraitShader>());
    add(std::make_unique<BrightenEffectShader>());
    add(std::make_unique<FreezeEffectShader>());
}

void ShaderProgramManager::link() {
    for (const char* name : kProgramOrder) {
        // A table name without a registered program is logged by getShader and skipped; the rest
        // still link.
        if (ShaderProgram* shader = getShader(name)) shader->link();
    }
}

ShaderProgram* ShaderProgramManager::getShader(const std::string& name) const {
    auto found = shaders_.find(name);
    if (found == shaders_.end()) {
        QV_LOGE("ShaderProgramManager: no program named %s", name.c_str());
        return nullptr;
    }
    return found->second.get();
}

engine::GLProgram* ShaderProgramManager::getProgram(const std::string& name) const {
    ShaderProgram* shader = getShader(name);
    if (!shader) return nullptr;
    // Returns at once when the GL program already exists, so calling it on every lookup is cheap.
    // The method can be const because the map itself does not change.
    shader->link();
    return shader->getProgram();
}

void ShaderProgramManager::reset() {
    // Programs that were never linked ignore the call and are built later, on first use.
    for (auto& entry : shaders_) entry.second->reset();
}

void ShaderProgramManager::appendShaderToNodeTree(engine::GLProgram* program, engine::Node* node) {
    if (!node) return;
    for (engine::Node* child : node->getChildren()) appendShaderToNodeTree(program, child);
    // Nodes that are not a ProgramTarget are passed over, but their children have already been
    // visited, so plain container nodes do not stop the walk.
    if (auto* target = dynamic_cast<engine::ProgramTarget*>(node)) target->setGLProgram(program);
}
