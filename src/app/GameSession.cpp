#include "app/GameSession.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/ConsentSettingsFile.h"
#include "app/DeviceChecks.h"
#include "app/SettingsFile.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "game/ads/RemoteConfigAcceptance.h"
#include "game/ads/RemoteValuesMenuAds.h"
#include "game/mission/AdapterBombVideo.h"
#include "game/scenes/GameScenes.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/AdServices.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/device/MemoryInfo.h"
#include "platform/device/OpenUrl.h"
#include "platform/device/Toast.h"
#include "platform/device/Vibration.h"
#include "platform/store/DefaultDataDir.h"
#include "platform/remoteconfig/HttpRemoteConfigClient.h"
#include "platform/store/SqliteStore.h"

namespace app {
namespace {

std::unique_ptr<platform::MemoryInfo> MakeMemoryInfo() {
#ifdef __EMSCRIPTEN__
  return std::make_unique<platform::BrowserMemoryInfo>();
#else
  return std::make_unique<platform::ProcMemoryInfo>();
#endif
}

}  // namespace

GameSession::GameSession(const AppOptions& options)
    : options_(options), http_(platform::MakeHttpClient()), engine_(std::make_unique<engine::Engine>(options.seed)) {
  ProvideServices();
  RegisterScenes();
}

GameSession::~GameSession() = default;

void GameSession::ProvideServices() {
  const std::filesystem::path dataDir =
      options_.dataDir.empty() ? platform::DefaultDataDir() : std::filesystem::path(options_.dataDir);
  engine_->services.Own<platform::PersistentStore>(platform::SqliteStore::Open(dataDir));
  // Headless backends; the window loop swaps in the real renderer, sound and devices.
  engine::Renderer::Install(*engine_, std::make_unique<engine::NullRenderer>(
                                          engine::Vec2(options_.windowWidth, options_.windowHeight)));
  engine::AudioBackend::Install(*engine_, std::make_unique<engine::NullAudioBackend>());
  engine_->services.Own(std::make_unique<platform::Vibration>(false));
  engine_->services.Own(std::make_unique<platform::Toast>(*engine_));
  engine_->services.Own(std::make_unique<platform::OpenUrl>(false));
  engine_->services.Provide<platform::HttpClient>(http_.get());
  engine_->services.Own<platform::MemoryInfo>(MakeMemoryInfo());
  ProvideDeviceChecks(*engine_, *http_, options_);
  // No --config-url: the client delivers the cached answer, or none, and the game runs on
  // its built-in placement document.
  engine_->services.Own<platform::RemoteConfigClient>(std::make_unique<platform::HttpRemoteConfigClient>(
      platform::RemoteConfigSettings{.url = options_.configUrl.empty() ? RemoteConfigUrlFromSettings(options_.settingsFile)
                                                                       : options_.configUrl,
                                     .cacheFile = dataDir / "remote-config.json",
                                     .accept = game::RemoteConfigAcceptance::Accepts},
      *http_,
      engine_->mainThread));
  platform::ConsentSettings consent = ConsentSettingsFromFile(options_.settingsFile);
  consent.answerFile = dataDir / "consent.txt";
  engine_->services.Own<platform::ConsentSdk>(std::make_unique<platform::SimulatedConsentSdk>(consent, engine_->mainThread));
  auto& analytics = platform::ProvideAnalyticsServices(engine_->services, engine_->serviceClock, {.dataDir = dataDir,
                                                         .settingsFile = options_.settingsFile,
                                                         .collectorUrl = options_.analyticsUrl});
  // The ad networks answer on the frames' clock from the run's seed, so a seeded headless
  // run replays its ads exactly.
  auto& ads = platform::ProvideAdServices(*engine_, options_.seed, options_.settingsFile);
  ads.Attribution().RecordInto(&analytics.Outbox());
  // The game-analytics SDK hears the mediation network's paid impressions directly, as its
  // impression subscription does on a phone (it sends them only once subscribed).
  ads.Mediation().SetImpressionListener([&game = analytics.Game()](const platform::MediationAdInfo& info) {
    game.ReportImpression({.adNetwork = info.NetworkName, .adUnit = info.AdUnitIdentifier, .adFormat = info.AdFormat,
                           .revenue = info.Revenue});
  });
  engine_->services.Own<game::BombVideoServices>(std::make_unique<game::AdapterBombVideo>());
  engine_->services.Own<game::MenuAdServices>(std::make_unique<game::RemoteValuesMenuAds>());
}

void GameSession::RegisterScenes() {
  game::RegisterScenes(*engine_);
  // A game without a splash still boots, onto an empty scene.
  if (!engine_->scenes.HasScene("Splash")) engine_->scenes.RegisterBuilder("Splash", [](engine::Engine&) {});
}

void GameSession::StepHeadless() {
  engine_->Tick(options_.frameDt);
  // A slow machine, played on purpose: nothing in a headless run may depend on it.
  if (options_.framePauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options_.framePauseMs));
}

void GameSession::Boot() { engine_->LoadSceneImmediate("Splash"); }

}  // namespace app
