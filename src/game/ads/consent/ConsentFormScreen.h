#pragma once
// The consent form as the player sees it: accept all, reject all, or set ad
// personalisation and ad user data separately and confirm. The consent SDK shows it
// through this screen and hears back exactly what was chosen.
#include "engine/core/Behaviour.h"
#include "platform/consent/ConsentSdk.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ConsentFormScreen : public engine::Behaviour, public platform::ConsentFormPresenter {
 public:
  static inline ConsentFormScreen* Instance = nullptr;

  /// The form panel; set with the scene object.
  engine::SceneObject* consentPanel = nullptr;
  /// The switch labels, showing each switch's state.
  engine::Text* personalisationTxt = nullptr;
  engine::Text* userDataTxt = nullptr;

  /// The switches as they stand on the open form; both start off.
  bool adPersonalization = false;
  bool adUserData = false;

  void Awake() override;
  void OnDestroy() override;

  void Present(Answer answer) override;
  /// The form is up, waiting for an answer.
  bool Open() const { return static_cast<bool>(answer_); }

  void AcceptAll();
  void RejectAll();
  void ToggleAdPersonalization();
  void ToggleAdUserData();
  /// Confirms the switches as they stand.
  void ConfirmChoices();
  /// Sets both switches and confirms, as a player would in two taps and a confirm.
  void Choose(bool personalization, bool userData);

 private:
  void Close(platform::ConsentChoices choices);
  void ShowSwitches();

  Answer answer_;
  platform::ConsentSdk* sdk_ = nullptr;
};

}  // namespace game
