// Bonus missions played headless on the shipped content: the rival races its own route,
// the bomb video's reward throws the bomb, a hit wrecks the rival and brings it back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/VehicleController.h"
#include "game/mission/BombVideoServices.h"
#include "game/mission/LevelsData.h"
#include "game/obstacles/CrusherTestSupport.h"
#include "game/scenes/GamePlayHarness.h"
#include "game/vehicles/CameraFollower.h"
#include "game/scenes/RivalFactory.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/BombCam.h"
#include "game/vehicles/BombLauncher.h"
#include "game/vehicles/bombCollision.h"

namespace game {
namespace {

using engine::Vec3;
using test::GamePlayHarness;

// Level file 3 (index 2) is a bonus mission.
constexpr int kBonusLevel = 2;
constexpr double kFrame = GamePlayHarness::kFrame;

// Returns the store setup as a function, so the harness can be given the saved progress to play
// from when it is constructed.
auto BonusMission() {
  return [](platform::PersistentStore& s) {
    s.SetInt("CurrentLevelNo", kBonusLevel);
    s.SetInt("MissionNoToShow", 4);
  };
}

class RivalRace : public ::testing::Test {
 protected:
  // The race, not the crushers on the way, is under test here.
  RivalRace() : game(BonusMission()), m(game.Manager()) { test::DisarmCrushers(game.engine); }

  /// Past the banner, the pedal held: both cars racing for `seconds`.
  void RaceFor(double seconds) {
    m.HideBossFight();
    game.Run(0.5);
    m.PressPedal();
    game.Run(seconds);
  }
  // Looks the rival up afresh on each call, because a bomb hit replaces the object. It gives null
  // between the hit and the respawn, whereas RivalBody() below needs a living rival.
  AiCarPhysics* Driver() const {
    return m.cars.activeRivalCar ? m.cars.activeRivalCar->GetComponent<AiCarPhysics>() : nullptr;
  }
  engine::Rigidbody* RivalBody() const { return m.cars.activeRivalCar->GetComponent<engine::Rigidbody>(); }
  bool BombFlying() const { return game.engine.Find("bomb") != nullptr; }
  /// Steps frames until `done` holds or `limit` seconds pass; the seconds it took.
  template <class F>
  double RunUntil(F done, double limit) {
    // The condition is checked before each tick, so it can also record values frame by frame, and
    // a condition that already holds returns 0. Reaching the limit is not reported, so callers
    // check the outcome themselves afterwards.
    double t = 0.0;
    for (; t < limit && !done(); t += kFrame) game.engine.Tick(kFrame);
    return t;
  }

