#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/render/MeshBuilder.h"

namespace engine {

namespace {
constexpr float kTau = 6.28318530718f;

// One unit shape per kind and tessellation for the whole run; never edited once made.
std::shared_ptr<const Mesh> UnitShape(const std::string& key, const std::function<MeshPtr()>& build) {
  static std::mutex guard;
  static std::map<std::string, std::shared_ptr<const Mesh>> shapes;
  const std::lock_guard<std::mutex> lock(guard);
  auto& shape = shapes[key];
  if (!shape) shape = build();
  return shape;
}

MeshPtr DrawnAs(MeshPtr sized, std::shared_ptr<const Mesh> unit, const Vec3& scale) {
  sized->drawnAs = std::move(unit);
  sized->drawnScale = scale;
  sized->drawnAsVersion = sized->version;
  return sized;
}

MeshPtr BuildBox(const Vec3& size) {
  MeshBuilder b("Box");
  const Vec3 h = size * 0.5f;
  b.Quad(Vec3(h.x, 0, 0), Vec3(0, 0, -size.z), Vec3(0, size.y, 0));
  b.Quad(Vec3(-h.x, 0, 0), Vec3(0, 0, size.z), Vec3(0, size.y, 0));
  b.Quad(Vec3(0, h.y, 0), Vec3(size.x, 0, 0), Vec3(0, 0, -size.z));
  b.Quad(Vec3(0, -h.y, 0), Vec3(size.x, 0, 0), Vec3(0, 0, size.z));
  b.Quad(Vec3(0, 0, h.z), Vec3(size.x, 0, 0), Vec3(0, size.y, 0));
  b.Quad(Vec3(0, 0, -h.z), Vec3(-size.x, 0, 0), Vec3(0, size.y, 0));
  return b.Finish();
}

}  // namespace

MeshPtr Primitives::Box(const Vec3& size) {
  return DrawnAs(BuildBox(size), UnitShape("box", [] { return BuildBox(Vec3(1.f)); }), size);
}

MeshPtr Primitives::Cylinder(float radius, float height, int segments) {
  segments = std::max(3, segments);
  // Every vertex is linear in the radius across and the height along y: the unit one scales.
  auto unit = UnitShape("cylinder " + std::to_string(segments), [segments] { return BuildCylinder(0.5f, 1.f, segments); });
  return DrawnAs(BuildCylinder(radius, height, segments), std::move(unit), Vec3(2.f * radius, height, 2.f * radius));
}

MeshPtr Primitives::BuildCylinder(float radius, float height, int segments) {
  MeshBuilder b("Cylinder");
  const float h = height * 0.5f;
  // Side: one ring per cap, the seam duplicated so u runs 0..1 around.
  const std::uint32_t side = b.VertexCount();
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / segments;
    const Vec3 n(std::sin(u * kTau), 0.f, std::cos(u * kTau));
    b.Vertex(n * radius + Vec3(0, -h, 0), n, Vec2(u, 0.f));
    b.Vertex(n * radius + Vec3(0, h, 0), n, Vec2(u, 1.f));
  }
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t b0 = side + 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    b.Triangle(b0, b1, t1);
    b.Triangle(b0, t1, t0);
  }
  for (const float y : {h, -h}) {
    const Vec3 n(0.f, y > 0 ? 1.f : -1.f, 0.f);
    const std::uint32_t centre = b.Vertex(Vec3(0, y, 0), n, Vec2(0.5f));
    for (int i = 0; i <= segments; ++i) {
      const float a = static_cast<float>(i) / segments * kTau;
      b.Vertex(Vec3(std::sin(a) * radius, y, std::cos(a) * radius), n,
               Vec2(0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)));
    }
    for (int i = 0; i < segments; ++i) {
      const std::uint32_t r0 = centre + 1 + i, r1 = r0 + 1;
      if (y > 0) b.Triangle(centre, r0, r1);
      else b.Triangle(centre, r1, r0);
    }
  }
  return b.Finish();
}

