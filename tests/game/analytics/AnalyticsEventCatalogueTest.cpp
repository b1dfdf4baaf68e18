/*
 * Calls the catalogue's logging operations and checks the exact names, payloads and order in which
 * events arrive at three back-ends: "ga", "appmatrica" and "firebase". The fixture brings a rig to
 * readiness and empties its sink, a test makes one call, and SentBy turns the sink's records into
 * Sent values that are compared with a list built by the small helper functions. Most cases are
 * table rows run by two parameterized tests. The last two tests do their own set-up, one with the
 * main SDK's dependencies unavailable and one that reads the events back from a database on disk.
 */
#include "game/analytics/AnalyticsEventCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>

#include "AnalyticsRig.h"
#include "support/TempFolder.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/OutboxDatabase.h"

namespace {

using game::AnalyticsEventCatalogue;

/// One event as it reached a back-end.
struct Sent {
  // Payloads are compared as text, not as parsed JSON, so key order, spacing and number spelling
  // all count: 50.0 and 50 would differ.
  std::string backend, name, payload;
  bool operator==(const Sent&) const = default;
  // Lets a failed comparison print readable events instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const Sent& s) {
    return out << s.backend << " " << s.name << " " << s.payload;
  }
};

Sent Design(const std::string& id) { return {"ga", "design", nlohmann::json{{"event_id", id}}.dump()}; }
Sent Progression(const std::string& id) {
  // ordered_json writes the keys in the order given here, which matters because the payload is
  // compared as text.
  return {"ga", "progression", nlohmann::ordered_json{{"event_id", id}}.dump()};
}
// The score is a JSON integer after the id: ("Fail:Failed_Level_7", 125) gives
// {"event_id":"Fail:Failed_Level_7","score":125}.
Sent Progression(const std::string& id, int score) {
  return {"ga", "progression", nlohmann::ordered_json{{"event_id", id}, {"score", score}}.dump()};
}
// Takes the payload as finished text, because these events have a key order that is not
// alphabetical and amounts written like 50.0, both of which must match to the character.
Sent Game(const std::string& category, const char* payload) { return {"ga", category, payload}; }
// Catalogue reports share the one name GameEvents, and what happened is told by the JSON alone.
Sent Report(const char* json) { return {"appmatrica", "GameEvents", json}; }
// The reverse of a report: the name carries everything and the payload is an empty object.
Sent Main(const std::string& name) { return {"firebase", name, "{}"}; }

// Copies the three compared fields in the order the sink lists its records, so a vector comparison
// also checks the order across back-ends.
std::vector<Sent> SentBy(const platform::MemoryAnalyticsSink& sink) {
  std::vector<Sent> sent;
  for (const auto& r : sink.Records()) sent.push_back({r.backend, r.name, r.payload});
  return sent;
}

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no case is judged on a rig
    // that never became ready.
    ASSERT_TRUE(rig_.StepUntilReady());
    // Drops whatever start-up recorded, since the tests compare the whole list and an extra event
    // would fail them.
    rig_.sink.Clear();
  }
  analytics_test::AnalyticsRig rig_;
  // Gets no reference to the rig, although its events are expected in the rig's sink. Declared
  // after rig_, it is also destroyed before it.
  AnalyticsEventCatalogue catalogue_;
};

// The simple design events: one text, the same on all three back-ends.
struct SimpleCase {
  // A pointer to member can name only operations without arguments. Those that take some use
  // WireCase and its lambdas.
  void (AnalyticsEventCatalogue::*operation)();
  const char* text;
};

// WithParamInterface adds just GetParam, as CatalogueTest already derives from testing::Test.
// TestWithParam would bring in a second Test base.
class SimpleDesignEvents : public CatalogueTest, public ::testing::WithParamInterface<SimpleCase> {};

