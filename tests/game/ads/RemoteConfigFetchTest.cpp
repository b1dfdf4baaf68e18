// The whole path from a configuration server to the placements: a real HTTP fetch from a
// server on 127.0.0.1, the disk cache, the main-thread completion and RemoteValues' apply.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteConfigAcceptance.h"
#include "game/ads/RemoteValues.h"
#include "platform/net/HttpClient.h"
#include "platform/net/TestHttpServer.h"
#include "platform/remoteconfig/ConfigValuesFile.h"
#include "platform/remoteconfig/HttpRemoteConfigClient.h"
#include "platform/store/MemoryStore.h"
#include "support/TempFolder.h"

namespace game {
namespace {

// The document travels as a string inside the outer JSON, so its quotes are escaped: Answer("{}")
// gives {"RemoteJsonValues":"{}"}.
std::string Answer(const std::string& document) { return nlohmann::json{{"RemoteJsonValues", document}}.dump(); }

class RemoteConfigFetchTest : public testing::Test {
 protected:
  RemoteConfigFetchTest() {
    // The fetch's failure line is written on the HTTP worker thread.
    logId = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
      // The worker thread may add a line while the test reads the list, so both sides take this
      // lock.
      std::lock_guard lock(logMutex);
      // Info lines are dropped because the tests wait for the first warning and one of them counts
      // the warnings.
      if (level != engine::log::Level::Info) warnings.emplace_back(line);
    });
    engine::log::SetQuiet(true);
  }
  ~RemoteConfigFetchTest() override {
    // The listener holds a pointer to this fixture, so it must go before the mutex and the list
    // do.
    engine::log::RemoveListener(logId);
    engine::log::SetQuiet(false);
  }

  /// One run of the game: an engine that owns its services, as the app's does.
  struct Run {
    engine::Engine engine;
    platform::MemoryStore store;
    RemoteValues* values = nullptr;
    MaxMediationController* max = nullptr;
    GoogleAdMobController* admob = nullptr;
    std::vector<platform::ConfigOrigin> origins;

    Run(const std::string& url, const std::filesystem::path& cache,
        std::chrono::milliseconds totalTimeout = std::chrono::seconds(5)) {
      engine.services.Provide<platform::PersistentStore>(&store);
      // Made before the client, which keeps using it; the engine's services own both.
      auto& http = engine.services.Own<platform::HttpClient>(platform::MakeCurlHttpClient());
      platform::RemoteConfigSettings settings;
      settings.url = url;
      settings.cacheFile = cache;
      settings.totalTimeout = totalTimeout;
      settings.accept = RemoteConfigAcceptance::Accepts;  // as the app wires it
      auto& client = engine.services.Own<platform::RemoteConfigClient>(
          std::make_unique<platform::HttpRemoteConfigClient>(settings, http, engine.mainThread));
      // Added before RemoteValues exists, so origins misses no completion. It captures this, so a
      // Run must stay where it was built.
      client.AddFetchCompleted([this](const platform::ConfigResponse& r) { origins.push_back(r.requestOrigin); });
      engine::Engine::BuildScope scope(engine);
      auto& object = engine.CreateObject("RemoteValues");
      max = &object.AddComponent<MaxMediationController>();
      admob = &object.AddComponent<GoogleAdMobController>();
      values = &object.AddComponent<RemoteValues>();
      values->MAXManager = max;
      values->AdmobManager = admob;
    }
    // Ticks the engine because fetch results are handed over on the main thread, and sleeps so the
    // worker gets its turn. Each pass adds 1/60 s of game time, however long it really took. Gives
    // up after 20 s of real time and returns false; if the condition already holds, no frame is
    // played.
    bool FramesUntil(const std::function<bool()>& done) {
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        engine.Tick(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      return true;
    }
  };

  std::filesystem::path Cache() const { return dir / "remote-config.json"; }
  std::string DownUrl() const { return closedPort.Url("/config"); }

  // Returns a copy, so the caller can walk through it while the worker goes on logging.
  std::vector<std::string> Warnings() {
    std::lock_guard lock(logMutex);
    return warnings;
  }

