// The catalogue's progression events: levels, first-time-user levels and tasks.
#include "game/analytics/AnalyticsEventCatalogue.h"
#include "game/analytics/AnalyticsText.h"
#include "game/analytics/AppMatricaEvents.h"
#include "game/analytics/GameAnalytics.h"

namespace game {

namespace {

using platform::ProgressionStatus;

// Outermost key of each progression report, so that level 3 started without a mode becomes
// {"Progression":{"Start_Level_3":"Start"}}.
const std::string kProgression = "Progression";
const std::string kDesign = "Design";

}  // namespace

// Levels. The report's last text spells the status out ("Start Level" + N, no
// underscore), and the main name of the mode-only start has no underscore before N:
// both are what the dashboards already count.

void AnalyticsEventCatalogue::LogLevelStart(int levelNumber) {
  const auto n = std::to_string(levelNumber);
  // A start has no score, so this picks the overload with a status and one text.
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Start_Level_" + n);
  // The middle text names both the step and the level here. The overloads with a mode keep the
  // step out of that key and put it in the last text.
  AppMatricaEvents::Log_Progression_Event({kProgression, "Start_Level_" + n, "Start"});
  Log_CustomFireBase_Event("Start_Level_" + n);
}

// For mode "Race" and level 3 the progression text is "Mode_Race_Start_Level_3" and the report is
// {"Progression":{"Mode_Race":{"Race_Level_3":"Start Level3"}}}.
void AnalyticsEventCatalogue::LogLevelStart(const std::string& modeName, int levelNumber) {
  const auto& m = modeName;
  const auto n = std::to_string(levelNumber);
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Mode_" + m + "_Start_Level_" + n);
  // The key m + "_Level_" + n is the same for start, fail and complete, so the results of one
  // level gather under one key and only the last text tells them apart.
  AppMatricaEvents::Log_Progression_Event({kProgression, "Mode_" + m, m + "_Level_" + n, "Start Level" + n});
  Log_CustomFireBase_Event("Mode_" + m + "_Start_Level" + n);
}

// Adds the environment after the mode. Mode "Race", environment "City" and level 3 give
// "Mode_Race_Env_City_Start_Level_3" as both the progression text and the main name.
void AnalyticsEventCatalogue::LogLevelStart(const std::string& modeName, const std::string& envName,
                                            int levelNumber) {
  const auto& m = modeName;
  const auto& e = envName;
  const auto n = std::to_string(levelNumber);
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Mode_" + m + "_Env_" + e + "_Start_Level_" + n);
  // The nesting goes from mode to environment, but the level key is built the other way round,
  // environment first: "City_Race_Level_3". The fail and complete reports use the same key, so a
  // change here must be made in all three.
  AppMatricaEvents::Log_Progression_Event(
      {kProgression, "Mode_" + m, "Env_" + e, e + "_" + m + "_Level_" + n, "Start Level" + n});
  Log_CustomFireBase_Event("Mode_" + m + "_Env_" + e + "_Start_Level_" + n);
}

void AnalyticsEventCatalogue::LogLevelCompleteFailed(int levelNumber, float levelScore) {
  const auto n = std::to_string(levelNumber);
  // AnalyticsScore returns an int, which selects the score overload: 125.9 is sent as 125. The raw
  // float would compile too and pick the same overload, but converting it outside the int range is
  // undefined.
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Fail, "Failed_Level_" + n, AnalyticsScore(levelScore));
  // The report carries only the outcome; the score goes to GameAnalytics alone.
  AppMatricaEvents::Log_Progression_Event({kProgression, "Failed_Level_" + n, "Fail"});
  Log_CustomFireBase_Event("Failed_Level_" + n);
}

// With mode "Race" and level 3 the text is "Mode_Race_Failed_Level_3". The report reuses the
// start's key "Race_Level_3" and ends in "Fail Level3".
void AnalyticsEventCatalogue::LogLevelCompleteFailed(const std::string& modeName, int levelNumber,
                                                     float levelScore) {
  const auto& m = modeName;
  const auto n = std::to_string(levelNumber);
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Fail, "Mode_" + m + "_Failed_Level_" + n,
                                     AnalyticsScore(levelScore));
  AppMatricaEvents::Log_Progression_Event({kProgression, "Mode_" + m, m + "_Level_" + n, "Fail Level" + n});
  Log_CustomFireBase_Event("Mode_" + m + "_Failed_Level_" + n);
}

// The environment form of a failure: "Mode_Race_Env_City_Failed_Level_3" with the whole-number
// score, and a report five texts deep that ends in "Fail Level3".
void AnalyticsEventCatalogue::LogLevelCompleteFailed(const std::string& modeName, const std::string& envName,
                                                     int levelNumber, float levelScore) {
  const auto& m = modeName;
  const auto& e = envName;
  const auto n = std::to_string(levelNumber);
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Fail, "Mode_" + m + "_Env_" + e + "_Failed_Level_" + n,
                                     AnalyticsScore(levelScore));
  AppMatricaEvents::Log_Progression_Event(
      {kProgression, "Mode_" + m, "Env_" + e, e + "_" + m + "_Level_" + n, "Fail Level" + n});
  Log_CustomFireBase_Event("Mode_" + m + "_Env_" + e + "_Failed_Level_" + n);
}

// Mirrors the failure without a mode, with status Complete and "Complete_Level_" before the
// number. A score of NaN is sent as 0, because AnalyticsScore turns it into that.
void AnalyticsEventCatalogue::LogLevelCompleteSuccessful(int levelNumber, float levelScore) {
  const auto n = std::to_string(levelNumber);
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "Complete_Level_" + n,
                                     AnalyticsScore(levelScore));
  AppMatricaEvents::Log_Progression_Event({kProgression, "Complete_Level_" + n, "Complete"});
  Log_CustomFireBase_Event("Complete_Level_" + n);
}

