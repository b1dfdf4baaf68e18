/*
 * Turns the mediation network's error codes into their printable names, as a lookup without state.
 */
#include "platform/ads/MediationSdk.h"

namespace platform {

std::string_view MediationErrorCodeName(MediationErrorCode code) {
  switch (code) {
    case MediationErrorCode::Unspecified: return "Unspecified";
    case MediationErrorCode::NoFill: return "NoFill";
    case MediationErrorCode::AdLoadFailed: return "AdLoadFailed";
    case MediationErrorCode::AdDisplayFailed: return "AdDisplayFailed";
    case MediationErrorCode::NetworkError: return "NetworkError";
    case MediationErrorCode::NetworkTimeout: return "NetworkTimeout";
    case MediationErrorCode::NoNetwork: return "NoNetwork";
    case MediationErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case MediationErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
  }
  // A number the enum doesn't list, which a cast can produce, falls through the switch and reads
  // as "Unspecified", just like code -1.
  return "Unspecified";
}

}  // namespace platform