TEST_P(SimpleDesignEvents, SendTheirTextToEachBackEndInOrderAndFlushTheReport) {
  // For "Open_First" the three sends are {"event_id":"Open_First"} to ga, {"Design":"Open_First"}
  // as the report, and an event named Open_First with {} to firebase. The parentheses in the call
  // below are needed because a function call binds tighter than the member-pointer operator.
  const std::string text = GetParam().text;
  (catalogue_.*GetParam().operation)();
  const std::string report = nlohmann::json{{"Design", text}}.dump();
  EXPECT_EQ(SentBy(rig_.sink), (std::vector<Sent>{Design(text), Report(report.c_str()), Main(text)}));
  EXPECT_EQ(rig_.sink.UploadRequests(), 1) << "the report SDK's buffer goes out with every catalogue report";
}

// There is no name generator here, so gtest numbers these cases by position, and inserting a row
// in the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SimpleDesignEvents,
    ::testing::Values(SimpleCase{&AnalyticsEventCatalogue::LogOpenFirst, "Open_First"},
                      SimpleCase{&AnalyticsEventCatalogue::LogGameStart, "Game_Start"},
                      SimpleCase{&AnalyticsEventCatalogue::LogPlayerProfile, "Player_Profile"},
                      SimpleCase{&AnalyticsEventCatalogue::LogPlayButton, "Play_Button"},
                      SimpleCase{&AnalyticsEventCatalogue::LogCharacterSelected, "Character_Selected"},
                      SimpleCase{&AnalyticsEventCatalogue::LogVehicle_Selected, "Vehicle_Selected"},
                      SimpleCase{&AnalyticsEventCatalogue::LogWeapon_Selected, "Weapon_Selected"},
                      SimpleCase{&AnalyticsEventCatalogue::LogGameCompleteHome, "Game_Complete_Home"},
                      SimpleCase{&AnalyticsEventCatalogue::LogGameCompleteRestart, "Game_Complete_Restart"},
                      SimpleCase{&AnalyticsEventCatalogue::LogGameCompleteNext, "Game_Complete_Next"},
                      SimpleCase{&AnalyticsEventCatalogue::LogGameFailedHome, "Game_Failed_Home"},
                      SimpleCase{&AnalyticsEventCatalogue::LogGameFailedRestart, "Game_Failed_Restart"},
                      SimpleCase{&AnalyticsEventCatalogue::LogGamePauseHome, "Game_Pause_Home"},
                      SimpleCase{&AnalyticsEventCatalogue::LogGamePauseRestart, "Game_Pause_Restart"},
                      SimpleCase{&AnalyticsEventCatalogue::LogGamePauseResume, "Game_Pause_Resume"}));

// Every other operation: arguments in, the sends in order out.
struct WireCase {
  // Becomes part of the gtest name, so it may hold only letters, digits and underscores and must
  // be unique within its suite instantiation. "Start" can appear in two tables because their
  // prefixes differ.
  const char* label;
  // A lambda can pick an overload and fix its arguments, for example LogLevelStart(3) against
  // LogLevelStart("Free", 2).
  std::function<void(AnalyticsEventCatalogue&)> call;
  std::vector<Sent> sent;
};

std::string CaseName(const ::testing::TestParamInfo<WireCase>& param) { return param.param.label; }

class CatalogueWire : public CatalogueTest, public ::testing::WithParamInterface<WireCase> {};

TEST_P(CatalogueWire, SendsTheseEventsInThisOrder) {
  GetParam().call(catalogue_);
  // Comparing the whole vector makes a missing, extra or reordered send fail, not just a wrong
  // text.
  EXPECT_EQ(SentBy(rig_.sink), GetParam().sent);
}

using C = AnalyticsEventCatalogue;

