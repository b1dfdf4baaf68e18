/*
 * Appends vertices and indices to a mesh it owns until Finish hands that mesh over. Higher shapes
 * break down into simpler ones: ConvexPrism into FlatQuad and FlatTriangle, and these into Vertex
 * and Triangle. The flat shapes take a point inside the solid and turn their faces away from it.
 */
#include "engine/render/MeshBuilder.h"

#include <utility>

namespace engine {

MeshBuilder::MeshBuilder(std::string name) : mesh_(std::make_shared<Mesh>()) { mesh_->name = std::move(name); }

// Pushes to all three arrays together, so one index serves position, normal and UV.
std::uint32_t MeshBuilder::Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  mesh_->positions.push_back(position);
  mesh_->normals.push_back(normal);
  mesh_->uvs.push_back(uv);
  return VertexCount() - 1;
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
}

void MeshBuilder::Quad(const Vec3& centre, const Vec3& u, const Vec3& v) {
  // `u` and `v` must not be parallel or zero, or the normal has no direction.
  const Vec3 n = glm::normalize(glm::cross(u, v));
  const std::uint32_t first = Vertex(centre - 0.5f * u - 0.5f * v, n, Vec2(0.f, 0.f));
  Vertex(centre + 0.5f * u - 0.5f * v, n, Vec2(1.f, 0.f));
  Vertex(centre + 0.5f * u + 0.5f * v, n, Vec2(1.f, 1.f));
  Vertex(centre - 0.5f * u + 0.5f * v, n, Vec2(0.f, 1.f));
  Triangle(first, first + 1, first + 2);
  Triangle(first, first + 2, first + 3);
}

void MeshBuilder::FlatTriangle(Vec3 a, Vec3 b, Vec3 c, const Vec3& inside) {
  Vec3 n = glm::cross(b - a, c - a);
  // The cross product's length is twice the triangle's area; slivers are dropped before the
  // division below.
  const float area = glm::length(n);
  if (area < 1e-9f) return;
  n /= area;
  // A normal pointing towards `inside` means the winding is reversed, so two corners swap along
  // with it.
  if (glm::dot(n, (a + b + c) / 3.f - inside) < 0.f) {
    std::swap(b, c);
    n = -n;
  }
  // Planar UVs from the two axes the face spreads over most.
  const auto uv = [&](const Vec3& p) {
    const Vec3 an = glm::abs(n);
    if (an.x >= an.y && an.x >= an.z) return Vec2(p.z, p.y);
    if (an.y >= an.z) return Vec2(p.x, p.z);
    return Vec2(p.x, p.y);
  };
  const std::uint32_t first = Vertex(a, n, uv(a));
  Vertex(b, n, uv(b));
  Vertex(c, n, uv(c));
  Triangle(first, first + 1, first + 2);
}

void MeshBuilder::FlatQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& inside) {
  FlatTriangle(a, b, c, inside);
  FlatTriangle(a, c, d, inside);
}

void MeshBuilder::ConvexPrism(const std::vector<Vec2>& profile, float halfWidth) {
  if (profile.size() < 3) return;
  Vec2 mid(0.f);
  for (const auto& p : profile) mid += p;
  mid /= static_cast<float>(profile.size());
  // The average of a convex outline's corners lies within it. Profile x becomes mesh z, hence the
  // swapped order.
  const Vec3 inside(0.f, mid.y, mid.x);
  const auto at = [&](std::size_t i, float x) { return Vec3(x, profile[i].y, profile[i].x); };
  // Each cap is a fan from corner 0. Four corners give 2 triangles per cap and 4 side quads, 12
  // triangles in all.
  for (std::size_t i = 1; i + 1 < profile.size(); ++i) {
    FlatTriangle(at(0, halfWidth), at(i, halfWidth), at(i + 1, halfWidth), inside);
    FlatTriangle(at(0, -halfWidth), at(i, -halfWidth), at(i + 1, -halfWidth), inside);
  }
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const std::size_t j = (i + 1) % profile.size();
    FlatQuad(at(i, -halfWidth), at(j, -halfWidth), at(j, halfWidth), at(i, halfWidth), inside);
  }
}

MeshPtr MeshBuilder::Finish() {
  auto done = std::move(mesh_);
  // A fresh mesh keeps the builder usable, though without the name given at construction.
  mesh_ = std::make_shared<Mesh>();
  done->MarkChanged();
  return done;
}

}  // namespace engine
