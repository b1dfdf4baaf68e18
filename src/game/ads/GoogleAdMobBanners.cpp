// The first network's banner and square banner: one view each, replaced on every request,
// with a waterfall over three unit identifiers that starts over after the last one failed.
#include "engine/core/Engine.h"
#include "game/ads/AdWaterfall.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/RemoteValues.h"
#include "game/analytics/GameAnalytics.h"

namespace game {
namespace {

using platform::AdAction;
using platform::FirstNetworkAdPosition;

// What differs between the banner and the square banner: texts, list, index and view.
struct BannerKind {
  const char* prefix;     // "Admob Banner ad "
  const char* placement;  // game-analytics placement label
  const char* paidText;
  // Written with the index that failed, before it is raised; nextStep follows with the raised one.
  const char* failedStep;
  const char* nextStep;
  const char* allFailed;
};

constexpr BannerKind kBanner{"Admob Banner ad ",
                             "Banner",
                             "Banner ad received a paid event.",
                             "Failed To load Admob Banner = ",
                             "Now Calling Admob Banner = ",
                             "Failed to load all Admob Banners."};
constexpr BannerKind kSquare{"Admob Square Banner ad ",
                             "SquareBanner",
                             "Square Banner ad received a paid event.",
                             "Failed To load Admob Square Banner = ",
                             "Now Calling Admob Square Banner = ",
                             "Failed to load all Admob Square Banner."};

const BannerKind& KindOf(bool square) { return square ? kSquare : kBanner; }

// Both kinds are reported as ad type Banner; only the placement label tells them apart.
void BannerEvent(AdAction action, bool square) {
  GameAnalytics::NewAdEvent(action, platform::AdType::Banner, "Admob", KindOf(square).placement);
}

// Without a RemoteValues instance the answer is false, so banners are still requested.
bool AdsPurchased() { return RemoteValues::Instance && RemoteValues::Instance->AdsPurchased; }

}  // namespace

// Replaces the current banner view with a new one for the waterfall's present entry, then starts
// its load. A purchase or a run without an SDK returns early and leaves any existing view
// untouched.
void GoogleAdMobController::RequestBannerAd(const platform::AdViewSize& size, FirstNetworkAdPosition position) {
  if (AdsPurchased()) {
    PrintStatus("Banner Not Shown. Because You have Purchased Banner Ads.");
    return;
  }
  PrintStatus("Requesting Admob Banner ad " + std::to_string(currentBanner));
  if (!sdk_) return;
  const bool testAds = RemoteValues::Instance && RemoteValues::Instance->TestAds;
  const std::string unit = testAds ? kTestBannerUnit : WaterfallEntry(Admob_Banner_Ids, currentBanner);
  // The old view is destroyed while it can still be reached; the next assignment overwrites the
  // pointer.
  if (bannerView) bannerView->Destroy();
  bannerView = sdk_->CreateBannerView(unit, size, position);
  platform::FirstNetworkAdRequest request;
  // Handlers are attached before LoadAd, so even an immediate result reaches them.
  SubscribeBannerEvents(*bannerView, false);
  // A banner that unfolds is only offered where it can unfold: at the screen's edge.
  if (RemoteValues::Instance && RemoteValues::Instance->Collapsible_Banner) {
    // Any position other than Top or Bottom sends no "collapsible" entry and gets an ordinary
    // banner.
    if (position == FirstNetworkAdPosition::Top) request.extras.emplace_back("collapsible", "top");
    if (position == FirstNetworkAdPosition::Bottom) request.extras.emplace_back("collapsible", "bottom");
  }
  // The retry after a failure needs the same size and position again.
  lastBannerSize_ = size;
  // Stored before LoadAd, so OnBannerLoadFailed finds this request's values however early the
  // failure arrives.
  lastBannerPosition_ = position;
  bannerView->LoadAd(request);
}

// Follows the same steps as RequestBannerAd with its own view, list and index. The size is fixed
// to the medium rectangle, so only the position has to be remembered for a retry.
void GoogleAdMobController::RequestSquareBannerAd(FirstNetworkAdPosition position) {
  if (AdsPurchased()) {
    PrintStatus("Square Banner Not Shown. Because You have Purchased Square Banner Ads.");
    return;
  }
  PrintStatus("Requesting Admob Square Banner ad " + std::to_string(currentSquareBanner));
  if (!sdk_) return;
  const bool testAds = RemoteValues::Instance && RemoteValues::Instance->TestAds;
  const std::string unit = testAds ? kTestBannerUnit : WaterfallEntry(Admob_SquareBanner_Ids, currentSquareBanner);
  if (SquarebannerView) SquarebannerView->Destroy();
  SquarebannerView = sdk_->CreateBannerView(unit, platform::kMediumRectangle, position);
  SubscribeBannerEvents(*SquarebannerView, true);
  lastSquarePosition_ = position;
  SquarebannerView->LoadAd(CreateAdRequest());
}

void GoogleAdMobController::DestroyBannerAd() {
  if (bannerView) bannerView->Destroy();
}

void GoogleAdMobController::DestroySquareBannerAd() {
  if (SquarebannerView) SquarebannerView->Destroy();
}

// Wires one view for either kind. The square flag is captured by value in the handlers that need
// it, so later events still reach the right index and label.
void GoogleAdMobController::SubscribeBannerEvents(platform::FirstNetworkBannerView& view, bool square) {
  const BannerKind& kind = KindOf(square);
  // Reads the index when an event fires, not when the handlers are attached.
  auto index = [this, square] { return std::to_string(square ? currentSquareBanner : currentBanner); };
  const std::string prefix = kind.prefix;
  view.OnBannerAdLoaded = Guarded([this, square, prefix, index] {
    BannerEvent(AdAction::Loaded, square);
    PrintStatus(prefix + index() + " loaded.");
  });
  view.OnBannerAdLoadFailed = Guarded([this, square](const platform::AdFailure& error) { OnBannerLoadFailed(square, error); });
  view.OnAdImpressionRecorded = Guarded([this, prefix, index] { PrintStatus(prefix + index() + " recorded an impression."); });
  view.OnAdClicked = Guarded([this, square, prefix, index] {
    BannerEvent(AdAction::Clicked, square);
    PrintStatus(prefix + index() + " recorded a click.");
  });
  view.OnAdFullScreenContentOpened = Guarded([this, prefix, index] { PrintStatus(prefix + index() + " opening."); });
  view.OnAdFullScreenContentClosed = Guarded([this, prefix, index] { PrintStatus(prefix + index() + " closed."); });
  const std::string paidText = kind.paidText;
  // The Show event is sent when the network reports payment; an impression by itself is only
  // logged.
  view.OnAdPaid = Guarded([this, square, paidText](const platform::AdPaidValue& value) {
    BannerEvent(AdAction::Show, square);
    ReportPaid(paidText, value);
  });
}

// Moves to the next unit and requests again at once, until the list is used up. With three units,
// failures at 0 and 1 request 1 and 2; a failure at 2 fails the test 2 < 2, resets the index to 0
// and requests nothing.
void GoogleAdMobController::OnBannerLoadFailed(bool square, const platform::AdFailure& error) {
  const BannerKind& kind = KindOf(square);
  // A reference, so the increment and the reset below change the very member the request methods
  // read.
  int& index = square ? currentSquareBanner : currentBanner;
  const auto& list = square ? Admob_SquareBanner_Ids : Admob_Banner_Ids;
  BannerEvent(AdAction::FailedShow, square);
  PrintStatus(kind.prefix + std::to_string(index) + " failed to load with error: " + error.message);
  // The size is cast to int before subtracting; an empty list then gives -1 and goes straight to
  // the reset, where unsigned arithmetic would wrap to a huge number.
  if (index < static_cast<int>(list.size()) - 1) {
    PrintStatus(kind.failedStep + std::to_string(index));
    ++index;
    PrintStatus(kind.nextStep + std::to_string(index));
    if (square) {
      RequestSquareBannerAd(lastSquarePosition_);
    } else {
      // The size parameter refers to lastBannerSize_ itself here, so storing it again in
      // RequestBannerAd changes nothing.
      RequestBannerAd(lastBannerSize_, lastBannerPosition_);
    }
    return;
  }
  // The next request from outside starts with the first unit again.
  index = 0;
  PrintStatus(kind.allFailed);
}

}  // namespace game
