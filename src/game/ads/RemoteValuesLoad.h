#pragma once
// The whole placement configuration as one tree of plain records. It is created once and
// only ever merged into, so values from an earlier document survive until a later one
// names them. Every record starts empty: placements off, timers off, thresholds 0.
#include "game/ads/AdIds.h"
#include "game/ads/AdTimerRecords.h"
#include "game/ads/PlacementGroups.h"

namespace game {

// Members carry their class's name, as the keys do; the qualified types keep the
// compiler from reading a member name as its type.
struct RemoteValuesLoad {
  game::AdIds AdIds;
  game::AppOpen AppOpen;
  game::Banner Banner;
  game::SquareBanner SquareBanner;
  game::Interstitial Interstitial;
  game::Rewarded Rewarded;
  game::AdBreakInterstitial AdBreak_Interstitial;
  game::DelayAdsWork DelayAds_Work;
  game::InitialGearUpTimerWork Initial_GearUpTimerWork;
  game::InterstitialLoadingPanel Interstitial_LoadingPanel;
  game::RateUsPanel RateUs_Panel;
  game::OtherVaribles Other_Varibles;
  bool operator==(const RemoteValuesLoad&) const = default;
};

}  // namespace game
