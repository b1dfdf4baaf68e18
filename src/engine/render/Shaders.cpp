/*
 * GLSL ES 3.00 sources for three passes: lit meshes, the sky behind them and the UI. Each vertex
 * shader hands its outputs to the fragment shader of the same pass, so their names and types must
 * agree. The attribute locations and uniform names are a contract with the code that feeds them.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

// Model matrix, colour and emission are attributes, so they can differ per instance within one
// draw, while the uniforms hold for the whole batch. Normals use the inverse transpose to stay
// perpendicular under uneven scale; a model matrix with a zero scale has no inverse.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;   // locations 3..6
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;  // xy scale, zw offset
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(aModel))) * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  vEmission = aEmission.rgb;
  gl_Position = uViewProjection * world;
}
)";

// Diffuse plus a half-vector highlight whose exponent runs from 8 to 96, so smoothness 0.5 gives
// 52 and smoothness 0 removes the highlight. Emission is added after lighting, so it glows in
// shadow, but before fog, which still covers it. With fog from 30 to 180 m, a point 105 m away is
// half fogged.
const char* const kMeshFragment = R"(#version 300 es
precision highp float;  // fog distances of hundreds of metres
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uEye;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;      // colour times intensity
uniform vec3 uAmbient;
uniform float uSmoothness;
uniform vec4 uFog;             // rgb colour, a: 1 when on
uniform vec2 uFogRange;        // start, end in metres
out vec4 fragColor;
void main() {
  vec4 base = vColor * texture(uTexture, vUv);
  vec3 colour = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    vec3 toLight = -normalize(uLightDirection);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 toEye = normalize(uEye - vWorld);
    float specular = pow(max(dot(n, normalize(toLight + toEye)), 0.0), mix(8.0, 96.0, uSmoothness));
    colour = base.rgb * (uAmbient + uLightColor * diffuse) + uLightColor * specular * uSmoothness * 0.5;
  }
  colour += vEmission;
  if (uFog.a > 0.5) {
    float span = max(uFogRange.y - uFogRange.x, 0.001);
    float f = clamp((distance(uEye, vWorld) - uFogRange.x) / span, 0.0, 1.0);
    colour = mix(colour, uFog.rgb, f);
  }
  fragColor = vec4(colour, base.a);
}
)";

// Vertex ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3). Depth is exactly 1, so against a buffer
// cleared to 1 the depth test must accept equal values.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  // One triangle that covers the screen; no vertex buffer needed.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray runs from the near to the far plane through the pixel. Negating `up` below the
// horizon keeps pow() off negative bases, where it is undefined.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;  // un-projecting to the far plane needs the full range
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = dir.y;
  vec3 c = up >= 0.0 ? mix(uHorizon, uTop, pow(up, 0.6)) : mix(uHorizon, uBottom, pow(-up, 0.5));
  fragColor = vec4(c, 1.0);
}
)";

// Maps pixels to clip space: on a 540-pixel-wide screen x = 270 becomes 0. The shape is passed
// flat, so the vertices of one triangle should carry the same values.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;  // pixels, origin bottom left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;     // kind, corner radius, width, height (pixels)
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Kind 1 is a rounded rectangle, 2 an ellipse, 3 a glyph; other kinds fill solid. Kinds 1 and 2
// need UVs running 0..1 across the shape, while a glyph's UVs address the texture. The radius is
// capped at half the shorter side: 30 on a 100 × 40 box becomes 20. Coverage is 0.5 on the edge
// itself and full half a pixel inside.
const char* const kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
uniform sampler2D uGlyphs;  // coverage in the red channel
out vec4 fragColor;
void main() {
  float coverage = 1.0;
  int kind = int(vShape.x + 0.5);
  vec2 size = vShape.zw;
  if (kind == 1) {
    // Rounded rectangle: signed distance to its edge, in pixels, for a one-pixel soft edge.
    float r = min(vShape.y, 0.5 * min(size.x, size.y));
    vec2 q = abs(vUv * size - 0.5 * size) - (0.5 * size - vec2(r));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    coverage = clamp(0.5 - d, 0.0, 1.0);
  } else if (kind == 2) {
    vec2 p = (vUv - 0.5) * 2.0;
    float d = (length(p) - 1.0) * 0.5 * min(size.x, size.y);
    coverage = clamp(0.5 - d, 0.0, 1.0);
  } else if (kind == 3) {
    coverage = texture(uGlyphs, vUv).r;
  }
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
  if (fragColor.a <= 0.0) discard;
}
)";

}  // namespace engine::shaders
