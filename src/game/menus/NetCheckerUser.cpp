/*
 * Turns the connectivity check and the device's reachability into one flag, and shows or hides a
 * panel by it. Awake registers a listener and starts the checking; a status change then refreshes
 * the flag, while the poll in Update also drives the panel, as long as the remote configuration
 * asks for it.
 */
#include "game/menus/NetCheckerUser.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/RemoteValues.h"
#include "platform/net/ConnectivityChecker.h"

namespace game {

using platform::NetStatus;
using platform::NetworkReachability;

namespace {
// False without RemoteValues, which is why CheckAutoNetStatus may use the instance unchecked once
// this has passed.
bool CheckInternet() { return RemoteValues::Instance && RemoteValues::Instance->CheckInternet; }
}  // namespace

void NetCheckerUser::Awake() {
  if (!Instance) Instance = this;
  checker_ = engine().services.Get<platform::ConnectivityChecker>();
  if (!checker_) {
    engine::log::Warning("no connectivity check in this run; the no-internet panel stays hidden");
    return;
  }
  listener_ = checker_->AddStatusChanged(Guarded([this](NetStatus) { OnNetStatusChanged(); }));
  CheckNow();
}

void NetCheckerUser::OnDestroy() {
  // The listener is removed while the checker pointer is still set; listener_ stays 0 when Awake
  // found no checker.
  if (checker_ && listener_) checker_->RemoveStatusChanged(listener_);
  checker_ = nullptr;
  if (Instance == this) Instance = nullptr;
}

void NetCheckerUser::CheckNow() {
  if (checker_) checker_->StartContinuousChecking(/*interruptRunning=*/true);
}

void NetCheckerUser::Update() {
  const RemoteValues* remote = RemoteValues::Instance;
  if (remote && remote->LoadRemoteValues.Other_Varibles.Check_Device_Internet) CheckAutoNetStatus();
}

void NetCheckerUser::CheckAutoNetStatus() {
  if (!checker_ || !CheckInternet()) return;
  const bool connected = checker_->Status() == NetStatus::Connected;
  const bool reachable = checker_->Reachability() != NetworkReachability::NotReachable;
  // Both must hold, so a check that still says Connected on an unreachable device counts as
  // offline.
  InternetAccess = connected && reachable;
  // Said once per showing rather than every frame the device stays offline.
  const bool panelShown = NoInternet && NoInternet->ActiveSelf();
  if (!connected && !panelShown && RemoteValues::Instance->ShowDebugLogs) engine::log::Info("No internet");
  ShowNoInternet(!InternetAccess);
}

void NetCheckerUser::OnNetStatusChanged() {
  if (checker_ && CheckInternet()) InternetAccess = checker_->Status() == NetStatus::Connected;
}

void NetCheckerUser::ShowNoInternet(bool shown) {
  // Called from a per-frame poll, so SetActive runs only when the state really changes.
  if (NoInternet && NoInternet->ActiveSelf() != shown) NoInternet->SetActive(shown);
}

}  // namespace game