  // Must come before dir, which is read from it. Each test has its own folder, which the tests
  // that expect no cache depend on.
  test_support::TempFolder folder_{"fetch"};
  const std::filesystem::path dir = folder_.Path();
  platform::test::ClosedLoopbackPort closedPort;
  // Both this and the list exist before the constructor body adds the listener that uses them.
  std::mutex logMutex;
  std::vector<std::string> warnings;
  int logId = 0;
};

TEST_F(RemoteConfigFetchTest, ServedDocumentReachesThePlacementsAndTheNextStartUsesItOffline) {
  platform::test::TestHttpServer server;
  server.Routes().Get("/config", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(Answer(R"({"AdIds":{"MaxIds":{"MaxBannerId":"served-banner"}},
                                   "Banner":{"GamePlay_Banner":{"AdType":"Admob"}}})"),
                         "application/json");
  });
  server.Start();
  {
    // The block ends this run before the server stops. The second run has a new engine and a new
    // store, so the cache file is all that can carry the served values over.
    Run first(server.Url("/config"), Cache());
    ASSERT_TRUE(first.FramesUntil([&] { return !first.origins.empty(); }));
    EXPECT_EQ(first.origins, std::vector{platform::ConfigOrigin::Remote});
    EXPECT_EQ(first.max->BannerAdUnitId, "served-banner");
    EXPECT_EQ(first.values->LoadRemoteValues.Banner.GamePlay_Banner.AdType, "Admob");
  }
  server.Stop();

  Run offline(DownUrl(), Cache());
  // The cached answer alone is not enough to wait for: the failed fetch must also be over, to show
  // that it leaves the cached values in place.
  ASSERT_TRUE(offline.FramesUntil([&] { return !offline.origins.empty() && !Warnings().empty(); }));
  // One more frame, so that anything the failure still had queued for the main thread would take
  // effect before the checks.
  offline.engine.Tick(1.0 / 60.0);
  EXPECT_EQ(offline.origins, std::vector{platform::ConfigOrigin::Cached});
  EXPECT_EQ(offline.max->BannerAdUnitId, "served-banner");
  EXPECT_EQ(offline.values->LoadRemoteValues.Banner.GamePlay_Banner.AdType, "Admob");
}

TEST_F(RemoteConfigFetchTest, NoServerAndNoCacheRunsOnTheBuiltInDocumentWithTheFallbacks) {
  Run run(DownUrl(), Cache());
  ASSERT_TRUE(run.FramesUntil([&] { return !run.origins.empty(); }));
  EXPECT_EQ(run.origins, std::vector{platform::ConfigOrigin::Default});
  EXPECT_EQ(run.max->BannerAdUnitId, "00017");
  EXPECT_FLOAT_EQ(run.values->LoadRemoteValues.Other_Varibles.Min_Total_RAM, 2048.f);
}

// Its banner id appears in no value the bad-server tests expect, so taking this document from a
// bad answer would show at once.
constexpr const char* kGoodDocument = R"({"AdIds":{"MaxIds":{"MaxBannerId":"served-banner"}}})";
// Valid JSON with one wrong type: DelayTimer is a string. The banner id beside it is well formed,
// so applying even part of the document would show as "bad".
constexpr const char* kRejectedDocument = R"({"AdIds":{"MaxIds":{"MaxBannerId":"bad"}},"DelayAds_Work":{"DelayTimer":"on"}})";

// Every way a configuration server lets the game down; none of them may replace what the
// game already has, nor become the cached last good answer.
struct BadServer {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<void(platform::test::TestHttpServer& server, httplib::Response& response)> answer;
};

// Apart from Garbage and RejectedDocument, each entry has the good document behind it, so it must
// be refused for the way it is delivered and not for what it says.
const BadServer kBadServers[] = {
    {"ErrorStatus",
     [](auto&, httplib::Response& r) {
       // The body is complete and valid; the status alone must be enough to refuse it.
       r.status = 503;
       r.set_content(Answer(kGoodDocument), "application/json");
     }},
    {"ShortBody",
     [](auto&, httplib::Response& r) {
       // Announces 200 bytes but sends 41, half of the 83-byte answer, and then returns false to
       // break off. The client has to notice that the body is short.
       r.set_content_provider(200, "application/json", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
         // Static because the provider runs after the route handler has returned.
         static const std::string body = Answer(kGoodDocument);
         if (offset == 0) sink.write(body.data(), body.size() / 2);
         return false;
       });
     }},
    {"TooSlow",
     [](auto& server, httplib::Response& r) {
       // Holds the answer back beyond the client's time limit, kTimeout in the tests below.
       server.Hold();
       r.set_content(Answer(kGoodDocument), "application/json");
     }},
    {"Redirect", [](auto&, httplib::Response& r) { r.set_redirect("/good"); }},
    {"Garbage", [](auto&, httplib::Response& r) { r.set_content("\x89PNG\r\n garbage {", "application/json"); }},
    {"RejectedDocument", [](auto&, httplib::Response& r) { r.set_content(Answer(kRejectedDocument), "application/json"); }},
};

class BadServerTest : public RemoteConfigFetchTest, public testing::WithParamInterface<BadServer> {
 protected:
  void Serve() {
    // The parameter is looked up when the request arrives, so one route serves all the kinds of
    // bad server.
    server.Routes().Get("/config", [this](const httplib::Request&, httplib::Response& r) { GetParam().answer(server, r); });
    // The target of the redirect really works, so a client that followed it would get the good
    // document and fail the test.
    server.Routes().Get("/good", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(Answer(kGoodDocument), "application/json");
    });
    server.Start();
  }
  /// The fetch is over: its failure line is out, or (the fault) its answer was delivered.
  bool FetchOver(const Run& run) {
    for (const auto& line : Warnings()) {
      if (line.find("fetch from") != std::string::npos) return true;
    }
    // If a bad answer is accepted, no failure line may ever come. Ending the wait here lets the
    // checks fail at once and not after the 20 s limit.
    return std::find(run.origins.begin(), run.origins.end(), platform::ConfigOrigin::Remote) != run.origins.end();
  }
  platform::test::TestHttpServer server;
  // Short, so the server that never answers costs the suite only this long.
  static constexpr std::chrono::milliseconds kTimeout{1000};
};

