#pragma once
// The mode panel: forest, city or desert. A press marks the button, stores the choice at
// once and turns the scene into that environment at once; the next mission is still
// played in its own level's environment, so the stored choice only says which button the
// panel marks.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class GameManager;

class ModeSelection : public engine::Behaviour {
 public:
  engine::Text* cashTxt = nullptr;
  /// One button per environment (0 forest, 1 city, 2 desert); child 0 is its mark.
  std::vector<engine::SceneObject*> ModeBtns;
  int currentModeNo = 0;
  int previousModeNo = 0;
  bool isModeBtnSelected = false;
  DataManager* _dataManager = nullptr;
  GameManager* Manager = nullptr;

  void OnEnable() override;
  void Update() override;

  void UpdateCash();
  /// Picks environment `ModeNo`.
  void SelectMode(int ModeNo);
  /// Hides the panel.
  void BackFunc();

 private:
  void Mark(int modeNo, bool shown);
  engine::SceneObject* Button(int modeNo) const;
};

}  // namespace game
