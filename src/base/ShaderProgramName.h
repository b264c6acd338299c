#pragma once
// Names of the game's shader programs; each text equals its constant's name. The programs'
// source files are listed beside them in base/assets/ShaderPrograms.def.

class ShaderProgramName {
public:
#define QV_SHADER_PROGRAM(name, vertexFile, fragmentFile) static const char name[];
#include "base/assets/ShaderPrograms.def"
#undef QV_SHADER_PROGRAM
};
