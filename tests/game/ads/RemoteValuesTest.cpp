/*
 * Runs a RemoteValues component in a real engine with fake services and checks what each
 * configuration answer does to it, to the two ad adapters and to the memory check. Build creates
 * these objects, which also triggers the fetch; a test then plays the server by calling Serve or
 * ServeNothing on the fake client and reads the effects from public fields. Answers take effect at
 * once, without a frame. The first frame runs the component's start step, which resets some of
 * those fields, so tests that depend on timers run one frame before serving.
 */
#include "game/ads/RemoteValues.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/DeviceRamCheck.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RateUsPrompt.h"
#include "game/analytics/GameAnalytics.h"
#include "platform/analytics/GameAnalyticsSdk.h"
#include "platform/device/MemoryInfo.h"
#include "platform/remoteconfig/RemoteConfigClient.h"
#include "platform/store/MemoryStore.h"

namespace game {
namespace {

using platform::ConfigOrigin;

// Completions are delivered by the test itself, on the main thread as the real client does.
class FakeConfigClient final : public platform::RemoteConfigClient {
 public:
  // Only records the request. Nothing is answered here, so a test decides when, how often and with
  // what origin a completion arrives.
  void FetchConfigs(const platform::ConfigAttributes& user, const platform::ConfigAttributes& app) override {
    ++fetches;
    emptyAttributes = user.empty() && app.empty();
  }
  // The whole document travels as one text under the key RemoteJsonValues. It can be served
  // repeatedly, and later documents merge into what earlier ones left.
  void Serve(const std::string& document, ConfigOrigin origin = ConfigOrigin::Remote) {
    Complete({{"RemoteJsonValues", document}}, origin);
  }
  // Completes without a RemoteJsonValues entry. The tests then expect the built-in document to be
  // merged in its place.
  void ServeNothing(ConfigOrigin origin) { Complete({}, origin); }
  int fetches = 0;
  bool emptyAttributes = false;
};

class FixedMemory final : public platform::MemoryInfo {
 public:
  std::optional<platform::MemoryReading> Read() const override { return reading; }
  // Total memory first, then available memory. It is public so that a test can swap the reading
  // after the scene is built.
  std::optional<platform::MemoryReading> reading = platform::MemoryReading{4096, 1024};
};

class PromptSpy final : public RateUsPrompt {
 public:
  // Counts calls instead of showing a panel; a test compares the count before and after to see
  // whether the prompt was offered.
  void RateUs() override { ++offers; }
  int offers = 0;
};

class MockGameAnalytics : public platform::GameAnalyticsSdk {
 public:
  MOCK_METHOD(void, Initialize, (), (override));
  MOCK_METHOD(bool, IsInitialized, (), (const, override));
  MOCK_METHOD(void, NewDesignEvent, (std::string_view), (override));
  MOCK_METHOD(void, NewProgressionEvent, (platform::ProgressionStatus, std::string_view), (override));
  MOCK_METHOD(void, NewProgressionEvent, (platform::ProgressionStatus, std::string_view, std::string_view),
              (override));
  MOCK_METHOD(void, NewProgressionEvent, (platform::ProgressionStatus, std::string_view, int), (override));
  MOCK_METHOD(void, NewResourceEvent,
              (platform::ResourceFlow, std::string_view, float, std::string_view, std::string_view), (override));
  MOCK_METHOD(void, NewBusinessEvent, (std::string_view, int, std::string_view, std::string_view, std::string_view),
              (override));
  MOCK_METHOD(void, NewAdEvent, (platform::AdAction, platform::AdType, std::string_view, std::string_view),
              (override));
  MOCK_METHOD(void, SubscribeMaxImpressions, (), (override));
  MOCK_METHOD(void, ReportImpression, (const platform::AdImpression&), (override));
};

class RemoteValuesTest : public testing::Test {
 protected:
  // The services are provided before an object exists, because creating RemoteValues already asks
  // the client for a fetch.
  RemoteValuesTest() {
    engine.services.Provide<platform::RemoteConfigClient>(&client);
    engine.services.Provide<platform::PersistentStore>(&store);
    engine.services.Provide<platform::MemoryInfo>(&memory);
    // Keeps the lines above Info level, so a test can assert both that a warning came and that
    // none did. The listener captures this fixture and has to be removed before it goes.
    logId = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
      if (level != engine::log::Level::Info) warnings.emplace_back(line);
    });
    engine::log::SetQuiet(true);
  }
  // Log settings and the prompt pointer are global and would leak into the next test. This body
  // runs before the members are destroyed, so the listener is gone before the warnings list is.
  // Clearing the prompt also covers a test that stopped early with a pointer to its own local spy.
  ~RemoteValuesTest() override {
    engine::log::RemoveListener(logId);
    engine::log::SetQuiet(false);
    RateUsPrompt::Instance = nullptr;
  }

