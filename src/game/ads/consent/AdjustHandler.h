#pragma once
// The attribution SDK's door for the player's data-sharing choices, and the two ad-revenue
// records the ad adapters also send themselves.
#include <string>

#include "engine/core/Behaviour.h"

namespace platform {
class AttributionSdk;
struct AdPaidValue;
struct MediationAdInfo;
}  // namespace platform

namespace game {

class AdjustHandler : public engine::Behaviour {
 public:
  /// The handler created last; every new one takes over.
  static inline AdjustHandler* Instance = nullptr;

  /// The choices reported last, 0 or 1.
  int AdsPersonalized = 0;
  int AdUserData = 0;

  void Awake() override;
  void OnDestroy() override;

  /// One data-sharing record for the partner "google_dma": "eea" = `isEurArea`,
  /// "ad_personalization" and "ad_user_data" = "1" when their character is '1', else "0".
  void AdjustUpdateOption(const std::string& isEurArea, char isAdsPersonalized, char isAdUserData);
  /// The first network's revenue record: micro-units to dollars, always "USD".
  void SendAdmobRevEvent(const platform::AdPaidValue& impressionData);
  /// The mediation network's revenue record; the unit comes from the ad information.
  void SendMaxRevEvent(const std::string& adUnitId, const platform::MediationAdInfo& impressionData);

 private:
  platform::AttributionSdk* sdk_ = nullptr;
};

}  // namespace game
