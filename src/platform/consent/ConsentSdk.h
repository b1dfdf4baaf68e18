#pragma once
// The user-consent SDK as the game sees it: refresh what is known about the player's
// consent, ask whether a form exists for this region, read the status, load a form and
// show it. Every operation answers later, on the main thread, never inside the call.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentInfoStatus { Unknown, NotRequired, Required, Obtained };

/// "undetermined", "not-required", "required", "obtained".
const char* ConsentInfoStatusName(ConsentInfoStatus status);

struct ConsentError {
  int code = 0;
  std::string message{};
};
using ConsentCompletion = std::function<void(std::optional<ConsentError>)>;

struct ConsentDebugSettings {
  /// Off: the SDK decides the region itself.
  bool debugGeographyEea = false;
  std::vector<std::string> testDeviceHashedIds{};
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings debugSettings{};
};

/// What the player chose on the form. Storage covers analytics and ad storage; the two ad
/// switches are the ones the form offers separately.
struct ConsentChoices {
  bool storage = false;
  bool adPersonalization = false;
  bool adUserData = false;
  bool operator==(const ConsentChoices&) const = default;
};

/// A loaded form; shown once per load.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  /// Puts the form in front of the player; `done` runs once the player has answered.
  virtual void Show(ConsentCompletion done) = 0;
};

/// The screen that shows a form to the player and hands back the answer. The game
/// provides it; without one a form cannot be shown.
class ConsentFormPresenter {
 public:
  using Answer = std::function<void(ConsentChoices)>;
  virtual ~ConsentFormPresenter() = default;
  virtual void Present(Answer answer) = 0;
};

class ConsentSdk {
 public:
  using FormCompletion = std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>;

  virtual ~ConsentSdk() = default;
  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCompletion done) = 0;
  /// Known after an information update; false before.
  virtual bool IsConsentFormAvailable() const = 0;
  virtual ConsentInfoStatus ConsentStatus() const = 0;
  virtual void LoadConsentForm(FormCompletion done) = 0;
  /// The player's last answer on a form; all false until there is one.
  virtual ConsentChoices Choices() const = 0;
  /// The screen forms are shown on; null removes it.
  virtual void SetFormPresenter(ConsentFormPresenter* presenter) = 0;
};

}  // namespace platform
