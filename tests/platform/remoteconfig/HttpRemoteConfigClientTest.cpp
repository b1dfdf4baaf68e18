// The configuration fetch over the game's two native HTTP clients: libcurl on worker
// threads, and libcurl stepped from frames, the way the browser page (which has no threads)
// fetches. Every case runs over both.
#include "platform/remoteconfig/HttpRemoteConfigClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/MainLoopCurlHttpClient.h"
#include "platform/net/TestHttpServer.h"
#include "platform/remoteconfig/ConfigValuesFile.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using test::TestHttpServer;

// RemoteJsonValues carries JSON text as an escaped string, so one decode of the answer leaves
// {"Banner":{}}, the text the tests compare with.
constexpr const char* kServed = R"({"RemoteJsonValues":"{\"Banner\":{}}","Other":"x"})";

// What one completion callback saw, copied at that moment so a later delivery can't change it.
struct Delivery {
  ConfigOrigin origin;
  std::string document;
  std::thread::id thread;
};

struct Transport {
  // Becomes part of the generated test names, so it must be non-empty and keep to letters, digits
  // and underscores.
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture. Each test calls it for a
  // client of its own.
  std::unique_ptr<HttpClient> (*make)();
};
const Transport kTransports[] = {
    {"WorkerThreads", [] { return MakeCurlHttpClient(); }},
    {"MainLoop", []() -> std::unique_ptr<HttpClient> { return std::make_unique<MainLoopCurlHttpClient>(); }},
};

