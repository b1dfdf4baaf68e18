/*
 * Maps the consent enums to wire texts held in string literals, so the views outlive the call; a
 * status other than Granted reads as "denied", the stricter answer.
 */
#include "platform/analytics/MainAnalyticsSdk.h"

namespace platform {

std::string_view ConsentTypeName(ConsentType type) {
  switch (type) {
    case ConsentType::AnalyticsStorage: return "analytics_storage";
    case ConsentType::AdStorage: return "ad_storage";
    case ConsentType::AdUserData: return "ad_user_data";
    case ConsentType::AdPersonalization: return "ad_personalization";
  }
  return "unknown";
}

std::string_view ConsentStatusName(ConsentStatus status) {
  return status == ConsentStatus::Granted ? "granted" : "denied";
}

}  // namespace platform
