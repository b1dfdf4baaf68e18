/*
 * Moves the card list through its scrollbar and keeps track of the centred card. Each Update
 * rebuilds pos, advances a jump while runIt is set, then follows the finger or eases towards the
 * card nearest scroll_pos, and highlights after that. SetScroller, WhichBtnClicked and
 * ChooseCharacter start a jump by setting btnNumber and, once pos is filled, scroll_pos, then
 * clearing time and raising runIt. scroll_pos decides which card is meant, while the scrollbar's
 * value catches up with it over several frames.
 */
#include "game/menus/swipe.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/menus/CarSelection.h"
#include "game/menus/MenuPulse.h"
#include "game/mission/DataManager.h"

namespace game {

namespace {
constexpr float kJumpSeconds = 0.1f;
constexpr float kSetScrollerDelay = 0.25f;
constexpr float kSnapFraction = 0.1f;
constexpr float kEaseFraction = 0.1f;
constexpr float kCentredCardScale = 1.1f;
constexpr float kOtherCardScale = 0.9f;
constexpr float kCentredPictureScale = 1.4f;
constexpr float kOtherPictureScale = 0.85f;
const char* const kClickedName = "clicked";
const char* const kResetName = ".";

engine::SceneObject* ChildOf(engine::SceneObject* parent, int index) {
  if (!parent || index < 0 || parent->transform.ChildCount() <= static_cast<std::size_t>(index)) return nullptr;
  return &parent->transform.GetChild(static_cast<std::size_t>(index)).Owner();
}
}  // namespace

void swipe::Awake() {
  // Registered in Awake so that the name is known when Start invokes it.
  RegisterInvokable("SetScroller", [this] { SetScroller(); });
}

void swipe::Start() {
  if (scrollbar) startValue_ = scrollbar->Value();
  // The names are copied before a click can replace them, because RestoreCardNames puts these
  // copies back.
  for (int i = 0; i < CardCount(); ++i) cardNames_.push_back(Card(i)->Name());
  Invoke("SetScroller", kSetScrollerDelay);
}

int swipe::CardCount() const {
  const engine::SceneObject* row = cardRow ? cardRow : &gameObject;
  return static_cast<int>(row->transform.ChildCount());
}

engine::SceneObject* swipe::Card(int index) const { return ChildOf(cardRow ? cardRow : &gameObject, index); }

engine::SceneObject* swipe::Picture(int index) const { return ChildOf(imageContent, index); }

void swipe::Update() {
  const int cards = CardCount();
  // With fewer than two cards there is nothing to scroll, and the division below would be by zero.
  if (cards < 2 || !scrollbar) return;
  const float step = 1.f / static_cast<float>(cards - 1);
  pos.assign(static_cast<std::size_t>(cards), 0.f);
  // Five cards give a step of 0.25 and positions 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i < cards; ++i) pos[static_cast<std::size_t>(i)] = static_cast<float>(i) * step;
  if (runIt) {
    GecisiDuzenle(step, pos, takeTheBtn);
    time += engine().time.deltaTime;
    if (time > kJumpSeconds) {
      time = 0.f;
      runIt = false;
      // Names go back only after the last GecisiDuzenle call of the jump, which would otherwise
      // overwrite the clicked one with "." again.
      RestoreCardNames();
    }
  }
  if (FingerDown()) {
    // On release scroll_pos keeps the last value read here, and Snap picks the card from it.
    scroll_pos = scrollbar->Value();
  } else {
    Snap(step);
  }
  Highlight();
  // Letting go of a drag shows the car of the card the list settles on; taps elsewhere
  // (a car button, the purchase controls) leave the shown car alone.
  const bool dragging = scrollbar->IsDragging() || (scrollView && scrollView->IsDragging());
  // Must follow Highlight, which sets the CharacterIndex that SelectScrollerCharacter passes on.
  if (wasDragging_ && !dragging) SelectScrollerCharacter();
  wasDragging_ = dragging;
}

bool swipe::FingerDown() {
  // A finger on the screen, on the cards or on the bar, leaves the list where it drags it.
  return engine::Input::Of(engine()).PointerHeld() || scrollbar->IsDragging() || (scrollView && scrollView->IsDragging());
}

void swipe::Snap(float step) {
  // Each position owns half a step to either side. With a step of 0.25, a scroll_pos of 0.3 lies
  // between 0.125 and 0.375, so the bar heads for 0.25 and goes from 0.3 to 0.295 in this frame.
  // The tenth is taken per frame, not per second.
  for (float p : pos) {
    if (p - step / 2.f < scroll_pos && scroll_pos < p + step / 2.f) {
      scrollbar->SetValue(scrollbar->Value() + (p - scrollbar->Value()) * kSnapFraction);
    }
  }
}

void swipe::Highlight() {
  const int cards = CardCount();
  for (int i = 0; i < cards; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // A card without both limits is never centred. When no card is, CharacterIndex keeps its last
    // value.
    const bool centred = k < maxUpdateScroller.size() && k < minUpdateScroller.size() &&
                         maxUpdateScroller[k] < scroll_pos && scroll_pos < minUpdateScroller[k];
    if (centred) CharacterIndex = i;
    HighlightCard(i, centred);
  }
}

void swipe::HighlightCard(int index, bool centred) {
  const auto k = static_cast<std::size_t>(index);
  if (k < Content.size() && Content[k]) Content[k]->sprite = centred ? selectedState : nonSelectedState;
  PulseTowards(Card(index), centred ? kCentredCardScale : kOtherCardScale, kEaseFraction);
  engine::SceneObject* picture = Picture(index);
  PulseTowards(picture, centred ? kCentredPictureScale : kOtherPictureScale, kEaseFraction);
  if (engine::SceneObject* highlight = ChildOf(picture, 0)) highlight->SetActive(centred);
}

void swipe::GecisiDuzenle(float distance, const std::vector<float>& positions, engine::Button* btn) {
  if (positions.empty() || !scrollbar) return;
  // ChooseCharacter stores its index unchecked, so the clamp keeps this read inside the list.
  const float target = positions[static_cast<std::size_t>(std::clamp(btnNumber, 0, static_cast<int>(positions.size()) - 1))];
  // The frame time serves as the share of the remaining way: a frame of 0.02 s covers 2 % of it.
  // The upper limit of 1 keeps a very long frame from overshooting the target.
  const float fraction = std::clamp(engine().time.deltaTime, 0.f, 1.f);
  for (float p : positions) {
    if (p - distance / 2.f < scroll_pos && scroll_pos < p + distance / 2.f) {
      scrollbar->SetValue(scrollbar->Value() + (target - scrollbar->Value()) * fraction);
    }
  }
  // The clicked card gives up its mark, so the next click finds only its own card.
  if (isBtnAvailable && btn) btn->gameObject.SetName(kResetName);
}

void swipe::RestoreCardNames() {
  // The "." marks only serve the click's search for its own card; scripts and logs
  // address the cards by their names, so they get them back once the jump is over.
  for (int i = 0; i < CardCount() && static_cast<std::size_t>(i) < cardNames_.size(); ++i) {
    if (Card(i)->Name() == kResetName) Card(i)->SetName(cardNames_[static_cast<std::size_t>(i)]);
  }
}

// Falls back to card 0 when no selection can be read. It moves the list without calling
// SetSelectedState, so the shown car is not touched.
void swipe::SetScroller() {
  const int selected = charSelection && charSelection->_dataManager ? charSelection->_dataManager->selectedCar : 0;
  btnNumber = std::clamp(selected, 0, kCards - 1);
  time = 0.f;
  isBtnAvailable = false;
  runIt = true;
  if (static_cast<std::size_t>(btnNumber) < pos.size()) scroll_pos = pos[static_cast<std::size_t>(btnNumber)];
  PreviousCharacterIndex = btnNumber;
}

// Finds the button's place in the row by marking it with a name and searching its siblings for
// that name. If several carry the mark, the last one wins, which is why GecisiDuzenle replaces it
// during the jump.
void swipe::WhichBtnClicked(engine::Button* btn) {
  if (!btn) return;
  btn->gameObject.SetName(kClickedName);
  engine::Transform* parent = btn->transform.Parent();
  if (!parent) return;
  int index = -1;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
    if (parent->GetChild(i).Owner().Name() == kClickedName) index = static_cast<int>(i);
  }
  if (index < 0) return;
  btnNumber = index;
  takeTheBtn = btn;
  time = 0.f;
  isBtnAvailable = true;
  PreviousCharacterIndex = index;
  if (static_cast<std::size_t>(index) < pos.size()) scroll_pos = pos[static_cast<std::size_t>(index)];
  if (charSelection) charSelection->SetSelectedState(index);
  runIt = true;
}

void swipe::ChooseCharacter(int _CharacterIndex) {
  btnNumber = _CharacterIndex;
  if (charSelection) charSelection->SetSelectedState(_CharacterIndex);
  time = 0.f;
  // pos is empty until the first Update with at least two cards; until then, or for an index out
  // of range, scroll_pos stays as it was.
  if (_CharacterIndex >= 0 && static_cast<std::size_t>(_CharacterIndex) < pos.size()) {
    scroll_pos = pos[static_cast<std::size_t>(_CharacterIndex)];
  }
  isBtnAvailable = false;
  runIt = true;
  PreviousCharacterIndex = _CharacterIndex;
}

void swipe::SelectScrollerCharacter() {
  if (charSelection) charSelection->SetSelectedState(CharacterIndex);
  PreviousCharacterIndex = CharacterIndex;
}

}  // namespace game