MeshPtr Primitives::Sphere(float radius, int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  auto unit = UnitShape("sphere " + std::to_string(segments) + " " + std::to_string(rings),
                        [segments, rings] { return BuildSphere(0.5f, segments, rings); });
  return DrawnAs(BuildSphere(radius, segments, rings), std::move(unit), Vec3(2.f * radius));
}

MeshPtr Primitives::BuildSphere(float radius, int segments, int rings) {
  MeshBuilder b("Sphere");
  for (int j = 0; j <= rings; ++j) {
    const float v = static_cast<float>(j) / rings;
    const float theta = v * kTau * 0.5f;
    for (int i = 0; i <= segments; ++i) {
      const float u = static_cast<float>(i) / segments;
      const Vec3 n(std::sin(theta) * std::sin(u * kTau), std::cos(theta), std::sin(theta) * std::cos(u * kTau));
      b.Vertex(n * radius, n, Vec2(u, 1.f - v));
    }
  }
  const auto at = [&](int j, int i) { return static_cast<std::uint32_t>(j * (segments + 1) + i); };
  for (int j = 0; j < rings; ++j) {
    for (int i = 0; i < segments; ++i) {
      // The pole rows collapse to a point: keep only the triangle with area.
      if (j != rings - 1) b.Triangle(at(j, i), at(j + 1, i), at(j + 1, i + 1));
      if (j != 0) b.Triangle(at(j, i), at(j + 1, i + 1), at(j, i + 1));
    }
  }
  return b.Finish();
}

MeshPtr Primitives::Plane(float width, float depth, int divisions) {
  divisions = std::max(1, divisions);
  MeshBuilder b("Plane");
  for (int i = 0; i <= divisions; ++i) {
    for (int j = 0; j <= divisions; ++j) {
      const float u = static_cast<float>(i) / divisions, v = static_cast<float>(j) / divisions;
      b.Vertex(Vec3((u - 0.5f) * width, 0.f, (v - 0.5f) * depth), math::kUp, Vec2(u, v));
    }
  }
  const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(i * (divisions + 1) + j); };
  for (int i = 0; i < divisions; ++i) {
    for (int j = 0; j < divisions; ++j) {
      b.Triangle(at(i, j), at(i, j + 1), at(i + 1, j));
      b.Triangle(at(i + 1, j), at(i, j + 1), at(i + 1, j + 1));
    }
  }
  return b.Finish();
}

MeshPtr Primitives::RoadStrip(const std::vector<Vec3>& points, float width, float metresPerV) {
  MeshBuilder b("RoadStrip");
  if (points.size() < 2) return b.Finish();
  const float vScale = metresPerV > 1e-6f ? 1.f / metresPerV : 1.f;
  Vec3 lastDir = math::kForward;
  float along = 0.f;
  for (std::size_t k = 0; k < points.size(); ++k) {
    // The strip turns with the average of the segments meeting at a point, in plan view,
    // so corners neither pinch nor tilt the road sideways.
    const Vec3 prev = points[k == 0 ? 0 : k - 1];
    const Vec3 next = points[std::min(k + 1, points.size() - 1)];
    Vec3 dir(next.x - prev.x, 0.f, next.z - prev.z);
    if (glm::length(dir) > 1e-5f) lastDir = glm::normalize(dir);
    const Vec3 right = glm::normalize(glm::cross(math::kUp, lastDir)) * (width * 0.5f);
    if (k > 0) along += glm::length(points[k] - points[k - 1]);
    b.Vertex(points[k] - right, math::kUp, Vec2(0.f, along * vScale));
    b.Vertex(points[k] + right, math::kUp, Vec2(1.f, along * vScale));
  }
  for (std::uint32_t k = 0; k + 1 < points.size(); ++k) {
    const std::uint32_t l0 = 2 * k, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
    b.Triangle(l0, l1, r0);
    b.Triangle(r0, l1, r1);
  }
  auto mesh = b.Finish();
  mesh->RecalculateNormals();
  return mesh;
}

