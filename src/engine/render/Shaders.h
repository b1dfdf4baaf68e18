#pragma once
// GLSL ES 3.00 sources of the renderer's programs. Only ES 3.00 features are used, so the
// same text compiles on phones and on desktop drivers that offer a GL ES 3 context.

namespace engine::shaders {

/// Lit / unlit / transparent meshes, instanced: model matrix, colour and emission per instance.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// Full-screen sky gradient drawn behind everything.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Screen-space UI triangles: solid, rounded, round and glyph shapes.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
