/*
 * Checks how impacts dent a car's meshes and how the amount D is reported. Small four-vertex
 * meshes make D easy to work out by hand when Deform is called directly. The last test uses a
 * finely divided box instead and sends a whole car into a wall, so that D arrives through the
 * impact listener. Dents change the mesh data in place, so each helper call builds a new mesh.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/vehicle/CarTestSupport.h"
#include "engine/vehicle/VehicleDeformation.h"

namespace engine {
namespace {

using testing::MakeCar;
using testing::PhysicsScene;

// A box of `size` whose six faces are grids of n x n cells, so a dent has vertices to move.
MeshPtr GridBox(const Vec3& size, int n) {
  auto mesh = std::make_shared<Mesh>();
  const Vec3 half = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.f, 1.f}) {
      // The two axes that span the face: axis 2 gives u = 0 and v = 1.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      // Faces share no vertices, so each one's indices start after those already stored.
      const auto base = static_cast<std::uint32_t>(mesh->positions.size());
      for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
          Vec3 p;
          p[axis] = side * half[axis];
          // Runs from one edge to the other: a size of 4 with n = 8 gives steps of 0.5 from -2 to
          // 2. An n of 0 would divide by zero.
          p[u] = -half[u] + size[u] * static_cast<float>(i) / static_cast<float>(n);
          p[v] = -half[v] + size[v] * static_cast<float>(j) / static_cast<float>(n);
          mesh->positions.push_back(p);
        }
      }
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          // A row holds n + 1 vertices. For n = 8, cell (1, 2) starts at base + 11, with
          // neighbours at 12 and 20.
          const auto a = base + static_cast<std::uint32_t>(i * (n + 1) + j);
          mesh->indices.insert(mesh->indices.end(), {a, a + 1, a + static_cast<std::uint32_t>(n + 1)});
        }
      }
    }
  }
  return mesh;
}

// One vertex on the contact point and three far away: D is the dent depth over four.
MeshPtr FourPoints() {
  auto mesh = std::make_shared<Mesh>();
  // With the radius of 0.5 set in Make, a hit at the origin reaches the first vertex only; the
  // others lie 5 units off.
  mesh->positions = {{0.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, {0.f, 5.f, 0.f}, {0.f, 0.f, 5.f}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

class DeformationTest : public ::testing::Test {
 protected:
  VehicleDeformation& Make(int collisionMeshes) {
    SceneObject& car = s.engine.CreateObject("car");
    for (int i = 0; i < collisionMeshes; ++i) {
      SceneObject& part = s.engine.CreateObject("shell", &car.transform);
      // Every part gets its own mesh, since a shared one would be dented only once.
      part.AddComponent<MeshCollider>().sharedMesh = FourPoints();
    }
    auto& d = car.AddComponent<VehicleDeformation>();
    d.minVelocity = 1.f;
    d.depthPerSpeed = 0.01f;
    d.maxDepth = 1.f;
    d.radius = 0.5f;
    return d;
  }
  PhysicsScene s;
};

TEST_F(DeformationTest, DIsTheMeanVertexDisplacementSummedOverCollisionMeshes) {
  // Depth grows with the speed above the minimum: 0.01 * 4 = 0.04, so one mesh gives D = 0.01 and
  // two give 0.02.
  const float depthAt5 = 0.01f * (5.f - 1.f);
  EXPECT_NEAR(Make(1).Deform(Vec3(0.f), {0.f, 0.f, -1.f}, 5.f), depthAt5 / 4.f, 1e-6f);
  PhysicsScene other;
  EXPECT_NEAR(Make(2).Deform(Vec3(0.f), {0.f, 0.f, -1.f}, 5.f), 2.f * depthAt5 / 4.f, 1e-6f);
}

TEST_F(DeformationTest, NothingBelowMinVelocityAndMoreForHarderImpacts) {
  VehicleDeformation& d = Make(1);
  const MeshPtr mesh = d.gameObject.GetComponentInChildren<MeshCollider>()->sharedMesh;
  // A copy, while mesh points to the data that Deform changes.
  const auto before = mesh->positions;
  const auto version = mesh->version;
  EXPECT_EQ(d.Deform(Vec3(0.f), {0.f, 0.f, -1.f}, 0.5f), 0.f);
  // A speed exactly at the minimum still counts as no impact.
  EXPECT_EQ(d.Deform(Vec3(0.f), {0.f, 0.f, -1.f}, 1.f), 0.f);
  EXPECT_EQ(mesh->positions, before);
  EXPECT_EQ(mesh->version, version);
  float last = 0.f;
  for (float speed : {2.f, 5.f, 10.f, 30.f}) {
    // The hits pile up on one mesh, but D covers the current hit alone. The depths asked for are
    // 0.01, 0.04, 0.09 and 0.29.
    const float dNow = d.Deform(Vec3(0.f), {0.f, 0.f, -1.f}, speed);
    EXPECT_GT(dNow, last) << "speed " << speed;
    last = dNow;
  }
  EXPECT_GT(mesh->version, version);  // the collider rebuilds from the dented mesh
  EXPECT_LT(mesh->positions[0].z, 0.f);  // pushed along the normal, and it stays
}

TEST_F(DeformationTest, VisibleMeshIsDentedButNotCountedAndSharedMeshesOnlyOnce) {
  VehicleDeformation& d = Make(1);
  const MeshPtr shared = d.gameObject.GetComponentInChildren<MeshCollider>()->sharedMesh;
  const MeshPtr paint = FourPoints();
  // The collision mesh is listed as a visible one too, so it could be reached by both routes.
  d.visualMeshes = {{shared, &d.transform}, {paint, &d.transform}};
  const float D = d.Deform(Vec3(0.f), {0.f, 0.f, -1.f}, 5.f);
  EXPECT_NEAR(D, 0.04f / 4.f, 1e-6f);
  EXPECT_NEAR(shared->positions[0].z, -0.04f, 1e-6f);  // once, not twice
  EXPECT_NEAR(paint->positions[0].z, -0.04f, 1e-6f);
  // FourPoints leaves the normals empty, so they must have been filled in by the dent.
  EXPECT_EQ(paint->normals.size(), paint->positions.size());
}

TEST(VehicleImpactTest, CarHittingAWallReportsDThatGrowsWithSpeed) {
  auto crash = [](float speed) {
    PhysicsScene s;
    // Without gravity the car floats straight ahead and meets the wall at its launch speed.
    s.World().SetGravity(Vec3(0.f));
    SceneObject& wall = s.engine.CreateObject("wall");
    wall.transform.SetPosition({0.f, 0.5f, 4.f});
    wall.AddComponent<BoxCollider>().size = {10.f, 4.f, 1.f};
    VehicleController& car = MakeCar(s, {0.f, 0.5f, 0.f});
    // The box reaches as far forward as the mesh, so it is switched off to leave the contact to
    // the mesh.
    car.gameObject.GetComponent<BoxCollider>()->SetEnabled(false);
    auto& shell = car.gameObject.AddComponent<MeshCollider>();
    shell.sharedMesh = GridBox({1.8f, 0.6f, 4.f}, 8);
    shell.convex = true;
    car.gameObject.AddComponent<VehicleDeformation>();
    // Starts at -1 to tell a reported zero from no report.
    float d = -1.f;
    int impacts = 0;
    car.AddImpactListener([&](const VehicleImpact& i) {
      ++impacts;
      d = i.deformation;
      EXPECT_NEAR(i.speed, speed, 0.1f);
      EXPECT_EQ(i.other, &wall);
      EXPECT_LT(i.normal.z, -0.9f);  // pushed back, into the car's nose
    });
    s.Step();
    car.Body()->SetVelocity({0.f, 0.f, speed});
    // The nose at z = 2 is 1.5 from the wall's face at 3.5, which takes under 2 s even at speed
    // 0.8.
    s.Seconds(4.f);
    EXPECT_EQ(impacts, 1) << "speed " << speed;
    // The collision hull itself is dented when D says so, and only then.
    const bool dented = shell.sharedMesh->positions != GridBox({1.8f, 0.6f, 4.f}, 8)->positions;
    // GridBox gives the same positions for the same arguments, so any difference from a new one is
    // a dent.
    EXPECT_EQ(dented, d > 0.f) << "speed " << speed;
    return d;
  };
  EXPECT_EQ(crash(0.8f), 0.f);
  const float slow = crash(5.f);
  const float fast = crash(15.f);
  EXPECT_GT(slow, 0.f);
  EXPECT_GT(fast, slow);
}

}  // namespace
}  // namespace engine