// The same call is worded differently per back-end, and these rows hold each wording to the
// character. For "City", ga and firebase get Selected_Env_City while the report has
// Selected_EnvCity. Numbers become strings in the report ("4"), and an empty mode is still sent,
// leaving a trailing underscore.
INSTANTIATE_TEST_SUITE_P(
    Selections, CatalogueWire,
    ::testing::Values(
        WireCase{"Level", [](C& c) { c.LogSelectedLevel(4); },
                 {Design("Selected_Level_4"), Report(R"({"Design":{"Selected_Level":"4"}})"), Main("Selected_Level_4")}},
        WireCase{"Mode", [](C& c) { c.LogSelectedMode("Free"); },
                 {Design("Selected_Mode_Free"), Report(R"({"Design":{"Selected_Mode":"Free"}})"),
                  Main("Selected_Mode_Free")}},
        WireCase{"EmptyMode", [](C& c) { c.LogSelectedMode(""); },
                 {Design("Selected_Mode_"), Report(R"({"Design":{"Selected_Mode":""}})"), Main("Selected_Mode_")}},
        WireCase{"ModeLevel", [](C& c) { c.LogModeNSelectedLevel("Free", 2); },
                 {Design("Mode_Free_Selected_Level_2"), Report(R"({"Design":{"Mode_Free":"Selected_Level2"}})"),
                  Main("Mode_Free_Selected_Level_2")}},
        WireCase{"Env", [](C& c) { c.LogSelectedEnviornment("City"); },
                 {Design("Selected_Env_City"), Report(R"({"Design":"Selected_EnvCity"})"), Main("Selected_Env_City")}},
        WireCase{"EnvMode", [](C& c) { c.LogSelectedEnviornmentMode("City", "Free"); },
                 {Design("Selected_EnvCity_Mode_Free"), Report(R"({"Design":{"Selected_EnvCity":"Mode_Free"}})"),
                  Main("Selected_EnvCity_Mode_Free")}},
        WireCase{"ModeEnvLevel", [](C& c) { c.LogSelectedEnviornmentModeLevel("Free", "City", 3); },
                 {Design("Mode_Free_Env_City_Selected_Level_3"),
                  Report(R"({"Design":{"Mode_Free":{"EnvCity":"Selected_Level3"}}})"),
                  Main("Mode_Free_Env_City_Selected_Level_3")}}),
    CaseName);

// Scores are floats that reach ga as integers cut towards zero: 125.9 gives 125, 99.99 gives 99
// and -3.7 gives -3, not -4. 1e20 stops at 2147483647, because converting a float beyond the int
// range is undefined in C++. The report and firebase get no score. In the report, mode and
// environment each add a level of nesting around the entry for the level.
INSTANTIATE_TEST_SUITE_P(
    Levels, CatalogueWire,
    ::testing::Values(
        WireCase{"Start", [](C& c) { c.LogLevelStart(3); },
                 {Progression("Start:Start_Level_3"), Report(R"({"Progression":{"Start_Level_3":"Start"}})"),
                  Main("Start_Level_3")}},
        WireCase{"StartMode", [](C& c) { c.LogLevelStart("Free", 2); },
                 {Progression("Start:Mode_Free_Start_Level_2"),
                  Report(R"({"Progression":{"Mode_Free":{"Free_Level_2":"Start Level2"}}})"),
                  Main("Mode_Free_Start_Level2")}},
        WireCase{"StartModeEnv", [](C& c) { c.LogLevelStart("Free", "City", 4); },
                 {Progression("Start:Mode_Free_Env_City_Start_Level_4"),
                  Report(R"({"Progression":{"Mode_Free":{"Env_City":{"City_Free_Level_4":"Start Level4"}}}})"),
                  Main("Mode_Free_Env_City_Start_Level_4")}},
        WireCase{"Failed", [](C& c) { c.LogLevelCompleteFailed(7, 125.9f); },
                 {Progression("Fail:Failed_Level_7", 125), Report(R"({"Progression":{"Failed_Level_7":"Fail"}})"),
                  Main("Failed_Level_7")}},
        WireCase{"FailedModeNegativeScore", [](C& c) { c.LogLevelCompleteFailed("Free", 7, -3.7f); },
                 {Progression("Fail:Mode_Free_Failed_Level_7", -3),
                  Report(R"({"Progression":{"Mode_Free":{"Free_Level_7":"Fail Level7"}}})"),
                  Main("Mode_Free_Failed_Level_7")}},
        WireCase{"FailedModeEnv", [](C& c) { c.LogLevelCompleteFailed("Free", "Desert", 1, 0.f); },
                 {Progression("Fail:Mode_Free_Env_Desert_Failed_Level_1", 0),
                  Report(R"({"Progression":{"Mode_Free":{"Env_Desert":{"Desert_Free_Level_1":"Fail Level1"}}}})"),
                  Main("Mode_Free_Env_Desert_Failed_Level_1")}},
        WireCase{"Complete", [](C& c) { c.LogLevelCompleteSuccessful(5, 250.f); },
                 {Progression("Complete:Complete_Level_5", 250),
                  Report(R"({"Progression":{"Complete_Level_5":"Complete"}})"), Main("Complete_Level_5")}},
        WireCase{"CompleteMode", [](C& c) { c.LogLevelCompleteSuccessful("Free", 5, 99.99f); },
                 {Progression("Complete:Mode_Free_Complete_Level_5", 99),
                  Report(R"({"Progression":{"Mode_Free":{"Free_Level_5":"Complete Level5"}}})"),
                  Main("Mode_Free_Complete_Level_5")}},
        WireCase{"CompleteModeEnv", [](C& c) { c.LogLevelCompleteSuccessful("Free", "City", 4, 10.f); },
                 {Progression("Complete:Mode_Free_Env_City_Complete_Level_4", 10),
                  Report(R"({"Progression":{"Mode_Free":{"Env_City":{"City_Free_Level_4":"Complete Level4"}}}})"),
                  Main("Mode_Free_Env_City_Complete_Level_4")}},
        WireCase{"HugeScoreStopsAtTheIntRange", [](C& c) { c.LogLevelCompleteSuccessful(1, 1e20f); },
                 {Progression("Complete:Complete_Level_1", 2147483647),
                  Report(R"({"Progression":{"Complete_Level_1":"Complete"}})"), Main("Complete_Level_1")}}),
    CaseName);

