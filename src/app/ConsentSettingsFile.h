#pragma once
// The "consent" section of the settings file: the player's region and the steps of the
// consent flow that should fail, for QA.
#include <string>

#include "platform/consent/SimulatedConsentSdk.h"

namespace app {

/// Defaults (region "other": no form) where the file or the section is missing; the region
/// may also come from the "ads" section, but the "consent" section's wins. A value of the
/// wrong type is reported in the log and left at its default.
platform::ConsentSettings ConsentSettingsFromFile(const std::string& settingsFile);

}  // namespace app
