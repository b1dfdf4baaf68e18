// The HTTP client of a build without threads, against a real server on 127.0.0.1: requests
// go out and answer only as frames step them, on the thread that runs the frames, and a
// client that goes away takes its transfers with it.
#include "platform/net/MainLoopCurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/MainLoopTasks.h"
#include "platform/net/ClientTestRoutes.h"
#include "platform/net/TestHttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using test::TestHttpServer;

class MainLoopCurlHttpClientTest : public testing::Test {
 protected:
  void SetUp() override {
    test::AddClientTestRoutes(server);
    server.Start();
  }

  HttpRequest Request(const std::string& path) {
    HttpRequest request;
    request.url = server.Url(path);
    return request;
  }
  /// Runs frames until `done` holds; the bound only keeps a broken build from hanging.
  static bool FramesUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      engine::MainLoopTasks::RunOnce();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  TestHttpServer server;
  std::unique_ptr<MainLoopCurlHttpClient> client = std::make_unique<MainLoopCurlHttpClient>();
};

TEST_F(MainLoopCurlHttpClientTest, AnswersArriveInFramesOnTheirThreadAndACompletionMaySendTheNext) {
  std::optional<HttpResponse> hello;
  std::optional<HttpResponse> echo;
  std::thread::id answeredOn;
  auto request = Request("/hello");
  request.headers["X-Player"] = "one";
  client->Send(request, [&](HttpResponse response) {
    hello = std::move(response);
    answeredOn = std::this_thread::get_id();
    auto post = Request("/echo");
    post.method = "POST";
    post.body = R"({"events":[1,2,3]})";
    client->Send(post, [&](HttpResponse second) { echo = std::move(second); });
  });
  ASSERT_TRUE(FramesUntil([&] { return echo.has_value(); }));
  EXPECT_TRUE(hello->Ok()) << hello->error;
  EXPECT_EQ(hello->body, "hello one");
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(echo->Ok()) << echo->error;
  EXPECT_EQ(echo->body, R"({"events":[1,2,3]})");
}

TEST_F(MainLoopCurlHttpClientTest, FailuresAnswerInALaterFrameNeverInsideSend) {
  struct Case {
    const char* what;
    HttpRequest request;
    long status;        // 0: no HTTP answer came
    const char* error;  // a part of the error text; empty: none expected
  };
  const test::ClosedLoopbackPort closed;
  HttpRequest refused;
  refused.url = "http://example.com/config";
  HttpRequest put = Request("/hello");
  put.method = "PUT";
  HttpRequest down;
  down.url = closed.Url("/x");
  HttpRequest big = Request("/big");
  big.maxBodyBytes = 1024;
  const Case cases[] = {
      {"plain http elsewhere", refused, 0, "use https"},
      {"a method the game does not use", put, 0, "unsupported method"},
      {"nothing listening", down, 0, "connect"},
      {"an error status", Request("/broken"), 503, ""},
      {"an answer over the limit", big, 200, "longer than 1024"},
  };
  for (const auto& c : cases) {
    std::optional<HttpResponse> answer;
    client->Send(c.request, [&](HttpResponse response) { answer = std::move(response); });
    EXPECT_FALSE(answer) << c.what << ": answered inside Send";
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); })) << c.what;
    EXPECT_FALSE(answer->Ok()) << c.what;
    EXPECT_EQ(answer->status, c.status) << c.what;
    EXPECT_NE(answer->error.find(c.error), std::string::npos) << c.what << ": " << answer->error;
    EXPECT_TRUE(answer->error.empty() || answer->body.empty()) << c.what << ": a failed transfer hands over no data";
  }
}

TEST_F(MainLoopCurlHttpClientTest, AClientGoneWithARequestInFlightRunsNoCompletionAndNoStep) {
  bool called = false;
  client->Send(Request("/slow"), [&](HttpResponse) { called = true; });
  ASSERT_TRUE(FramesUntil([&] { return server.Holding() == 1; })) << "the request never reached the server";
  client.reset();
  server.Release();
  for (int frame = 0; frame < 5; ++frame) engine::MainLoopTasks::RunOnce();  // must not step the freed client
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform
