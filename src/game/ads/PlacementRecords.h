#pragma once
// The three shapes every placement of the remote document takes. The document names
// each placement with a class of its own; one shape per group serves them all, and the
// per-placement names are kept as aliases beside their groups.
#include <string>

namespace game {

/// App-open, interstitial and rewarded placements: on/off and the serving network.
struct PlacementRecord {
  bool AdStatus = false;
  std::string AdType;
  bool operator==(const PlacementRecord&) const = default;
};

/// A banner placement adds the size and the screen anchor texts.
struct BannerRecord {
  bool AdStatus = false;
  std::string AdType;
  std::string AdSize;
  std::string BannerPosition;
  bool operator==(const BannerRecord&) const = default;
};

/// A square banner (MREC) placement; the key's spelling is the one the servers use.
struct SquareBannerRecord {
  bool AdStatus = false;
  std::string AdType;
  std::string SqaureBannerPosition;
  bool operator==(const SquareBannerRecord&) const = default;
};

}  // namespace game