// Holds no test parameter itself, so two suites with different parameter types can share it. A
// test may call WriteCache, then Serve, and Start last; SetUp must have filled http_ by then, as
// Start dereferences it.
class ConfigFetch : public testing::Test {
 protected:
  ConfigFetch() {
    logId_ = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
      std::lock_guard lock(logMutex_);
      // Other levels are dropped, so the tests search warnings alone.
      if (level == engine::log::Level::Warning) warnings_.emplace_back(line);
    });
    engine::log::SetQuiet(true);
  }
  // Both clients go while every member is still alive. Left to the members' own order,
  // deliveries_, logMutex_ and warnings_ would be destroyed first, and a late callback or log line
  // would write into them. The listener captures this, so it has to be removed before the body
  // ends.
  ~ConfigFetch() override {
    client_.reset();
    http_.reset();  // joins the workers before the engine's queue goes away
    engine::log::RemoveListener(logId_);
    engine::log::SetQuiet(false);
  }

  void Serve(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    // The route goes in before the server starts, and the port is known only afterwards, so
    // ServedUrl() must come after Serve().
    server_.Routes().Get("/config", std::move(handler));
    server_.Start();
  }
  std::string ServedUrl() { return server_.Url("/config"); }
  std::string DownUrl() { return closedPort_.Url("/config"); }
  std::filesystem::path CacheFile() const { return dir_ / "remote-config.json"; }

  void Start(const std::string& url) {
    RemoteConfigSettings settings;
    settings.url = url;
    settings.cacheFile = CacheFile();
    // Well under the 20 seconds RunFramesUntil allows, which leaves a fetch that runs out of time
    // room to report.
    settings.totalTimeout = std::chrono::milliseconds(3000);
    client_ = std::make_unique<HttpRemoteConfigClient>(settings, *http_, engine_.mainThread);
    // Added before FetchConfigs so that even a delivery made inside that call is recorded.
    client_->AddFetchCompleted([this](const ConfigResponse& response) {
      deliveries_.push_back({response.requestOrigin, client_->GetString("RemoteJsonValues", "<none>"),
                             std::this_thread::get_id()});
    });
    client_->FetchConfigs({}, {});
  }

  /// Runs frames until `done` holds; the bound only keeps a broken build from hanging.
  bool RunFramesUntil(const std::function<bool()>& done) {
    // Measured in real time because frame time runs ahead of it: each pass ticks 1/60 s but sleeps
    // only about 1 ms.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      engine_.Tick(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Matches on the word alone: the client's warning must keep "failed" in it, or WaitForFailure
  // runs out its 20 seconds, and another warning with that word would end the wait early.
  bool FetchFailureLogged() {
    std::lock_guard lock(logMutex_);
    for (const auto& line : warnings_)
      if (line.find("failed") != std::string::npos) return true;
    return false;
  }
  /// Waits for the failed fetch's log line, then for everything it may have posted.
  void WaitForFailure() {
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(RunFramesUntil([this] { return FetchFailureLogged(); }));
    // The callers expect exactly one delivery, so a wrong second one needs this frame to show up.
    engine_.Tick(1.0 / 60.0);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before Start.
  // Binary mode keeps the bytes comparable with CacheText().
  void WriteCache(const std::string& text) { std::ofstream(CacheFile(), std::ios::binary) << text; }
  std::string CacheText() const {
    std::ifstream in(CacheFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Declared ahead of dir_, which is initialized from it.
  test_support::TempFolder folder_{"rc"};
  const std::filesystem::path dir_ = folder_.Path();
  engine::Engine engine_;
  TestHttpServer server_;
  test::ClosedLoopbackPort closedPort_;
  std::unique_ptr<HttpClient> http_;  // set by the test's transport
  std::unique_ptr<HttpRemoteConfigClient> client_;
  std::vector<Delivery> deliveries_;
  std::mutex logMutex_;
  std::vector<std::string> warnings_;
  int logId_ = 0;
};

class HttpRemoteConfigClientTest : public ConfigFetch, public testing::WithParamInterface<Transport> {
 protected:
  void SetUp() override { http_ = GetParam().make(); }
};

std::string TransportName(const testing::TestParamInfo<Transport>& transport) { return transport.param.name; }

TEST_P(HttpRemoteConfigClientTest, ServedAnswerArrivesOnTheMainThreadAndIsCached) {
  Serve([](const httplib::Request&, httplib::Response& response) { response.set_content(kServed, "application/json"); });
  Start(ServedUrl());
  ASSERT_TRUE(RunFramesUntil([this] { return !deliveries_.empty(); }));
  // No cache was written, so the fetched answer must come alone, with no Default delivery before
  // it.
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0].origin, ConfigOrigin::Remote);
  EXPECT_EQ(deliveries_[0].document, R"({"Banner":{}})");
  EXPECT_EQ(deliveries_[0].thread, std::this_thread::get_id());
  EXPECT_EQ(client_->GetString("Other"), "x");
  std::string error;
  // Reads the file itself rather than the client's values, and runs no further frame first, so the
  // cache must already be written.
  const auto cached = ConfigValuesFile::Load(CacheFile(), error);
  ASSERT_TRUE(cached) << error;
  EXPECT_EQ(cached->at("RemoteJsonValues"), R"({"Banner":{}})");
}

TEST_P(HttpRemoteConfigClientTest, NextStartDeliversTheCacheFirstThenTheFetchedAnswer) {
  // The value "cached" isn't JSON, which also shows that GetString hands the text over unparsed.
  WriteCache(R"({"RemoteJsonValues":"cached"})");
  Serve([](const httplib::Request&, httplib::Response& response) { response.set_content(kServed, "application/json"); });
  Start(ServedUrl());
  ASSERT_TRUE(RunFramesUntil([this] { return deliveries_.size() >= 2; }));
  EXPECT_EQ(deliveries_[0].origin, ConfigOrigin::Cached);
  EXPECT_EQ(deliveries_[0].document, "cached");
  EXPECT_EQ(deliveries_[1].origin, ConfigOrigin::Remote);
  EXPECT_EQ(deliveries_[1].document, R"({"Banner":{}})");
}

TEST_P(HttpRemoteConfigClientTest, ServerDownWithACacheKeepsTheCache) {
  WriteCache(R"({"RemoteJsonValues":"cached"})");
  Start(DownUrl());
  WaitForFailure();
  // The failed fetch must add no delivery of its own after the cached one.
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0].origin, ConfigOrigin::Cached);
  EXPECT_EQ(client_->Origin(), ConfigOrigin::Cached);
  EXPECT_EQ(client_->GetString("RemoteJsonValues"), "cached");
}

TEST_P(HttpRemoteConfigClientTest, ServerDownWithoutACacheReportsDefault) {
  Start(DownUrl());
  WaitForFailure();
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0].origin, ConfigOrigin::Default);
  EXPECT_EQ(deliveries_[0].document, "<none>");
}

TEST_P(HttpRemoteConfigClientTest, NoUrlAndNoCacheReportsDefault) {
  Start("");
  // A single tick instead of a wait: the Default report must be there by the end of the first
  // frame.
  engine_.Tick(1.0 / 60.0);
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0].origin, ConfigOrigin::Default);
}

TEST_P(HttpRemoteConfigClientTest, SlowServerNeverHoldsUpAFrame) {
  Serve([this](const httplib::Request&, httplib::Response& response) {
    // Blocks the server's handler thread, not the frames. If an assertion ends the test early, the
    // server's Stop() calls Release(), so the handler can't hang.
    server_.Hold();
    response.set_content(kServed, "application/json");
  });
  Start(ServedUrl());
  // Waits by running frames because the MainLoop transport sends nothing unless frames step it.
  ASSERT_TRUE(RunFramesUntil([this] { return server_.Holding() == 1; }));
  // The answer is held at the server the whole time these frames run.
  for (int frame = 0; frame < 30; ++frame) engine_.Tick(1.0 / 60.0);
  EXPECT_TRUE(deliveries_.empty());
  EXPECT_EQ(server_.Holding(), 1) << "the frames ran only after the server answered";
  server_.Release();
  ASSERT_TRUE(RunFramesUntil([this] { return !deliveries_.empty(); }));
  EXPECT_EQ(deliveries_[0].origin, ConfigOrigin::Remote);
}

