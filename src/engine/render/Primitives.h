#pragma once
// Procedural meshes: everything the game shows is built from these, no model files.
// Each call makes a new mesh; build one per kind and share the MeshPtr between objects
// (scale them with their transform) so they are drawn in one batch. Meshes that get
// edited later, such as a car body that dents, need a mesh of their own.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Mesh.h"

namespace engine {


/// Outer size of the low-poly car, in metres; the body sits on y = 0 and faces +z.
struct CarBodySize {
  float length = 4.f;
  float width = 1.8f;
  float height = 1.4f;
  /// The silhouette, as fractions of the length (along) and the height (up): how long the
  /// cabin is and how far back it sits, and how high the nose and the tail end.
  float cabinLength = 0.57f;
  float cabinBack = 0.075f;
  float noseHeight = 0.42f;
  float tailHeight = 0.48f;
};

class Primitives {
 public:
  // Boxes, cylinders and spheres of every size draw as one shared unit shape each, scaled
  // (see Mesh::drawnAs), so they batch together.
  /// Box of `size` centred on the origin, flat-shaded, UVs 0..1 on each face.
  static MeshPtr Box(const Vec3& size = Vec3(1.f));
  /// Upright cylinder (along y) centred on the origin, with caps.
  static MeshPtr Cylinder(float radius = 0.5f, float height = 1.f, int segments = 16);
  /// UV sphere centred on the origin.
  static MeshPtr Sphere(float radius = 0.5f, int segments = 16, int rings = 10);
  /// Flat plane in x–z facing +y, centred on the origin, `divisions` quads per side.
  static MeshPtr Plane(float width = 10.f, float depth = 10.f, int divisions = 1);
  /// Ribbon of `width` following `points` on their own heights, facing up; u runs
  /// across (0 left .. 1 right), v along the road at one unit per `metresPerV` metres.
  /// Fewer than two points give an empty mesh.
  static MeshPtr RoadStrip(const std::vector<Vec3>& points, float width, float metresPerV = 10.f);
  /// Low-poly car body: a bevelled hull and a cabin, faces +z, bottom at y = 0.
  static MeshPtr CarBody(const CarBodySize& size = {});
  /// The cabin's window panes matching CarBody(size), slightly proud of the body.
  static MeshPtr CarWindows(const CarBodySize& size = {});
  /// Wheel as a short cylinder turning about x, centred on the origin.
  static MeshPtr Wheel(float radius = 0.35f, float width = 0.25f, int segments = 14);

 private:
  static MeshPtr BuildCylinder(float radius, float height, int segments);
  static MeshPtr BuildSphere(float radius, int segments, int rings);
};

}  // namespace engine
