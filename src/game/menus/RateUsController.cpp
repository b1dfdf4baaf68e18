/*
 * Offers a rate-us panel and runs the store's review flow behind it. The flow has two steps,
 * request and launch, and the routine checks a shared slot once a frame for the answer to each.
 * Only when both succeed is the player marked as rated in the persistent store, which keeps RateUs
 * from showing the panel again; a failure is logged and leaves the mark unset.
 */
#include "game/menus/RateUsController.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/device/AppIdentity.h"
#include "platform/device/OpenUrl.h"
#include "platform/store/PersistentStore.h"

namespace game {

namespace {
constexpr const char* kRateNowKey = "RateNow";
constexpr const char* kStoreLinkPrefix = "market://details?id=";

using Answer = std::shared_ptr<std::optional<platform::ReviewResult>>;

// The service answers into a slot the routine polls, so an answer that comes after the
// panel is gone lands nowhere harmful.
platform::ReviewService::Completion Into(const Answer& answer) {
  // The pointer is captured by value, so the callback shares ownership and the slot outlives the
  // routine if need be.
  return [answer](const platform::ReviewResult& result) { *answer = result; };
}
}  // namespace

void RateUsController::Awake() {
  if (!Instance) Instance = this;
  // The two pointers are claimed separately, each only when free, and OnDestroy releases only
  // those that still point here.
  if (!RateUsPrompt::Instance) RateUsPrompt::Instance = this;
}

void RateUsController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  if (RateUsPrompt::Instance == this) RateUsPrompt::Instance = nullptr;
}

engine::SceneObject* RateUsController::Panel() const {
  // The panel is the first child, so hiding it leaves this object, which runs the review routine,
  // active.
  const auto& children = gameObject.transform.Children();
  return children.empty() ? nullptr : &children.front()->Owner();
}

void RateUsController::RateUs() {
  const auto* store = engine().services.Get<platform::PersistentStore>();
  // Any stored value but 0 counts as rated. Without a store the panel stays hidden, as a rating
  // could not be looked up.
  if (!store || store->GetInt(kRateNowKey) != 0) return;
  if (engine::SceneObject* panel = Panel()) panel->SetActive(true);
}

void RateUsController::RateUsPressed() {
  StartRoutine("RequestReviews", RequestReviews());
  CloseRateUs();
}

void RateUsController::CloseRateUs() {
  if (engine::SceneObject* panel = Panel()) panel->SetActive(false);
}

void RateUsController::RateUsToStore() {
  if (auto* opener = engine().services.Get<platform::OpenUrl>())
    opener->Open(kStoreLinkPrefix + std::string(platform::PackageIdentifier()));
}

engine::Routine RateUsController::RequestReviews() {
  reviewManager = engine().services.Get<platform::ReviewService>();
  if (!reviewManager) co_return;
  const Answer request = std::make_shared<std::optional<platform::ReviewResult>>();
  reviewManager->RequestReviewFlow(Into(request));
  while (!*request) co_await engine::NextFrame{};
  if (!(*request)->Ok()) {
    engine::log::Info("rate us: the review flow was not granted: " + (*request)->error);
    co_return;
  }
  reviewInfo = (*request)->info;
  const Answer launch = std::make_shared<std::optional<platform::ReviewResult>>();
  reviewManager->LaunchReviewFlow(*reviewInfo, Into(launch));
  while (!*launch) co_await engine::NextFrame{};
  // The information is kept until the launch has answered, then dropped whether or not it
  // succeeded.
  reviewInfo.reset();
  if (!(*launch)->Ok()) {
    engine::log::Info("rate us: the review flow did not complete: " + (*launch)->error);
    co_return;
  }
  if (auto* store = engine().services.Get<platform::PersistentStore>()) store->SetInt(kRateNowKey, 1);
}

}  // namespace game
