/*
 * Turns consent answers and ad revenue into records for the attribution SDK. Awake takes that SDK
 * from the engine's services, and each send does nothing while the pointer is null. Consent
 * choices are stored before that check, so the two public fields hold the last report even in a
 * run without the SDK.
 */
#include "game/ads/consent/AdjustHandler.h"

#include <string>

#include "engine/core/Engine.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/MediationSdk.h"
#include "platform/attribution/AttributionSdk.h"

namespace game {
namespace {
constexpr const char* kDmaPartner = "google_dma";
constexpr double kMicrosPerUnit = 1000000.0;
}  // namespace

void AdjustHandler::Awake() {
  Instance = this;
  sdk_ = engine().services.Get<platform::AttributionSdk>();
}

void AdjustHandler::OnDestroy() {
  // A newer handler may already have taken the slot, and destroying an older one must not clear
  // it.
  if (Instance == this) Instance = nullptr;
}

void AdjustHandler::AdjustUpdateOption(const std::string& isEurArea, char isAdsPersonalized, char isAdUserData) {
  // Only the character '1' counts as a yes; anything else, such as 'y' or a null character, is
  // stored and sent as 0.
  AdUserData = isAdUserData == '1' ? 1 : 0;
  AdsPersonalized = isAdsPersonalized == '1' ? 1 : 0;
  if (!sdk_) return;
  // The enabled switch stays unset: only the granular options say anything.
  sdk_->TrackThirdPartySharing({.granularOptions = {{kDmaPartner, "eea", isEurArea},
                                                    {kDmaPartner, "ad_personalization", std::to_string(AdsPersonalized)},
                                                    {kDmaPartner, "ad_user_data", std::to_string(AdUserData)}}});
}

void AdjustHandler::SendAdmobRevEvent(const platform::AdPaidValue& impressionData) {
  if (!sdk_) return;
  // Single precision, as the first network's revenue has always been computed.
  const float amount = static_cast<float>(impressionData.valueMicros) / static_cast<float>(kMicrosPerUnit);
  // An impression of 2500 micros is reported as about 0.0025.
  sdk_->TrackAdRevenue({.source = "admob_sdk", .revenue = static_cast<double>(amount), .currency = "USD"});
}

void AdjustHandler::SendMaxRevEvent(const std::string&, const platform::MediationAdInfo& impressionData) {
  if (!sdk_) return;
  // A format of "BANNER" with the identifier "abc" gives the unit "BANNER_abc".
  sdk_->TrackAdRevenue({.source = "applovin_max_sdk",
                        .revenue = impressionData.Revenue,
                        .currency = "USD",
                        .adRevenueNetwork = impressionData.NetworkName,
                        .adRevenueUnit = impressionData.AdFormat + "_" + impressionData.AdUnitIdentifier});
}

}  // namespace game
