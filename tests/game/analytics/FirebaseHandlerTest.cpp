/*
 * Follows FirebaseHandler from its request for a dependency check to the events and consent it
 * passes to the main SDK. A scripted SDK holds the handler's callback until a test answers it from
 * a second thread, and the next engine tick lets the handler act on that answer on the main
 * thread. Ordinary events depend on a positive answer, while consent and the login event go out
 * without one.
 */
#include "game/analytics/FirebaseHandler.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"

namespace {

using platform::ConsentStatus;
using platform::ConsentType;
using platform::DependencyStatus;

// A main SDK whose dependency check the test answers by hand, from a thread of its own,
// as the real SDK's task does.
class ScriptedMainSdk final : public platform::MainAnalyticsSdk {
 public:
  // Stores the callback instead of calling it, so a test can act before the answer, or destroy the
  // handler first.
  void CheckAndFixDependenciesAsync(DependencyCallback done) override { pending = std::move(done); }
  const platform::AnalyticsApp* DefaultInstance() const override { return &app; }
  void SetAnalyticsCollectionEnabled(bool enabled) override { collection = enabled; }
  void LogEvent(std::string_view name, const std::vector<platform::AnalyticsParameter>& parameters) override {
    events.push_back(std::string(name));
    lastParameters = parameters;
  }
  void SetConsent(const platform::ConsentMap& consent) override { consents.push_back(consent); }

  /// Delivers the answer on another thread, as the SDK does.
  void Answer(DependencyStatus status) {
    // Joining at once keeps the by-reference captures valid and guarantees the callback has
    // returned before the caller ticks the engine. What the handler does with the answer is thus
    // left to that tick.
    std::thread worker([&] { pending(status); });
    worker.join();
  }

  DependencyCallback pending;
  platform::AnalyticsApp app{"[DEFAULT]"};
  bool collection = false;
  std::vector<std::string> events;
  std::vector<platform::AnalyticsParameter> lastParameters;
  std::vector<platform::ConsentMap> consents;
};

class FirebaseHandlerTest : public ::testing::Test {
 protected:
  FirebaseHandlerTest() {
    engine_.services.Provide<platform::MainAnalyticsSdk>(&sdk_);
    handler_ = &engine_.CreateObject("Firebase").AddComponent<game::FirebaseHandler>();
    engine_.Tick(1.0 / 60.0);  // Start: the check is asked for
  }
  /// Answers the check, then lets the next frame bring the answer to the main thread.
  void AnswerAndStep(DependencyStatus status) {
    ASSERT_TRUE(sdk_.pending) << "the handler asked for the dependency check when it started";
    sdk_.Answer(status);
    engine_.Tick(1.0 / 60.0);
  }

  // Declared before engine_, so the engine and its components are destroyed while the SDK they
  // were given still exists.
  ScriptedMainSdk sdk_;
  engine::Engine engine_;
  game::FirebaseHandler* handler_ = nullptr;
};

// The event logged before the answer is lost rather than queued: two calls are made, but the list
// ends with a single Game_Start.
TEST_F(FirebaseHandlerTest, EventsWaitForAPositiveAnswerThenGoOutWithoutParameters) {
  handler_->Log_MyFireBase_Event("Game_Start");
  EXPECT_TRUE(sdk_.events.empty());
  AnswerAndStep(DependencyStatus::Available);
  EXPECT_TRUE(handler_->firebaseInitialized);
  EXPECT_TRUE(sdk_.collection);
  EXPECT_EQ(handler_->app, &sdk_.app);
  handler_->Log_MyFireBase_Event("Game_Start");
  EXPECT_EQ(sdk_.events, std::vector<std::string>{"Game_Start"});
  EXPECT_TRUE(sdk_.lastParameters.empty());
}

TEST_F(FirebaseHandlerTest, AnyOtherAnswerLeavesTheSdkUnusedForTheRun) {
  AnswerAndStep(DependencyStatus::Unavailable);
  handler_->Log_MyFireBase_Event("Game_Start");
  handler_->LogFirebaseEvent(3);
  EXPECT_FALSE(handler_->firebaseInitialized);
  EXPECT_FALSE(sdk_.collection);
  EXPECT_TRUE(sdk_.events.empty());
}

// The SDK still holds the callback after the handler is destroyed, so running it must not reach
// the dead object. After the tick that completes the destruction the test no longer uses handler_;
// AnswerAndStep needs just the SDK and the engine.
TEST_F(FirebaseHandlerTest, AnAnswerArrivingAfterTheHandlerIsGoneIsIgnored) {
  engine_.Destroy(handler_->gameObject);
  engine_.Tick(1.0 / 60.0);
  EXPECT_EQ(game::FirebaseHandler::Instance, nullptr);
  AnswerAndStep(DependencyStatus::Available);
  EXPECT_FALSE(sdk_.collection);
}

// Of the three inputs just "1" grants; "0" and "y" both deny, so an unexpected string counts as
// refusal. One call sets all four consent types to the same status, and the handler's own fields
// keep the latest result.
TEST_F(FirebaseHandlerTest, ConsentGoesOutAtOnceAndTheLastCallDecides) {
  const auto all = [](ConsentStatus status) {
    return platform::ConsentMap{{ConsentType::AnalyticsStorage, status},
                                {ConsentType::AdStorage, status},
                                {ConsentType::AdUserData, status},
                                {ConsentType::AdPersonalization, status}};
  };
  handler_->SendFirebaseConsentDetail("1");  // before the SDK is ready
  handler_->SendFirebaseConsentDetail("0");
  handler_->SendFirebaseConsentDetail("y");
  ASSERT_EQ(sdk_.consents.size(), 3u);
  EXPECT_EQ(sdk_.consents[0], all(ConsentStatus::Granted));
  EXPECT_EQ(sdk_.consents[1], all(ConsentStatus::Denied));
  EXPECT_EQ(sdk_.consents[2], all(ConsentStatus::Denied));
  EXPECT_EQ(handler_->_consentStatus, ConsentStatus::Denied);
  EXPECT_EQ(handler_->consentdata, all(ConsentStatus::Denied));
}

// Creating a second handler must not replace Instance, which other code uses to reach the handler.
TEST_F(FirebaseHandlerTest, TheFirstHandlerStaysRegistered) {
  auto& second = engine_.CreateObject("Firebase2").AddComponent<game::FirebaseHandler>();
  EXPECT_EQ(game::FirebaseHandler::Instance, handler_);
  EXPECT_NE(&second, handler_);
}

TEST_F(FirebaseHandlerTest, TheUncalledHelpersKeepTheirShapes) {
  handler_->LogFirebaseEvent();  // login does not wait for the SDK
  EXPECT_EQ(sdk_.events, std::vector<std::string>{"login"});
  AnswerAndStep(DependencyStatus::Available);
  handler_->LogFirebaseEvent(7);
  ASSERT_EQ(sdk_.events.back(), "progress");
  ASSERT_EQ(sdk_.lastParameters.size(), 1u);
  EXPECT_EQ(sdk_.lastParameters[0].name, "percent");
  // The 7 passed in does not appear in the event; the percentage is fixed. It is a float widened
  // to double, about 0.400000006, so comparing with the double literal 0.4 would fail.
  EXPECT_EQ(std::get<double>(sdk_.lastParameters[0].value), static_cast<double>(0.4f));
}

}  // namespace