  /// The splash scene's long-lived object with the two adapters, and the memory check.
  RemoteValues& Build(bool testAds = false) {
    // Stays open until Build returns, so the adapter links and TestAds are in place before the
    // scope closes.
    engine::Engine::BuildScope scope(engine);
    auto& ram = engine.CreateObject("DeviceRamCheck").AddComponent<DeviceRamCheck>();
    ramCheck = &ram;
    auto& object = engine.CreateObject("RemoteValues");
    admob = &object.AddComponent<GoogleAdMobController>();
    // Stand in for identifiers set in the scene. A document replaces them in normal mode, while
    // test mode has to leave them alone.
    admob->Admob_Banner_Ids = {"test-banner"};
    admob->Admob_AppOpen_Id = {"test-app-open"};
    max = &object.AddComponent<MaxMediationController>();
    auto& values = object.AddComponent<RemoteValues>();
    values.AdmobManager = admob;
    values.MAXManager = max;
    values.TestAds = testAds;
    return values;
  }
  // Ten frames make one second at the default step, so 299 frames are 29.9 seconds.
  void Frames(int count, float seconds = 0.1f) {
    for (int i = 0; i < count; ++i) engine.Tick(seconds);
  }

  // The services outlive the engine, as the app's do: RemoteValues unsubscribes at teardown.
  FakeConfigClient client;
  platform::MemoryStore store;
  FixedMemory memory;
  // Declared after the services because members are destroyed in reverse order, which makes the
  // engine go first.
  engine::Engine engine;
  // These three point to components owned by the engine and stay null until Build has run.
  GoogleAdMobController* admob = nullptr;
  MaxMediationController* max = nullptr;
  DeviceRamCheck* ramCheck = nullptr;
  std::vector<std::string> warnings;
  int logId = 0;
};

TEST_F(RemoteValuesTest, CreationRegistersFetchesOnceAndSurvivesSceneLoads) {
  // An empty builder gives the test a scene to load that adds no objects of its own.
  engine.scenes.RegisterBuilder("GamePlay", [](engine::Engine&) {});
  auto& values = Build();
  EXPECT_EQ(RemoteValues::Instance, &values);
  EXPECT_EQ(RemoteValues::instance, &values);
  // No frame has run yet, so the fetch belongs to creation and not to the start step.
  EXPECT_EQ(client.fetches, 1);
  EXPECT_TRUE(client.emptyAttributes);

  {
    engine::Engine::BuildScope scope(engine);
    engine.CreateObject("Second").AddComponent<RemoteValues>();
  }
  engine.LoadSceneImmediate("GamePlay");
  EXPECT_EQ(RemoteValues::Instance, &values) << "a second RemoteValues must not replace the first";
  EXPECT_NE(engine.Find("RemoteValues"), nullptr);
}

TEST_F(RemoteValuesTest, InactiveObjectNeverFetches) {
  engine::Engine::BuildScope scope(engine);
  auto& object = engine.CreateObject("RemoteValues");
  object.SetActive(false);
  object.AddComponent<RemoteValues>();
  EXPECT_EQ(client.fetches, 0);
}

TEST_F(RemoteValuesTest, StartStepStartsGameAnalyticsAndSwitchesDebugLogsOnInTestMode) {
  // A strict mock turns an unexpected SDK call into a failure, so the start step may make just the
  // two calls listed, and the sequence fixes their order.
  testing::StrictMock<MockGameAnalytics> sdk;
  GameAnalytics::Bind(&sdk);
  {
    testing::InSequence order;
    EXPECT_CALL(sdk, Initialize());
    EXPECT_CALL(sdk, SubscribeMaxImpressions());
  }
  auto& values = Build(/*testAds=*/true);
  Frames(1);
  // The mock is local to this test and dies before the fixture's engine, so the global binding has
  // to be dropped first.
  GameAnalytics::Bind(nullptr);
  EXPECT_TRUE(values.ShowDebugLogs);
}

