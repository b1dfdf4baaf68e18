/*
 * Builds the table that describes the store's keys for people writing scripts. It only describes
 * them: no value is read or written here.
 */
#include "game/mission/StoreKeys.h"

namespace game::StoreKeys {

const std::vector<KeyGuide>& Guide() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The entries are string views that do not own their text; they point at literals, and a
  // key put together in a temporary string would be left dangling.
  static const std::vector<KeyGuide> guide{
      {kCash, "coins owned; may go below 0"},
      {kFirstTime, "0 until the first-run defaults (sound and vibration on, car 0 owned) are applied, then 1"},
      {"Car<i>", "1 when car i is unlocked; any other value leaves it locked"},
      {kSelectedCar, "index of the car driven in missions, from 0"},
      {kVehicleCounter, "won missions counted towards the next car, 0 to 3"},
      {"EngineCarNo<i>", "engine upgrade level of car i, 0 to 4"},
      {"HandlingCarNo<i>", "handling upgrade level of car i, 0 to 4"},
      {"BrakeCarNo<i>", "brake upgrade level of car i, 0 to 4"},
      {kModeNo, "environment last picked: 0 forest, 1 city, 2 desert"},
      {kLevelNo, "index of the level to play next, 0 to 9"},
      {kMissionToShow,
       "missions won or skipped so far, counting from 0 and never wrapping; the caption shows it plus one "
       "(`MissionNoToShow` 4 shows \"MISSION 5\")"},
      {kSounds, "1 sound on, 0 off"},
      {kVibrations, "1 vibration on, 0 off"},
      {kRemoveAds, "read only: not 0 when the player bought the removal of ads"},
  };
  return guide;
}

}  // namespace game::StoreKeys
