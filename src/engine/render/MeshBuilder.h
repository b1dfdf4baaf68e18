#pragma once
// Collects vertices and triangles for the procedural meshes. Flat faces get their own
// vertices so every face keeps a crisp normal, which is the low-poly look of the game.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Mesh.h"

namespace engine {

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name);

  /// Adds a vertex and returns its index.
  std::uint32_t Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
  /// Adds a triangle of existing vertices, counter-clockwise seen from its front.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Rectangle centred on `centre` spanning `u` and `v`; it faces along cross(u, v).
  void Quad(const Vec3& centre, const Vec3& u, const Vec3& v);
  /// A flat triangle facing away from `inside`, whatever order its corners come in.
  void FlatTriangle(Vec3 a, Vec3 b, Vec3 c, const Vec3& inside);
  /// A flat quad (a, b, c, d around its edge) facing away from `inside`.
  void FlatQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& inside);
  /// A solid whose side view (z, y) is the convex outline `profile`, from x = -halfWidth
  /// to x = +halfWidth.
  void ConvexPrism(const std::vector<Vec2>& profile, float halfWidth);

  std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(mesh_->positions.size()); }
  /// The finished mesh; the builder is empty afterwards.
  MeshPtr Finish();

 private:
  MeshPtr mesh_;
};

}  // namespace engine
