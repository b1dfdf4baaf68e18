/*
 * Runs the curl-based client against a real HTTP server on this machine, started anew for each
 * test with the shared test routes. Most tests send a blocking request and look at the status,
 * body and error it returns; two use the asynchronous Send to check which thread completes it and
 * what happens when the client is destroyed first. The last test checks the URL rules alone,
 * without a server.
 */
#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <string>

#include "platform/net/ClientTestRoutes.h"
#include "platform/net/TestHttpServer.h"
#include "platform/net/UrlPolicy.h"

namespace platform {
namespace {

using test::TestHttpServer;

class CurlHttpClientTest : public testing::Test {
 protected:
  // Routes go in before the server starts, so the first request already finds them.
  void SetUp() override {
    test::AddClientTestRoutes(server);
    server.Start();
  }

  HttpRequest Get(const std::string& path) {
    HttpRequest request;
    request.url = server.Url(path);
    return request;
  }

  // Declared before the client, so it is destroyed after it and is still there while the client
  // shuts down.
  TestHttpServer server;
  CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, GetsBodyAndSendsHeaders) {
  auto request = Get("/hello");
  request.headers["X-Player"] = "one";
  const auto response = client.SendAndWait(request);
  EXPECT_TRUE(response.Ok()) << response.error;
  EXPECT_EQ(response.status, 200);
  // The route appends the X-Player value to its greeting, so this text proves that the header was
  // sent.
  EXPECT_EQ(response.body, "hello one");
}

TEST_F(CurlHttpClientTest, PostsTheBody) {
  auto request = Get("/echo");
  request.method = "POST";
  request.body = R"({"events":[1,2,3]})";
  const auto response = client.SendAndWait(request);
  EXPECT_TRUE(response.Ok()) << response.error;
  EXPECT_EQ(response.body, request.body);
}

TEST_F(CurlHttpClientTest, ErrorStatusIsNotOk) {
  const auto response = client.SendAndWait(Get("/broken"));
  EXPECT_FALSE(response.Ok());
  // The status survives even though the response is not Ok, which tells a server that answered
  // badly from one that never answered (status 0).
  EXPECT_EQ(response.status, 503);
}

TEST_F(CurlHttpClientTest, TruncatedBodyIsAFailureNotData) {
  const auto response = client.SendAndWait(Get("/truncated"));
  EXPECT_FALSE(response.Ok());
  EXPECT_FALSE(response.error.empty());
  // The route promises 100 bytes, sends 5 and drops the connection. Those 5 bytes must not be
  // passed on, or a caller could take them for the whole answer.
  EXPECT_TRUE(response.body.empty());
}

TEST_F(CurlHttpClientTest, OversizedBodyFailsInsteadOfFillingMemory) {
  auto request = Get("/big");
  // The route sends 4096 bytes, four times this limit.
  request.maxBodyBytes = 1024;
  const auto response = client.SendAndWait(request);
  EXPECT_FALSE(response.Ok());
  EXPECT_NE(response.error.find("longer than 1024"), std::string::npos) << response.error;
}

TEST_F(CurlHttpClientTest, ServerDownGivesNoStatus) {
  const test::ClosedLoopbackPort closed;
  HttpRequest request;
  request.url = closed.Url("/x");
  const auto response = client.SendAndWait(request);
  EXPECT_FALSE(response.Ok());
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(CurlHttpClientTest, SlowServerRunsIntoTheTotalTimeout) {
  auto request = Get("/slow");
  // The handler holds its answer back, so only this limit can end the request.
  request.totalTimeout = std::chrono::milliseconds(200);
  const auto response = client.SendAndWait(request);
  EXPECT_FALSE(response.Ok());
  EXPECT_EQ(response.status, 0);
}

TEST_F(CurlHttpClientTest, SendCompletesOnAWorkerThread) {
  std::promise<std::pair<HttpResponse, std::thread::id>> done;
  client.Send(Get("/hello"), [&done](HttpResponse response) {
    done.set_value({std::move(response), std::this_thread::get_id()});
  });
  // Blocks until the completion has run, so a completion that never came would hang the test
  // rather than fail it.
  auto [response, thread] = done.get_future().get();
  EXPECT_TRUE(response.Ok()) << response.error;
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(CurlHttpClientTest, ClientGoingAwayAbortsRequestsInFlight) {
  std::atomic<bool> called{false};
  auto shortLived = std::make_unique<CurlHttpClient>();
  auto request = Get("/slow");
  request.totalTimeout = std::chrono::minutes(2);  // only the abort can end it early
  shortLived->Send(request, [&called](HttpResponse) { called = true; });
  // Waits until the handler is holding the request, so that the client is destroyed with a
  // transfer truly in flight. The time limit turns a request that never arrives into a failure
  // instead of an endless loop.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (server.Holding() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  ASSERT_EQ(server.Holding(), 1) << "the request never reached the server";
  // The server keeps holding the answer back, so the destructor can only return by
  // aborting the transfer; a destructor that waits for the answer is caught here.
  auto destroyed = std::async(std::launch::async, [&shortLived] { shortLived.reset(); });
  // The reset runs on another thread so that this one can time it.
  const bool returned = destroyed.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // Must come before the second wait: a destructor stuck on the answer is let go here, and the
  // test then fails instead of hanging.
  server.Release();
  destroyed.wait();
  EXPECT_TRUE(returned) << "the destructor waited for the answer instead of aborting it";
  // Read only once the destructor has finished.
  EXPECT_FALSE(called) << "the completion of an aborted request ran against its dead owner";
}

TEST_F(CurlHttpClientTest, RefusedUrlsNeverLeaveTheMachine) {
  HttpRequest request;
  request.url = "http://example.com/config";
  const auto response = client.SendAndWait(request);
  EXPECT_FALSE(response.Ok());
  // The wording shows that the URL rule refused the request; a network failure would give another
  // error.
  EXPECT_NE(response.error.find("use https"), std::string::npos) << response.error;
}

TEST(UrlPolicy, HttpsAnywherePlainHttpOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://config.example.com/v1", true},
      {"http://127.0.0.1:8080/config", true},
      {"http://127.8.9.10/config", true},
      {"http://localhost:9000/", true},
      {"http://[::1]:9000/", true},
      {"http://example.com/config", false},
      {"http://127.0.0.1.example.com/config", false},
      {"http://10.0.0.1/config", false},
      {"http://[::2]/config", false},
      {"ftp://127.0.0.1/config", false},
      {"file:///etc/passwd", false},
      {"example.com/config", false},
      {"", false},
  };
  // An empty refusal text means the URL is allowed.
  for (const auto& c : cases) EXPECT_EQ(UrlPolicy::Refusal(c.url).empty(), c.allowed) << c.url;
}

}  // namespace
}  // namespace platform
