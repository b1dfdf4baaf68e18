#pragma once
// The simulated ad SDKs as a run gets them: one phone (AdSimulation) with the first
// network, the mediation network, the attribution SDK and the local clock on it,
// registered in the engine's services, its clock advanced every frame and the game
// suspended while a full-screen ad or the background holds the screen.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/ads/AdSettings.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/SimulatedFirstNetwork.h"
#include "platform/ads/SimulatedMediation.h"
#include "platform/attribution/SimulatedAttribution.h"

namespace engine {
class Engine;
}

namespace platform {

class AdServices {
 public:
  AdServices(engine::Engine& engine, std::uint32_t seed, AdSettings settings);
  ~AdServices();
  AdServices(const AdServices&) = delete;
  AdServices& operator=(const AdServices&) = delete;

  AdSimulation& Simulation() { return simulation_; }
  SimulatedFirstNetwork& FirstNetwork() { return firstNetwork_; }
  SimulatedMediation& Mediation() { return mediation_; }
  SimulatedAttribution& Attribution() { return attribution_; }

 private:
  engine::Engine& engine_;
  AdSimulation simulation_;
  SimulatedFirstNetwork firstNetwork_{simulation_};
  SimulatedMediation mediation_{simulation_};
  SimulatedAttribution attribution_;
  int clockId_ = 0;
};

/// Builds the ad services from the settings file's "ads" section (empty path: defaults),
/// gives `engine` their ownership and registers AdServices, AdSimulation, FirstNetworkSdk,
/// MediationSdk, AttributionSdk and LocalClock in its services.
AdServices& ProvideAdServices(engine::Engine& engine, std::uint32_t seed, const std::filesystem::path& settingsFile);
/// The same with the settings given.
AdServices& ProvideAdServicesWith(engine::Engine& engine, std::uint32_t seed, AdSettings settings);

}  // namespace platform
