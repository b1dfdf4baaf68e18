/*
 * Ties the simulated ad SDKs to a running engine. The constructor hooks the simulation's clock and
 * its suspend test into the engine, and the destructor takes both out again. The Provide functions
 * build the object, hand it to the engine's services and register its parts there.
 */
#include "platform/ads/AdServices.h"

#include "engine/core/Engine.h"

namespace platform {

AdServices::AdServices(engine::Engine& engine, std::uint32_t seed, AdSettings settings)
    : engine_(engine), simulation_(engine.mainThread, seed, std::move(settings)) {
  clockId_ = engine_.AddPlatformClock([this](double seconds) { simulation_.Advance(seconds); });
  engine_.suspended = [this] { return simulation_.CoversGame(); };
}

// Both hooks capture this, so they have to go before the members they reach are destroyed.
AdServices::~AdServices() {
  engine_.RemovePlatformClock(clockId_);
  engine_.suspended = nullptr;
}

AdServices& ProvideAdServices(engine::Engine& engine, std::uint32_t seed, const std::filesystem::path& settingsFile) {
  return ProvideAdServicesWith(engine, seed, AdSettings::FromFile(settingsFile));
}

AdServices& ProvideAdServicesWith(engine::Engine& engine, std::uint32_t seed, AdSettings settings) {
  auto& ads = engine.services.Own(std::make_unique<AdServices>(engine, seed, std::move(settings)));
  // These pointers lead to parts of the object owned above, so they are valid only as long as it
  // lives.
  engine.services.Provide<AdSimulation>(&ads.Simulation());
  engine.services.Provide<FirstNetworkSdk>(&ads.FirstNetwork());
  engine.services.Provide<MediationSdk>(&ads.Mediation());
  engine.services.Provide<AttributionSdk>(&ads.Attribution());
  engine.services.Provide<LocalClock>(&ads.Simulation().Clock());
  return ads;
}

}  // namespace platform
