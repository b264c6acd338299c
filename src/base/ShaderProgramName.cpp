/*
 * Defines one character array per table entry, holding that entry's own name.
 */
#include "base/ShaderProgramName.h"

#define QV_SHADER_PROGRAM(name, vertexFile, fragmentFile) const char ShaderProgramName::name[] = #name;
#include "base/assets/ShaderPrograms.def"
#undef QV_SHADER_PROGRAM
