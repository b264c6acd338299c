#pragma once
// The registry of the game's 13 GL programs, by ShaderProgramName. The first getInstance() builds
// every program and reads its sources; a program's GL program is made on its first getProgram()
// (with a GL context current), or for all of them by link(). GL thread only.

#include <map>
#include <memory>
#include <string>

#include "base/ShaderProgram.h"

namespace engine {
class GLProgram;
class Node;
}  // namespace engine

class ShaderProgramManager {
public:
    static ShaderProgramManager* getInstance();

    // Empties the registry and builds the 13 programs in table order.
    void initShader();
    // Links every program in table order.
    void link();
    // The named program's GL program, linked now if it was not yet; null for a name outside the
    // table (logged).
    engine::GLProgram* getProgram(const std::string& name) const;
    // The named program; null for a name outside the table (logged).
    ShaderProgram* getShader(const std::string& name) const;
    // Rebuilds every program from its kept sources, in name order.
    void reset();
    // Gives the program to every node of the subtree that draws with a program: each child's
    // subtree first, in child order, then the node itself.
    static void appendShaderToNodeTree(engine::GLProgram* program, engine::Node* node);

private:
    ShaderProgramManager();
    std::map<std::string, std::unique_ptr<ShaderProgram>> shaders_;
};
