#pragma once
// A linked GL shader program. The attributes a_position, a_color and a_texCoord are bound to
// locations 0, 1 and 2 before linking; a compile or link failure keeps the GL log and leaves the
// program unusable (the renderer then skips what would have drawn with it).

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Matrix4.h"

namespace engine {

class GLProgram : public Ref {
public:
    enum Attribute : int { kPosition = 0, kColor = 1, kTexCoord = 2, kWash = 3 };
    static constexpr const char* kAttributePosition = "a_position";
    static constexpr const char* kAttributeColor = "a_color";
    static constexpr const char* kAttributeTexCoord = "a_texCoord";
    static constexpr const char* kAttributeWash = "a_wash";
    // Built-in uniforms the renderer sets when a program declares them.
    static constexpr const char* kUniformMVPMatrix = "u_MVPMatrix";
    static constexpr const char* kUniformPMatrix = "u_PMatrix";
    static constexpr const char* kUniformSampler = "u_texture";

    GLProgram() = default;
    ~GLProgram() override;

    // Compiles both stages, binds the attributes, links and looks up the built-in uniforms.
    // False on failure; errorLog() then holds the stage and GL's own message.
    bool initWithSources(const std::string& vertexSource, const std::string& fragmentSource);
    // Forgets the GL objects (after a lost context) and builds them again from the kept sources.
    bool reset();

    bool isLinked() const { return program_ != 0; }
    const std::string& errorLog() const { return errorLog_; }
    unsigned glName() const { return program_; }
    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

    void use() const;
    // -1 when the program has no active uniform of that name.
    int uniformLocation(const std::string& name) const;
    int attributeLocation(const std::string& name) const;
    bool usesMVPMatrix() const { return mvpLocation_ >= 0; }
    bool usesPMatrix() const { return pLocation_ >= 0; }

    // Sets a uniform by name now (the program is made current); false when it has no such uniform.
    bool setUniformFloat(const std::string& name, float value) const;
    bool setUniformVec4(const std::string& name, float x, float y, float z, float w) const;

    // Sets the built-in matrices the program declares: u_MVPMatrix = projection * modelView,
    // u_PMatrix = projection. The program must be in use.
    void setBuiltinUniforms(const Matrix4& projection, const Matrix4& modelView) const;

    // A program that draws everything `base` draws exactly as `base` does (and more besides):
    // triangles of either share a draw call, drawn with this one.
    void setStandInFor(GLProgram* base) { base_ = base; }
    bool standsInFor(const GLProgram* other) const { return other && base_.get() == other; }

private:
    bool build();
    unsigned compile(unsigned type, const std::string& source, const char* stageName);

    unsigned program_ = 0;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::string errorLog_;
    int mvpLocation_ = -1;
    int pLocation_ = -1;
    mutable std::unordered_map<std::string, int> uniformCache_;
    RefPtr<GLProgram> base_;
};

}  // namespace engine
