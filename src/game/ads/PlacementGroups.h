#pragma once
// The five placement groups of the remote document. Field names are the document's keys,
// spelling and case included; each placement's own class name is an alias of its shape.
// The placements themselves are listed once, in PlacementList.h.
#include "game/ads/PlacementList.h"
#include "game/ads/PlacementRecords.h"

namespace game {

#define PR_PLACEMENT_FIELD(Class, key) Class key;

// App-open placements; the first network serves them whatever the AdType.
#define PR_PLACEMENT_ALIAS(Class, key) using Class = PlacementRecord;
PR_APP_OPEN_PLACEMENTS(PR_PLACEMENT_ALIAS)
#undef PR_PLACEMENT_ALIAS
struct AppOpen {
  PR_APP_OPEN_PLACEMENTS(PR_PLACEMENT_FIELD)
  bool operator==(const AppOpen&) const = default;
};

// Banner placements, one per screen that shows a strip.
#define PR_PLACEMENT_ALIAS(Class, key) using Class = BannerRecord;
PR_BANNER_PLACEMENTS(PR_PLACEMENT_ALIAS)
#undef PR_PLACEMENT_ALIAS
struct Banner {
  PR_BANNER_PLACEMENTS(PR_PLACEMENT_FIELD)
  bool operator==(const Banner&) const = default;
};

// Square-banner (MREC) placements shown on panels.
#define PR_PLACEMENT_ALIAS(Class, key) using Class = SquareBannerRecord;
PR_SQUARE_BANNER_PLACEMENTS(PR_PLACEMENT_ALIAS)
#undef PR_PLACEMENT_ALIAS
struct SquareBanner {
  PR_SQUARE_BANNER_PLACEMENTS(PR_PLACEMENT_FIELD)
  bool operator==(const SquareBanner&) const = default;
};

// Interstitial placements; "TimerAd" turns one into a no-show.
#define PR_PLACEMENT_ALIAS(Class, key) using Class = PlacementRecord;
PR_INTERSTITIAL_PLACEMENTS(PR_PLACEMENT_ALIAS)
#undef PR_PLACEMENT_ALIAS
struct Interstitial {
  PR_INTERSTITIAL_PLACEMENTS(PR_PLACEMENT_FIELD)
  bool operator==(const Interstitial&) const = default;
};

// Rewarded placements; the three restart records configure interstitials.
#define PR_PLACEMENT_ALIAS(Class, key) using Class = PlacementRecord;
PR_REWARDED_PLACEMENTS(PR_PLACEMENT_ALIAS)
#undef PR_PLACEMENT_ALIAS
struct Rewarded {
  PR_REWARDED_PLACEMENTS(PR_PLACEMENT_FIELD)
  bool operator==(const Rewarded&) const = default;
};
#undef PR_PLACEMENT_FIELD

}  // namespace game
