// Cost of one physics step of a level-sized world through our layer (components, syncing,
// contact reports, vehicle hooks) against a raw Bullet world holding the same bodies,
// built in the same run with the same settings. The worlds: a 1.2 km road mesh, 300 loose
// boxes in clusters along it, two cars driving through them at full throttle and ten
// rag-doll-like figures of three jointed bodies each.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"

namespace {

using engine::Vec3;

constexpr float kStep = 0.02f;
constexpr int kSteps = 1500;  // 30 s of play: both cars cross the whole box field
constexpr float kRoadLength = 1200.f;
constexpr float kRoadWidth = 40.f;
// Cars hold this speed, so their runs through the box clusters stay alike in both worlds
// instead of one car tumbling where the other does not.
constexpr float kCruiseSpeed = 15.f;
// Force for one driven wheel. The raw cars apply it to each rear wheel, and our car gets 2 x 3000
// = 6000 as its total, so the two figures must change together.
constexpr float kWheelDriveForce = 3000.f;

// The one description both worlds are built from. A change here reaches both benchmarks, while a
// body added in only one builder would make their times incomparable.
struct Layout {
  std::vector<Vec3> roadVertices;
  std::vector<unsigned> roadIndices;
  std::vector<Vec3> boxes;
  std::vector<Vec3> cars{{-3.f, 1.f, 0.f}, {3.f, 1.f, 0.f}};
  std::vector<Vec3> figures;
  // Order matters: the raw step drives wheels 2 and 3 by index, so the rear pair must stay last.
  // The sign of z also picks steering (front) or drive (rear).
  std::vector<Vec3> wheels{{-0.8f, 0.3f, 1.3f}, {0.8f, 0.3f, 1.3f}, {-0.8f, 0.3f, -1.3f}, {0.8f, 0.3f, -1.3f}};

