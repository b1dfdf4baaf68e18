#include "game/menus/SplashController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/RemoteValues.h"
#include "game/analytics/AnalyticsRig.h"
#include "game/mission/DataManager.h"
#include "platform/store/MemoryStore.h"

namespace game {
namespace {

// The splash with its bar, the analytics catalogue on RemoteValues and a stand-in gameplay
// scene that only counts its loads.
class SplashRig {
 public:
  explicit SplashRig(int storedFirstTime = 0, bool withProgressStore = false) {
    store = &rig.engine.services.Own<platform::PersistentStore>(std::make_unique<platform::MemoryStore>());
    if (storedFirstTime) store->SetInt("FirstTimeInGame", storedFirstTime);
    rig.engine.scenes.RegisterBuilder("GamePlay", [this](engine::Engine& e) {
      ++gamePlayLoads;
      loadedAtFrame = e.time.frameCount;
    });
    engine::Engine& engine = rig.engine;
    engine::Engine::BuildScope scope(engine);
    if (withProgressStore) engine.CreateObject("DataManager").AddComponent<DataManager>().SizeCarArrays(1);
    engine.CreateObject("RemoteValues").AddComponent<RemoteValues>();
    engine::SceneObject& canvas = engine::CreateCanvas(engine, "SplashCanvas");
    bar = &engine::CreateImage(engine, "loadingBar", canvas.transform, engine::UiLayout::Stretch());
    bar->type = engine::ImageType::Filled;
    splash = &canvas.AddComponent<SplashController>();
    splash->loadingBar = bar;
  }

  /// Design events the game-analytics SDK received, in order.
  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> events;
    for (const auto& record : rig.sink.Records("ga"))
      if (record.name == "design") events.push_back(record.payload);
    return events;
  }

  analytics_test::AnalyticsRig rig;
  platform::PersistentStore* store = nullptr;
  engine::Image* bar = nullptr;
  SplashController* splash = nullptr;
  int gamePlayLoads = 0;
  long loadedAtFrame = -1;
};

// Frame lengths that land on 4 s exactly (0.25, 0.125) and ones that step over it.
class SplashTiming : public ::testing::TestWithParam<double> {};

TEST_P(SplashTiming, TheBarStaysBelowFullAndTheLoadStartsInTheFrameThatReachesFourSeconds) {
  const double frame = GetParam();
  SplashRig splash;
  long reachedAtFrame = -1;
  float lastFill = 0.f;
  double lastSplashTime = 0;  // the splash is gone with the scene once the load happened
  for (int i = 0; i < 1000 && splash.gamePlayLoads == 0; ++i) {
    splash.rig.engine.Tick(frame);
    if (splash.gamePlayLoads) break;
    lastSplashTime = splash.splash->time;
    ASSERT_LT(splash.bar->FillAmount(), 1.f);
    ASSERT_GE(splash.bar->FillAmount(), lastFill);
    lastFill = splash.bar->FillAmount();
    if (reachedAtFrame < 0 && splash.splash->time >= SplashController::kSplashSeconds)
      reachedAtFrame = splash.rig.engine.time.frameCount;
  }
  ASSERT_EQ(splash.gamePlayLoads, 1) << "the gameplay scene never loaded";
  ASSERT_GT(reachedAtFrame, 0);
  EXPECT_LT(lastSplashTime - frame, SplashController::kSplashSeconds) << "it counted on past the frame";
  // The load waits 0.1 real seconds from that frame, then happens at the end of a frame.
  const long holdFrames = static_cast<long>(std::ceil(0.1 / frame - 1e-9));
  EXPECT_EQ(splash.loadedAtFrame, reachedAtFrame + holdFrames);
  EXPECT_GT(lastFill, 0.75f);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, SplashTiming, ::testing::Values(0.25, 0.125, 1.0 / 60.0, 0.3));

TEST(SplashFirstOpen, FirstRunReportsTheFtuxOpenAndMarksItLaterRunsTheOrdinaryOne) {
  struct Case {
    const char* what;
    int storedFirstTime;
    bool withProgressStore;
    const char* event;
  };
  const Case cases[] = {
      {"a fresh store and nothing marking it", 0, false, R"({"event_id":"Open_First_FTUX"})"},
      {"a later run", 1, false, R"({"event_id":"Open_First"})"},
      // The progress store starts with the splash and marks the first run before the bar ends.
      {"a first run the progress store already marked", 0, true, R"({"event_id":"Open_First"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SplashRig splash(c.storedFirstTime, c.withProgressStore);
    for (int i = 0; i < 400 && splash.gamePlayLoads == 0; ++i) splash.rig.engine.Tick(1.0 / 60.0);
    ASSERT_EQ(splash.gamePlayLoads, 1);
    EXPECT_EQ(splash.DesignEvents(), std::vector<std::string>{c.event});
    EXPECT_EQ(splash.store->GetInt("FirstTimeInGame"), 1);
  }
}

TEST(SplashFirstOpen, AnUnknownMarkReportsNoOpenAndStillLoads) {
  SplashRig splash(7);
  for (int i = 0; i < 400 && splash.gamePlayLoads == 0; ++i) splash.rig.engine.Tick(1.0 / 60.0);
  EXPECT_EQ(splash.gamePlayLoads, 1);
  EXPECT_TRUE(splash.DesignEvents().empty());
  EXPECT_EQ(splash.store->GetInt("FirstTimeInGame"), 7);
}

}  // namespace
}  // namespace game
