#include "game/ads/consent/ConsentFormScreen.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
std::string SwitchLabel(const char* what, bool on) { return std::string(what) + (on ? ": ON" : ": OFF"); }
}  // namespace

void ConsentFormScreen::Awake() {
  if (!Instance) Instance = this;
  sdk_ = engine().services.Get<platform::ConsentSdk>();
  if (sdk_) sdk_->SetFormPresenter(this);
}

void ConsentFormScreen::OnDestroy() {
  if (sdk_) sdk_->SetFormPresenter(nullptr);
  if (Instance == this) Instance = nullptr;
}

void ConsentFormScreen::Present(Answer answer) {
  answer_ = std::move(answer);
  // Nothing is pre-ticked: a choice the player did not make is no choice.
  adPersonalization = false;
  adUserData = false;
  ShowSwitches();
  if (consentPanel) consentPanel->SetActive(true);
}

void ConsentFormScreen::AcceptAll() { Close({.storage = true, .adPersonalization = true, .adUserData = true}); }

void ConsentFormScreen::RejectAll() { Close({}); }

void ConsentFormScreen::ToggleAdPersonalization() {
  adPersonalization = !adPersonalization;
  ShowSwitches();
}

void ConsentFormScreen::ToggleAdUserData() {
  adUserData = !adUserData;
  ShowSwitches();
}

void ConsentFormScreen::ConfirmChoices() {
  // Confirming a choice agrees to storage; the two switches say what the ads may use.
  Close({.storage = true, .adPersonalization = adPersonalization, .adUserData = adUserData});
}

void ConsentFormScreen::Choose(bool personalization, bool userData) {
  adPersonalization = personalization;
  adUserData = userData;
  ShowSwitches();
  ConfirmChoices();
}

void ConsentFormScreen::Close(platform::ConsentChoices choices) {
  if (!answer_) return;  // a second tap on a closing form answers nothing
  Answer answer = std::exchange(answer_, nullptr);
  if (consentPanel) consentPanel->SetActive(false);
  answer(choices);
}

void ConsentFormScreen::ShowSwitches() {
  if (personalisationTxt) personalisationTxt->text = SwitchLabel("Personalised ads", adPersonalization);
  if (userDataTxt) userDataTxt->text = SwitchLabel("Ad user data", adUserData);
}

}  // namespace game
