/*
 * Compiles and links a pair of shaders and sets uniforms on the result. The sources are kept, so
 * build, which initWithSources and reset share, can run again once a context is current. program_
 * is set only after a successful link; while it is 0, use does nothing and lookups answer -1. The
 * two matrix locations are looked up once per build, other uniforms on first request through a
 * cache that the next build empties.
 */
#include "engine/render/GLProgram.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"

namespace engine {

namespace {
std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminating null, so 1 means an empty log.
    if (length <= 1) return {};
    std::vector<char> text(static_cast<size_t>(length));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    return std::string(text.data());
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) return {};
    std::vector<char> text(static_cast<size_t>(length));
    glGetProgramInfoLog(program, length, nullptr, text.data());
    return std::string(text.data());
}
}  // namespace

GLProgram::~GLProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GLProgram::initWithSources(const std::string& vertexSource, const std::string& fragmentSource) {
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    return build();
}

// With program_ at 0, build skips its glDeleteProgram call; in a new context the old number could
// belong to another program.
bool GLProgram::reset() {
    // After a lost context the old name means nothing; it is dropped, not deleted.
    program_ = 0;
    return build();
}

unsigned GLProgram::compile(unsigned type, const std::string& source, const char* stageName) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log is read before the shader is deleted, as it goes with it. The 0 returned below
        // tells build to stop; GL gives no shader that name.
        errorLog_ = std::string(stageName) + " shader: " + shaderLog(shader);
        QV_LOGE("GLProgram: %s", errorLog_.c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GLProgram::build() {
    if (!hasCurrentGLContext()) {
        // Headless: the sources are kept; reset() builds the program once a context exists.
        errorLog_ = "no GL context";
        program_ = 0;
        return false;
    }
    errorLog_.clear();
    // Locations hold for one link only, so cached answers, -1 included, must not outlive the
    // program they came from.
    uniformCache_.clear();
    mvpLocation_ = pLocation_ = -1;
    if (program_) {
        glDeleteProgram(program_);
        program_ = 0;
    }
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource_, "vertex");
    if (!vertex) return false;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource_, "fragment");
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute bindings take effect at the next link, so they must come before glLinkProgram.
    // Binding a name that the shaders do not declare, such as a_wash in a program without it, is
    // no error.
    glBindAttribLocation(program, kPosition, kAttributePosition);
    glBindAttribLocation(program, kColor, kAttributeColor);
    glBindAttribLocation(program, kTexCoord, kAttributeTexCoord);
    glBindAttribLocation(program, kWash, kAttributeWash);
    glLinkProgram(program);
    // The linked program no longer needs the shader objects. Detaching them lets glDeleteShader
    // free them now; an attached shader would only be marked for deletion.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        errorLog_ = "link: " + programLog(program);
        QV_LOGE("GLProgram: %s", errorLog_.c_str());
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    mvpLocation_ = glGetUniformLocation(program_, kUniformMVPMatrix);
    pLocation_ = glGetUniformLocation(program_, kUniformPMatrix);
    GLint sampler = glGetUniformLocation(program_, kUniformSampler);
    if (sampler >= 0) {
        // glUniform1i acts on the program in use, so this one is made current for the call and the
        // caller's is put back. The sampler then reads from texture unit 0.
        GLint previous = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
        glUseProgram(program_);
        glUniform1i(sampler, 0);
        glUseProgram(static_cast<GLuint>(previous));
    }
    return true;
}

void GLProgram::use() const {
    if (program_) glUseProgram(program_);
}

// A -1 is cached too, so asking again and again for a missing uniform costs a single GL query per
// build.
int GLProgram::uniformLocation(const std::string& name) const {
    if (!program_) return -1;
    auto found = uniformCache_.find(name);
    if (found != uniformCache_.end()) return found->second;
    int location = glGetUniformLocation(program_, name.c_str());
    uniformCache_.emplace(name, location);
    return location;
}

int GLProgram::attributeLocation(const std::string& name) const {
    if (!program_) return -1;
    return glGetAttribLocation(program_, name.c_str());
}

// glUniform1f acts on the program in use, so this one is made current and stays so. When the
// uniform is missing, the current program is left alone.
bool GLProgram::setUniformFloat(const std::string& name, float value) const {
    int location = uniformLocation(name);
    if (location < 0) return false;
    use();
    glUniform1f(location, value);
    return true;
}

bool GLProgram::setUniformVec4(const std::string& name, float x, float y, float z, float w) const {
    int location = uniformLocation(name);
    if (location < 0) return false;
    use();
    glUniform4f(location, x, y, z, w);
    return true;
}

// The product is computed only for a program that declares u_MVPMatrix. ES 2.0 accepts nothing but
// GL_FALSE for transposing, so m must already be in column order.
void GLProgram::setBuiltinUniforms(const Matrix4& projection, const Matrix4& modelView) const {
    if (pLocation_ >= 0) glUniformMatrix4fv(pLocation_, 1, GL_FALSE, projection.m.data());
    if (mvpLocation_ >= 0) {
        Matrix4 mvp = projection * modelView;
        glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, mvp.m.data());
    }
}

}  // namespace engine
