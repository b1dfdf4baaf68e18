#pragma once
// The rewarded-video test counter: two controls show a rewarded video straight through
// one ad network each, and every earned reward adds 10 to "TotalEarning", a count of its
// own that never touches the coins.
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

class CurrencyManager : public engine::Behaviour {
 public:
  static constexpr const char* kTotalEarningKey = "TotalEarning";
  static constexpr int kTestReward = 10;

  static inline CurrencyManager* Instance = nullptr;
  engine::Text* CurrencyText = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Adds `Amount` to "TotalEarning" and shows the new total.
  void UpdateCurrencyAmount(int Amount);
  /// A test video through the "MAX" network.
  void TestRewardedCallMAX();
  /// A test video through the "Admob" network.
  void TestRewardedCallAdmob();
  /// The reward of either test video.
  void TestRewardedCallBack();

 private:
  void ShowTotal();
};

}  // namespace game