  Layout() {
    // The road: a strip of quads 10 m long, as a level's road mesh would be.
    const int segments = static_cast<int>(kRoadLength / 10.f);
    // One more row than there are segments: 120 quads need 121 rows, from z = -20 to z = 1180, so
    // the cars start with road behind them.
    for (int i = 0; i <= segments; ++i) {
      const float z = -20.f + 10.f * static_cast<float>(i);
      roadVertices.push_back({-kRoadWidth / 2, 0.f, z});
      roadVertices.push_back({kRoadWidth / 2, 0.f, z});
    }
    for (unsigned i = 0; i < static_cast<unsigned>(segments); ++i) {
      const unsigned a = 2 * i;
      // Quad 1 has a = 2 and gives triangles 2, 4, 3 and 3, 4, 5. This winding makes both normals
      // point up.
      roadIndices.insert(roadIndices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    // 30 clusters of ten boxes, stacked two high, every 20 m.
    for (int c = 0; c < 30; ++c) {
      for (int k = 0; k < 10; ++k) {
        // Five columns 2.2 m apart, at x = -5, -2.8, -0.6, 1.6 and 3.8. The cars, 1.8 m wide at x
        // = -3 and x = 3, therefore run into the second and fifth.
        const float x = -5.f + 1.1f * static_cast<float>(k % 5) * 2.f;
        // Integer division: boxes 0 to 4 rest on the road at y = 0.5, and 5 to 9 stand on them at
        // 1.5.
        const float y = 0.5f + static_cast<float>(k / 5);
        boxes.push_back({x, y, 30.f + 20.f * static_cast<float>(c)});
      }
    }
    // At x = 9 the figures stand clear of the box columns and the cars' starting lanes, but still
    // on the road, which reaches x = 20.
    for (int f = 0; f < 10; ++f) figures.push_back({9.f, 0.f, 40.f + 45.f * static_cast<float>(f)});
  }
};

const Layout& TheLayout() {
  static const Layout layout;
  return layout;
}

// Parts of one figure: torso, head above it, leg below it, as offsets from its foot point.
struct FigurePart {
  Vec3 offset;
  Vec3 size;
};
// The torso must stay at index 0, since both builders joint parts 1 and 2 to it, taking the neck
// for part 1 and the hip for part 2.
constexpr FigurePart kFigure[3] = {{{0.f, 1.2f, 0.f}, {0.5f, 0.7f, 0.3f}},
                                   {{0.f, 1.8f, 0.f}, {0.3f, 0.3f, 0.3f}},
                                   {{0.f, 0.45f, 0.f}, {0.3f, 0.8f, 0.3f}}};
constexpr Vec3 kNeck{0.f, 1.6f, 0.f};
constexpr Vec3 kHip{0.f, 0.85f, 0.f};

int AwakeBodies(btDiscreteDynamicsWorld& world) {
  int awake = 0;
  for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
    const btCollisionObject* o = world.getCollisionObjectArray()[i];
    // The static road is left out. A body that is still but not yet asleep counts as awake.
    if (!o->isStaticOrKinematicObject() && o->isActive()) ++awake;
  }
  return awake;
}

// ---- our layer -------------------------------------------------------------------------

void BuildOurs(engine::Engine& e) {
  const Layout& l = TheLayout();
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->positions = l.roadVertices;
  mesh->indices.assign(l.roadIndices.begin(), l.roadIndices.end());
  e.CreateObject("road").AddComponent<engine::MeshCollider>().sharedMesh = mesh;
  for (const Vec3& p : l.boxes) {
    auto& o = e.CreateObject("box");
    o.transform.SetPosition(p);
    o.AddComponent<engine::Rigidbody>().SetMass(20.f);
    o.AddComponent<engine::BoxCollider>();
  }
  for (const Vec3& p : l.cars) {
    auto& o = e.CreateObject("car");
    o.transform.SetPosition(p);
    auto& rb = o.AddComponent<engine::Rigidbody>();
    rb.SetMass(1000.f);
    auto& shell = o.AddComponent<engine::BoxCollider>();
    // Full sizes here, half sizes in Bullet: this is the same shell as the raw world's carBox of
    // 0.9 x 0.3 x 2.
    shell.size = {1.8f, 0.6f, 4.f};
    shell.center = {0.f, 0.35f, 0.f};
    auto& car = o.AddComponent<engine::VehicleController>();
    for (const Vec3& w : l.wheels) {
      engine::VehicleWheel wheel;
      wheel.position = w;
      wheel.drive = w.z < 0.f;
      wheel.steer = w.z > 0.f;
      car.wheels.push_back(wheel);
    }
    car.throttleInput = 1.f;
    car.tuning.maxDriveForce = 2.f * kWheelDriveForce;
    car.tuning.maxForwardSpeed = kCruiseSpeed;
  }
  for (const Vec3& p : l.figures) {
    engine::Rigidbody* parts[3];
    for (int i = 0; i < 3; ++i) {
      auto& o = e.CreateObject("limb");
      o.transform.SetPosition(p + kFigure[i].offset);
      parts[i] = &o.AddComponent<engine::Rigidbody>();
      parts[i]->SetMass(10.f);
      o.AddComponent<engine::BoxCollider>().size = kFigure[i].size;
    }
    for (int i = 1; i < 3; ++i) {
      auto& j = parts[i]->gameObject.AddComponent<engine::ConfigurableJoint>();
      j.connectedBody = parts[0];
      // The anchor is relative to the limb. The parts are created unrotated, so subtracting
      // offsets is enough: the neck lies at 1.6 - 1.8 = -0.2 in the head, the hip at 0.85 - 0.45 =
      // 0.4 in the leg.
      j.anchor = (i == 1 ? kNeck : kHip) - kFigure[i].offset;
      j.xMotion = j.yMotion = j.zMotion = engine::ConfigurableJointMotion::Locked;
      j.angularXMotion = j.angularYMotion = j.angularZMotion = engine::ConfigurableJointMotion::Limited;
    }
  }
}

void OurLayerStep(benchmark::State& state) {
  engine::Engine e;
  BuildOurs(e);
  // An untimed first tick keeps the start-up work out of the figure. The raw benchmark takes one
  // untimed step too, so both have simulated the same time at the end.
  e.Tick(kStep);
  for (auto _ : state) e.Tick(kStep);
  // Where the worlds ended up, to show both ran the same scene.
  state.counters["car_z"] = e.Find("car")->transform.Position().z;
  state.counters["awake"] = static_cast<double>(AwakeBodies(engine::PhysicsWorld::Of(e).BulletWorld()));
}
// The iteration count is fixed because the cost changes as the cars hit boxes and bodies fall
// asleep. Letting the library choose it would time a different stretch of the drive in each world.
BENCHMARK(OurLayerStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// ---- raw Bullet ------------------------------------------------------------------------

// Bullet's stock raycaster would see the car's own shell around the suspension tops; a
// raw Bullet game needs one that skips it, as ours does.
struct SkipChassisRaycaster : btVehicleRaycaster {
  explicit SkipChassisRaycaster(btDynamicsWorld& w) : world(w) {}
  struct Ray : btCollisionWorld::ClosestRayResultCallback {
    Ray(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
        : ClosestRayResultCallback(from, to), chassis(skip) {}
    // Rejects the car's own body at the broadphase, before its shape is tested, then leaves the
    // usual group and mask check to Bullet.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return proxy->m_clientObject != chassis && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* chassis;
  };
  // The vehicle reads a null return as a wheel in the air. On a hit it needs the fraction along
  // the ray, from which it works out the suspension length.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    Ray ray(from, to, chassis);
    world.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
  }
  btDynamicsWorld& world;
  const btCollisionObject* chassis = nullptr;
};

// Bullet keeps plain pointers to what it is given, so this struct owns it all. Member order is
// part of that: the world comes after the parts it is constructed from, shapes come before the
// bodies using them, and raycasters before their cars, because members are destroyed in reverse.
struct RawWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btTriangleMesh roadTriangles;
  std::unique_ptr<btBvhTriangleMeshShape> roadShape;
  btCollisionObject road;
  btBoxShape unitBox{btVector3(0.5f, 0.5f, 0.5f)};
  btBoxShape carBox{btVector3(0.9f, 0.3f, 2.f)};
  std::vector<std::unique_ptr<btCollisionShape>> limbShapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  std::vector<std::unique_ptr<SkipChassisRaycaster>> raycasters;
  std::vector<std::unique_ptr<btRaycastVehicle>> cars;

  // The shape is not copied, so the caller must keep it alive as long as the body. The returned
  // reference survives later calls: when the vector grows it moves the owning pointers, not the
  // bodies.
  btRigidBody& AddBody(float mass, btCollisionShape& shape, const Vec3& at) {
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0.05f;
    info.m_startWorldTransform.setOrigin(engine::bt::ToBt(at));
    info.m_friction = 0.6f;  // our colliders' default
    auto body = std::make_unique<btRigidBody>(info);
    body->setDamping(0.f, engine::bt::DragToBulletDamping(0.05f, kStep));
    world.addRigidBody(body.get());
    bodies.push_back(std::move(body));
    return *bodies.back();
  }

  RawWorld() {
    const Layout& l = TheLayout();
    // Leaves the bounding boxes of sleeping bodies alone. By default Bullet recomputes every one
    // each step, which would add cost for boxes nobody has touched.
    world.setForceUpdateAllAabbs(false);
    for (std::size_t i = 0; i + 2 < l.roadIndices.size(); i += 3) {
      roadTriangles.addTriangle(engine::bt::ToBt(l.roadVertices[l.roadIndices[i]]),
                                engine::bt::ToBt(l.roadVertices[l.roadIndices[i + 1]]),
                                engine::bt::ToBt(l.roadVertices[l.roadIndices[i + 2]]));
    }
    roadShape = std::make_unique<btBvhTriangleMeshShape>(&roadTriangles, true);
    road.setCollisionShape(roadShape.get());
    road.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    road.setFriction(0.6f);
    world.addCollisionObject(&road, btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    for (const Vec3& p : l.boxes) AddBody(20.f, unitBox, p);
    for (const Vec3& p : l.cars) AddCar(p);
    for (const Vec3& p : l.figures) AddFigure(p);
  }

  void AddCar(const Vec3& at) {
    // The shell sits 0.35 m above the body origin, like our car's collider centre.
    auto shell = std::make_unique<btCompoundShape>();
    shell->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.35f, 0)), &carBox);
    btRigidBody& body = AddBody(1000.f, *shell, at);
    // Moving the pointer does not move the compound, so the body's reference to it stays good. The
    // compound does not own its child, which lets both cars share carBox.
    limbShapes.push_back(std::move(shell));
    // A sleeping car would not react to engine force, so the cars may never be put to sleep.
    body.setActivationState(DISABLE_DEACTIVATION);
    btRaycastVehicle::btVehicleTuning tuning;
    raycasters.push_back(std::make_unique<SkipChassisRaycaster>(world));
    raycasters.back()->chassis = &body;
    auto car = std::make_unique<btRaycastVehicle>(tuning, &body, raycasters.back().get());
    // Right is x, up is y and forward is z, which is why the cruise rule reads column 2 of the
    // body's basis.
    car->setCoordinateSystem(0, 1, 2);
    for (const Vec3& w : TheLayout().wheels) {
      // Each ray is 0.3 + 0.35 = 0.65 m long. With the body starting at y = 1 it runs from 1.3
      // down to 0.65, so the cars first drop onto their wheels.
      btWheelInfo& info = car->addWheel(engine::bt::ToBt(w), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.35f,
                                        tuning, w.z > 0.f);
      info.m_suspensionStiffness = 30.f;
      info.m_wheelsDampingCompression = 2.3f;
      info.m_wheelsDampingRelaxation = 4.4f;
      info.m_frictionSlip = 2.f;
      info.m_rollInfluence = 0.1f;
      info.m_maxSuspensionTravelCm = 30.f;
      info.m_maxSuspensionForce = 4.f * 1000.f * 9.81f;
    }
    // Bullet takes the brake as an impulse per step, hence the factor kStep: 150 / 4 x 0.02 = 0.75
    // per wheel. A wheel with engine force uses that instead, so the rear pair brakes only while
    // the drive is cut.
    for (int i = 0; i < 4; ++i) car->setBrake(150.f / 4.f * kStep, i);
    world.addAction(car.get());
    cars.push_back(std::move(car));
  }