// OpenFirst, Custom and Start expect nothing on firebase, while Failed and Complete do, so the
// shorter lists are part of the check. Level scores are cut to integers as elsewhere (12.5 gives
// 12), but a task's score is written into the event id instead, keeping its fraction: 12.5 gives
// Fail:Jump:12.5 and 3 gives Complete:Jump:3, with no score field.
INSTANTIATE_TEST_SUITE_P(
    FirstTimeAndTasks, CatalogueWire,
    ::testing::Values(
        WireCase{"OpenFirst", [](C& c) { c.LogOpenFirst_FTUX(); },
                 {Design("Open_First_FTUX"), Report(R"({"Design":"Open_First_FTUX"})")}},
        WireCase{"Custom", [](C& c) { c.LogCustomFTUXEvent("Tutorial_Done"); },
                 {Design("Tutorial_Done"), Report(R"({"Design":"Tutorial_Done"})")}},
        WireCase{"Start", [](C& c) { c.LogLevelStart_FTUX("Tutorial", 1); },
                 {Progression("Start:FTUX_Tutorial1"), Report(R"({"Progression":{"Start_FTUX":{"Tutorial":"1"}}})")}},
        WireCase{"Failed", [](C& c) { c.LogLevelCompleteFailed_FTUX("Tutorial", 1, 12.5f); },
                 {Progression("Fail:FTUX_Tutorial1", 12), Report(R"({"Progression":{"Fail_FTUX":{"Tutorial":"1"}}})"),
                  Main("Fail_FTUX_Tutorial1")}},
        WireCase{"Complete", [](C& c) { c.LogLevelCompleteSuccessful_FTUX("Tutorial", 2, 30.f); },
                 {Progression("Complete:FTUX_Tutorial2", 30),
                  Report(R"({"Progression":{"Complete_FTUX":{"Tutorial":"2"}}})"), Main("Complete_FTUX_Tutorial2")}},
        WireCase{"TaskStart", [](C& c) { c.LogTaskStart("Jump"); },
                 {Progression("Start:Jump"), Report(R"({"Progression":{"Task_Start":"Jump"}})"), Main("Task_Start_Jump")}},
        WireCase{"TaskFailed", [](C& c) { c.LogTaskFailed("Jump", 12.5f); },
                 {Progression("Fail:Jump:12.5"), Report(R"({"Progression":{"Task_Fail":"Jump"}})"), Main("Task_Fail_Jump")}},
        WireCase{"TaskComplete", [](C& c) { c.LogTaskSuccessful("Jump", 3.f); },
                 {Progression("Complete:Jump:3"), Report(R"({"Progression":{"Task_Complete":"Jump"}})"),
                  Main("Task_Complete_Jump")}}),
    CaseName);

