/*
 * Maps event enums to their wire texts, which are string literals, so the returned views stay
 * valid for the whole run. The switches have no default branch, which lets a compiler warn when a
 * new enumerator lacks a case; the return after them catches values outside the enum.
 */
#include "platform/analytics/GameAnalyticsSdk.h"

namespace platform {

std::string_view ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "Undefined";
}

std::string_view ResourceFlowName(ResourceFlow flow) { return flow == ResourceFlow::Source ? "Source" : "Sink"; }

std::string_view AdActionName(AdAction action) {
  switch (action) {
    case AdAction::Clicked: return "clicked";
    case AdAction::Show: return "show";
    case AdAction::FailedShow: return "failed_show";
    case AdAction::Loaded: return "loaded";
  }
  return "undefined";
}

std::string_view AdTypeName(AdType type) {
  switch (type) {
    case AdType::RewardedVideo: return "rewarded_video";
    case AdType::Interstitial: return "interstitial";
    case AdType::Banner: return "banner";
  }
  return "undefined";
}

}  // namespace platform
