#pragma once
// Every game moment the game reports, one operation each. An operation builds its texts
// from fixed words and its arguments and sends them, always in this order, to the
// game-analytics SDK, to the report SDK (as one nested JSON text) and to the main SDK
// (a plain named event); a few skip the main SDK. Nothing is stored, deduplicated or
// checked: every call is fire-and-forget and runs on the main thread.
//
// The class holds no state; the object that hosts the game's remote configuration
// derives from it so that every screen reaches the catalogue through that one instance.
#include <string>

namespace game {

class AnalyticsEventCatalogue {
 public:
  virtual ~AnalyticsEventCatalogue() = default;

  // Straight to one back-end.
  /// A parameterless event on the main SDK (dropped until that SDK is ready).
  void Log_CustomFireBase_Event(const std::string& EventName);
  /// A parameterless event on the report SDK, then sends its buffer.
  void Log_CustomAppMatrica_Event(const std::string& EventName);

  // Simple design events: the same text to all three back-ends.
  /// "Open_First": every app start after the very first one.
  void LogOpenFirst();
  void LogGameStart();
  void LogPlayerProfile();
  void LogPlayButton();
  void LogCharacterSelected();
  void LogVehicle_Selected();
  void LogWeapon_Selected();
  void LogGameCompleteHome();
  void LogGameCompleteRestart();
  /// "Game_Complete_Next": the player leaves the win screen for the next mission.
  void LogGameCompleteNext();
  void LogGameFailedHome();
  /// "Game_Failed_Restart": the player leaves the failure screen to try again.
  void LogGameFailedRestart();
  void LogGamePauseHome();
  void LogGamePauseRestart();
  void LogGamePauseResume();
  /// A design event named `eventName` on all three back-ends.
  void LogCustomEvent(const std::string& eventName);

  // Selections (design events).
  void LogSelectedLevel(int selectedLevelNumber);
  void LogSelectedMode(const std::string& selectedModeName);
  void LogModeNSelectedLevel(const std::string& selectedModeName, int selectedLevelNumber);
  void LogSelectedEnviornment(const std::string& selectedEnvName);
  void LogSelectedEnviornmentMode(const std::string& selectedEnvName, const std::string& selectedModeName);
  void LogSelectedEnviornmentModeLevel(const std::string& selectedModeName, const std::string& selectedEnvName,
                                       int selectedLevelNumber);

  // Levels (progression events). The score is sent as an integer, truncated toward zero.
  /// "Start_Level_N": a mission starts, N being the mission number shown to the player.
  void LogLevelStart(int levelNumber);
  void LogLevelStart(const std::string& modeName, int levelNumber);
  void LogLevelStart(const std::string& modeName, const std::string& envName, int levelNumber);
  /// "Failed_Level_N" with the mission's reward as the score: the failure screen opens.
  void LogLevelCompleteFailed(int levelNumber, float levelScore);
  void LogLevelCompleteFailed(const std::string& modeName, int levelNumber, float levelScore);
  void LogLevelCompleteFailed(const std::string& modeName, const std::string& envName, int levelNumber,
                              float levelScore);
  /// "Complete_Level_N" with the mission's reward as the score: the win screen opens.
  void LogLevelCompleteSuccessful(int levelNumber, float levelScore);
  void LogLevelCompleteSuccessful(const std::string& modeName, int levelNumber, float levelScore);
  void LogLevelCompleteSuccessful(const std::string& modeName, const std::string& envName, int levelNumber,
                                  float levelScore);

  // First-time-user events; the design and start events skip the main SDK.
  /// "Open_First_FTUX": the very first app start.
  void LogOpenFirst_FTUX();
  void LogCustomFTUXEvent(const std::string& eventString);
  void LogLevelStart_FTUX(const std::string& levelName, int levelNumber);
  void LogLevelCompleteFailed_FTUX(const std::string& levelName, int levelNumber, float levelScore);
  void LogLevelCompleteSuccessful_FTUX(const std::string& levelName, int levelNumber, float levelScore);

  // Tasks (progression events).
  void LogTaskStart(const std::string& taskName);
  void LogTaskFailed(const std::string& taskName, float taskScore);
  void LogTaskSuccessful(const std::string& taskName, float taskScore);

  // Economy.
  /// Coins gained (`isAdd`) or spent, for `ItemType`.
  void LogResourceEvent(bool isAdd, float Ammount, const std::string& ItemType);
  /// A reward of virtual currency of kind `rewardType`.
  void LogRewardEvent(float rewardAmount, const std::string& rewardType);
  /// A purchase with coins.
  void LogShopPurchaseEvent(int price, const std::string& itemID, const std::string& itemName);
  /// A purchase with real money, `price` in US dollars.
  void LogIAPPurchaseEvent(int price, const std::string& itemID, const std::string& itemName);
};

}  // namespace game
