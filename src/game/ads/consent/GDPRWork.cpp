#include "game/ads/consent/GDPRWork.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/ads/consent/AdjustHandler.h"
#include "game/ads/consent/MediationConsent.h"
#include "game/analytics/FirebaseHandler.h"

namespace game {
namespace {
// The studio's test phone, so its builds see the form as a player in the region would.
constexpr const char* kTestDeviceHashedId = "33BE2250B43518CCDA7DE426D04EE231";

char Flag(bool on) { return on ? '1' : '0'; }
}  // namespace

void GDPRWork::Start() {
  sdk_ = engine().services.Get<platform::ConsentSdk>();
  if (!sdk_) return;
  platform::ConsentRequestParameters parameters{
      .tagForUnderAgeOfConsent = false,
      .debugSettings = {.debugGeographyEea = false, .testDeviceHashedIds = {kTestDeviceHashedId}}};
  sdk_->RequestConsentInfoUpdate(parameters, Guarded([this](std::optional<platform::ConsentError> error) {
                                   OnConsentInfoUpdated(std::move(error));
                                 }));
}

void GDPRWork::OnConsentInfoUpdated(std::optional<platform::ConsentError> error) {
  // Consent errors end the flow quietly: the SDKs keep whatever they were told before.
  if (error || !sdk_) return;
  if (sdk_->IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRWork::LoadConsentForm() {
  if (!sdk_) return;
  sdk_->LoadConsentForm(
      Guarded([this](std::shared_ptr<platform::ConsentForm> form, std::optional<platform::ConsentError> error) {
        OnLoadConsentForm(std::move(form), std::move(error));
      }));
}

void GDPRWork::OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> form,
                                 std::optional<platform::ConsentError> error) {
  if (error || !form) return;
  _consentForm = std::move(form);
  // A player who answered in an earlier run is not asked again, but the mediation
  // network, told at its start that there is consent, must hear the stored answer.
  if (sdk_->ConsentStatus() == platform::ConsentInfoStatus::Obtained) {
    TellMediationConsent(engine(), sdk_->Choices().adPersonalization);
  }
  if (sdk_->ConsentStatus() != platform::ConsentInfoStatus::Required) return;
  // Until the player answers there is no consent; the mediation network starts out told
  // it has one.
  TellMediationConsent(engine(), false);
  _consentForm->Show(Guarded([this](std::optional<platform::ConsentError> e) { OnShowForm(std::move(e)); }));
}

void GDPRWork::OnShowForm(std::optional<platform::ConsentError> error) {
  if (error) return;
  ReportChoices(sdk_->Choices());
  // Shown again only while the status is still required; an answered form ends here.
  LoadConsentForm();
}

void GDPRWork::ReportChoices(const platform::ConsentChoices& choices) {
  // What the player chose, not a blanket yes: a refusal must reach every SDK as a refusal.
  ispersonlizd = Flag(choices.adPersonalization);
  if (FirebaseHandler::Instance) {
    FirebaseHandler::Instance->SendFirebaseConsentDetail(choices.storage, choices.adPersonalization,
                                                         choices.adUserData);
  }
  if (AdjustHandler::Instance) {
    // The form only appears where the region needs consent, so the player is in the EEA.
    AdjustHandler::Instance->AdjustUpdateOption("1", ispersonlizd, Flag(choices.adUserData));
  }
  TellMediationConsent(engine(), choices.adPersonalization);
}

}  // namespace game