TEST_F(RemoteValuesTest, RemoveAdsDecidesThePurchasedFlagOnlyForZeroAndOne) {
  struct Case {
    std::optional<int> stored;
    bool before;
    bool after;
  };
  // A missing entry counts as 0 and clears the flag, and 1 sets it. Other numbers, here 7 and -1,
  // leave the flag as it was, which is why 7 is tried from both true and false.
  const Case cases[] = {{std::nullopt, true, false}, {0, true, false}, {1, false, true}, {7, true, true},
                        {7, false, false},           {-1, true, true}};
  for (const auto& c : cases) {
    platform::MemoryStore fresh;
    if (c.stored) fresh.SetInt("RemoveAds", *c.stored);
    // A separate engine per case gives each its own start step, where the stored number is read.
    // Only the store is provided, so the component also has to start without a config client.
    engine::Engine local;
    local.services.Provide<platform::PersistentStore>(&fresh);
    RemoteValues* values = nullptr;
    {
      engine::Engine::BuildScope scope(local);
      values = &local.CreateObject("RemoteValues").AddComponent<RemoteValues>();
      // Set before the first tick, so the start step finds it as a value left by the scene.
      values->AdsPurchased = c.before;
    }
    local.Tick(0.1);
    EXPECT_EQ(values->AdsPurchased, c.after) << "RemoveAds " << c.stored.value_or(-99) << " from " << c.before;
  }
}

TEST_F(RemoteValuesTest, BuiltInDocumentHandsThePlaceholderIdentifiersToBothAdapters) {
  Build();
  // The answer is empty, so the identifiers below can only come from the built-in document. They
  // replace the scene's "test-banner" and "test-app-open", as test mode is off.
  client.ServeNothing(ConfigOrigin::Remote);
  EXPECT_EQ(admob->Admob_Banner_Ids, (std::vector<std::string>{"0001", "0002", "0003"}));
  EXPECT_EQ(admob->Admob_SquareBanner_Ids, (std::vector<std::string>{"0004", "0005", "0006"}));
  EXPECT_EQ(admob->Admob_Interstitial_Id, (std::vector<std::string>{"0007", "0008", "0009"}));
  EXPECT_EQ(admob->Admob_Rewarded_Id, (std::vector<std::string>{"00010", "00011", "00012"}));
  EXPECT_EQ(admob->Admob_AppOpen_Id, (std::vector<std::string>{"00013"}));
  EXPECT_EQ(max->BannerAdUnitId, "00017");
  EXPECT_EQ(max->InterstitialAdUnitId, "00018");
  EXPECT_EQ(max->RewardedAdUnitId, "00019");
  EXPECT_EQ(max->MRecAdUnitId, "00020");
}

TEST_F(RemoteValuesTest, TestModeKeepsTheFirstNetworksSceneIdentifiers) {
  Build(/*testAds=*/true);
  // Test mode shields the AdMob identifiers only: the same document still changes the MAX banner.
  client.Serve(R"({"AdIds":{"AdmobIds":{"AdmobBannerId1":"real-banner"},"MaxIds":{"MaxBannerId":"max-banner"}}})");
  EXPECT_EQ(admob->Admob_Banner_Ids, (std::vector<std::string>{"test-banner"}));
  EXPECT_EQ(admob->Admob_AppOpen_Id, (std::vector<std::string>{"test-app-open"}));
  EXPECT_EQ(max->BannerAdUnitId, "max-banner");
}

