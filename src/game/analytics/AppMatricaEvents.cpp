/*
 * Turns lists of texts into nested JSON and ad requests into one key and value, then hands the
 * result to AppMatrica. List events go through ReportList, which skips empty lists; the design and
 * progression calls then flush the buffer, while ReportCustomEvent does not. Both JSON builders
 * write into one shared string, so they must not run at the same time.
 */
#include "game/analytics/AppMatricaEvents.h"

#include "game/analytics/AppMatrica.h"
#include "platform/analytics/NestedJson.h"

namespace game {
namespace {

constexpr std::string_view kGameEvents = "GameEvents";
constexpr std::string_view kAdPlacementsEvent = "Ads_Placements";

}  // namespace

std::string_view AppMatricaEvents::Name(AnalyticsType type) {
  return type == AnalyticsType::Extra ? "Extra" : "GameEvents";
}

std::string_view AppMatricaEvents::Name(AdFormat format) {
  switch (format) {
    case AdFormat::Admob_Banner: return "Admob_Banner";
    case AdFormat::Max_Banner: return "Max_Banner";
    case AdFormat::Admob_SquareBanner: return "Admob_SquareBanner";
    case AdFormat::Max_MREC: return "Max_MREC";
    case AdFormat::Admob_Interstitial: return "Admob_Interstitial";
    case AdFormat::Max_Interstitial: return "Max_Interstitial";
    case AdFormat::Admob_Rewarded: return "Admob_Rewarded";
    case AdFormat::Max_Rewarded: return "Max_Rewarded";
    case AdFormat::AppOpen: return "AppOpen";
  }
  // Reached only by a value that is no enumerator, such as a cast integer. Without a default case,
  // compilers can warn when a new format is not listed.
  return "Unknown";
}

bool AppMatricaEvents::IsNullOrEmpty(const std::vector<std::string>* value) { return !value || value->empty(); }

std::string AppMatricaEvents::GetJsonFromParams(const std::vector<std::string>& data) {
  stringBuilder.clear();
  platform::AppendNestedJson(stringBuilder, data);
  // Returns a copy, so the caller's text survives the next build, which clears the shared buffer.
  return stringBuilder;
}

void AppMatricaEvents::ReportList(std::string_view eventName, const std::vector<std::string>& data) {
  if (IsNullOrEmpty(&data)) return;
  AppMatrica::ReportEvent(eventName, GetJsonFromParams(data));
}

void AppMatricaEvents::Log_Design_Event(const std::vector<std::string>& data) {
  ReportList(kGameEvents, data);
  AppMatrica::SendEventsBuffer();
}

void AppMatricaEvents::Log_Progression_Event(const std::vector<std::string>& data) {
  ReportList(kGameEvents, data);
  AppMatrica::SendEventsBuffer();
}

void AppMatricaEvents::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data) {
  ReportList(Name(type), data);
}

void AppMatricaEvents::Log_AppMatrica_Ad_Event(AdFormat AdType, std::string_view EventName) {
  stringBuilder.clear();
  stringBuilder += '{';
  platform::AppendJsonString(stringBuilder, Name(AdType));
  stringBuilder += ':';
  platform::AppendJsonString(stringBuilder, EventName);
  stringBuilder += '}';
  // Passes a view of the shared buffer, not a copy; its text holds only until the next build.
  AppMatrica::ReportEvent(kAdPlacementsEvent, stringBuilder);
  AppMatrica::SendEventsBuffer();
}

}  // namespace game
