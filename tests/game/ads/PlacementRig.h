/*
 * Lets a test play the ad scene by hand: build the rig, start the adapters, serve a configuration,
 * play frames, then read back the mediation calls and the ad events. Game time moves only through
 * the frames the test plays. The fakes are members lent to the engine by pointer, while the scene
 * objects belong to the engine. The log's quiet switch and the AppMatrica binding are shared by
 * the whole process, so only one rig should live at a time.
 */
#pragma once
// The splash scene's ad objects as the game builds them (RemoteValues with both adapters,
// the memory check, the loading panel and the ad-break panels) over in-memory services,
// with the report SDK's ad events collected for reading back.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/DeviceRamCheck.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/InterstitialAdHandler.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "game/ads/panels/AdBreakHandler.h"
#include "game/ads/panels/AdBreakPanelHandler.h"
#include "game/ads/panels/InterstitialPanelHandler.h"
#include "game/analytics/AppMatrica.h"
#include "RecordingMediationSdk.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/analytics/SimulatedReportAnalytics.h"
#include "platform/device/MemoryInfo.h"
#include "platform/remoteconfig/RemoteConfigClient.h"
#include "platform/store/MemoryStore.h"

namespace placement_test {

// Fetching does nothing, so no configuration arrives until the test calls Serve, which completes
// as a remote answer would.
class ServedConfig final : public platform::RemoteConfigClient {
 public:
  void FetchConfigs(const platform::ConfigAttributes&, const platform::ConfigAttributes&) override {}
  void Serve(const std::string& document) { Complete({{"RemoteJsonValues", document}}, platform::ConfigOrigin::Remote); }
};

// The reading is public and read anew on each call, so a test can change it between frames or
// clear it to stand for a device that gives none.
class FixedMemory final : public platform::MemoryInfo {
 public:
  std::optional<platform::MemoryReading> Read() const override { return reading; }
  std::optional<platform::MemoryReading> reading = platform::MemoryReading{4096, 1024};
};

class PlacementRig {
 public:
  // Services are provided before the first component is added, so components can look them up from
  // the start. The objects and the links between them are made inside one BuildScope, which ends
  // with the constructor, after BuildPanels.
  PlacementRig() {
    engine::log::SetQuiet(true);
    engine.services.Provide<platform::RemoteConfigClient>(&config);
    engine.services.Provide<platform::PersistentStore>(&store);
    engine.services.Provide<platform::MemoryInfo>(&memory);
    engine.services.Provide<platform::MediationSdk>(&mediation);
    game::AppMatrica::Bind(&report);
    engine::Engine::BuildScope scope(engine);
    ramCheck = &engine.CreateObject("DeviceRamCheck").AddComponent<game::DeviceRamCheck>();
    auto& object = engine.CreateObject("RemoteValues");
    admob = &object.AddComponent<game::GoogleAdMobController>();
    max = &object.AddComponent<game::MaxMediationController>();
    remote = &object.AddComponent<game::RemoteValues>();
    remote->AdmobManager = admob;
    remote->MAXManager = max;
    BuildPanels();
  }
  // Runs before the members are destroyed, so AppMatrica lets go of the report while it still
  // exists.
  ~PlacementRig() {
    game::AppMatrica::Bind(nullptr);
    engine::log::SetQuiet(false);
  }

  /// Merges `document` as a served configuration and runs its apply step.
  void Serve(const std::string& document) { config.Serve(document); }
  // Play rounds to whole frames before it calls this: 2.1 s gives 126.5, cut to 126 frames. A
  // count of zero plays nothing.
  void Frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) engine.Tick(seconds);
  }
  /// Plays on for `seconds` of real time in 1/60 s frames.
  void Play(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  /// The adapters start and, 2 s after the mediation SDK is ready, subscribe its events.
  void StartAdapters() { Play(2.1); }
  /// The memory check refuses every ad from the next check on.
  void StarveMemory() { ramCheck->deviceMemNeeded = 1e9f; }

  /// Every ad event so far, as its JSON: {"Max_Banner":"GamePlay_Banner"}.
  std::vector<std::string> AdEvents() const {
    std::vector<std::string> events;
    for (const auto& record : sink.Records()) {
      // The sink collects other report events too; only the placement events are wanted here.
      if (record.name == "Ads_Placements") events.push_back(record.payload);
    }
    return events;
  }
  // Compared with the payloads as text, so spacing matters, and the name is not escaped: pass
  // plain names only.
  static std::string Event(const char* format, const std::string& name) {
    return std::string("{\"") + format + "\":\"" + name + "\"}";
  }

  // The order of the members matters. They are destroyed from the last to the first, so the engine
  // goes before the fakes it points to, and the sink must come before the report that is built on
  // it.
  RecordingMediationSdk mediation;
  ServedConfig config;
  platform::MemoryStore store;
  FixedMemory memory;
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedReportAnalytics report{sink};
  engine::Engine engine;
  game::DeviceRamCheck* ramCheck = nullptr;
  game::GoogleAdMobController* admob = nullptr;
  game::MaxMediationController* max = nullptr;
  game::RemoteValues* remote = nullptr;
  engine::SceneObject* loadingPanel = nullptr;
  engine::Image* loadingFill = nullptr;
  engine::SceneObject* adBreakPanel = nullptr;
  engine::Text* adBreakCount = nullptr;
  game::AdBreakPanelHandler* adBreak = nullptr;

 private:
  // Each panel gets its component and references first and is then switched off, so the scene
  // starts with both hidden. The handlers that refer to the panels sit on the canvas, which stays
  // active.
  void BuildPanels() {
    engine::SceneObject& canvas = engine::CreateCanvas(engine, "AdPanels");
    loadingPanel = &engine::CreateUiObject(engine, "InterBreakPanel", canvas.transform).gameObject;
    loadingFill = &engine::CreateImage(engine, "FillerImage", loadingPanel->transform, {});
    loadingPanel->AddComponent<game::InterstitialPanelHandler>().FillerImage = loadingFill;
    loadingPanel->SetActive(false);
    canvas.AddComponent<game::InterstitialAdHandler>().InterBreakPanel = loadingPanel;

    adBreakPanel = &engine::CreateUiObject(engine, "AdBreakPanel", canvas.transform).gameObject;
    adBreakCount = &engine::CreateText(engine, "TimerCountNumber", adBreakPanel->transform, {}, "");
    adBreakPanel->AddComponent<game::AdBreakHandler>().TimerCountNumber = adBreakCount;
    adBreakPanel->SetActive(false);
    adBreak = &canvas.AddComponent<game::AdBreakPanelHandler>();
    adBreak->AdBreakPanel = adBreakPanel;
  }
};

}  // namespace placement_test