struct BadAnswer {
  const char* name;
  std::function<void(httplib::Response&)> answer;
};

class FailedFetch : public ConfigFetch, public testing::WithParamInterface<std::tuple<Transport, BadAnswer>> {
 protected:
  void SetUp() override { http_ = std::get<0>(GetParam()).make(); }
};

TEST_P(FailedFetch, LeavesTheCacheAndTheHeldValuesAlone) {
  const std::string before = R"({"RemoteJsonValues":"cached"})";
  WriteCache(before);
  // GetParam is static, so the handler can use it on the server's thread without capturing the
  // test.
  Serve([](const httplib::Request&, httplib::Response& response) { std::get<1>(GetParam()).answer(response); });
  Start(ServedUrl());
  WaitForFailure();
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0].origin, ConfigOrigin::Cached);
  EXPECT_EQ(client_->GetString("RemoteJsonValues"), "cached");
  EXPECT_EQ(CacheText(), before);
}

// Two transports times four answers make eight tests, with names such as
// WorkerThreads_ErrorStatus.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedFetch,
    testing::Combine(testing::ValuesIn(kTransports), testing::Values(
        BadAnswer{"ErrorStatus",
                  [](httplib::Response& r) {
                    r.status = 500;
                    // The body is a good answer, so the status alone has to make the fetch fail.
                    r.set_content(kServed, "application/json");
                  }},
        BadAnswer{"TruncatedBody",
                  [](httplib::Response& r) {
                    // Announces 200 bytes but writes only the first 20 of kServed,
                    // {"RemoteJsonValues": and nothing more. Returning false then ends the
                    // transfer, so the client gets a body shorter than promised.
                    r.set_content_provider(200, "application/json",
                                           [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             if (offset == 0) sink.write(kServed, 20);
                                             return false;
                                           });
                  }},
        BadAnswer{"NotJson", [](httplib::Response& r) { r.set_content("<html>gateway</html>", "text/html"); }},
        BadAnswer{"NotStrings",
                  [](httplib::Response& r) { r.set_content(R"({"RemoteJsonValues":{"Banner":{}}})", "application/json"); }})),
    [](const testing::TestParamInfo<std::tuple<Transport, BadAnswer>>& param) {
      return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
    });

TEST_P(HttpRemoteConfigClientTest, DamagedCacheIsSkippedWithALogLine) {
  // The raw string ends at the )" pair, so the file holds {"RemoteJsonValues":"cut off with
  // neither closing quote nor brace.
  WriteCache(R"({"RemoteJsonValues":"cut off)");
  Serve([](const httplib::Request&, httplib::Response& response) { response.set_content(kServed, "application/json"); });
  Start(ServedUrl());
  ASSERT_TRUE(RunFramesUntil([this] { return !deliveries_.empty(); }));
  // A damaged cache must not count as a delivery, neither Cached nor Default.
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0].origin, ConfigOrigin::Remote);
  std::lock_guard lock(logMutex_);
  ASSERT_FALSE(warnings_.empty());
  // Looks at the first warning, so the cache has to be reported before anything else goes wrong.
  EXPECT_NE(warnings_[0].find("damaged cache"), std::string::npos) << warnings_[0];
}

TEST_P(HttpRemoteConfigClientTest, ClientGoneBeforeTheAnswerIsHarmless) {
  Serve([this](const httplib::Request&, httplib::Response& response) {
    server_.Hold();
    response.set_content(kServed, "application/json");
  });
  Start(ServedUrl());
  ASSERT_TRUE(RunFramesUntil([this] { return server_.Holding() == 1; })) << "the request never reached the server";
  // Goes while the answer is still held, so the completion can only come after the client is gone.
  client_.reset();
  // Must come before http_.reset(), which would otherwise wait on a worker whose answer is still
  // held.
  server_.Release();
  http_.reset();  // waits for the worker, which posts its completion to the queue
  // Runs whatever was queued for the main thread after the client's end; none of it may reach the
  // callback.
  engine_.Tick(1.0 / 60.0);
  EXPECT_TRUE(deliveries_.empty());
}

INSTANTIATE_TEST_SUITE_P(Transports, HttpRemoteConfigClientTest, testing::ValuesIn(kTransports), TransportName);

}  // namespace
}  // namespace platform
