// A world emptied of every object (a scene torn down for the next mission) plays the next
// scene exactly as a new world does, whatever the last scene did: the poses of a tumbling
// pile are the same, bit for bit, after a long busy scene, after a short quiet one and in a
// world of its own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

// Boxes dropped crosswise onto each other, so the order in which their pairs are solved
// shows in the poses they end up in.
std::vector<float> PlayPile(PhysicsScene& s) {
  s.Ground();
  std::vector<Rigidbody*> boxes;
  for (int i = 0; i < 8; ++i) {
    const float x = 0.3f * static_cast<float>(i % 3) - 0.3f;
    boxes.push_back(&s.Box("box" + std::to_string(i), {x, 0.6f + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(i % 2)}));
  }
  s.Seconds(3.f);
  std::vector<float> poses;
  for (const Rigidbody* box : boxes) {
    const Vec3 p = box->transform.Position();
    const Quat q = box->transform.Rotation();
    poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return poses;
}

// A scene that came before: `count` balls thrown about for `seconds`, then all destroyed.
void PlayAndClear(PhysicsScene& s, int count, float seconds) {
  std::vector<SceneObject*> made;
  made.push_back(&s.Ground("oldGround"));
  for (int i = 0; i < count; ++i) {
    Rigidbody& ball = s.Box("old" + std::to_string(i), {static_cast<float>(i % 7), 1.f + static_cast<float>(i / 7), 0.f});
    ball.SetVelocity({static_cast<float>(i % 5) - 2.f, 3.f, static_cast<float>(i % 3)});
    made.push_back(&ball.gameObject);
  }
  s.Seconds(seconds);
  for (SceneObject* object : made) s.engine.Destroy(*object);
  s.Step();  // the objects go at the end of this frame
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(EmptiedWorld, PlaysTheNextSceneAsANewWorldWhateverCameBefore) {
  PhysicsScene fresh;
  const std::vector<float> expected = PlayPile(fresh);
  struct Before {
    int balls;
    float seconds;
  };
  for (const Before before : {Before{40, 4.f}, Before{3, 0.5f}}) {
    PhysicsScene reused;
    PlayAndClear(reused, before.balls, before.seconds);
    EXPECT_TRUE(SameBits(PlayPile(reused), expected)) << "after " << before.balls << " balls for " << before.seconds << " s";
  }
}

}  // namespace
}  // namespace engine::testing
