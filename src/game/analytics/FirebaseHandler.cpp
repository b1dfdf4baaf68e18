#include "game/analytics/FirebaseHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

FirebaseHandler* FirebaseHandler::Instance = nullptr;

FirebaseHandler::~FirebaseHandler() {
  if (Instance == this) Instance = nullptr;
}

void FirebaseHandler::Awake() {
  if (!Instance) Instance = this;
  sdk_ = engine().services.Get<platform::MainAnalyticsSdk>();
  if (!sdk_) engine::log::Warning("no main analytics SDK in this run; its events are dropped");
}

void FirebaseHandler::Start() { ConfigFireBase(); }

void FirebaseHandler::ConfigFireBase() {
  if (!sdk_) return;
  // The real SDK answers on a worker thread. The answer only ever reaches this handler on
  // the main thread, and not at all once the handler is gone, so the game's state is
  // never touched from two threads and a late answer cannot land on a dead object.
  auto& mainThread = engine().mainThread;
  sdk_->CheckAndFixDependenciesAsync(
      [&mainThread, onMain = Guarded([this](platform::DependencyStatus status) { OnDependencies(status); })](
          platform::DependencyStatus status) { mainThread.Post([onMain, status]() mutable { onMain(status); }); });
}

void FirebaseHandler::OnDependencies(platform::DependencyStatus status) {
  // Any other answer leaves the SDK unused for the whole run, without a word.
  if (status != platform::DependencyStatus::Available) return;
  app = sdk_->DefaultInstance();
  InitializeAnalytics();
  firebaseInitialized = true;
}

void FirebaseHandler::InitializeAnalytics() {
  if (sdk_) sdk_->SetAnalyticsCollectionEnabled(true);
}

void FirebaseHandler::Log_MyFireBase_Event(std::string_view EventName) {
  if (firebaseInitialized && sdk_) sdk_->LogEvent(EventName);
}

void FirebaseHandler::SendFirebaseConsentDetail(std::string_view ad_Personalization) {
  _consentStatus =
      ad_Personalization == "1" ? platform::ConsentStatus::Granted : platform::ConsentStatus::Denied;
  for (auto type : {platform::ConsentType::AnalyticsStorage, platform::ConsentType::AdStorage,
                    platform::ConsentType::AdUserData, platform::ConsentType::AdPersonalization}) {
    consentdata[type] = _consentStatus;
  }
  if (sdk_) sdk_->SetConsent(consentdata);
}

void FirebaseHandler::SendFirebaseConsentDetail(bool storage, bool adPersonalization, bool adUserData) {
  auto status = [](bool granted) { return granted ? platform::ConsentStatus::Granted : platform::ConsentStatus::Denied; };
  consentdata[platform::ConsentType::AnalyticsStorage] = status(storage);
  consentdata[platform::ConsentType::AdStorage] = status(storage);
  consentdata[platform::ConsentType::AdUserData] = status(adUserData);
  consentdata[platform::ConsentType::AdPersonalization] = status(adPersonalization);
  _consentStatus = status(adPersonalization);
  if (sdk_) sdk_->SetConsent(consentdata);
}

void FirebaseHandler::LogFirebaseEvent() {
  if (sdk_) sdk_->LogEvent(platform::kLoginEventName);
}

void FirebaseHandler::LogFirebaseEvent(int num) {
  if (!firebaseInitialized || !sdk_) return;
  // The single-precision 0.4 widened, exactly as the dashboards have always received it.
  sdk_->LogEvent("progress", {{"percent", static_cast<double>(0.4f)}});
}

}  // namespace game