  void AddFigure(const Vec3& at) {
    btRigidBody* parts[3];
    for (int i = 0; i < 3; ++i) {
      auto shape = std::make_unique<btBoxShape>(engine::bt::ToBt(kFigure[i].size * 0.5f));
      parts[i] = &AddBody(10.f, *shape, at + kFigure[i].offset);
      limbShapes.push_back(std::move(shape));
    }
    for (int i = 1; i < 3; ++i) {
      const Vec3 pivot = i == 1 ? kNeck : kHip;
      // The same pivot is written in each part's own frame. For the neck that is 1.6 - 1.2 = 0.4
      // in the torso and 1.6 - 1.8 = -0.2 in the head; if the two disagreed, the joint would start
      // out pulled apart.
      const btTransform inTorso(btQuaternion::getIdentity(), engine::bt::ToBt(pivot - kFigure[0].offset));
      const btTransform inLimb(btQuaternion::getIdentity(), engine::bt::ToBt(pivot - kFigure[i].offset));
      auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(*parts[0], *parts[i], inTorso, inLimb, RO_XYZ);
      // Axes 0 to 2 are linear, and equal limits lock them. Axes 3 to 5 are the rotations, left
      // free within 45 degrees either way.
      for (int axis = 0; axis < 3; ++axis) joint->setLimit(axis, 0.f, 0.f);
      const float lim = glm::radians(45.f);
      for (int axis = 3; axis < 6; ++axis) joint->setLimit(axis, -lim, lim);
      // True turns off collisions between the two jointed parts.
      world.addConstraint(joint.get(), true);
      joints.push_back(std::move(joint));
    }
  }