MeshPtr Primitives::Wheel(float radius, float width, int segments) {
  auto mesh = Cylinder(radius, width, segments);
  mesh->name = "Wheel";
  // A quarter turn about z lays the axle along x (a proper rotation keeps the winding).
  const auto turn = [](const Vec3& p) { return Vec3(p.y, -p.x, p.z); };
  for (auto& p : mesh->positions) p = turn(p);
  for (auto& n : mesh->normals) n = turn(n);
  mesh->MarkChanged();
  return mesh;
}

}  // namespace engine

namespace engine {

namespace {

// Side views (z forward, y up) of the car, in fractions of its length and height. Both
// outlines are convex, which keeps the prisms closed and their caps simple fans.
std::vector<Vec2> HullProfile(const CarBodySize& s) {
  const float l = s.length * 0.5f, h = s.height;
  const float nose = std::clamp(s.noseHeight, 0.2f, 0.54f), tail = std::clamp(s.tailHeight, 0.2f, 0.54f);
  return {{-l, 0.08f * h},        {-0.97f * l, 0.f},       {0.97f * l, 0.f},       {l, 0.1f * h},
          {0.98f * l, nose * h}, {0.62f * l, 0.55f * h},  {-0.9f * l, 0.56f * h}, {-l, tail * h}};
}

std::vector<Vec2> CabinProfile(const CarBodySize& s) {
  // The cabin's base runs from `rear` to `front`; the roof is shorter, leaning the screens.
  const float l = s.length * 0.5f, h = s.height;
  const float span = std::clamp(s.cabinLength, 0.3f, 0.9f) * 2.f * l;
  const float centre = -std::clamp(s.cabinBack, -0.3f, 0.4f) * 2.f * l;
  const float rear = std::max(-0.95f * l, centre - span / 2.f), front = std::min(0.9f * l, centre + span / 2.f);
  const float slope = (front - rear) * 0.25f;
  return {{rear, 0.55f * h}, {front, 0.55f * h}, {front - slope * 1.45f, h}, {rear + slope * 0.7f, h}};
}

}  // namespace

MeshPtr Primitives::CarBody(const CarBodySize& size) {
  MeshBuilder b("CarBody");
  b.ConvexPrism(HullProfile(size), size.width * 0.5f);
  b.ConvexPrism(CabinProfile(size), size.width * 0.42f);
  return b.Finish();
}

MeshPtr Primitives::CarWindows(const CarBodySize& size) {
  MeshBuilder b("CarWindows");
  const auto cabin = CabinProfile(size);
  const float side = size.width * 0.42f + 0.01f;  // just proud of the cabin's sides
  // Each pane is its cabin face shrunk towards its centre, leaving a pillar around it.
  const auto shrink = [](const Vec3& p, const Vec3& centre) { return centre + (p - centre) * 0.82f; };
  const Vec3 inside(0.f, (cabin[0].y + cabin[2].y) * 0.5f, (cabin[0].x + cabin[1].x) * 0.5f);
  for (const float x : {side, -side}) {
    Vec3 c(0.f);
    for (const auto& p : cabin) c += Vec3(x, p.y, p.x) * 0.25f;
    std::vector<Vec3> q;
    for (const auto& p : cabin) q.push_back(shrink(Vec3(x, p.y, p.x), c));
    b.FlatQuad(q[0], q[1], q[2], q[3], Vec3(0.f, c.y, c.z));
  }
  // Windscreen (cabin edge 1-2) and rear window (edge 3-0), lifted 1 cm off the cabin.
  for (const auto& [i, j] : {std::pair{1, 2}, std::pair{3, 0}}) {
    const float w = side - 0.08f;
    const Vec3 a(-w, cabin[i].y, cabin[i].x), d(w, cabin[i].y, cabin[i].x);
    const Vec3 bb(-w, cabin[j].y, cabin[j].x), c(w, cabin[j].y, cabin[j].x);
    const Vec3 centre = (a + bb + c + d) * 0.25f;
    const Vec3 lift = glm::normalize(centre - inside) * 0.01f;
    b.FlatQuad(shrink(a, centre) + lift, shrink(bb, centre) + lift, shrink(c, centre) + lift,
               shrink(d, centre) + lift, inside);
  }
  return b.Finish();
}

}  // namespace engine
