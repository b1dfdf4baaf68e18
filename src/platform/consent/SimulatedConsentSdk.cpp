/*
 * Plays the consent flow from settings and an optional answer file. An information update sets the
 * status and whether a form exists, loading then hands out a one-use form, and showing it passes
 * the presenter's answer back into the stored choices. Completions are posted to the main-thread
 * queue instead of being called directly. Posted tasks and forms refer back to the SDK object, so
 * it must outlive them.
 */
#include "platform/consent/SimulatedConsentSdk.h"

#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace platform {
namespace {
// Error codes in the range the real SDK uses for its three failing steps.
constexpr int kUpdateErrorCode = 1;
// Also used when no form is available for the region.
constexpr int kLoadErrorCode = 2;
constexpr int kShowErrorCode = 3;
constexpr int kNoScreenErrorCode = 4;
constexpr int kFormUsedErrorCode = 5;
}  // namespace

const char* ConsentInfoStatusName(ConsentInfoStatus status) {
  switch (status) {
    case ConsentInfoStatus::Unknown: return "undetermined";
    case ConsentInfoStatus::NotRequired: return "not-required";
    case ConsentInfoStatus::Required: return "required";
    case ConsentInfoStatus::Obtained: return "obtained";
  }
  // Reached only by a value outside the enumerators.
  return "undetermined";
}

// One loaded form: it can be shown once, as the real SDK's forms can.
class SimulatedConsentSdk::Form final : public ConsentForm {
 public:
  explicit Form(SimulatedConsentSdk& sdk) : sdk_(sdk) {}
  void Show(ConsentCompletion done) override {
    if (shown_) {
      sdk_.mainThread_.Post([done] { done(ConsentError{kFormUsedErrorCode, "this form was already shown"}); });
      return;
    }
    // Set before the attempt, so a show that fails still uses the form up; another try needs a new
    // load.
    shown_ = true;
    sdk_.ShowForm(std::move(done));
  }

 private:
  SimulatedConsentSdk& sdk_;
  bool shown_ = false;
};

SimulatedConsentSdk::SimulatedConsentSdk(ConsentSettings settings, engine::MainThreadQueue& mainThread)
    : settings_(std::move(settings)), mainThread_(mainThread) {
  LoadAnswer();
}

// The answer file holds three flags, "storage personalisation userdata", each 0 or 1.
void SimulatedConsentSdk::LoadAnswer() {
  if (settings_.answerFile.empty()) return;
  std::ifstream in(settings_.answerFile);
  int storage = 0, personalization = 0, userData = 0;
  // Reading into locals leaves the choices all false on a short file: "1 0" fails at the third
  // number and counts as no answer.
  if (!(in >> storage >> personalization >> userData)) return;  // none yet, or unreadable: ask again
  // Only 1 means yes, so "1 0 2" gives storage alone.
  choices_ = {.storage = storage == 1, .adPersonalization = personalization == 1, .adUserData = userData == 1};
  answered_ = true;
  // Like the real SDK, the stored answer is known before this run's information update.
  status_ = ConsentInfoStatus::Obtained;
}

void SimulatedConsentSdk::SaveAnswer() const {
  if (settings_.answerFile.empty()) return;
  std::ofstream out(settings_.answerFile, std::ios::trunc);
  out << choices_.storage << ' ' << choices_.adPersonalization << ' ' << choices_.adUserData << '\n';
  // A failed save is only logged; the answer still holds in memory for this run.
  if (!out) engine::log::Warning("consent: cannot keep the answer in " + settings_.answerFile.string());
}

std::optional<ConsentError> SimulatedConsentSdk::ErrorFrom(const std::string& message, int code) {
  // An empty message means the step succeeds.
  if (message.empty()) return std::nullopt;
  return ConsentError{code, message};
}

void SimulatedConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                   ConsentCompletion done) {
  // Worked out now because the parameters are a reference that may be gone when the task runs; the
  // error setting is read later, in the task.
  const bool eea = InEea() || parameters.debugSettings.debugGeographyEea;
  mainThread_.Post([this, eea, done = std::move(done)] {
    // On an error the earlier status and form availability stay as they were.
    if (auto error = ErrorFrom(settings_.updateError, kUpdateErrorCode)) return done(error);
    formAvailable_ = eea;
    // The region comes first: outside the EEA even a stored answer, Obtained at start-up, becomes
    // NotRequired.
    status_ = !eea ? ConsentInfoStatus::NotRequired
                   : answered_ ? ConsentInfoStatus::Obtained : ConsentInfoStatus::Required;
    done(std::nullopt);
  });
}

void SimulatedConsentSdk::LoadConsentForm(FormCompletion done) {
  mainThread_.Post([this, done = std::move(done)] {
    if (auto error = ErrorFrom(settings_.loadError, kLoadErrorCode)) return done(nullptr, error);
    // Also the result when no update has succeeded yet, since availability starts false.
    if (!formAvailable_) return done(nullptr, ConsentError{kLoadErrorCode, "no consent form for this region"});
    done(std::make_shared<Form>(*this), std::nullopt);
  });
}

void SimulatedConsentSdk::ShowForm(ConsentCompletion done) {
  if (auto error = ErrorFrom(settings_.showError, kShowErrorCode)) {
    mainThread_.Post([done, error] { done(error); });
    return;
  }
  if (!presenter_) {
    mainThread_.Post([done] { done(ConsentError{kNoScreenErrorCode, "no screen to show the consent form on"}); });
    return;
  }
  // State is updated and saved before the completion is posted, so the caller finds the new
  // choices and status when it runs.
  presenter_->Present([this, done](ConsentChoices choices) {
    choices_ = choices;
    answered_ = true;
    status_ = ConsentInfoStatus::Obtained;
    SaveAnswer();
    mainThread_.Post([done] { done(std::nullopt); });
  });
}

// Settings and presenter stay, so the next successful update in the EEA reports Required again.
void SimulatedConsentSdk::Reset() {
  std::error_code ignored;  // nothing kept yet is fine
  if (!settings_.answerFile.empty()) std::filesystem::remove(settings_.answerFile, ignored);
  answered_ = false;
  choices_ = {};
  status_ = ConsentInfoStatus::Unknown;
  formAvailable_ = false;
}

}  // namespace platform