  // Declared before m, because members are constructed in this order and m is a reference obtained
  // from game.
  GamePlayHarness game;
  GameManager& m;
};

TEST_F(RivalRace, BombHitLeavesTheWreckAndBringsTheRivalBackThereFiveSecondsLaterDrivingOn) {
  RaceFor(8.0);
  // The hit destroys this object, so it is held weakly: the reference turns false at that moment,
  // where a plain pointer would dangle. The name is copied for the same reason.
  engine::WeakRef<engine::SceneObject> rival = m.cars.activeRivalCar;
  const std::string name = rival->Name();
  m.ThroughBombFuncVideo();
  EXPECT_FALSE(BombFlying()) << "nothing is thrown before the video's reward";
  const int soundsBefore = m.sound.SoundImpact->OneShotsPlaying();
  ASSERT_TRUE(GrantBombVideoReward(game.engine));
  EXPECT_FALSE(m.hud.throughBombBtn->ActiveSelf());
  ASSERT_TRUE(BombFlying());
  game.engine.Tick(kFrame);
  EXPECT_GT(m.sound.SoundImpact->OneShotsPlaying(), soundsBefore) << "the bomb whistles as it leaves";
  EXPECT_TRUE(RivalBody()->IsKinematic());
  // The rival is frozen from here on, so this is the pose in which the bomb must find it, and
  // where the wreck, the moved spawn point and the successor are all expected.
  const Vec3 frozenAt = rival->transform.Position();
  const engine::Quat frozenTurn = rival->transform.Rotation();

  // Refreshed on every frame while the rival lives, so after the hit they hold its last waypoint
  // index and progress, which can't be read from the destroyed object. The -1 values would show
  // that nothing was sampled.
  int lastIndex = -1;
  float lastProgress = -1.f;
  const double flight = RunUntil([&] {
    if (AiCarPhysics* d = rival ? rival->GetComponent<AiCarPhysics>() : nullptr) {
      lastIndex = d->currentPointIndex;
      lastProgress = d->progressDistance;
    }
    return !rival;
  }, 10.0);
  ASSERT_FALSE(rival) << "the bomb came down on the rival";
  // A 45 m climb and a fall back to about the same height take close to 6.06 s; the tolerance
  // leaves room for height differences and the size of the bodies.
  EXPECT_NEAR(flight, 6.0, 0.6);
  EXPECT_FALSE(BombFlying());
  engine::SceneObject* wreck = game.engine.Find(RivalFactory::WreckName(name));
  ASSERT_NE(wreck, nullptr);
  game.engine.Tick(kFrame);
  EXPECT_TRUE(m.cars.CamFollow->startShake) << "the blast shakes the camera";
  EXPECT_NEAR(glm::distance(wreck->transform.Position(), frozenAt), 0.f, 0.01f);
  EXPECT_NEAR(glm::distance(m.progress.CurrentLevel->rivalSpawnPoint->transform.Position(), frozenAt), 0.f, 0.01f);
  // The manager keeps the dead rival's place on the route, and the successor is checked against
  // the same two values further down.
  EXPECT_EQ(m.cars.currentWayPointNo, lastIndex);
  EXPECT_FLOAT_EQ(m.cars.progressDistance, lastProgress);
  EXPECT_EQ(m.cars.activeRivalCar, nullptr) << "nothing points at the destroyed rival";
  EXPECT_EQ(m.cars.ActiveCar->GetComponent<BombLauncher>()->target, nullptr);

  // Together with the single frame above this stays just under 5 s after the hit, and the next 0.3
  // s carries it past, so the respawn is pinned between the two.
  game.Run(4.8);
  EXPECT_EQ(m.cars.activeRivalCar, nullptr);
  EXPECT_FALSE(m.hud.throughBombBtn->ActiveSelf());
  game.Run(0.3);
  ASSERT_NE(m.cars.activeRivalCar, nullptr) << "back 5 s after the hit";
  AiCarPhysics* successor = Driver();
  EXPECT_EQ(m.cars.activeRivalCar->Name(), name) << "the same rival template";
  // The successor may already have been driving for a moment when it is checked, so position and
  // progress get 1 m of slack.
  EXPECT_NEAR(glm::distance(m.cars.activeRivalCar->transform.Position(), frozenAt), 0.f, 1.f);
  // Multiplying by the inverse leaves only the turn between the two poses; 0.1 rad is a little
  // under 6 degrees.
  EXPECT_LT(glm::angle(m.cars.activeRivalCar->transform.Rotation() * glm::inverse(frozenTurn)), 0.1f);
  EXPECT_TRUE(successor->isStart);
  EXPECT_EQ(successor->currentPointIndex, lastIndex);
  EXPECT_NEAR(successor->progressDistance, lastProgress, 1.f);
  EXPECT_TRUE(m.hud.throughBombBtn->ActiveSelf()) << "one more bomb for the new rival";
  EXPECT_EQ(m.cars.ActiveCar->GetComponent<BombLauncher>()->target, m.cars.activeRivalCar);
  game.Run(3.0);
  EXPECT_GT(m.cars.activeRivalCar->transform.Position().z, frozenAt.z + 20.f) << "it drives on at once";
}

// The bomb climbs 45 m and lands far behind a car that drives on; the bomb's window keeps
// the bomb and then its hit in its picture the whole way, and closes a little after.
TEST_F(RivalRace, TheBombsWindowKeepsTheBombInViewAllTheWayAndHoldsOnTheHit) {
  RaceFor(8.0);
  auto* cam = game.engine.FindObjectOfType<BombCam>();
  ASSERT_NE(cam, nullptr);
  ASSERT_NE(cam->lens, nullptr);
  EXPECT_FALSE(cam->Watching());
  m.ThroughBombFuncVideo();
  ASSERT_TRUE(GrantBombVideoReward(game.engine));
  ASSERT_TRUE(cam->Watching());
  const float aspect = 344.f / 296.f;  // the window's picture, inside its frame and caption
  int framesOut = 0, framesFlown = 0;
  float highest = 0.f;
  RunUntil([&] {
    engine::SceneObject* bomb = game.engine.Find("bomb");
    if (!bomb) return true;
    ++framesFlown;
    highest = std::max(highest, bomb->transform.Position().y);
    const Vec3 p = cam->lens->WorldToViewportPoint(bomb->transform.Position(), aspect);
    // A viewport point is in the picture when x and y lie between 0 and 1. A z of 0 or less is
    // behind the camera, where x and y alone could still look valid.
    if (p.z <= 0.f || p.x < 0.f || p.x > 1.f || p.y < 0.f || p.y > 1.f) ++framesOut;
    return false;
  }, 10.0);
  EXPECT_GT(highest, 40.f) << "the arc this window has to hold";
  // Guards the zero below: a bomb that vanished at once would also give no frames out of view. The
  // height check does the same for the top of the arc.
  EXPECT_GT(framesFlown, 300);
  EXPECT_EQ(framesOut, 0) << "frames the bomb was out of the window";
  game.Run(0.5);
  EXPECT_TRUE(cam->Watching()) << "the window stays on the explosion";
  // With the half second above, this waits longer than the hold time counted from the hit, so the
  // window must have closed.
  game.Run(cam->holdSeconds);
  EXPECT_FALSE(cam->Watching());
}

TEST_F(RivalRace, BombOnTheGroundOnlyReleasesTheRival) {
  RaceFor(3.0);
  engine::SceneObject* rival = m.cars.activeRivalCar;
  // Kept for comparison, because a real hit moves the spawn point to the wreck.
  const Vec3 spawn = m.progress.CurrentLevel->rivalSpawnPoint->transform.Position();
  const auto& launcher = *m.cars.ActiveCar->GetComponent<BombLauncher>();
  // Dropped from 5 m up and 12 m to the side, so it reaches the ground in about a second without
  // touching the rival it is aimed at.
  engine::SceneObject* bomb =
      game.engine.Instantiate(launcher.bombPrefab, rival->transform.Position() + Vec3(-12.f, 5.f, 0.f), engine::Quat(1.f, 0.f, 0.f, 0.f));
  bomb->GetComponent<bombCollision>()->AttackingTarget = rival;
  // No launcher took part in this throw, so the rival is frozen by hand to give the bomb something
  // to release.
  RivalBody()->SetKinematic(true);
  RunUntil([&] { return !BombFlying(); }, 5.0);
  ASSERT_FALSE(BombFlying());
  // From here on, each effect of a real hit is ruled out: no new rival, no respawn pending, no
  // wreck and no moved spawn point.
  EXPECT_EQ(m.cars.activeRivalCar, rival);
  EXPECT_FALSE(RivalBody()->IsKinematic());
  EXPECT_FALSE(m.cars.isAgainInstantiate);
  EXPECT_FALSE(m.IsInvoking("InstantiateRivalCar"));
  EXPECT_EQ(game.engine.Find(RivalFactory::WreckName(rival->Name())), nullptr);
  EXPECT_EQ(m.progress.CurrentLevel->rivalSpawnPoint->transform.Position(), spawn);
}

// Stands in for the ad placements: it sees each request and pays a reward only when told.
class FakeBombVideo : public BombVideoServices {
 public:
  bool online = true;
  std::string placement;
  Reward reward;
  bool InternetReachable() override { return online; }
  void DirectControlled_Rewarded_Ad(Reward r, const std::string& placementName) override {
    placement = placementName;
    // Only stored, not called, so the test can look at the world between the request and the
    // payout.
    reward = std::move(r);
  }
};

TEST_F(RivalRace, TheBombButtonAsksForTheVideoOnlineAndThrowsOnlyFromItsReward) {
  auto& ads = game.engine.services.Own<BombVideoServices>(std::make_unique<FakeBombVideo>());
  // The service container owns the object and hands back the base type; the cast down is valid
  // because the object was created as a FakeBombVideo just above.
  auto& fake = static_cast<FakeBombVideo&>(ads);
  RaceFor(2.0);
  fake.online = false;
  m.ThroughBombFuncVideo();
  EXPECT_TRUE(fake.placement.empty()) << "offline: no video is asked for";
  game.Run(0.5);
  EXPECT_FALSE(BombFlying());
  // The offline press must not use up the bomb: the button stays, and the same rival can still be
  // bombed once online.
  EXPECT_TRUE(m.hud.throughBombBtn->ActiveSelf());

  fake.online = true;
  m.ThroughBombFuncVideo();
  EXPECT_EQ(fake.placement, "ThroughBomb");
  game.Run(0.5);
  EXPECT_FALSE(BombFlying()) << "a video not watched throws nothing";
  ASSERT_TRUE(fake.reward);
  fake.reward();
  EXPECT_TRUE(BombFlying());
  EXPECT_FALSE(m.hud.throughBombBtn->ActiveSelf());
}

TEST_F(RivalRace, PlayerWhoBombsTheRivalWinsAndTheRivalStopsAtTheFinishLater) {
  EXPECT_FALSE(ThrowBombThroughVideo(m)) << "no bomb button before the race starts";
  RaceFor(6.0);
  ASSERT_TRUE(ThrowBombThroughVideo(m));
  EXPECT_TRUE(BombFlying());
  EXPECT_FALSE(ThrowBombThroughVideo(m)) << "one bomb per rival";
  // Stops at either ending, so a lost race fails the next check at once instead of running out the
  // 90 s.
  RunUntil([&] { return game.Shown("GameCompleteScreen") || game.Shown("GameFailScreen"); }, 90.0);
  EXPECT_TRUE(game.Shown("GameCompleteScreen"));
  EXPECT_EQ(m.progress.PlayerPos, 1);
  ASSERT_NE(Driver(), nullptr) << "the respawned rival races on";
  // The mission is already decided, but the world keeps ticking until the rival reaches the line
  // too. The lambda uses Driver() unchecked, which the assertion above makes possible.
  RunUntil([&] { return Driver()->isCheckPhysicsBehaviour; }, 60.0);
  EXPECT_TRUE(Driver()->isCheckPhysicsBehaviour) << "the rival crossed the finish line too";
  EXPECT_FALSE(Driver()->isStart);
  EXPECT_EQ(m.progress.PlayerPos, 1) << "crossing second changes nothing";
}

TEST_F(RivalRace, RivalCrossingFirstLosesThePlayerTheRace) {
  // A player's car held to a crawl: the rival pulls away, is held back while far ahead,
  // and still reaches the finish first.
  m.cars.ActiveCar->GetComponent<engine::VehicleController>()->tuning.maxForwardSpeed = 15.f;
  // Zero seconds still clears the banner and presses the pedal, so the lead is measured from
  // almost the start of the race.
  RaceFor(0.0);
  float furthestAhead = 0.f;
  RunUntil(
      [&] {
        // Records the rival's largest lead along z while waiting for an ending. Starting from 0
        // with max, frames in which the rival is behind don't count.
        if (m.cars.activeRivalCar)
          furthestAhead =
              std::max(furthestAhead, m.cars.activeRivalCar->transform.Position().z - m.PlayerCarPosition().z);
        return game.Shown("GameCompleteScreen") || game.Shown("GameFailScreen");
      },
      120.0);
  EXPECT_TRUE(game.Shown("GameFailScreen"));
  EXPECT_EQ(m.progress.PlayerPos, 0);
  EXPECT_TRUE(Driver()->isCheckPhysicsBehaviour);
  EXPECT_FALSE(Driver()->isStart);
  EXPECT_LT(furthestAhead, 200.f) << "the rubber band kept the rival within reach";
  EXPECT_GT(m.cars.activeRivalCar->transform.Position().z,
            m.progress.CurrentLevel->gameObject.transform.Find("finishLinePoint")->Position().z);
}

}  // namespace
}  // namespace game
