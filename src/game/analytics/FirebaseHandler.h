#pragma once
// Starts the main analytics SDK: asks it to check its dependencies, and once the answer is
// "available" keeps its app, turns collection on and from then on logs the game's plain
// named events. Events sent before that, or in a run where the answer never comes, are
// dropped without notice; there is no retry. Also passes the player's consent on.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "platform/analytics/MainAnalyticsSdk.h"

namespace game {

class FirebaseHandler : public engine::Behaviour {
 public:
  ~FirebaseHandler() override;

  /// The registered handler; the first one created wins. Null once it is destroyed.
  static FirebaseHandler* Instance;

  /// Set once the SDK said its dependencies are available and collection is on.
  bool firebaseInitialized = false;
  /// The SDK's default app, kept once ready.
  const platform::AnalyticsApp* app = nullptr;
  /// The consent status last passed on.
  platform::ConsentStatus _consentStatus = platform::ConsentStatus::Denied;
  /// Passed whole to the SDK on every consent change.
  platform::ConsentMap consentdata;

  void Awake() override;
  void Start() override;

  /// Starts the dependency check; runs when the behaviour starts.
  void ConfigFireBase();
  /// Turns the SDK's data collection on.
  void InitializeAnalytics();
  /// Logs `EventName` without parameters once ready; drops it before.
  void Log_MyFireBase_Event(std::string_view EventName);
  /// "1" grants all four consent types, any other character denies them; passed to the
  /// SDK at once, ready or not.
  void SendFirebaseConsentDetail(std::string_view ad_Personalization);
  /// The player's own answer: analytics and ad storage follow `storage`, the two ad
  /// types their own switches; passed to the SDK at once, ready or not.
  void SendFirebaseConsentDetail(bool storage, bool adPersonalization, bool adUserData);
  /// Logs the SDK's predefined login event, ready or not.
  void LogFirebaseEvent();
  /// Once ready, logs "progress" with "percent" = 0.4; `num` is not used.
  void LogFirebaseEvent(int num);

 private:
  void OnDependencies(platform::DependencyStatus status);

  platform::MainAnalyticsSdk* sdk_ = nullptr;
};

}  // namespace game