void AnalyticsEventCatalogue::LogLevelCompleteSuccessful(const std::string& modeName, int levelNumber,
                                                         float levelScore) {
  const auto& m = modeName;
  const auto n = std::to_string(levelNumber);
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "Mode_" + m + "_Complete_Level_" + n,
                                     AnalyticsScore(levelScore));
  // Ends in "Complete Level3" under the same "Race_Level_3" key that the start and the failure of
  // this mode use.
  AppMatricaEvents::Log_Progression_Event({kProgression, "Mode_" + m, m + "_Level_" + n, "Complete Level" + n});
  Log_CustomFireBase_Event("Mode_" + m + "_Complete_Level_" + n);
}

void AnalyticsEventCatalogue::LogLevelCompleteSuccessful(const std::string& modeName, const std::string& envName,
                                                         int levelNumber, float levelScore) {
  const auto& m = modeName;
  const auto& e = envName;
  const auto n = std::to_string(levelNumber);
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete,
                                     "Mode_" + m + "_Env_" + e + "_Complete_Level_" + n, AnalyticsScore(levelScore));
  // Five texts nest four objects deep: for "Race", "City" and 3,
  // {"Progression":{"Mode_Race":{"Env_City":{"City_Race_Level_3":"Complete Level3"}}}}.
  AppMatricaEvents::Log_Progression_Event(
      {kProgression, "Mode_" + m, "Env_" + e, e + "_" + m + "_Level_" + n, "Complete Level" + n});
  Log_CustomFireBase_Event("Mode_" + m + "_Env_" + e + "_Complete_Level_" + n);
}

// First-time-user events: the first open and the level start stay off the main SDK.

void AnalyticsEventCatalogue::LogOpenFirst_FTUX() { LogCustomFTUXEvent("Open_First_FTUX"); }

// The text is passed on unchanged to both receivers. As the list has two texts, the report is one
// flat object such as {"Design":"Open_First_FTUX"}.
void AnalyticsEventCatalogue::LogCustomFTUXEvent(const std::string& eventString) {
  GameAnalytics::NewDesignEvent(eventString);
  AppMatricaEvents::Log_Design_Event({kDesign, eventString});
}

// Name and number are joined without a separator, so "Intro" and 2 give "FTUX_Intro2". The text is
// the same for start, fail and complete; only the status argument separates them.
void AnalyticsEventCatalogue::LogLevelStart_FTUX(const std::string& levelName, int levelNumber) {
  const auto& l = levelName;
  const auto n = std::to_string(levelNumber);
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, "FTUX_" + l + n);
  // Here the outcome is the outer key and the bare number the innermost value:
  // {"Progression":{"Start_FTUX":{"Intro":"2"}}}. The level reports with a mode nest the other way
  // round, with the outcome last.
  AppMatricaEvents::Log_Progression_Event({kProgression, "Start_FTUX", l, n});
}

void AnalyticsEventCatalogue::LogLevelCompleteFailed_FTUX(const std::string& levelName, int levelNumber,
                                                          float levelScore) {
  const auto& l = levelName;
  const auto n = std::to_string(levelNumber);
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Fail, "FTUX_" + l + n, AnalyticsScore(levelScore));
  AppMatricaEvents::Log_Progression_Event({kProgression, "Fail_FTUX", l, n});
  // This call takes a single name and no status, so the outcome has to be part of the name:
  // "Fail_FTUX_Intro2".
  Log_CustomFireBase_Event("Fail_FTUX_" + l + n);
}

// Differs from the failure in status and in the "Complete_FTUX" prefix. The progression text stays
// "FTUX_" + name + number, so that both outcomes fall on the same entry.
void AnalyticsEventCatalogue::LogLevelCompleteSuccessful_FTUX(const std::string& levelName, int levelNumber,
                                                              float levelScore) {
  const auto& l = levelName;
  const auto n = std::to_string(levelNumber);
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "FTUX_" + l + n, AnalyticsScore(levelScore));
  AppMatricaEvents::Log_Progression_Event({kProgression, "Complete_FTUX", l, n});
  Log_CustomFireBase_Event("Complete_FTUX_" + l + n);
}

// Tasks: the score travels as the second progression text, not as a score.

void AnalyticsEventCatalogue::LogTaskStart(const std::string& taskName) {
  // The task name goes out bare, because the status already says it is a start. The two calls
  // below receive no status and spell it out as "Task_Start".
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, taskName);
  AppMatricaEvents::Log_Progression_Event({kProgression, "Task_Start", taskName});
  Log_CustomFireBase_Event("Task_Start_" + taskName);
}

void AnalyticsEventCatalogue::LogTaskFailed(const std::string& taskName, float taskScore) {
  // AnalyticsNumber returns a string, which selects the overload with two texts, so 12.5 arrives
  // as "12.5" with its fraction kept. Using AnalyticsScore here would silently switch to the score
  // overload. The temporary string lives until the call returns.
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Fail, taskName, AnalyticsNumber(taskScore));
  AppMatricaEvents::Log_Progression_Event({kProgression, "Task_Fail", taskName});
  Log_CustomFireBase_Event("Task_Fail_" + taskName);
}

// Same shape as a failed task, with status Complete. The score is again left out of the report and
// of the main event name.
void AnalyticsEventCatalogue::LogTaskSuccessful(const std::string& taskName, float taskScore) {
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete, taskName, AnalyticsNumber(taskScore));
  AppMatricaEvents::Log_Progression_Event({kProgression, "Task_Complete", taskName});
  Log_CustomFireBase_Event("Task_Complete_" + taskName);
}

}  // namespace game
