#pragma once
// Who the app is to the outside world: the package identifier the store and the review
// service know it by.
#include <string_view>

namespace platform {

/// The app's package identifier ("com.pedalrush.game").
std::string_view PackageIdentifier();

}  // namespace platform
