/*
 * Translates the first network's banner positions into the shared screen anchors and into
 * printable names, as two plain lookups that keep no state.
 */
#include "platform/ads/FirstNetworkSdk.h"

namespace platform {

// The network has no centre-left or centre-right position, so only seven of the nine anchors can
// come out of here.
ScreenAnchor AnchorOf(FirstNetworkAdPosition position) {
  switch (position) {
    case FirstNetworkAdPosition::Top: return ScreenAnchor::TopCenter;
    case FirstNetworkAdPosition::Bottom: return ScreenAnchor::BottomCenter;
    case FirstNetworkAdPosition::TopLeft: return ScreenAnchor::TopLeft;
    case FirstNetworkAdPosition::TopRight: return ScreenAnchor::TopRight;
    case FirstNetworkAdPosition::BottomLeft: return ScreenAnchor::BottomLeft;
    case FirstNetworkAdPosition::BottomRight: return ScreenAnchor::BottomRight;
    case FirstNetworkAdPosition::Center: return ScreenAnchor::Centered;
  }
  // Reached only by a value outside the enumerators, such as a cast integer; it lands at the
  // bottom centre, matching the "Bottom" that PositionName gives for the same input.
  return ScreenAnchor::BottomCenter;
}

std::string_view PositionName(FirstNetworkAdPosition position) {
  switch (position) {
    case FirstNetworkAdPosition::Top: return "Top";
    case FirstNetworkAdPosition::Bottom: return "Bottom";
    case FirstNetworkAdPosition::TopLeft: return "TopLeft";
    case FirstNetworkAdPosition::TopRight: return "TopRight";
    case FirstNetworkAdPosition::BottomLeft: return "BottomLeft";
    case FirstNetworkAdPosition::BottomRight: return "BottomRight";
    case FirstNetworkAdPosition::Center: return "Center";
  }
  return "Bottom";
}

}  // namespace platform
