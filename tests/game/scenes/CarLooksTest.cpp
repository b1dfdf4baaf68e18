// The shipped cars look like cars and each one like itself: body, cabin, bumpers, lights
// and wheels with rims on every car, and no two with the same silhouette.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "game/scenes/ContentLocator.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GamePlayHarness.h"

namespace game {
namespace {

TEST(CarLooks, EveryCarHasItsPartsAndItsOwnSilhouette) {
  const GameContent content = GameContent::Load(ContentLocator::Find());
  std::set<std::tuple<float, float, float, float, bool, float>> silhouettes;
  for (const CarSpec& car : content.cars.cars) {
    const CarLook& l = car.look;
    silhouettes.insert({l.cabinLength, l.cabinBack, l.noseHeight, l.tailHeight, l.spoiler, l.height});
  }
  EXPECT_EQ(silhouettes.size(), content.cars.cars.size()) << "two cars share a silhouette";

  test::GamePlayHarness game;
  for (engine::SceneObject* car : game.Manager().cars.Cars) {
    for (const char* part : {"body", "glassMesh", "frontBumper", "rearBumper", "headlightL", "headlightR",
                             "brakeLightL", "brakeLightR", "wheelFL/rim", "wheelFR/rim", "wheelRL/rim", "wheelRR/rim"}) {
      EXPECT_NE(car->transform.Find(part), nullptr) << car->Name() << " has no " << part;
    }
  }
}

}  // namespace
}  // namespace game
