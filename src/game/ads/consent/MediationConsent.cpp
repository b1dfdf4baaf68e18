/*
 * Picks the consent flag the mediation network starts with and forwards later answers to its SDK.
 */
#include "game/ads/consent/MediationConsent.h"

#include "engine/core/Engine.h"
#include "platform/ads/MediationSdk.h"
#include "platform/consent/ConsentSdk.h"

namespace game {

bool MediationConsentAtStart(const engine::Engine& engine) {
  const auto* consent = engine.services.Get<platform::ConsentSdk>();
  if (!consent) return true;
  switch (consent->ConsentStatus()) {
    // Obtained only means the player answered, and the answer may be a refusal, so the stored
    // choice decides.
    case platform::ConsentInfoStatus::Obtained: return consent->Choices().adPersonalization;
    case platform::ConsentInfoStatus::Required: return false;
    default: return true;
  }
}

void TellMediationConsent(engine::Engine& engine, bool consentGiven) {
  if (auto* sdk = engine.services.Get<platform::MediationSdk>()) sdk->SetHasUserConsent(consentGiven);
}

}  // namespace game
