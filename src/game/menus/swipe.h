#pragma once
// The garage's car scroller: a row of car cards moved by a horizontal scrollbar (0 at the
// first card, 1 at the last). Let go, and the list eases onto the nearest card; the card
// in the centre is highlighted and its car can be shown in the garage. A click on a card,
// or a control of the garage, jumps the list to a card. The cards are the children of this
// object's own content row, card i standing for car i.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Scrollbar;
class ScrollRect;
}  // namespace engine

namespace game {

class CarSelection;

class swipe : public engine::Behaviour {
 public:
  engine::Sprite selectedState;
  engine::Sprite nonSelectedState;
  /// The card backgrounds, one per card.
  std::vector<engine::Image*> Content;
  engine::Scrollbar* scrollbar = nullptr;
  /// The view the cards scroll in; a finger dragging it counts as a finger down.
  engine::ScrollRect* scrollView = nullptr;
  /// The row of cards (child i is card i); the list's own object when unset.
  engine::SceneObject* cardRow = nullptr;
  /// Child i is the picture of car i; its own child 0 is the highlight of the centred car.
  engine::SceneObject* imageContent = nullptr;
  float scroll_pos = 0.f;
  std::vector<float> pos;
  bool runIt = false;
  float time = 0.f;
  engine::Button* takeTheBtn = nullptr;
  int btnNumber = 0;
  CarSelection* charSelection = nullptr;
  /// Card i counts as centred while maxUpdateScroller[i] < scroll_pos < minUpdateScroller[i].
  std::vector<float> maxUpdateScroller;
  std::vector<float> minUpdateScroller;
  int CharacterIndex = 0;
  int PreviousCharacterIndex = 0;
  bool isBtnAvailable = false;

  /// The scroller holds five cards: jumps to the selected car stop at the last one.
  static constexpr int kCards = 5;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Jumps to the selected car (0.25 s after the scroller starts).
  void SetScroller();
  /// A card's button: jump to that card and show its car.
  void WhichBtnClicked(engine::Button* btn);
  /// Jumps to card `_CharacterIndex` and shows its car.
  void ChooseCharacter(int _CharacterIndex);
  /// Shows the car of the centred card.
  void SelectScrollerCharacter();
  /// One step of a jump: the scrollbar moves towards pos[btnNumber] by the frame time.
  void GecisiDuzenle(float distance, const std::vector<float>& positions, engine::Button* btn);

 private:
  int CardCount() const;
  engine::SceneObject* Card(int index) const;
  engine::SceneObject* Picture(int index) const;
  void Snap(float step);
  void Highlight();
  void HighlightCard(int index, bool centred);

  void RestoreCardNames();
  bool FingerDown();

  float startValue_ = 0.f;
  bool wasDragging_ = false;
  std::vector<std::string> cardNames_;
};

}  // namespace game
