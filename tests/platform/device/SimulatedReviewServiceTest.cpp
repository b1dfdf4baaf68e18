/*
 * Drives the simulated review service on a clock the test moves by hand, so no real time passes. A
 * request hands out review information, a launch spends it, and each answers through a callback
 * once the clock has advanced past the latency. The helpers do both steps, call and advance, and
 * return the answer.
 */
#include "platform/device/SimulatedReviewService.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

class SimulatedReviewServiceTest : public testing::Test {
 protected:
  // The callback writes to a local, so the answer has to come within the one second advanced here.
  // Settings used with these helpers must keep the latency below that, or the result is empty and
  // the callers' `->` has nothing to read.
  std::optional<ReviewResult> Request(SimulatedReviewService& service) {
    std::optional<ReviewResult> answer;
    service.RequestReviewFlow([&](const ReviewResult& r) { answer = r; });
    clock.AdvanceBy(1.0);
    return answer;
  }
  std::optional<ReviewResult> Launch(SimulatedReviewService& service, const ReviewInfo& info) {
    std::optional<ReviewResult> answer;
    service.LaunchReviewFlow(info, [&](const ReviewResult& r) { answer = r; });
    clock.AdvanceBy(1.0);
    return answer;
  }
  engine::ServiceClock clock;
};

TEST_F(SimulatedReviewServiceTest, AnswersAfterItsDelayOnTheServiceClock) {
  SimulatedReviewService service(clock, {.requestSucceeds = true, .launchSucceeds = true, .latencySeconds = 0.5});
  bool answered = false;
  service.RequestReviewFlow([&](const ReviewResult&) { answered = true; });
  // With a latency of 0.5 s, 0.49 falls just short and 0.49 + 0.02 = 0.51 is just past it. Staying
  // off the exact value keeps floating-point rounding out of the result.
  clock.AdvanceBy(0.49);
  EXPECT_FALSE(answered);
  clock.AdvanceBy(0.02);
  EXPECT_TRUE(answered);
}

TEST_F(SimulatedReviewServiceTest, ALaunchNeedsInformationItHandedOutAndUsesItOnce) {
  SimulatedReviewService service(clock);
  const auto request = Request(service);
  ASSERT_TRUE(request && request->Ok());
  // A refused token must not use up the real one, which is why the genuine launch comes after it.
  EXPECT_FALSE(Launch(service, {.token = "made-up"})->Ok());
  EXPECT_TRUE(Launch(service, request->info)->Ok());
  EXPECT_FALSE(Launch(service, request->info)->Ok()) << "one flow per review information";
  // Of the three launches only the middle one succeeded, and only that one counts.
  EXPECT_EQ(service.CompletedFlows(), 1);
}

TEST_F(SimulatedReviewServiceTest, TheSettingsMakeEitherStepFail) {
  SimulatedReviewService refusing(clock, {.requestSucceeds = false, .launchSucceeds = true, .latencySeconds = 0.1});
  EXPECT_FALSE(Request(refusing)->Ok());
  SimulatedReviewService failing(clock, {.requestSucceeds = true, .launchSucceeds = false, .latencySeconds = 0.1});
  const auto request = Request(failing);
  ASSERT_TRUE(request->Ok());
  EXPECT_FALSE(Launch(failing, request->info)->Ok());
  EXPECT_EQ(failing.CompletedFlows(), 0);
}

TEST_F(SimulatedReviewServiceTest, AnswersStillPendingGoWithTheService) {
  bool answered = false;
  {
    // The service dies at the end of this block while the clock lives on, so its pending callback
    // must not stay behind on the clock.
    SimulatedReviewService service(clock);
    service.RequestReviewFlow([&](const ReviewResult&) { answered = true; });
  }
  // Default settings answer within the helpers' one second, so five seconds would expose a
  // callback that had survived.
  clock.AdvanceBy(5.0);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace platform
