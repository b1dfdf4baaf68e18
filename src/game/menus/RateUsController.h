#pragma once
// The rate-us panel and the store's in-app review flow. The configuration decides when the
// panel is offered (after some missions); once a review flow has completed the player is
// never asked again.
#include <optional>

#include "engine/core/Behaviour.h"
#include "game/ads/RateUsPrompt.h"
#include "platform/device/ReviewService.h"

namespace game {

class RateUsController : public engine::Behaviour, public RateUsPrompt {
 public:
  static inline RateUsController* Instance = nullptr;

  /// The review service and the information of the flow in progress, held while it runs.
  platform::ReviewService* reviewManager = nullptr;
  std::optional<platform::ReviewInfo> reviewInfo;

  void Awake() override;
  void OnDestroy() override;

  /// Shows the panel unless the player has rated already.
  void RateUs() override;
  /// The panel's rate button: starts the review flow and hides the panel.
  void RateUsPressed();
  /// The panel's close button.
  void CloseRateUs();
  /// Opens the game's page in the store.
  void RateUsToStore();
  /// Requests a review flow, launches it and marks the player as rated when it completes.
  engine::Routine RequestReviews();

 private:
  engine::SceneObject* Panel() const;
};

}  // namespace game
