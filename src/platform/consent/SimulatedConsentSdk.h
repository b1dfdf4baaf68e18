#pragma once
// The consent SDK of the desktop build. The region decides whether a form is needed
// ("eea": a form, status required until the player answers; anything else: no form, not
// required), and each step can be made to fail, so every branch of the consent flow can be
// played. Answers arrive through the main-thread queue, at the next frame.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/consent/ConsentSdk.h"

namespace engine {
class MainThreadQueue;
}

namespace platform {

struct ConsentSettings {
  /// "eea" needs a form; every other text does not.
  std::string region = "eea";
  /// Error messages to answer with instead of success; empty: the step succeeds.
  std::string updateError{};
  std::string loadError{};
  std::string showError{};
  /// Where the player's answer is kept across runs, as the real SDK keeps it on the
  /// device; empty: kept for this run only.
  std::filesystem::path answerFile{};
};

class SimulatedConsentSdk final : public ConsentSdk {
 public:
  SimulatedConsentSdk(ConsentSettings settings, engine::MainThreadQueue& mainThread);

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCompletion done) override;
  bool IsConsentFormAvailable() const override { return formAvailable_; }
  ConsentInfoStatus ConsentStatus() const override { return status_; }
  void LoadConsentForm(FormCompletion done) override;
  ConsentChoices Choices() const override { return choices_; }
  void SetFormPresenter(ConsentFormPresenter* presenter) override { presenter_ = presenter; }

  ConsentSettings& Settings() { return settings_; }
  /// Forgets the stored answer, as clearing the app's data would.
  void Reset();

 private:
  class Form;
  bool InEea() const { return settings_.region == "eea"; }
  void ShowForm(ConsentCompletion done);
  static std::optional<ConsentError> ErrorFrom(const std::string& message, int code);
  void LoadAnswer();
  void SaveAnswer() const;

  ConsentSettings settings_;
  engine::MainThreadQueue& mainThread_;
  ConsentFormPresenter* presenter_ = nullptr;
  bool formAvailable_ = false;
  bool answered_ = false;
  ConsentInfoStatus status_ = ConsentInfoStatus::Unknown;
  ConsentChoices choices_{};
};

}  // namespace platform
