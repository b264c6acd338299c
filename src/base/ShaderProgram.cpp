/*
 * Turns a program name and two optional stage files into a GL program, in two phases. Construction
 * only reads text, so it needs no GL context; link() reads again and builds, and reset() rebuilds
 * from the text kept by the last read. The concrete classes are stamped out by a macro that takes
 * their file names from the shared program table.
 */
#include "base/ShaderProgram.h"

#include <cstring>

#include "base/ShaderProgramName.h"
#include "base/util/FileHelper.h"
#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/ShaderSources.h"

namespace {

struct ProgramFiles {
    const char* name;
    const char* vertexFile;
    const char* fragmentFile;
};

// Each table entry expands to one row whose name is the entry's identifier as text, so an entry
// Default yields a row named "Default".
constexpr ProgramFiles kProgramFiles[] = {
#define QV_SHADER_PROGRAM(name, vertexFile, fragmentFile) {#name, vertexFile, fragmentFile},
#include "base/assets/ShaderPrograms.def"
#undef QV_SHADER_PROGRAM
};

// Linear search by text. An unknown name gets a row of empty strings, never null, and empty file
// names select the stock sources.
const ProgramFiles& filesOf(const char* name) {
    for (const ProgramFiles& files : kProgramFiles) {
        if (std::strcmp(files.name, name) == 0) return files;
    }
    static const ProgramFiles none{"", "", ""};
    return none;
}

// An empty file name is a valid choice and gives the stock source, whereas a named file that is
// absent is logged and gives empty text, with no fall back to stock.
std::string readStage(const std::string& file, const char* stockSource, const std::string& programName) {
    if (file.empty()) return stockSource;
    const std::string path = "shader/" + file;
    if (!FileHelper::isFileExist(path)) {
        QV_LOGE("ShaderProgram %s: %s is missing", programName.c_str(), path.c_str());
        return {};
    }
    return FileHelper::read(path);
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const std::string& vshPath, const std::string& fshPath)
    : name_(name), vshPath_(vshPath), fshPath_(fshPath) {
    // A virtual call inside a constructor runs this class's own read(), even if a derived class
    // overrides it.
    read();
}

// The destructor is pure virtual to keep the class abstract, yet it needs this body because
// derived destructors call it.
ShaderProgram::~ShaderProgram() = default;

void ShaderProgram::read() {
    // Sprites reach the stock vertex stage with world-space vertices; the stock stage applies the
    // full model-view-projection, which the renderer sets to the projection for them.
    vertexSource_ = readStage(vshPath_, engine::shaders::kPositionTextureColorVert, name_);
    fragmentSource_ = readStage(fshPath_, engine::shaders::kPositionTextureColorFrag, name_);
}

void ShaderProgram::link() {
    // program_ is set before the build is tried, so it stays set after a failure too. Later link()
    // calls then stop here, and only reset() tries the build again.
    if (program_) return;
    // Read again: the manager may have been made before the package directory was known.
    read();
    // Held by this program for the life of the process.
    program_ = engine::createAutoreleasedWith<engine::GLProgram>([](engine::GLProgram&) { return true; });
    if (program_->initWithSources(vertexSource_, fragmentSource_)) return;
    // Checked only after a failed build, to tell a run without a context, which is expected, from
    // a real compile or link error.
    if (!engine::hasCurrentGLContext()) {
        // Headless: the sources are kept for reset(); the run is told once, not per program.
        static bool told = false;
        if (!told) QV_LOGI("ShaderProgram: no GL context; this run draws nothing");
        told = true;
        return;
    }
    QV_LOGE("ShaderProgram %s: not linked: %s", name_.c_str(), program_->errorLog().c_str());
}

void ShaderProgram::reset() {
    if (!program_) return;
    if (!program_->reset()) {
        QV_LOGE("ShaderProgram %s: not rebuilt: %s", name_.c_str(), program_->errorLog().c_str());
    }
}

// The argument serves as class prefix, table key and ShaderProgramName member: Default defines
// DefaultShader and looks up "Default". A name without a table entry does not compile, since its
// ShaderProgramName constant would not exist.
#define QV_DEFINE_SHADER(program)                                                                                    \
    program##Shader::program##Shader()                                                                               \
        : ShaderProgram(ShaderProgramName::program, filesOf(#program).vertexFile, filesOf(#program).fragmentFile) {} \
    program##Shader::~program##Shader() = default;
QV_DEFINE_SHADER(Default)
QV_DEFINE_SHADER(DefaultEtc)
QV_DEFINE_SHADER(ButtonPressed)
QV_DEFINE_SHADER(ButtonPressed_noMVP)
QV_DEFINE_SHADER(GrayEffect)
QV_DEFINE_SHADER(GrayEffect_noMVP)
QV_DEFINE_SHADER(DarkEffect)
QV_DEFINE_SHADER(ColorEffect)
QV_DEFINE_SHADER(BattleCardBoss)
QV_DEFINE_SHADER(BattleCardNormal)
QV_DEFINE_SHADER(BattleSkillPortrait)
QV_DEFINE_SHADER(BrightenEffect)
QV_DEFINE_SHADER(FreezeEffect)
#undef QV_DEFINE_SHADER

void ColorEffectShader::setColor(const Color& color) {
    color_ = color;
    engine::GLProgram* program = getProgram();
    // Before linking only color_ changes; the uniform is written by calls made once the program is
    // linked.
    if (!program || !program->isLinked()) return;
    // The shader works on a 0 to 1 scale: 255, 51, 0, 255 is sent as 1, 0.2, 0, 1.
    program->setUniformVec4("u_amountColor", color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f,
                            color[3] / 255.0f);
}
