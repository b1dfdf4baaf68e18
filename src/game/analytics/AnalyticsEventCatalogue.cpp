// The catalogue's direct sends, the simple design events and the selections.
#include "game/analytics/AnalyticsEventCatalogue.h"

#include "game/analytics/AppMatricaEvents.h"
#include "game/analytics/AppMatrica.h"
#include "game/analytics/FirebaseHandler.h"
#include "game/analytics/GameAnalytics.h"

namespace game {

namespace {

// First path element of the report SDK's design events; the other two back-ends get their texts
// without it.
const std::string kDesign = "Design";

}  // namespace

void AnalyticsEventCatalogue::Log_CustomFireBase_Event(const std::string& EventName) {
  // Nothing is kept for later: with no handler registered, the event is lost.
  if (FirebaseHandler::Instance) FirebaseHandler::Instance->Log_MyFireBase_Event(EventName);
}

void AnalyticsEventCatalogue::Log_CustomAppMatrica_Event(const std::string& EventName) {
  AppMatrica::ReportEvent(EventName);
  // Sends the buffer right after the report, so the event does not wait in it.
  AppMatrica::SendEventsBuffer();
}

// The fixed-name methods below all pass through here. The name goes unchanged to the analytics and
// main SDKs, while the report SDK gets it as a path: "Play_Button" becomes "Design", then
// "Play_Button".
void AnalyticsEventCatalogue::LogCustomEvent(const std::string& eventName) {
  GameAnalytics::NewDesignEvent(eventName);
  AppMatricaEvents::Log_Design_Event({kDesign, eventName});
  // A missing handler skips this send alone, as the other two are already made.
  Log_CustomFireBase_Event(eventName);
}

// These literals reach all three back-ends, so changing one renames the event in each of them.
void AnalyticsEventCatalogue::LogOpenFirst() { LogCustomEvent("Open_First"); }
void AnalyticsEventCatalogue::LogGameStart() { LogCustomEvent("Game_Start"); }
void AnalyticsEventCatalogue::LogPlayerProfile() { LogCustomEvent("Player_Profile"); }
void AnalyticsEventCatalogue::LogPlayButton() { LogCustomEvent("Play_Button"); }
void AnalyticsEventCatalogue::LogCharacterSelected() { LogCustomEvent("Character_Selected"); }
void AnalyticsEventCatalogue::LogVehicle_Selected() { LogCustomEvent("Vehicle_Selected"); }
void AnalyticsEventCatalogue::LogWeapon_Selected() { LogCustomEvent("Weapon_Selected"); }
void AnalyticsEventCatalogue::LogGameCompleteHome() { LogCustomEvent("Game_Complete_Home"); }
void AnalyticsEventCatalogue::LogGameCompleteRestart() { LogCustomEvent("Game_Complete_Restart"); }
void AnalyticsEventCatalogue::LogGameCompleteNext() { LogCustomEvent("Game_Complete_Next"); }
void AnalyticsEventCatalogue::LogGameFailedHome() { LogCustomEvent("Game_Failed_Home"); }
void AnalyticsEventCatalogue::LogGameFailedRestart() { LogCustomEvent("Game_Failed_Restart"); }
void AnalyticsEventCatalogue::LogGamePauseHome() { LogCustomEvent("Game_Pause_Home"); }
void AnalyticsEventCatalogue::LogGamePauseRestart() { LogCustomEvent("Game_Pause_Restart"); }
void AnalyticsEventCatalogue::LogGamePauseResume() { LogCustomEvent("Game_Pause_Resume"); }

// Selections. Some report texts carry their argument without an underscore before it
// ("Selected_Level" + N); the dashboards are keyed on exactly these texts.

void AnalyticsEventCatalogue::LogSelectedLevel(int selectedLevelNumber) {
  // The number is not range-checked. Level 7 gives the flat text "Selected_Level_7", while the
  // report SDK gets "7" as a path element of its own, and -1 would give "Selected_Level_-1".
  const auto n = std::to_string(selectedLevelNumber);
  GameAnalytics::NewDesignEvent("Selected_Level_" + n);
  AppMatricaEvents::Log_Design_Event({kDesign, "Selected_Level", n});
  Log_CustomFireBase_Event("Selected_Level_" + n);
}

void AnalyticsEventCatalogue::LogSelectedMode(const std::string& selectedModeName) {
  // The name is used as passed, so an empty one leaves the flat text ending in an underscore.
  const auto& m = selectedModeName;
  GameAnalytics::NewDesignEvent("Selected_Mode_" + m);
  AppMatricaEvents::Log_Design_Event({kDesign, "Selected_Mode", m});
  Log_CustomFireBase_Event("Selected_Mode_" + m);
}

void AnalyticsEventCatalogue::LogModeNSelectedLevel(const std::string& selectedModeName, int selectedLevelNumber) {
  const auto& m = selectedModeName;
  const auto n = std::to_string(selectedLevelNumber);
  GameAnalytics::NewDesignEvent("Mode_" + m + "_Selected_Level_" + n);
  // The level is joined to its word here instead of forming its own element. Mode "Story" with
  // level 3 gives the path "Design", "Mode_Story", "Selected_Level3", against the flat
  // "Mode_Story_Selected_Level_3".
  AppMatricaEvents::Log_Design_Event({kDesign, "Mode_" + m, "Selected_Level" + n});
  Log_CustomFireBase_Event("Mode_" + m + "_Selected_Level_" + n);
}

void AnalyticsEventCatalogue::LogSelectedEnviornment(const std::string& selectedEnvName) {
  const auto& e = selectedEnvName;
  GameAnalytics::NewDesignEvent("Selected_Env_" + e);
  // For "Desert" the path holds "Selected_EnvDesert", but the flat texts read
  // "Selected_Env_Desert".
  AppMatricaEvents::Log_Design_Event({kDesign, "Selected_Env" + e});
  Log_CustomFireBase_Event("Selected_Env_" + e);
}

void AnalyticsEventCatalogue::LogSelectedEnviornmentMode(const std::string& selectedEnvName,
                                                         const std::string& selectedModeName) {
  const auto& e = selectedEnvName;
  const auto& m = selectedModeName;
  // Here the flat text also drops the underscore after "Selected_Env": "Desert" and "Story" give
  // "Selected_EnvDesert_Mode_Story", unlike the environment-only event.
  GameAnalytics::NewDesignEvent("Selected_Env" + e + "_Mode_" + m);
  AppMatricaEvents::Log_Design_Event({kDesign, "Selected_Env" + e, "Mode_" + m});
  Log_CustomFireBase_Event("Selected_Env" + e + "_Mode_" + m);
}

// The mode comes first here, while LogSelectedEnviornmentMode takes the environment first. Both
// are strings, so swapped arguments compile and only show up in the reported texts.
void AnalyticsEventCatalogue::LogSelectedEnviornmentModeLevel(const std::string& selectedModeName,
                                                              const std::string& selectedEnvName,
                                                              int selectedLevelNumber) {
  const auto& m = selectedModeName;
  const auto& e = selectedEnvName;
  const auto n = std::to_string(selectedLevelNumber);
  GameAnalytics::NewDesignEvent("Mode_" + m + "_Env_" + e + "_Selected_Level_" + n);
  // Mode "Story", environment "Desert" and level 4 give the elements "Mode_Story", "EnvDesert" and
  // "Selected_Level4", against the flat "Mode_Story_Env_Desert_Selected_Level_4".
  AppMatricaEvents::Log_Design_Event({kDesign, "Mode_" + m, "Env" + e, "Selected_Level" + n});
  Log_CustomFireBase_Event("Mode_" + m + "_Env_" + e + "_Selected_Level_" + n);
}

}  // namespace game
