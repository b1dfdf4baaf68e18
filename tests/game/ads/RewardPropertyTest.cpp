// Ten thousand seeded sessions of rewarded videos over both networks, with random fills,
// failures, latencies, double paid events, early closes, skips, store pages and scene
// reloads between the request and the reward. Whatever happens: no reward is paid twice or
// for a video not watched to its end, no earned reward is lost while its screen lives, and
// none is paid once its screen is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

#include "AdNetworkRig.h"

namespace game {
namespace {

using platform::AdFormat;

constexpr int kSessions = 10000;
constexpr int kActionsPerSession = 14;
constexpr double kFrame = 0.25;  // long frames: the property is about order, not smoothness

platform::AdSettings RandomSettings(std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  platform::AdSettings settings;
  for (auto* network : {&settings.firstNetwork, &settings.mediation}) {
    for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner}) {
      platform::AdUnitBehaviour behaviour;
      behaviour.fillRate = unit(random) < 0.2 ? 0.0 : unit(random);
      behaviour.latency = 0.5 * unit(random);
      behaviour.latencyJitter = 0.3 * unit(random);
      behaviour.paidTwiceRate = unit(random) < 0.3 ? 1.0 : 0.0;
      if (unit(random) < 0.3) behaviour.failUnits = {"r1", "r2"};
      if (unit(random) < 0.1) behaviour.displayFailUnits = {"r3", "7d03b5e9c12a4f86"};
      network->formats[format] = behaviour;
    }
  }
  settings.initLatency = 0.1;
  settings.rewardedLength = 0.3 + unit(random);
  settings.interstitialCloseAfter = 0.2;
  settings.storePageSeconds = 0.3;
  return settings;
}

struct Session {
  explicit Session(std::uint32_t seed)
      : random(seed), rig(RandomSettings(random), seed) {
    rig.remote->ShowDebugLogs = false;
    NewScreen();
  }

  void NewScreen() { screen = &rig.engine.CreateObject("rewardScreen"); }

  void Request() {
    const int id = nextRequest++;
    engine::WeakRef<engine::SceneObject> owner = screen;
    owners[id] = owner;
    AdReward reward(*screen, [this, id] {
      ++paid[id];
      if (!owners[id]) ++paidToGoneScreens;
    });
    const bool up = rig.Screen().FullScreenUp();
    const bool viaMax = random() % 2;
    if (viaMax) {
      rig.max->ShowRewardedAd(std::move(reward));
    } else {
      rig.admob->ShowRewardedAd(std::move(reward));
    }
    const auto* shown = rig.Screen().Current();
    if (!up && shown && shown->format == AdFormat::Rewarded) showing = id;
  }

  // What the player does while a video is up.
  void Watch() {
    auto& screenAds = rig.Screen();
    switch (random() % 5) {
      case 0: screenAds.Skip(); break;
      case 1: screenAds.Tap(); break;
      case 2: rig.ReloadScene(); NewScreen(); break;
      default:
        rig.Play(screenAds.SecondsUntilClosable() + kFrame, kFrame);
        if (screenAds.Earned() && showing >= 0) earned.push_back(showing);
        screenAds.Close();
        break;
    }
  }

  void Act() {
    auto& phone = rig.ads->Simulation();
    if (rig.Screen().FullScreenUp()) {
      Watch();
    } else if (phone.CoversGame()) {
      // Away from the app: no game code runs, so no screen can ask for anything.
      if (random() % 2) phone.ReturnToApp();
    } else {
      switch (random() % 6) {
        case 0:
        case 1: Request(); break;
        case 2: rig.ReloadScene(); NewScreen(); break;
        case 3: rig.ads->Simulation().LeaveApp(); break;
        case 4: rig.ads->Simulation().ReturnToApp(); break;
        default: break;
      }
    }
    rig.Play(kFrame * static_cast<double>(1 + random() % 4), kFrame);
  }

  void Finish() {
    // Close whatever is still up (earned or not) and let every answer arrive.
    rig.ads->Simulation().ReturnToApp();
    for (int i = 0; i < 5 && rig.Screen().FullScreenUp(); ++i) {
      rig.Play(rig.Screen().SecondsUntilClosable() + kFrame, kFrame);
      if (rig.Screen().Earned() && showing >= 0) earned.push_back(showing);
      rig.Screen().Close();
    }
    rig.Play(1.0, kFrame);
  }

  std::mt19937 random;
  adnet_test::AdNetworkRig rig;
  engine::SceneObject* screen = nullptr;
  std::map<int, engine::WeakRef<engine::SceneObject>> owners;
  std::map<int, int> paid;
  std::vector<int> earned;
  int nextRequest = 0;
  int showing = -1;
  int paidToGoneScreens = 0;
};

TEST(RewardProperty, NoRewardPaidTwiceNoneLostWhileItsScreenLivesNoneToAGoneScreen) {
  int paidTwice = 0, unearned = 0, lost = 0, toGone = 0, earnedTotal = 0;
  const char* only = std::getenv("REWARD_SEED");
  for (int seed = only ? std::atoi(only) : 1; seed <= (only ? std::atoi(only) : kSessions); ++seed) {
    Session session(static_cast<std::uint32_t>(seed));
    session.rig.Play(2.5, kFrame);  // both SDKs ready, the first loads answered
    for (int action = 0; action < kActionsPerSession; ++action) session.Act();
    session.Finish();
    for (const auto& [id, times] : session.paid) {
      paidTwice += times > 1;
      unearned += std::find(session.earned.begin(), session.earned.end(), id) == session.earned.end();
    }
    for (const int id : session.earned) {
      ++earnedTotal;
      if (session.owners[id] && session.paid[id] != 1) {
        ++lost;
        ADD_FAILURE() << "seed " << seed << ": request " << id << " earned, its screen lives, paid " << session.paid[id];
      }
    }
    toGone += session.paidToGoneScreens;
    if (paidTwice || unearned || toGone) {
      FAIL() << "seed " << seed << ": paid twice " << paidTwice << ", unearned " << unearned << ", to gone screens " << toGone;
    }
  }
  EXPECT_EQ(lost, 0);
  EXPECT_GT(earnedTotal, kSessions / 10) << "the sessions must earn rewards for the property to mean something";
}

}  // namespace
}  // namespace game
