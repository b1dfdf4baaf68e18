/*
 * Asks one FirstComponent again and again while components are added, removed and looked up on
 * another object. Each answer must match a fresh GetComponent, so neither an earlier miss nor a
 * destroyed component may linger.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FirstComponent.h"

namespace engine {
namespace {

struct Marker : Behaviour {};
struct Other : Behaviour {};

TEST(FirstComponent, AnswersAsGetComponentThroughRemovalsAndOtherObjects) {
  Engine engine;
  SceneObject& a = engine.CreateObject("a");
  SceneObject& b = engine.CreateObject("b");
  FirstComponent<Marker> marker;
  EXPECT_EQ(marker.Of(a), nullptr) << "none yet";
  a.AddComponent<Other>();
  Marker& first = a.AddComponent<Marker>();
  Marker& second = a.AddComponent<Marker>();
  Marker& onB = b.AddComponent<Marker>();
  EXPECT_EQ(marker.Of(a), &first) << "one added after a miss is found";
  EXPECT_EQ(marker.Of(a), &first);
  EXPECT_EQ(marker.Of(b), &onB) << "another object is looked at afresh";
  EXPECT_EQ(marker.Of(a), &first);
  // Destroying takes effect with the tick, so the lookup moves on to the second marker only after
  // it.
  engine.Destroy(first);
  engine.Tick(0.02);
  EXPECT_EQ(marker.Of(a), &second) << "the next one once the first is gone";
  EXPECT_EQ(marker.Of(a), a.GetComponent<Marker>());
}

}  // namespace
}  // namespace engine
