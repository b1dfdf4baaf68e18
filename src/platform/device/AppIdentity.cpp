/*
 * Supplies the package identifier from a literal, so the view never dangles.
 */
#include "platform/device/AppIdentity.h"

namespace platform {

std::string_view PackageIdentifier() { return "com.pedalrush.game"; }

}  // namespace platform
