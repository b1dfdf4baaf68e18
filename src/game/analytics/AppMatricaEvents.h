#pragma once
// Turns an ordered list of texts into one nested JSON text and reports it as one event of
// the report analytics SDK: ("Design", "Source_Coins", "50") becomes the event
// "GameEvents" with {"Design":{"Source_Coins":"50"}}. Also reports which ad placement
// asked which network for an ad. Static, one shared text buffer: main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AppMatricaEvents {
 public:
  AppMatricaEvents() = delete;

  /// Its name is the report's event name.
  enum class AnalyticsType { Extra = 0, GameEvents = 1 };
  /// Its name is the JSON key of an ad-placement report.
  enum class AdFormat {
    Admob_Banner = 0,
    Max_Banner = 1,
    Admob_SquareBanner = 2,
    Max_MREC = 3,
    Admob_Interstitial = 4,
    Max_Interstitial = 5,
    Admob_Rewarded = 6,
    Max_Rewarded = 7,
    AppOpen = 8,
  };

  /// "Extra" or "GameEvents".
  static std::string_view Name(AnalyticsType type);
  /// The enumerator's own name, e.g. "Max_MREC".
  static std::string_view Name(AdFormat format);

  /// Reports "GameEvents" with the JSON of `data` unless it is empty, then always sends
  /// the SDK's buffer.
  static void Log_Design_Event(const std::vector<std::string>& data);
  /// Same as Log_Design_Event; used for lists that begin with "Progression".
  static void Log_Progression_Event(const std::vector<std::string>& data);
  /// Reports an event named after `type` with the JSON of `data` unless it is empty;
  /// the buffer waits for the SDK's own schedule.
  static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);
  /// Reports "Ads_Placements" with {"<format>":"<EventName>"}, then sends the buffer.
  static void Log_AppMatrica_Ad_Event(AdFormat AdType, std::string_view EventName);

  /// True for a missing (null) or empty list.
  static bool IsNullOrEmpty(const std::vector<std::string>* value);
  /// {"t1":{"t2":…"tn"…}} with n − 1 objects; one text gives a bare JSON string. Every
  /// text is escaped as a JSON string, so quotes or backslashes in it cannot break or
  /// inject into the object; ordinary texts appear byte for byte.
  static std::string GetJsonFromParams(const std::vector<std::string>& data);

 private:
  static void ReportList(std::string_view eventName, const std::vector<std::string>& data);

  // Cleared at the start of every build; kept to reuse its capacity.
  static inline std::string stringBuilder;
};

}  // namespace game
