#pragma once
// The report analytics SDK as the game calls it: one static door, as the SDK itself
// offers, bound to the engine's SDK by AppMatricaActivator. Until something is bound every
// call is dropped, so a scene without analytics runs unchanged.
#include <string_view>

#include "platform/analytics/ReportAnalyticsSdk.h"

namespace game {

class AppMatrica {
 public:
  AppMatrica() = delete;

  /// Routes every call to `sdk` (null: drop them). Main thread only.
  static void Bind(platform::ReportAnalyticsSdk* sdk) { sdk_ = sdk; }
  /// The SDK calls go to; null when none is bound.
  static platform::ReportAnalyticsSdk* Bound() { return sdk_; }

  /// Reports `name` with `jsonText` as its parameters (empty: none); buffered.
  static void ReportEvent(std::string_view name, std::string_view jsonText = {});
  /// Sends the buffered events now.
  static void SendEventsBuffer();

 private:
  static inline platform::ReportAnalyticsSdk* sdk_ = nullptr;
};

}  // namespace game
