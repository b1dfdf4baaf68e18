#pragma once
// Tells the mediation network what the player chose about personalised ads.

namespace engine {
class Engine;
}

namespace game {

/// What the mediation network is told when it starts: the stored answer once the player
/// gave one, no while an answer is still required, and yes where none is needed.
bool MediationConsentAtStart(const engine::Engine& engine);
/// Passes `consentGiven` to the mediation SDK of `engine`; nothing in a run without one.
void TellMediationConsent(engine::Engine& engine, bool consentGiven);

}  // namespace game
