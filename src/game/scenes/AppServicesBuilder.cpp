#include "game/scenes/AppServicesBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/ads/DeviceRamCheck.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "game/ads/consent/AdjustHandler.h"
#include "game/ads/consent/GDPRWork.h"
#include "game/analytics/AppMatricaActivator.h"
#include "game/analytics/FirebaseHandler.h"
#include "game/analytics/GAEvents.h"
#include "game/menus/CurrencyManager.h"
#include "game/scenes/AdPanelsBuilder.h"

namespace game {

void BuildAppServices(engine::Engine& engine) {
  if (engine.FindObjectOfType<RemoteValues>(true)) return;
  // Fields are wired before any Awake runs: the configuration's first apply already
  // writes unit identifiers into the adapters.
  engine::Engine::BuildScope scope(engine);
  engine::SceneObject& root = engine.CreateObject("AppServices");
  engine.DontDestroyOnLoad(root);

  auto& admob = engine.CreateObject("AdmobManager", &root.transform).AddComponent<GoogleAdMobController>();
  auto& max = engine.CreateObject("MAXManager", &root.transform).AddComponent<MaxMediationController>();
  engine.CreateObject("DeviceRamCheck", &root.transform).AddComponent<DeviceRamCheck>();

  engine::SceneObject& analytics = engine.CreateObject("Analytics", &root.transform);
  analytics.AddComponent<FirebaseHandler>();
  analytics.AddComponent<GAEvents>();
  analytics.AddComponent<AppMatricaActivator>();

  auto& remote = engine.CreateObject("RemoteValues", &root.transform).AddComponent<RemoteValues>();
  remote.AdmobManager = &admob;
  remote.MAXManager = &max;
  // Videos the built-in document has no record for, though the game has their buttons:
  // the bomb and the upgrades (directly controlled) and the garage's car unlock. A served
  // document can still switch them off.
  // The test videos pay into the coin counter of whichever scene is up.
  RemoteValues::UpdateCurrencyAmount = [](int coins) {
    if (CurrencyManager::Instance) CurrencyManager::Instance->UpdateCurrencyAmount(coins);
  };
  auto& rewarded = remote.LoadRemoteValues.Rewarded;
  rewarded.DirectControlled_Rewarded = {.AdStatus = true, .AdType = "MAX"};
  rewarded.UnlockVehicle_Rewarded = {.AdStatus = true, .AdType = "MAX"};

  engine::SceneObject& consent = engine.CreateObject("Consent", &root.transform);
  consent.AddComponent<AdjustHandler>();
  consent.AddComponent<GDPRWork>();
  AdPanelsBuilder::Build(engine);
}

}  // namespace game