  ~RawWorld() {
    // Everything must leave the world before the members go, because the cars, joints and bodies
    // are declared after it and so are destroyed first. Joints go before bodies, since removing
    // one still touches the bodies it links.
    for (auto& c : cars) world.removeAction(c.get());
    for (auto& j : joints) world.removeConstraint(j.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeCollisionObject(&road);
  }
};

void RawBulletStep(benchmark::State& state) {
  RawWorld raw;
  auto step = [&raw] {
    // The cruise rule a raw game would run itself: drive the rear wheels below the speed.
    for (auto& car : raw.cars) {
      const btRigidBody* body = car->getRigidBody();
      const float forward = body->getLinearVelocity().dot(body->getWorldTransform().getBasis().getColumn(2));
      // Bullet keeps the last force set on a wheel, so zero has to be written too. At 15.1 m/s the
      // drive is cut, at 14.9 it is back to full.
      for (int i = 2; i < 4; ++i) car->applyEngineForce(forward > kCruiseSpeed ? 0.f : kWheelDriveForce, i);
    }
    // With zero substeps Bullet advances by exactly the time passed in, so one call is one physics
    // step and nothing is carried over or interpolated.
    raw.world.stepSimulation(kStep, 0, kStep);
  };
  step();
  for (auto _ : state) step();
  state.counters["car_z"] = raw.cars.front()->getRigidBody()->getWorldTransform().getOrigin().z();
  state.counters["awake"] = static_cast<double>(AwakeBodies(raw.world));
}
BENCHMARK(RawBulletStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