TEST_F(RemoteValuesTest, LoadingPanelTimingComesFromTheDocument) {
  struct Case {
    const char* document;
    float timeAfterShowAd;
    bool showPanel;
  };
  // The wait is the configured time less 0.3 seconds: 1.5 gives 1.2. There is no floor at zero, so
  // 0 gives -0.3.
  const Case cases[] = {
      {R"({"Interstitial_LoadingPanel":{"ShowPanel":true,"Interstitial_AdTimer":1.5}})", 1.2f, true},
      {R"({"Interstitial_LoadingPanel":{"ShowPanel":false,"Interstitial_AdTimer":0}})", -0.3f, false},
  };
  auto& values = Build();
  for (const auto& c : cases) {
    client.Serve(c.document);
    EXPECT_FLOAT_EQ(values.TimeAfterShowAd, c.timeAfterShowAd) << c.document;
    EXPECT_EQ(values.ShowIntersititalPanel, c.showPanel) << c.document;
  }
}

TEST_F(RemoteValuesTest, DelayAdsTimerLetsTheFirstInterstitialThroughThenHoldsThirtyScaledSeconds) {
  auto& values = Build();
  Frames(1);
  client.Serve(R"({"DelayAds_Work":{"DelayTimer":true,"AdsDelay_Timer":30}})");
  EXPECT_TRUE(values.ShowAdNow);
  Frames(50);
  EXPECT_TRUE(values.ShowAdNow) << "ready stays ready until an interstitial is shown";

  values.Direct_Interstitial_Call = true;
  values.ResetDelayAdTimer();
  EXPECT_FALSE(values.ShowAdNow);
  EXPECT_FALSE(values.Direct_Interstitial_Call);
  // With the time scale at 0, these 400 frames are 40 unscaled seconds, more than the 30
  // configured. The timer would have finished if it ran on unscaled time.
  engine.time.timeScale = 0;
  Frames(400);
  EXPECT_FALSE(values.ShowAdNow) << "paused time does not count";
  engine.time.timeScale = 1;
  // 299 frames reach 29.9 of 30 seconds. Two more go clearly past the limit, so the result does
  // not hang on rounding in the summed steps. On completion the counter returns to 0.
  Frames(299);
  EXPECT_FALSE(values.ShowAdNow);
  Frames(2);
  EXPECT_TRUE(values.ShowAdNow);
  EXPECT_FLOAT_EQ(values.currentTimeDelayAdTimer, 0.f);

  values.ResetDelayAdTimer();
  // An empty document changes no value but still triggers a full apply of the stored tree, and
  // that readies the timer again.
  client.Serve("{}");
  EXPECT_TRUE(values.ShowAdNow) << "a later apply puts the timer back to ready at once";
}

TEST_F(RemoteValuesTest, CompletedGearUpTimerStaysCompleteThroughALaterApply) {
  auto& values = Build();
  Frames(1);
  client.Serve(R"({"Initial_GearUpTimerWork":{"InitialTimer":true,"InitialDelay_Timer":2}})");
  EXPECT_TRUE(values.timerStartedInitialAdTimer);
  // 19 frames are 1.9 of the 2 seconds, and the next two bring it to 2.1.
  Frames(19);
  EXPECT_FALSE(values.Initial_GearUp_Complete);
  Frames(2);
  EXPECT_TRUE(values.Initial_GearUp_Complete);

  // InitialTimer is left out and keeps its earlier true. The new interval of 100 is stored, yet it
  // does not undo a completion already reached.
  client.Serve(R"({"Initial_GearUpTimerWork":{"InitialDelay_Timer":100}})");
  Frames(5);
  EXPECT_TRUE(values.Initial_GearUp_Complete);
  EXPECT_FLOAT_EQ(values.timeToComplete_InitialAdTimer, 100.f);

  values.ResetInitialAdAdTimer();
  Frames(5);
  EXPECT_FALSE(values.Initial_GearUp_Complete) << "a reset counts the new interval from zero";
  // Five frames of 0.1 are added up in floating point, hence the tolerance around 0.5.
  EXPECT_NEAR(values.currentTimeInitialAdTimer, 0.5f, 1e-4f);
}

