/*
 * Runs the game's consent form against simulated and recording SDKs and checks what analytics,
 * attribution and mediation are told. The shared fixture registers the services in its
 * constructor, Build then creates the handlers and the form on top of them, and Frames ticks the
 * engine so the consent steps can finish before a test opens the form. One parameterised suite
 * plays through the answers a player can give, another covers settings under which the form must
 * not open and nothing may be reported. The last test calls the attribution handler directly,
 * without a form.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RecordingMediationSdk.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ads/consent/AdjustHandler.h"
#include "game/ads/consent/ConsentFormScreen.h"
#include "game/ads/consent/GDPRWork.h"
#include "game/analytics/FirebaseHandler.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/analytics/SimulatedMainAnalytics.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/consent/SimulatedConsentSdk.h"

namespace {

// Keeps every sharing call in order, so a test can check both the last one and how many there
// were. Ad revenue is dropped because these tests do not look at it.
class RecordingAttribution final : public platform::AttributionSdk {
 public:
  void TrackAdRevenue(const platform::AttributionAdRevenue&) override {}
  void TrackThirdPartySharing(const platform::AttributionThirdPartySharing& sharing) override {
    sharings.push_back(sharing);
  }
  std::vector<platform::AttributionThirdPartySharing> sharings;
};

enum class Answer { Accept, Reject, PersonalisationOnly, UserDataOnly };

class ConsentFlow : public testing::Test {
 protected:
  // The settings go to the simulated SDK at construction, so a suite that needs another region or
  // a failing step must pass them here. The cast back to the simulated type holds because the
  // object handed over was created as exactly that type.
  explicit ConsentFlow(platform::ConsentSettings settings = {.region = "eea"})
      // Owned by the engine, as in the game, so the form screen lets go of it first.
      : consent(static_cast<platform::SimulatedConsentSdk&>(engine.services.Own<platform::ConsentSdk>(
            std::make_unique<platform::SimulatedConsentSdk>(std::move(settings), engine.mainThread)))) {
    // Quiet mode is a process-wide switch, not part of this engine, so the destructor has to turn
    // it off again for the tests that follow.
    engine::log::SetQuiet(true);
    engine.services.Provide<platform::MainAnalyticsSdk>(&main);
    engine.services.Provide<platform::AttributionSdk>(&attribution);
    engine.services.Provide<platform::MediationSdk>(&mediation);
  }
  ~ConsentFlow() override { engine::log::SetQuiet(false); }

  // Call it once per test, after the constructor has provided the services. The panel starts
  // hidden, so finding it active later proves that Open showed it, and the form gets its panel
  // while the build scope is still open.
  void Build() {
    engine::Engine::BuildScope scope(engine);
    auto& object = engine.CreateObject("Consent");
    object.AddComponent<game::FirebaseHandler>();
    object.AddComponent<game::AdjustHandler>();
    object.AddComponent<game::GDPRWork>();
    panel = &engine.CreateObject("consentPanel", &object.transform);
    panel->SetActive(false);
    form = &object.AddComponent<game::ConsentFormScreen>();
    form->consentPanel = panel;
  }
  // Each step is a sixtieth of a second, so Frames(3) covers 0.05 s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Tick(1.0 / 60.0);
  }
  /// The consent state the main analytics SDK was given last, by wire name.
  std::map<std::string, std::string> LastConsent() const {
    // Every consent record replaces the state instead of merging into it, so a key missing from
    // the newest record is missing from the result too. The map stays empty if no consent was ever
    // recorded.
    std::map<std::string, std::string> state;
    for (const auto& record : sink.Records()) {
      if (record.name != platform::kConsentRecordName) continue;
      state.clear();
      // The parsed document needs a name of its own: items() only refers to it, and a temporary
      // would be gone before the loop body ran.
      const auto payload = nlohmann::json::parse(record.payload);
      for (const auto& [key, value] : payload.items()) state[key] = value.get<std::string>();
    }
    return state;
  }
  // Flattens the last call to partner:key=value strings in the order sent, for example
  // google_dma:eea=1. The result is empty if nothing was shared.
  std::vector<std::string> LastSharing() const {
    std::vector<std::string> options;
    if (attribution.sharings.empty()) return options;
    for (const auto& o : attribution.sharings.back().granularOptions) options.push_back(o.partner + ":" + o.key + "=" + o.value);
    return options;
  }

  platform::MemoryAnalyticsSink sink;
  RecordingAttribution attribution;
  placement_test::RecordingMediationSdk mediation;
  engine::Engine engine;
  // Takes the engine's clock, so it must be declared after the engine. The zero latency keeps the
  // dependency check from using up the few frames a test plays.
  platform::SimulatedMainAnalytics main{sink, engine.serviceClock, {.dependencyCheckLatency = std::chrono::milliseconds{0}}};
  platform::SimulatedConsentSdk& consent;
  // Both pointers stay null until Build has run.
  engine::SceneObject* panel = nullptr;
  game::ConsentFormScreen* form = nullptr;
};

// One answer and what must come of it. storage is expected for analytics_storage and ad_storage
// alike; in the rows below it is denied only when everything is rejected, while mediationConsent
// follows personalisation.
struct ChoiceCase {
  Answer answer;
  const char* storage;
  const char* personalisation;
  const char* userData;
  bool mediationConsent;
};

class ConsentChoices : public ConsentFlow, public testing::WithParamInterface<ChoiceCase> {};

// Opens the form, answers it once and then compares the last state each SDK holds.
TEST_P(ConsentChoices, ThePlayersOwnAnswerReachesEverySdk) {
  const auto& c = GetParam();
  Build();
  Frames(3);
  ASSERT_TRUE(form->Open());
  ASSERT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(mediation.calls.back(), "consent no") << "no consent before the player answers";
  switch (c.answer) {
    case Answer::Accept: form->AcceptAll(); break;
    case Answer::Reject: form->RejectAll(); break;
    case Answer::PersonalisationOnly:
      // One toggle has to end in granted while the untouched user-data choice ends in denied, so
      // both choices start switched off.
      form->ToggleAdPersonalization();
      form->ConfirmChoices();
      break;
    // The first argument is personalisation and the second user data, so this must give denied and
    // granted in that order.
    case Answer::UserDataOnly: form->Choose(false, true); break;
  }
  EXPECT_FALSE(panel->ActiveSelf());
  Frames(3);
  EXPECT_EQ(LastConsent(), (std::map<std::string, std::string>{{"analytics_storage", c.storage},
                                                                {"ad_storage", c.storage},
                                                                {"ad_user_data", c.userData},
                                                                {"ad_personalization", c.personalisation}}));
  // Attribution takes 1 and 0 where analytics takes granted and denied. For PersonalisationOnly
  // the expected options are ad_personalization=1 and ad_user_data=0.
  const auto flag = [](const char* status) { return std::string(status) == "granted" ? "1" : "0"; };
  EXPECT_EQ(LastSharing(), (std::vector<std::string>{"google_dma:eea=1",
                                                     std::string("google_dma:ad_personalization=") + flag(c.personalisation),
                                                     std::string("google_dma:ad_user_data=") + flag(c.userData)}));
  // The answer must be shared exactly once, also over the frames played after it.
  EXPECT_EQ(attribution.sharings.size(), 1u);
  EXPECT_EQ(mediation.calls.back(), c.mediationConsent ? "consent yes" : "consent no");
  EXPECT_FALSE(form->Open()) << "an answered form is not shown again";
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentChoices,
                         testing::Values(ChoiceCase{Answer::Accept, "granted", "granted", "granted", true},
                                         ChoiceCase{Answer::Reject, "denied", "denied", "denied", false},
                                         ChoiceCase{Answer::PersonalisationOnly, "granted", "granted", "denied", true},
                                         ChoiceCase{Answer::UserDataOnly, "granted", "denied", "granted", false}));

struct QuietCase {
  const char* why;
  platform::ConsentSettings settings;
};

// GetParam is static and gtest sets the parameter before it constructs the fixture, so it can
// already be read while the base class is being initialised.
class ConsentQuiet : public ConsentFlow, public testing::WithParamInterface<QuietCase> {
 protected:
  ConsentQuiet() : ConsentFlow(GetParam().settings) {}
};

TEST_P(ConsentQuiet, NoFormOrAFailingStepReportsNothing) {
  Build();
  Frames(5);
  EXPECT_FALSE(form->Open());
  EXPECT_TRUE(LastConsent().empty());
  EXPECT_TRUE(attribution.sharings.empty());
}

// gtest allows no spaces in test names, so the names are built from the index, as in Case0, and
// not from the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentQuiet,
    testing::Values(QuietCase{"outside the regions that need one", {.region = "other"}},
                    QuietCase{"information update fails", {.region = "eea", .updateError = "offline"}},
                    QuietCase{"form does not load", {.region = "eea", .loadError = "bad form"}},
                    QuietCase{"form cannot be shown", {.region = "eea", .showError = "cannot show"}}),
    [](const testing::TestParamInfo<QuietCase>& quiet) { return "Case" + std::to_string(quiet.index); });

// Two handlers are created in one scope, and the later one must end up as Instance. The arguments
// are the region flag, personalisation and user data, passed on as characters.
TEST(AdjustHandlerTest, DataSharingCarriesTheGivenCharactersAndEveryNewHandlerTakesOver) {
  RecordingAttribution attribution;
  engine::Engine engine;
  engine.services.Provide<platform::AttributionSdk>(&attribution);
  game::AdjustHandler* created = nullptr;
  {
    engine::Engine::BuildScope scope(engine);
    engine.CreateObject("first").AddComponent<game::AdjustHandler>();
    created = &engine.CreateObject("second").AddComponent<game::AdjustHandler>();
  }
  auto& second = *created;
  EXPECT_EQ(game::AdjustHandler::Instance, &second);
  second.AdjustUpdateOption("0", '1', '0');
  second.AdjustUpdateOption("1", 'x', '1');
  ASSERT_EQ(attribution.sharings.size(), 2u);
  EXPECT_FALSE(attribution.sharings[0].enabled.has_value());
  const auto& first = attribution.sharings[0].granularOptions;
  ASSERT_EQ(first.size(), 3u);
  // Joins key and value of the three options to check content and order at once: eea with 0,
  // ad_personalization with 1, ad_user_data with 0.
  EXPECT_EQ(first[0].key + first[0].value + first[1].key + first[1].value + first[2].key + first[2].value,
            "eea0ad_personalization1ad_user_data0");
  EXPECT_EQ(second.AdsPersonalized, 0) << "only the character 1 counts as yes";
  EXPECT_EQ(second.AdUserData, 1);
}

}  // namespace
