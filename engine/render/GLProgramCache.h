#pragma once
// Linked programs by name: the stock programs (built on first request, once a context is
// current) and any the game adds.

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"

namespace engine {

class GLProgramCache {
public:
    // Stock programs.
    static constexpr const char* kPositionTextureColor = "PositionTextureColor";
    static constexpr const char* kPositionTextureColorNoMVP = "PositionTextureColor_noMVP";
    static constexpr const char* kPositionTextureColorAlphaTestNoMVP = "PositionTextureColorAlphaTest_noMVP";
    // The sprite program with the vertices' wash; it stands in for PositionTextureColor_noMVP.
    static constexpr const char* kPositionTextureColorWashNoMVP = "PositionTextureColorWash_noMVP";
    static constexpr const char* kPositionColor = "PositionColor";
    static constexpr const char* kPositionColorNoMVP = "PositionColor_noMVP";

    static GLProgramCache& getInstance();

    // Null for an unknown name or a stock program that failed to build (logged).
    GLProgram* getProgram(const std::string& name);
    // Retains the program; one already under that name is released (users that retained it keep it).
    GLProgram* addProgram(const std::string& name, GLProgram* program);
    // Builds a program from sources and adds it when it links; null (error logged) otherwise.
    GLProgram* addProgramFromSources(const std::string& name, const std::string& vertexSource,
                                     const std::string& fragmentSource, std::string* errorLog = nullptr);
    bool hasProgram(const std::string& name) const { return programs_.count(name) != 0; }
    // Releases every program (before the context goes away).
    void clear();
    // Rebuilds every program from its sources (after the context was recreated).
    void reloadAll();

private:
    GLProgramCache() = default;
    std::map<std::string, RefPtr<GLProgram>> programs_;
};

}  // namespace engine
