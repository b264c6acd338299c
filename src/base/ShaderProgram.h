#pragma once
// One of the game's GL programs: a name from ShaderProgramName and a vertex and a fragment source
// file inside "shader/" (an empty file name takes the engine's stock source of that stage). The
// sources are read at construction; the GL program exists from link() on.

#include <array>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"

class ShaderProgram {
public:
    virtual const std::string& getName() const { return name_; }
    virtual const std::string& getVshPath() const { return vshPath_; }
    virtual const std::string& getFshPath() const { return fshPath_; }
    // Null before link().
    virtual engine::GLProgram* getProgram() const { return program_.get(); }
    virtual ~ShaderProgram() = 0;

    // Reads both source texts (stock source for an empty file name; empty text, logged, for a
    // file that is missing).
    virtual void read();
    // Builds the GL program from the kept sources: attributes a_position, a_color, a_texCoord at
    // 0, 1, 2; compile and link errors are logged by the engine. A second call changes nothing.
    virtual void link();
    // Builds the existing GL program again from the kept sources (after a lost context).
    virtual void reset();

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }

protected:
    ShaderProgram(const std::string& name, const std::string& vshPath, const std::string& fshPath);

private:
    std::string name_;
    std::string vshPath_;
    std::string fshPath_;
    engine::RefPtr<engine::GLProgram> program_;
    std::string vertexSource_;
    std::string fragmentSource_;
};

// One class per program; the file names come from the program table.
#define QV_DECLARE_SHADER(className)         \
    class className : public ShaderProgram { \
    public:                                  \
        className();                         \
        ~className() override;               \
    };
QV_DECLARE_SHADER(DefaultShader)
QV_DECLARE_SHADER(DefaultEtcShader)
QV_DECLARE_SHADER(ButtonPressedShader)
QV_DECLARE_SHADER(ButtonPressed_noMVPShader)
QV_DECLARE_SHADER(GrayEffectShader)
QV_DECLARE_SHADER(GrayEffect_noMVPShader)
QV_DECLARE_SHADER(DarkEffectShader)
QV_DECLARE_SHADER(BattleCardBossShader)
QV_DECLARE_SHADER(BattleCardNormalShader)
QV_DECLARE_SHADER(BattleSkillPortraitShader)
QV_DECLARE_SHADER(BrightenEffectShader)
QV_DECLARE_SHADER(FreezeEffectShader)
#undef QV_DECLARE_SHADER

// The colour wash; its colour (red, green, blue, alpha on a 0 to 255 scale) feeds "u_amountColor".
class ColorEffectShader : public ShaderProgram {
public:
    using Color = std::array<float, 4>;
    ColorEffectShader();
    ~ColorEffectShader() override;
    const Color& getColor() const { return color_; }
    // Stores the colour and sets the uniform to its components divided by 255 (once linked).
    void setColor(const Color& color);

private:
    Color color_{0.0f, 0.0f, 0.0f, 0.0f};
};
