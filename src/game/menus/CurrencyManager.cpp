/*
 * Keeps a running total in the persistent store and mirrors it in a text. The store holds the only
 * copy, so a change reads, adds, writes back and redraws; without a store the text shows 0 and the
 * amount is dropped.
 */
#include "game/menus/CurrencyManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ads/MenuAdServices.h"
#include "platform/store/PersistentStore.h"

namespace game {

void CurrencyManager::Awake() {
  if (Instance && Instance != this) {
    engine().Destroy(gameObject);
    return;
  }
  Instance = this;
}

// A duplicate destroyed by Awake also ends up here; the comparison keeps it from clearing the
// pointer to the first object.
void CurrencyManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CurrencyManager::Start() { ShowTotal(); }

void CurrencyManager::ShowTotal() {
  auto* store = engine().services.Get<platform::PersistentStore>();
  if (CurrencyText) CurrencyText->text = std::to_string(store ? store->GetInt(kTotalEarningKey) : 0);
}

void CurrencyManager::UpdateCurrencyAmount(int Amount) {
  auto* store = engine().services.Get<platform::PersistentStore>();
  if (!store) return;
  store->SetInt(kTotalEarningKey, store->GetInt(kTotalEarningKey) + Amount);
  ShowTotal();
}

void CurrencyManager::TestRewardedCallMAX() {
  MenuAds(engine()).MAX_ShowRewardedAd(Guarded([this] { TestRewardedCallBack(); }));
}

void CurrencyManager::TestRewardedCallAdmob() {
  MenuAds(engine()).Admob_ShowRewardedAd(Guarded([this] { TestRewardedCallBack(); }));
}

void CurrencyManager::TestRewardedCallBack() {
  // The reward is credited through Instance, not to the object that asked for the video.
  if (Instance) Instance->UpdateCurrencyAmount(kTestReward);
}

}  // namespace game
