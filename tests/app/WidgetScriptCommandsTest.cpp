// Scripted taps and widget readings against a small HUD built the way scene builders do.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::UiLayout;

// Runs scripts on one session and one runner that last for the whole test, so a press made by one
// Run is still held in the next. The HUD's buttons report into garageClicks and pedalHeld, which
// shows that a tap reached the widget and not just that the command succeeded.
class WidgetScriptCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options_.headless = true;
    options_.dataDir = dataFolder_.Path().string();
    session_ = std::make_unique<app::GameSession>(options_);
    // A scene of its own, so that the game's scenes never load over it.
    auto& e = session_->Engine();
    // The builder must be registered before the scene is loaded by that name. It captures the
    // fixture, which outlives the session because TearDown destroys the session first.
    e.scenes.RegisterBuilder("WidgetTest", [this](engine::Engine& scene) { BuildHud(scene); });
    e.LoadSceneImmediate("WidgetTest");
    session_->StepFrame();
    runner_ = std::make_unique<app::ScriptRunner>(*session_, out_, err_);
    app::AddAllCommands(*runner_);
  }
  // The runner was constructed on the session, so it goes first.
  void TearDown() override {
    runner_.reset();
    session_.reset();
  }

  // Two buttons share the name noThanksBtn, so a bare name would be ambiguous.
  // GameFail/noThanksBtn picks the second one although calculationScreen lies between, so a path
  // need not list every parent.
  void BuildHud(engine::Engine& e) {
    auto& hud = engine::CreateCanvas(e, "HUD");
    engine::CreateText(e, "levelNoTxt", hud.transform, UiLayout::Anchored({0.5f, 1.f}, {0, -100}, {600, 100}), "MISSION 1");
    auto& garage = engine::CreateButton(e, "garageBtn", hud.transform, UiLayout::Anchored({1, 1}, {-120, -120}, {180, 180}));
    garage.onClick.AddListener([this] { ++garageClicks; });
    auto& pedal = engine::CreateButton(e, "pedal", hud.transform, UiLayout::Anchored({0.5f, 0.f}, {0, 200}, {300, 300}));
    pedal.onPress.AddListener([this] { pedalHeld = true; });
    pedal.onRelease.AddListener([this] { pedalHeld = false; });
    // The slider runs from 0 to 100, and its reading is the value 37.5 itself, not the fraction
    // 0.375.
    engine::CreateSlider(e, "progressBar", hud.transform, UiLayout::Anchored({0.5f, 1.f}, {0, -200}, {600, 30}), 0, 100, 37.5f);
    engine::CreateImage(e, "cardFill", hud.transform, UiLayout::Anchored({0.5f, 0.5f}, {0, 0}, {200, 200})).SetFillAmount(0.25f);
    auto& win = engine::CreateUiObject(e, "GameComplete", hud.transform);
    engine::CreateButton(e, "noThanksBtn", win.transform, UiLayout::Anchored({0.5f, 0.f}, {0, 100}, {300, 100}));
    auto& lose = engine::CreateUiObject(e, "GameFail", hud.transform);
    auto& calc = engine::CreateUiObject(e, "calculationScreen", lose.transform);
    // This button is both not interactable and under an inactive parent. A click on it is reported
    // as "inactive".
    engine::CreateButton(e, "noThanksBtn", calc.transform, UiLayout::Anchored({0.5f, 0.f}, {0, 100}, {300, 100}))
        .SetInteractable(false);
    lose.gameObject.SetActive(false);
  }

  // Clears both streams first, so each check sees the text of the latest script only.
  int Run(const std::string& script) {
    out_.str("");
    err_.str("");
    std::istringstream in(script);
    return runner_->Run(in);
  }

  // Declared first, so it goes after the session that writes in it.
  test_support::TempFolder dataFolder_{"widgets"};
  app::AppOptions options_;
  std::unique_ptr<app::GameSession> session_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::ScriptRunner> runner_;
  int garageClicks = 0;
  bool pedalHeld = false;
};

// Each print gives kind, name and value on one line, while an expect that holds prints nothing.
TEST_F(WidgetScriptCommandsTest, ReadingsShowWhatTheScreenShows) {
  ASSERT_EQ(Run("print text levelNoTxt\nprint slider progressBar\nprint fill cardFill\n"
                "print active GameFail/noThanksBtn\nprint usable garageBtn\nprint usable GameFail/noThanksBtn\n"
                "expect text levelNoTxt == \"MISSION 1\"\n"),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(),
            "text levelNoTxt MISSION 1\nslider progressBar 37.5\nfill cardFill 0.25\n"
            "active GameFail/noThanksBtn false\nusable garageBtn true\nusable GameFail/noThanksBtn false\n");
}

// A tap that cannot land is no error: the script goes on, the status stays 0 and the note goes to
// the normal output. A tap that lands prints nothing.
TEST_F(WidgetScriptCommandsTest, TapsReachUsableButtonsOnlyAndSaySoOtherwise) {
  ASSERT_EQ(Run("click garageBtn\nclick GameFail/noThanksBtn\n"), 0) << err_.str();
  EXPECT_EQ(garageClicks, 1);
  EXPECT_EQ(out_.str(), "click GameFail/noThanksBtn ignored: inactive\n");

  ASSERT_EQ(Run("press pedal\n"), 0) << err_.str();
  EXPECT_TRUE(pedalHeld);
  // The first release ends the press made by the previous script. The second finds nothing held
  // and is only noted.
  ASSERT_EQ(Run("release pedal\nrelease pedal\n"), 0) << err_.str();
  EXPECT_FALSE(pedalHeld);
  EXPECT_EQ(out_.str(), "release pedal ignored: not pressed\n");
}

// A missing object and an object without the needed widget both end with status 2, but with
// different messages. Line numbers start again at 1 for each script, even on the same runner.
TEST_F(WidgetScriptCommandsTest, UnknownNamesAndWrongWidgetsAreErrors) {
  EXPECT_EQ(Run("click shopBtn\n"), 2);
  EXPECT_EQ(err_.str(), "script:1: no object named 'shopBtn'\n");
  EXPECT_EQ(Run("print text garageBtn\n"), 2);
  EXPECT_EQ(err_.str(), "script:1: 'garageBtn' has no text\n");
  EXPECT_EQ(Run("click levelNoTxt\n"), 2);
  EXPECT_EQ(err_.str(), "script:1: 'levelNoTxt' has no button\n");
}

}  // namespace