// The flag of LogResourceEvent chooses Source (true) or Sink (false). Amounts keep their fraction
// here, unlike level scores: 12.5 stays 12.5, and 50 is the number 50.0 for ga but the text "50"
// for the other two. The reason given, such as "Upgrade", appears only in ga's event id, which
// ends in a colon. Spaces in texts like "Remove Ads" are passed on unchanged.
INSTANTIATE_TEST_SUITE_P(
    Economy, CatalogueWire,
    ::testing::Values(
        WireCase{"Sink", [](C& c) { c.LogResourceEvent(false, 50.f, "Upgrade"); },
                 {Game("resource", R"({"event_id":"Sink:Coins:Upgrade:","amount":50.0})"),
                  Report(R"({"Design":{"Sink_Coins":"50"}})"), Main("Sink_Coins_50")}},
        WireCase{"Source", [](C& c) { c.LogResourceEvent(true, 12.5f, "Reward"); },
                 {Game("resource", R"({"event_id":"Source:Coins:Reward:","amount":12.5})"),
                  Report(R"({"Design":{"Source_Coins":"12.5"}})"), Main("Source_Coins_12.5")}},
        WireCase{"Reward", [](C& c) { c.LogRewardEvent(100.f, "Bomb"); },
                 {Game("resource", R"({"event_id":"Sink:VirtualCurrency:Bomb:","amount":100.0})"),
                  Report(R"({"ShopPurchase":"VirtualCurrency_100_Reward Type_Bomb_"})"),
                  Main("VirtualCurrency_100_Reward Type_Bomb_")}},
        WireCase{"Shop", [](C& c) { c.LogShopPurchaseEvent(500, "car_3", "Jeep"); },
                 {Game("business",
                       R"({"event_id":"Shop Purchase:car_3","amount":500,"currency":"Virtual Currency","cart_type":"Jeep"})"),
                  Report(R"({"ShopPurchase":"Virtual Currency_500_Shop Purchase_car_3_Item Name_Jeep"})"),
                  Main("Virtual Currency_500_Shop Purchase_car_3_Item Name_Jeep")}},
        WireCase{"Iap", [](C& c) { c.LogIAPPurchaseEvent(2, "no_ads", "Remove Ads"); },
                 {Game("business",
                       R"({"event_id":"IAP Purchase:no_ads","amount":2,"currency":"USD","cart_type":"Remove Ads"})"),
                  Report(R"({"ShopPurchase":"USD_2_IAP Purchase__Item Id_no_ads_Item Name_Remove Ads"})"),
                  Main("USD_2_IAP Purchase__Item Id_no_ads_Item Name_Remove Ads")}}),
    CaseName);

// The first two operations reach a single back-end and must leave the others untouched. ReportOnly
// spells out its Sent because the event's own name is used there with an empty payload, which
// Report() cannot express.
INSTANTIATE_TEST_SUITE_P(
    Direct, CatalogueWire,
    ::testing::Values(WireCase{"MainOnly", [](C& c) { c.Log_CustomFireBase_Event("Shop_Opened"); },
                               {Main("Shop_Opened")}},
                      WireCase{"ReportOnly", [](C& c) { c.Log_CustomAppMatrica_Event("Shop_Opened"); },
                               {{"appmatrica", "Shop_Opened", ""}}},
                      WireCase{"CustomEvent", [](C& c) { c.LogCustomEvent("Garage_Open"); },
                               {Design("Garage_Open"), Report(R"({"Design":"Garage_Open"})"), Main("Garage_Open")}}),
    CaseName);

