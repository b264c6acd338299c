#pragma once
// The engine's stock shader sources. Vertex stages named *NoMVP take vertices already in world
// space and multiply by the projection only; the others multiply by the full model-view-projection.

namespace engine::shaders {

extern const char* const kPositionTextureColorVert;
extern const char* const kPositionTextureColorNoMVPVert;
extern const char* const kPositionTextureColorWashNoMVPVert;
extern const char* const kPositionTextureColorFrag;
// Mixes the vertex's wash into the picture (Vertex::wash); with the wash vertex stage.
extern const char* const kPositionTextureColorWashFrag;
// Discards fragments whose alpha is not above u_alphaValue (clipping with an alpha threshold).
extern const char* const kPositionTextureColorAlphaTestFrag;
extern const char* const kPositionColorVert;
extern const char* const kPositionColorNoMVPVert;
extern const char* const kPositionColorFrag;

}  // namespace engine::shaders
