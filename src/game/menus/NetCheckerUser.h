#pragma once
// Watches the connectivity check and shows the no-internet panel while the remote
// configuration asks for a connected device. It lives for the whole run with the other
// app services; the panel itself pauses the game (NetCheckPanel).
#include "engine/core/Behaviour.h"

namespace platform {
class ConnectivityChecker;
}

namespace game {

class NetCheckerUser : public engine::Behaviour {
 public:
  static inline NetCheckerUser* Instance = nullptr;

  /// The no-internet panel.
  engine::SceneObject* NoInternet = nullptr;
  /// Last known connectivity.
  bool InternetAccess = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// Starts continuous checking, interrupting a check in flight.
  void CheckNow();
  /// Shows or hides the panel for the current status and reachability.
  void CheckAutoNetStatus();
  /// Takes in a new status of the check.
  void OnNetStatusChanged();

 private:
  void ShowNoInternet(bool shown);

  platform::ConnectivityChecker* checker_ = nullptr;
  int listener_ = 0;
};

}  // namespace game