TEST_F(CatalogueTest, ATextWithQuotesStillMakesValidReportJson) {
  // Pasted unescaped between quotes, this text would give {"Selected_Mode":"Free","Injected":"x"},
  // which still parses. Parsing alone therefore proves little, and the checks below also want a
  // single key that holds the whole text.
  catalogue_.LogSelectedMode(R"(Free","Injected":"x)");
  const auto records = rig_.sink.Records(platform::kReportAnalyticsBackend);
  // Must be fatal, because records[0] is read next.
  ASSERT_EQ(records.size(), 1u);
  const auto parsed = nlohmann::json::parse(records[0].payload);
  ASSERT_EQ(parsed.at("Design").size(), 1u);
  EXPECT_EQ(parsed.at("Design").at("Selected_Mode"), R"(Free","Injected":"x)");
}

TEST(CatalogueBeforeReady, TheMainSdkMissesWhatCameBeforeItsAnswerTheOthersDoNot) {
  // With its dependencies unavailable the main SDK does not become ready, so the fixture, which
  // insists on readiness, cannot be used.
  analytics_test::AnalyticsRig rig(/*dependenciesAvailable=*/false);
  rig.engine.Tick(1.0 / 60.0);
  AnalyticsEventCatalogue().LogLevelStart(0);
  // The missing third entry is the point: the firebase event is dropped, while ga and the report
  // go out as usual. Level 0 is written out like any other number.
  EXPECT_EQ(SentBy(rig.sink), (std::vector<Sent>{Progression("Start:Start_Level_0"),
                                                 Report(R"({"Progression":{"Start_Level_0":"Start"}})")}));
}

TEST(CatalogueOutbox, AMissionStartIsRecordedOnAllThreeBackEndsInTheOutbox) {
  // Declared outside the inner block so that the folder outlives the engine and is still there
  // when the database is read.
  test_support::TempFolder dir;
  {
    // The engine lives only in this block. It is destroyed before the database is opened below, so
    // the rows that are read come from the file and not from a running engine.
    engine::Engine engine;
    platform::ProvideAnalyticsServices(engine.services, engine.serviceClock, {.dataDir = dir.Path()});
    auto& object = engine.CreateObject("Analytics");
    {
      // The scope closes before the first Tick, so all three components have been added by the
      // time a frame runs.
      engine::Engine::BuildScope scope(engine);
      object.AddComponent<game::FirebaseHandler>();
      object.AddComponent<game::GAEvents>();
      object.AddComponent<game::AppMatricaActivator>();
    }
    // Waits at most 60 frames, one second of engine time, and stops at the first frame that finds
    // the main SDK initialized.
    for (int frame = 0; frame < 60 && !game::FirebaseHandler::Instance->firebaseInitialized; ++frame) {
      engine.Tick(1.0 / 60.0);
    }
    // Without readiness the firebase row would be missing for the reason shown in the test before,
    // and the comparison at the end would mislead.
    ASSERT_TRUE(game::FirebaseHandler::Instance->firebaseInitialized);
    AnalyticsEventCatalogue().LogLevelStart(0);
  }
  std::string error;
  auto db = platform::OutboxDatabase::OpenForReading(platform::OutboxDatabase::FileIn(dir.Path()), error);
  // Stops before db is dereferenced and prints the reason the opening call left in error.
  ASSERT_TRUE(db) << error;
  std::vector<Sent> stored;
  for (const auto& row : db->List({})) stored.push_back({row.backend, row.name, row.payload});
  // Exactly these three rows are expected, in the order of sending, so anything start-up left in
  // the outbox would fail the test too.
  EXPECT_EQ(stored, (std::vector<Sent>{Progression("Start:Start_Level_0"),
                                       Report(R"({"Progression":{"Start_Level_0":"Start"}})"),
                                       Main("Start_Level_0")}));
}

}  // namespace
