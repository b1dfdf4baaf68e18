/*
 * Hands events to the bound SDK and drops them while none is bound.
 */
#include "game/analytics/AppMatrica.h"

namespace game {

void AppMatrica::ReportEvent(std::string_view name, std::string_view jsonText) {
  if (sdk_) sdk_->ReportEvent(name, jsonText);
}

void AppMatrica::SendEventsBuffer() {
  if (sdk_) sdk_->SendEventsBuffer();
}

}  // namespace game