TEST_F(RemoteValuesTest, RateUsIsOfferedAfterLevelsOfTheConfiguredParity) {
  PromptSpy prompt;
  RateUsPrompt::Instance = &prompt;
  auto& values = Build();
  struct Case {
    const char* document;
    std::vector<int> offeredAfter;
  };
  // Only whether ShowAfterLevel is odd or even matters, not its size: with 3 the prompt is already
  // offered after level 1, and with 4 after level 2. ShowPanel false turns it off altogether.
  const Case cases[] = {
      {R"({"RateUs_Panel":{"ShowPanel":true,"ShowAfterLevel":3}})", {1, 3, 5}},
      {R"({"RateUs_Panel":{"ShowPanel":true,"ShowAfterLevel":4}})", {2, 4, 6}},
      {R"({"RateUs_Panel":{"ShowPanel":false,"ShowAfterLevel":4}})", {}},
  };
  for (const auto& c : cases) {
    client.Serve(c.document);
    std::vector<int> offered;
    for (int level = 1; level <= 6; ++level) {
      const int before = prompt.offers;
      values.RateUs(level);
      // The prompt gives no answer to the caller, so a risen count is the sign that this level
      // made an offer.
      if (prompt.offers > before) offered.push_back(level);
    }
    EXPECT_EQ(offered, c.offeredAfter) << c.document;
  }
  RateUsPrompt::Instance = nullptr;
  values.RateUs(3);  // no panel in this scene: nothing happens
}

TEST_F(RemoteValuesTest, OriginDefaultSetsTheFallbacksAndClearsCheckInternet) {
  auto& values = Build();
  // Set to true first, so the check below shows that the default origin really cleared it.
  values.CheckInternet = true;
  memory.reading = platform::MemoryReading{2900, 700};
  client.ServeNothing(ConfigOrigin::Default);
  const auto& tree = values.LoadRemoteValues;
  EXPECT_FALSE(values.CheckInternet);
  EXPECT_TRUE(tree.Other_Varibles.Check_Device_Internet) << "the built-in document was merged after the fallback";
  // The four fallback numbers outlast the merge that follows them, so the built-in document does
  // not overwrite them. They also reach the memory check, which passes because 2900 is above 2048
  // and 700 is above 300.
  EXPECT_FLOAT_EQ(tree.AdBreak_Interstitial.AdBreakPanelTimer, 20.f);
  EXPECT_FLOAT_EQ(tree.AdBreak_Interstitial.AdBreakAdTimer, 30.f);
  EXPECT_FLOAT_EQ(tree.Other_Varibles.Min_Total_RAM, 2048.f);
  EXPECT_FLOAT_EQ(tree.Other_Varibles.Available_RAM_Threshold, 300.f);
  EXPECT_FLOAT_EQ(ramCheck->deviceMemNeeded, 2048.f);
  EXPECT_FLOAT_EQ(ramCheck->No_Ads_Threshold, 300.f);
  EXPECT_TRUE(ramCheck->Ram_Ok);
}

TEST_F(RemoteValuesTest, FetchedAndCachedOriginsLeaveTheFallbacksOut) {
  auto& values = Build();
  for (const auto origin : {ConfigOrigin::Cached, ConfigOrigin::Remote}) {
    // Set again for each origin, so the second answer is judged on its own and not on what the
    // first left behind.
    values.CheckInternet = true;
    client.ServeNothing(origin);
    EXPECT_TRUE(values.CheckInternet);
    EXPECT_FLOAT_EQ(values.LoadRemoteValues.Other_Varibles.Min_Total_RAM, 0.f);
    EXPECT_FLOAT_EQ(values.LoadRemoteValues.AdBreak_Interstitial.AdBreakAdTimer, 0.f);
    EXPECT_TRUE(ramCheck->Ram_Ok) << "both thresholds 0: every device passes";
  }
}

TEST_F(RemoteValuesTest, MemoryThresholdsReachTheMemoryCheck) {
  Build();
  // Changed after Build, so the check has to take a new reading when thresholds arrive. The
  // earlier total of 4096 would have passed the first case.
  memory.reading = platform::MemoryReading{2900, 700};
  struct Case {
    const char* document;
    bool ramOk;
  };
  // Both limits must hold. 2900 in total fails against 3000, 700 available fails against 800, and
  // the last case meets both.
  const Case cases[] = {
      {R"({"Other_Varibles":{"Min_Total_RAM":3000,"Available_RAM_Threshold":500}})", false},
      {R"({"Other_Varibles":{"Min_Total_RAM":2000,"Available_RAM_Threshold":800}})", false},
      {R"({"Other_Varibles":{"Min_Total_RAM":2000,"Available_RAM_Threshold":500}})", true},
  };
  for (const auto& c : cases) {
    client.Serve(c.document);
    EXPECT_EQ(ramCheck->Ram_Ok, c.ramOk) << c.document;
  }
}

