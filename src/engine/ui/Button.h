#pragma once
// A tappable control. A tap (press, then release over the button) clicks it; a held
// control such as the race pedal listens to the press and the release instead. Each
// press is answered by exactly one release, however many fingers or keys hold the button
// at once, except when the button goes inactive mid-hold: then it simply forgets the hold.
// Each finger or key that lets go over a usable button clicks it.
//
//   pedal.onPress.AddListener([&] { input.OnRaceDown(); });
//   pedal.onRelease.AddListener([&] { input.OnRaceUp(); });
//   garageBtn.onClick.AddListener(Guarded([this] { OpenCarGarage(); }));
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
 public:
  /// Holder id of presses made through Press()/Release()/Click() (scripts and tests).
  static constexpr int kScriptHolder = -100;

  UiEvent<> onClick;
  UiEvent<> onPress;
  UiEvent<> onRelease;

  /// A whole tap: press (unless already held), release, click; false (and nothing
  /// happens) when the button is unusable.
  bool Click();
  /// Puts a scripted finger down; false when unusable or already held by the script.
  bool Press();
  /// Lifts the scripted finger over the button (release, then click if usable); false
  /// when the script was not holding it.
  bool Release();
  /// Held by at least one finger, key or script.
  bool IsPressed() const { return !holders_.empty(); }

  /// A holder (pointer id, key, script) starts holding; false when unusable or already held by it.
  bool PressBy(int holder);
  /// A holder lets go; `click` when it let go over the button. False when it held nothing.
  bool ReleaseBy(int holder, bool click);

  bool ReceivesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override { PressBy(event.pointerId); }
  void OnPointerUp(const PointerEvent& event) override { ReleaseBy(event.pointerId, event.overPressed); }
  void OnPressCancelled(const PointerEvent& event) override { ReleaseBy(event.pointerId, false); }

 protected:
  bool ShowsPressed() const override { return IsPressed(); }
  void OnDeactivated() override;

 private:
  std::vector<int> holders_;
};

}  // namespace engine
