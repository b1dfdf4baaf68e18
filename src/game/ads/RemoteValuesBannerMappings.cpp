// The document's size and position texts turned into network values. Texts are compared
// exactly; an unknown one lands where the network's default is.
#include <string>
#include <string_view>

#include "game/ads/RemoteValues.h"

namespace game {
namespace {

struct PositionRow {
  std::string_view text;
  AdmobAdPosition admob;
  MaxBannerPosition maxBanner;
  MaxViewPosition maxView;
};

// The first network has no centre-left or centre-right: those rows fall to its top-left.
constexpr PositionRow kPositions[] = {
    {"TopLeft", AdmobAdPosition::TopLeft, MaxBannerPosition::TopLeft, MaxViewPosition::TopLeft},
    {"TopCenter", AdmobAdPosition::Top, MaxBannerPosition::TopCenter, MaxViewPosition::TopCenter},
    {"TopRight", AdmobAdPosition::TopRight, MaxBannerPosition::TopRight, MaxViewPosition::TopRight},
    {"Center", AdmobAdPosition::Center, MaxBannerPosition::Centered, MaxViewPosition::Centered},
    {"CenterLeft", AdmobAdPosition::TopLeft, MaxBannerPosition::CenterLeft, MaxViewPosition::CenterLeft},
    {"CenterRight", AdmobAdPosition::TopLeft, MaxBannerPosition::CenterRight, MaxViewPosition::CenterRight},
    {"BottomLeft", AdmobAdPosition::BottomLeft, MaxBannerPosition::BottomLeft, MaxViewPosition::BottomLeft},
    {"BottomCenter", AdmobAdPosition::Bottom, MaxBannerPosition::BottomCenter, MaxViewPosition::BottomCenter},
    {"BottomRight", AdmobAdPosition::BottomRight, MaxBannerPosition::BottomRight, MaxViewPosition::BottomRight},
};
// The mediation banner defaults to top-centre, where its adaptive banner is meant to sit;
// every other view defaults to top-left.
constexpr PositionRow kUnknownPosition{"", AdmobAdPosition::TopLeft, MaxBannerPosition::TopCenter,
                                       MaxViewPosition::TopLeft};

const PositionRow& Row(std::string_view text) {
  for (const auto& row : kPositions) {
    if (row.text == text) return row;
  }
  return kUnknownPosition;
}

}  // namespace

void RemoteValues::Admob_BannerSize(const std::string& BannerSize) {
  Collapsible_Banner = BannerSize == "Collapsible";
  if (BannerSize == "Adaptive") Banner_adSize = AdmobAdaptiveBanner();
  else if (BannerSize == "Smart") Banner_adSize = AdmobSmartBanner();
  else Banner_adSize = AdmobStandardBanner();
}

void RemoteValues::Admob_BannerPositon(const std::string& BannerPosition) {
  Admob_Banner_adPosition = Row(BannerPosition).admob;
}

void RemoteValues::Max_BannerPositon(const std::string& Max_BannerPos) {
  Max_Banner_Position = Row(Max_BannerPos).maxBanner;
}

void RemoteValues::Admob_Square_BannerPositon(const std::string& Square_BannerPosition) {
  Admob_SquareBanner_adPosition = Row(Square_BannerPosition).admob;
}

void RemoteValues::Max_Square_BannerPositon(const std::string& Max_Sqaure_BannerPos) {
  Max_SquareBanner_Position = Row(Max_Sqaure_BannerPos).maxView;
}

}  // namespace game
