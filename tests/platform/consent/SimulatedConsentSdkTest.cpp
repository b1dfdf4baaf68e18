/*
 * Takes the simulated consent SDK through its steps in order: update the information, load a form,
 * show it, answer it. Answers are delivered through the fixture's queue, so each helper makes its
 * call and then drains before the test reads the results gathered in a Flow. The presenter plays
 * the screen and hands the answer callback to the test, which decides when the player answers.
 */
#include "platform/consent/SimulatedConsentSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/MainThreadQueue.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// Keeps the callback instead of calling it, so a shown form stays open until the test invokes
// `answer` itself.
class ScriptedPresenter final : public ConsentFormPresenter {
 public:
  void Present(Answer a) override { answer = std::move(a); }
  Answer answer;
};

// Collects what the callbacks of one pass report. They hold it by reference, so it must outlive
// the drain that runs them.
struct Flow {
  std::optional<ConsentError> updateError;
  bool updated = false;
  std::shared_ptr<ConsentForm> form;
  std::optional<ConsentError> loadError;
  std::optional<ConsentError> showError;
  bool shown = false;
};

class SimulatedConsentSdkTest : public testing::Test {
 protected:
  // The SDK is returned as a temporary and so is built directly in the caller's variable, without
  // a move. Every SDK made here shares the one queue.
  SimulatedConsentSdk Make(ConsentSettings settings) { return SimulatedConsentSdk(std::move(settings), queue); }
  void Update(SimulatedConsentSdk& sdk, Flow& run) {
    sdk.RequestConsentInfoUpdate({}, [&run](std::optional<ConsentError> e) {
      run.updated = true;
      run.updateError = e;
    });
    EXPECT_FALSE(run.updated) << "answers come later, never inside the call";
    queue.Drain();
  }
  void Load(SimulatedConsentSdk& sdk, Flow& run) {
    sdk.LoadConsentForm([&run](std::shared_ptr<ConsentForm> f, std::optional<ConsentError> e) {
      run.form = std::move(f);
      run.loadError = e;
    });
    queue.Drain();
  }
  // Needs a successful Load first, because `run.form` is used without a check.
  void Show(Flow& run) {
    run.form->Show([&run](std::optional<ConsentError> e) {
      run.shown = true;
      run.showError = e;
    });
    queue.Drain();
  }
  engine::MainThreadQueue queue;
  ScriptedPresenter presenter;
};

TEST_F(SimulatedConsentSdkTest, TheRegionDecidesWhetherAFormIsNeeded) {
  auto eea = Make({.region = "eea"});
  Flow a;
  Update(eea, a);
  EXPECT_TRUE(eea.IsConsentFormAvailable());
  EXPECT_EQ(eea.ConsentStatus(), ConsentInfoStatus::Required);

  auto elsewhere = Make({.region = "other"});
  Flow b;
  Update(elsewhere, b);
  EXPECT_FALSE(elsewhere.IsConsentFormAvailable());
  EXPECT_EQ(elsewhere.ConsentStatus(), ConsentInfoStatus::NotRequired);
  Load(elsewhere, b);
  // Where no form is needed, asking for one reports an error rather than quietly giving nothing.
  EXPECT_TRUE(b.loadError.has_value());
}

TEST_F(SimulatedConsentSdkTest, TheAnswerOnTheFormIsKeptAndTheStatusBecomesObtained) {
  auto sdk = Make({.region = "eea"});
  sdk.SetFormPresenter(&presenter);
  Flow run;
  Update(sdk, run);
  Load(sdk, run);
  ASSERT_TRUE(run.form);
  Show(run);
  ASSERT_TRUE(presenter.answer) << "the form is on the screen";
  EXPECT_FALSE(run.shown) << "the form closes only once answered";
  // The choices are not all alike, so an SDK that stored one value for all three would fail the
  // comparison below.
  presenter.answer({.storage = true, .adPersonalization = false, .adUserData = true});
  queue.Drain();
  EXPECT_TRUE(run.shown);
  EXPECT_FALSE(run.showError);
  EXPECT_EQ(sdk.ConsentStatus(), ConsentInfoStatus::Obtained);
  EXPECT_EQ(sdk.Choices(), (ConsentChoices{.storage = true, .adPersonalization = false, .adUserData = true}));
  // The same form object is still held, but its one showing is spent, so this attempt must end in
  // an error.
  Show(run);
  EXPECT_TRUE(run.showError.has_value()) << "a form is shown once per load";
}

TEST_F(SimulatedConsentSdkTest, EachStepCanBeMadeToFail) {
  auto failingUpdate = Make({.region = "eea", .updateError = "offline"});
  Flow a;
  Update(failingUpdate, a);
  ASSERT_TRUE(a.updateError);
  EXPECT_EQ(a.updateError->message, "offline");
  // A failed update leaves the status Unknown even though the region is one that would need a
  // form.
  EXPECT_EQ(failingUpdate.ConsentStatus(), ConsentInfoStatus::Unknown);

  auto failingLoad = Make({.region = "eea", .loadError = "bad form"});
  Flow b;
  Update(failingLoad, b);
  Load(failingLoad, b);
  EXPECT_FALSE(b.form);
  EXPECT_TRUE(b.loadError);

  // The first pass has a presenter and an injected error, the second has no presenter at all. Both
  // must report through the callback and leave the status at Required, since nobody has answered.
  for (bool withScreen : {true, false}) {
    auto failingShow = Make({.region = "eea", .showError = withScreen ? "cannot show" : ""});
    if (withScreen) failingShow.SetFormPresenter(&presenter);
    Flow c;
    Update(failingShow, c);
    Load(failingShow, c);
    Show(c);
    EXPECT_TRUE(c.showError) << (withScreen ? "injected error" : "no screen to show the form on");
    EXPECT_EQ(failingShow.ConsentStatus(), ConsentInfoStatus::Required);
  }
}

TEST_F(SimulatedConsentSdkTest, AnAnswerKeptOnDiskIsObtainedAtTheNextStart) {
  const test_support::TempFolder folder("consent");
  const auto file = folder.Path() / "answer.txt";
  {
    // This SDK lives only inside the inner block, so the one made afterwards can know the answer
    // only from the file.
    auto sdk = Make({.region = "eea", .answerFile = file});
    sdk.SetFormPresenter(&presenter);
    Flow run;
    Update(sdk, run);
    Load(sdk, run);
    Show(run);
    presenter.answer({.storage = true, .adPersonalization = true, .adUserData = false});
    queue.Drain();
  }
  auto next = Make({.region = "eea", .answerFile = file});
  Flow run;
  // An update alone is enough to find the stored answer; no form is loaded or shown in this second
  // run.
  Update(next, run);
  EXPECT_EQ(next.ConsentStatus(), ConsentInfoStatus::Obtained);
  EXPECT_EQ(next.Choices(), (ConsentChoices{.storage = true, .adPersonalization = true, .adUserData = false}));
  next.Reset();
  // Reset has to remove the file too, or the old answer would still be there for the next start.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace platform