TEST_P(BadServerTest, TheCachedLastGoodAnswerStaysAppliedAndCached) {
  std::string error;
  // An id of its own, different from the served and the built-in ones, shows where the applied
  // value came from.
  ASSERT_TRUE(platform::ConfigValuesFile::Save(
      Cache(), {{"RemoteJsonValues", R"({"AdIds":{"MaxIds":{"MaxBannerId":"cached-banner"}}})"}}, error));
  // Both sides go through the same load and serialise steps, so the comparison is about the stored
  // values and not the layout of the file.
  const std::string cacheBefore = platform::ConfigValuesFile::Serialise(*platform::ConfigValuesFile::Load(Cache(), error));
  Serve();
  Run run(server.Url("/config"), Cache(), kTimeout);
  ASSERT_TRUE(run.FramesUntil([&] { return FetchOver(run); }));
  run.engine.Tick(1.0 / 60.0);
  // Exactly one completion: the failed fetch must not deliver a second one, not even with the
  // cached values again.
  EXPECT_EQ(run.origins, std::vector{platform::ConfigOrigin::Cached});
  EXPECT_EQ(run.max->BannerAdUnitId, "cached-banner");
  const auto cacheAfter = platform::ConfigValuesFile::Load(Cache(), error);
  ASSERT_TRUE(cacheAfter) << error;
  EXPECT_EQ(platform::ConfigValuesFile::Serialise(*cacheAfter), cacheBefore);
}

TEST_P(BadServerTest, WithoutACacheTheBuiltInDocumentAppliesWithTheFallbacks) {
  Serve();
  Run run(server.Url("/config"), Cache(), kTimeout);
  // The failure line is written on the worker and the built-in document arrives on the main
  // thread, so the test waits for both.
  ASSERT_TRUE(run.FramesUntil([&] { return FetchOver(run) && !run.origins.empty(); }));
  EXPECT_EQ(run.origins, std::vector{platform::ConfigOrigin::Default});
  EXPECT_EQ(run.max->BannerAdUnitId, "00017");
  EXPECT_FLOAT_EQ(run.values->LoadRemoteValues.Other_Varibles.Min_Total_RAM, 2048.f);
  // A cache file left by a refused answer would be taken for a good one at the next start.
  EXPECT_FALSE(std::filesystem::exists(Cache()));
}

// Names the cases after the kind of server, such as ErrorStatus, where the default would be a
// number.
INSTANTIATE_TEST_SUITE_P(Servers, BadServerTest, testing::ValuesIn(kBadServers),
                         [](const testing::TestParamInfo<BadServer>& server) { return std::string(server.param.name); });

TEST_F(RemoteConfigFetchTest, ARejectedDocumentIsNamedInTheLogWithItsFault) {
  platform::test::TestHttpServer server;
  server.Routes().Get("/config", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(Answer(kRejectedDocument), "application/json");
  });
  server.Start();
  Run run(server.Url("/config"), Cache());
  ASSERT_TRUE(run.FramesUntil([&] { return !run.origins.empty(); }));
  EXPECT_NE(run.max->BannerAdUnitId, "bad");
  const auto lines = Warnings();
  // The refusal and its reason make one line, and falling back adds no second warning. The check
  // also protects the read of lines[0].
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("DelayAds_Work.DelayTimer: expected a bool, got a string"), std::string::npos) << lines[0];
}

// A cache written by an older build that this one rejects counts as no cache at all.
TEST_F(RemoteConfigFetchTest, ARejectedCacheFallsBackExactlyAsNoCache) {
  std::string error;
  // Saved directly to the file, past the acceptance check that a fetched document goes through.
  ASSERT_TRUE(platform::ConfigValuesFile::Save(Cache(), {{"RemoteJsonValues", kRejectedDocument}}, error));
  Run run(DownUrl(), Cache());
  ASSERT_TRUE(run.FramesUntil([&] { return !run.origins.empty(); }));
  // Default and not Cached: the file is there and readable, but its content is refused on loading,
  // and with no server to ask only the built-in document is left.
  EXPECT_EQ(run.origins, std::vector{platform::ConfigOrigin::Default});
  EXPECT_EQ(run.max->BannerAdUnitId, "00017");
  EXPECT_EQ(run.values->LoadRemoteValues.Banner.GamePlay_Banner.AdType, "MAX");
  EXPECT_FLOAT_EQ(run.values->LoadRemoteValues.Other_Varibles.Available_RAM_Threshold, 300.f);
}

}  // namespace
}  // namespace game
