/*
 * Hands events to the bound SDK and drops them while none is bound.
 */
#include "game/analytics/AppMetrica.h"

namespace game {

void AppMetrica::ReportEvent(std::string_view name, std::string_view jsonText) {
  if (sdk_) sdk_->ReportEvent(name, jsonText);
}

void AppMetrica::SendEventsBuffer() {
  if (sdk_) sdk_->SendEventsBuffer();
}

}  // namespace game
