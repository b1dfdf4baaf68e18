// The simulated first network on its own phone: answers come later through the main-thread
// queue, per unit as the settings say, from the seed; full-screen ads report what a real
// SDK reports, in its order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/SimulatedFirstNetwork.h"

namespace platform {
namespace {

// Stands in for a phone running the game: the SDK's clock moves only when a test advances it, so
// latencies and video lengths take no real time.
struct Phone {
  explicit Phone(AdSettings settings = {}, std::uint32_t seed = 1) : sim(queue, seed, std::move(settings)) {}
  /// One frame of the game: the SDK's clock, then the queue the game drains.
  void Frame(double seconds = 0.05) {
    // Advancing before draining lets an answer that falls due in this frame reach the game in the
    // same frame.
    sim.Advance(seconds);
    queue.Drain();
  }
  void Play(double seconds) {
    // Adding 0.5 rounds to the nearest frame count. Without it, a quotient a hair under 9 for 0.45
    // s would be cut to 8 frames.
    for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) Frame();
  }
  // Members are built in the order declared, and sim needs queue just as sdk needs sim, so these
  // three lines must keep their order.
  engine::MainThreadQueue queue;
  AdSimulation sim;
  SimulatedFirstNetwork sdk{sim};
};

AdSettings WithRewarded(AdUnitBehaviour behaviour) {
  AdSettings settings;
  settings.firstNetwork.formats[AdFormat::Rewarded] = behaviour;
  // A one-second video lets a test watch it to the end with a short Play.
  settings.rewardedLength = 1.0;
  return settings;
}

TEST(SimulatedFirstNetwork, ALoadAnswersAfterItsLatencyNeverInsideTheCall) {
  AdUnitBehaviour behaviour;
  behaviour.latency = 0.5;
  // Without jitter the answer is due at exactly 0.5 s, so nine frames, 0.45 s, must still find it
  // pending.
  behaviour.latencyJitter = 0.0;
  Phone phone(WithRewarded(behaviour));
  bool answered = false;
  phone.sdk.LoadRewardedAd("unit", {}, [&](FirstNetworkAdHandle ad, const AdFailure* error) {
    answered = true;
    EXPECT_TRUE(ad);
    EXPECT_EQ(error, nullptr);
  });
  EXPECT_FALSE(answered);
  phone.Play(0.45);
  EXPECT_FALSE(answered);
  // Only the clock moves here, to 0.55 s, which separates an answer being due from its being
  // delivered.
  phone.sim.Advance(0.1);
  EXPECT_FALSE(answered) << "due, but it reaches the game through the queue";
  phone.queue.Drain();
  EXPECT_TRUE(answered);
}

TEST(SimulatedFirstNetwork, EachUnitAnswersAsTheSettingsSay) {
  struct Case {
    const char* unit;
    double fillRate;
    std::string answer;
  };
  // The unit lists act apart from the fill rate: "failing" and "empty" miss out even at a rate of
  // 1, while "good" gets error 3 once the rate is 0.
  AdUnitBehaviour behaviour;
  behaviour.failUnits = {"failing"};
  behaviour.emptyUnits = {"empty"};
  for (const Case& c : {Case{"good", 1.0, "ad"}, Case{"failing", 1.0, "error 0 Internal error."},
                        Case{"empty", 1.0, "nothing"}, Case{"good", 0.0, "error 3 No fill."}, Case{"", 1.0, "error 0 Internal error."}}) {
    behaviour.fillRate = c.fillRate;
    Phone phone(WithRewarded(behaviour));
    std::string answer;
    phone.sdk.LoadRewardedAd(c.unit, {}, [&](FirstNetworkAdHandle ad, const AdFailure* error) {
      // An answer can carry neither an ad nor an error. It gets its own word so that it is not
      // confused with a callback that never came.
      answer = ad ? "ad" : error ? "error " + std::to_string(error->code) + " " + error->message : "nothing";
    });
    phone.Play(1.0);
    EXPECT_EQ(answer, c.answer) << c.unit << " fill " << c.fillRate;
  }
}

TEST(SimulatedFirstNetwork, TheSameSeedGivesTheSameFillsAndLatencies) {
  auto run = [](std::uint32_t seed) {
    AdUnitBehaviour behaviour;
    behaviour.fillRate = 0.5;
    Phone phone(WithRewarded(behaviour), seed);
    std::string answers;
    for (int i = 0; i < 40; ++i) {
      phone.sdk.LoadRewardedAd("unit", {}, [&answers, &phone](FirstNetworkAdHandle ad, const AdFailure*) {
        // Each answer records its outcome and its arrival time in frames of 0.05 s, so a fill at
        // 0.5 s reads "F10". Comparing the strings therefore compares fills, latencies and order
        // together.
        answers += (ad ? "F" : "n") + std::to_string(static_cast<int>(phone.sim.Now() * 20)) + " ";
      });
      phone.Frame();
    }
    // The last loads are still waiting when the loop ends; this gives them time to answer so that
    // they count in the comparison.
    phone.Play(1.0);
    return answers;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST(SimulatedFirstNetwork, ARewardedVideoReportsOpenImpressionPaidRewardAndCloseInOrder) {
  for (const bool watched : {true, false}) {
    Phone phone(WithRewarded({}));
    FirstNetworkAdHandle ad;
    phone.sdk.LoadRewardedAd("unit", {}, [&ad](FirstNetworkAdHandle loaded, const AdFailure*) { ad = loaded; });
    phone.Play(1.0);
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    ad->OnAdFullScreenContentOpened = [&] { events.push_back("opened"); };
    ad->OnAdImpressionRecorded = [&] { events.push_back("impression"); };
    ad->OnAdPaid = [&](const AdPaidValue& value) { events.push_back("paid " + std::to_string(value.valueMicros)); };
    ad->OnAdFullScreenContentClosed = [&] { events.push_back("closed"); };
    ad->Show([&](const FirstNetworkReward&) { events.push_back("earned"); });
    EXPECT_TRUE(phone.sim.CoversGame());
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    if (watched) {
      // 1.1 s runs just past the 1 s video, so the reward is earned and the close control is
      // available.
      phone.Play(1.1);
      EXPECT_TRUE(phone.sim.Screen().Close());
    } else {
      EXPECT_FALSE(phone.sim.Screen().Close()) << "the close control comes at the video's end";
      EXPECT_TRUE(phone.sim.Screen().Skip());
    }
    // Events reach the handlers through the queue. In the skipped run no frame has passed since
    // Show, so this single drain delivers them together and they must still come in order.
    phone.Frame();
    std::vector<std::string> expected = {"opened", "impression", "paid 2500"};
    if (watched) expected.push_back("earned");
    expected.push_back("closed");
    EXPECT_EQ(events, expected) << (watched ? "watched" : "skipped");
    EXPECT_FALSE(phone.sim.CoversGame());
  }
}

TEST(SimulatedFirstNetwork, ShowingAShownOrFailingAdReportsAFailureAndPutsNothingUp) {
  AdUnitBehaviour behaviour;
  behaviour.displayFailUnits = {"broken"};
  for (const char* unit : {"broken", "shown-twice"}) {
    AdSettings settings;
    settings.firstNetwork.formats[AdFormat::Interstitial] = behaviour;
    Phone phone(settings);
    FirstNetworkAdHandle ad;
    phone.sdk.LoadInterstitialAd(unit, {}, [&ad](FirstNetworkAdHandle loaded, const AdFailure*) { ad = loaded; });
    phone.Play(1.0);
    ASSERT_TRUE(ad);
    if (std::string(unit) == "shown-twice") {
      // The first showing is played and closed, so the second Show fails because the ad is used up
      // and not because another ad is in the way.
      ad->Show();
      phone.Play(6.0);
      phone.sim.Screen().Close();
      phone.Frame();
    }
    std::string failure;
    // Attached only now, so a recorded failure can come only from the Show below. The message
    // arrives with the next frame, though the screen is already known to be empty before it.
    ad->OnAdFullScreenContentFailed = [&failure](const AdFailure& error) { failure = error.message; };
    ad->Show();
    EXPECT_FALSE(phone.sim.Screen().FullScreenUp()) << unit;
    phone.Frame();
    EXPECT_FALSE(failure.empty()) << unit;
  }
}

TEST(SimulatedFirstNetwork, TheAppStateChangesWhenThePlayerLeavesNotWhenAnAdOpensOrCloses) {
  AdSettings settings;
  settings.storePageSeconds = 1.0;
  settings.interstitialCloseAfter = 0.0;
  Phone phone(settings);
  std::vector<std::string> states;
  phone.sdk.AddAppStateListener([&states](AppState state) { states.emplace_back(AppStateName(state)); });
  FirstNetworkAdHandle ad;
  phone.sdk.LoadInterstitialAd("unit", {}, [&ad](FirstNetworkAdHandle loaded, const AdFailure*) { ad = loaded; });
  phone.Play(1.0);
  ad->Show();
  phone.Frame();
  ASSERT_TRUE(phone.sim.Screen().Close());
  phone.Frame();
  EXPECT_TRUE(states.empty());

  // Leaving twice must give a single "Background", since listeners hear of changes and not of
  // calls.
  phone.sim.LeaveApp();
  phone.sim.LeaveApp();
  phone.Frame();
  phone.sim.ReturnToApp();
  phone.Frame();
  EXPECT_EQ(states, (std::vector<std::string>{"Background", "Foreground"}));

  states.clear();
  phone.sim.OpenStorePage();
  // The store page lasts 1 s: at 0.5 s the game is still in the background, and at 1.1 s it has
  // come back without a ReturnToApp call.
  phone.Play(0.5);
  EXPECT_TRUE(phone.sim.InBackground());
  phone.Play(0.6);
  EXPECT_EQ(states, (std::vector<std::string>{"Background", "Foreground"})) << "back from the store page by itself";
}

}  // namespace
}  // namespace platform
