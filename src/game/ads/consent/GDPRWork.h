#pragma once
// The consent flow, run once when the app starts: refresh the consent information, load
// the form where the region has one, show it while consent is required, and pass what the
// player chose on to the analytics, attribution and mediation SDKs.
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "platform/consent/ConsentSdk.h"

namespace game {

class GDPRWork : public engine::Behaviour {
 public:
  /// The form loaded last.
  std::shared_ptr<platform::ConsentForm> _consentForm;
  /// The ad-personalisation character reported after the form closed: '1' or '0'.
  char ispersonlizd = '0';

  void Start() override;

  void OnConsentInfoUpdated(std::optional<platform::ConsentError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> form, std::optional<platform::ConsentError> error);
  void OnShowForm(std::optional<platform::ConsentError> error);

 private:
  void ReportChoices(const platform::ConsentChoices& choices);

  platform::ConsentSdk* sdk_ = nullptr;
};

}  // namespace game