TEST_F(RemoteValuesTest, RejectedDocumentLeavesTreeAndEveryEffectAsTheyWere) {
  auto& values = Build();
  Frames(1);
  client.Serve(R"({"DelayAds_Work":{"DelayTimer":true,"AdsDelay_Timer":30},
                   "Interstitial_LoadingPanel":{"ShowPanel":true,"Interstitial_AdTimer":2},
                   "Other_Varibles":{"CoreGameplayLoop":true,"Min_Total_RAM":1000},
                   "AdIds":{"MaxIds":{"MaxBannerId":"good"}}})");
  // Leaves the timer counting and ShowAdNow false. An apply would set it to true, so the flag
  // gives away one that should not have happened.
  values.ResetDelayAdTimer();
  const RemoteValuesLoad tree = values.LoadRemoteValues;
  // Cleared so that the count below covers the rejected document alone.
  warnings.clear();

  // The fault, a text where a number belongs, comes last. The three good values before it must
  // reach neither the tree nor the adapters and flags.
  client.Serve(R"({"AdIds":{"MaxIds":{"MaxBannerId":"bad"}},
                   "Interstitial_LoadingPanel":{"Interstitial_AdTimer":9},
                   "Other_Varibles":{"CoreGameplayLoop":false,"Min_Total_RAM":"lots"}})");
  EXPECT_EQ(values.LoadRemoteValues, tree);
  EXPECT_EQ(max->BannerAdUnitId, "good");
  EXPECT_FALSE(values.ShowAdNow) << "the rejected apply must not ready the delay timer";
  // Still 2 less 0.3. Had the rejected 9 been applied, this would read 8.7.
  EXPECT_FLOAT_EQ(values.TimeAfterShowAd, 1.7f);
  EXPECT_TRUE(values.IsCoreGameplayLoop);
  EXPECT_FLOAT_EQ(ramCheck->deviceMemNeeded, 1000.f);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Other_Varibles.Min_Total_RAM"), std::string::npos) << warnings[0];
}

TEST_F(RemoteValuesTest, StartStepResetsWinOverAnEarlierApply) {
  auto& values = Build();
  // Posted by a client that had its answer ready at once: it arrives before the start step.
  engine.mainThread.Post([this] {
    client.Serve(R"({"Other_Varibles":{"CoreGameplayLoop":true,"Menu_To_Gameplay":true},
                     "Interstitial_LoadingPanel":{"ShowPanel":false}})");
  });
  Frames(1);
  // The start step puts these flags back to their starting values after the document had changed
  // them.
  EXPECT_FALSE(values.IsCoreGameplayLoop);
  EXPECT_FALSE(values.Menu_To_Gameplay_Loop);
  EXPECT_TRUE(values.ShowIntersititalPanel);
  // The reset touched the flags and not the stored tree, so applying an empty document derives
  // them again from the values merged earlier.
  client.Serve("{}");
  EXPECT_TRUE(values.IsCoreGameplayLoop);
  EXPECT_FALSE(values.ShowIntersititalPanel);
}

TEST_F(RemoteValuesTest, CompletionAfterTheOwnerIsGoneIsIgnored) {
  auto& values = Build();
  // The reference in values must not be used once the frame below has run; the remaining checks go
  // through the static pointer and the memory check.
  engine.Destroy(values.gameObject);
  Frames(1);
  EXPECT_EQ(RemoteValues::Instance, nullptr);
  // The memory check lives on; an apply reaching the destroyed behaviour would set it.
  const float before = ramCheck->deviceMemNeeded;
  // Both answers would leave a mark if they were applied: the first would set the memory limit to
  // 1234, the second to the fallback 2048.
  client.Serve(R"({"Other_Varibles":{"Min_Total_RAM":1234}})");
  client.ServeNothing(ConfigOrigin::Default);
  EXPECT_EQ(ramCheck->deviceMemNeeded, before) << "a completion reached the destroyed RemoteValues";
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace game
