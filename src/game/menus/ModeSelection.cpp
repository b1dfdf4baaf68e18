/*
 * Keeps one environment button marked and enlarged, and passes a choice on to the progress store
 * and the scene. Opening the panel loads the stored choice; a press moves the mark and the two
 * indices, from which Update grows the current button and shrinks the previous one. Button checks
 * the range, so an unknown number has no effect.
 */
#include "game/menus/ModeSelection.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuPulse.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"

namespace game {

namespace {
constexpr float kPulseFraction = 0.1f;
constexpr float kMarkedScale = 1.1f;
}  // namespace

engine::SceneObject* ModeSelection::Button(int modeNo) const {
  if (modeNo < 0 || static_cast<std::size_t>(modeNo) >= ModeBtns.size()) return nullptr;
  return ModeBtns[static_cast<std::size_t>(modeNo)];
}

void ModeSelection::Mark(int modeNo, bool shown) {
  engine::SceneObject* button = Button(modeNo);
  if (button && button->transform.ChildCount() > 0) button->transform.GetChild(0).Owner().SetActive(shown);
}

void ModeSelection::OnEnable() {
  if (!_dataManager && Manager) _dataManager = Manager->progress._dataManager;
  if (!_dataManager) {
    engine::log::Error("ModeSelection: no progress store; the mode panel cannot mark the environment");
    return;
  }
  UpdateCash();
  currentModeNo = _dataManager->ModeNo;
  Mark(_dataManager->ModeNo, true);
  isModeBtnSelected = false;
}

void ModeSelection::Update() {
  PulseTowards(Button(currentModeNo), kMarkedScale, kPulseFraction);
  // Pressing the chosen button again makes both indices equal; without the comparison one button
  // would be pulled towards 1.1 and 1 in the same frame.
  if (isModeBtnSelected && previousModeNo != currentModeNo) PulseTowards(Button(previousModeNo), 1.f, kPulseFraction);
}

void ModeSelection::UpdateCash() {
  if (cashTxt && _dataManager) cashTxt->text = std::to_string(_dataManager->cash);
}

void ModeSelection::SelectMode(int ModeNo) {
  if (!_dataManager || !Button(ModeNo)) return;
  isModeBtnSelected = true;
  previousModeNo = currentModeNo;
  // The old mark goes off before the new one goes on, so pressing the current button again leaves
  // it marked.
  Mark(previousModeNo, false);
  Mark(ModeNo, true);
  currentModeNo = ModeNo;
  _dataManager->SetModeNo(ModeNo);
  if (Manager) Manager->ChangeEnv(ModeNo);
}

void ModeSelection::BackFunc() { gameObject.SetActive(false); }

}  // namespace game
