/*
 * Hands out linked shader programs by name from one process-wide map. A name that is not in the
 * map is compared with a table of stock programs and, on a match, built and added.
 * addProgramFromSources stores a program only once it links. The map holds a reference to each
 * program, so callers get borrowed pointers.
 */
#include "engine/render/GLProgramCache.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"
#include "engine/render/ShaderSources.h"

namespace engine {

GLProgramCache& GLProgramCache::getInstance() {
    static GLProgramCache instance;
    return instance;
}

GLProgram* GLProgramCache::getProgram(const std::string& name) {
    auto found = programs_.find(name);
    if (found != programs_.end()) return found->second.get();
    struct Stock {
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    static const Stock stock[] = {
        {kPositionTextureColor, shaders::kPositionTextureColorVert, shaders::kPositionTextureColorFrag},
        {kPositionTextureColorNoMVP, shaders::kPositionTextureColorNoMVPVert, shaders::kPositionTextureColorFrag},
        {kPositionTextureColorAlphaTestNoMVP, shaders::kPositionTextureColorNoMVPVert,
         shaders::kPositionTextureColorAlphaTestFrag},
        {kPositionColor, shaders::kPositionColorVert, shaders::kPositionColorFrag},
        {kPositionColorNoMVP, shaders::kPositionColorNoMVPVert, shaders::kPositionColorFrag},
        {kPositionTextureColorWashNoMVP, shaders::kPositionTextureColorWashNoMVPVert,
         shaders::kPositionTextureColorWashFrag},
    };
    for (const Stock& s : stock) {
        if (name != s.name) continue;
        // A failed build is not stored, so the next request for the name compiles it again.
        GLProgram* program = addProgramFromSources(s.name, s.vertex, s.fragment);
        // The nested call finds or builds the base, and goes no deeper because the base has
        // another name. If the base fails, this program is still returned, and standsInFor answers
        // false.
        if (program && name == kPositionTextureColorWashNoMVP) {
            program->setStandInFor(getProgram(kPositionTextureColorNoMVP));
        }
        return program;
    }
    return nullptr;
}

GLProgram* GLProgramCache::addProgram(const std::string& name, GLProgram* program) {
    if (!program) return nullptr;
    programs_[name] = program;
    return program;
}

GLProgram* GLProgramCache::addProgramFromSources(const std::string& name, const std::string& vertexSource,
                                                 const std::string& fragmentSource, std::string* errorLog) {
    // This local reference frees the program when the build fails; on success the map takes its
    // own before this one ends.
    RefPtr<GLProgram> program = makeRef<GLProgram>();
    if (!program->initWithSources(vertexSource, fragmentSource)) {
        QV_LOGE("GLProgramCache: program %s not added: %s", name.c_str(), program->errorLog().c_str());
        if (errorLog) *errorLog = program->errorLog();
        return nullptr;
    }
    return addProgram(name, program.get());
}

void GLProgramCache::clear() { programs_.clear(); }

// Programs are rebuilt in place, so pointers that users hold stay valid. The new context must
// already be current, or the programs end up unlinked.
void GLProgramCache::reloadAll() {
    for (auto& entry : programs_) entry.second->reset();
}

}  // namespace engine
