#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {

bool Button::Click() {
  const bool heldByScript = std::find(holders_.begin(), holders_.end(), kScriptHolder) != holders_.end();
  if (!IsUsable()) return false;
  if (!heldByScript && !PressBy(kScriptHolder)) return false;
  return ReleaseBy(kScriptHolder, true);
}

bool Button::Press() { return PressBy(kScriptHolder); }

bool Button::Release() { return ReleaseBy(kScriptHolder, true); }

bool Button::PressBy(int holder) {
  if (!IsUsable() || std::find(holders_.begin(), holders_.end(), holder) != holders_.end()) return false;
  holders_.push_back(holder);
  if (holders_.size() == 1) {
    RefreshTint();
    onPress.Invoke();
  }
  return true;
}

bool Button::ReleaseBy(int holder, bool click) {
  const auto it = std::find(holders_.begin(), holders_.end(), holder);
  if (it == holders_.end()) return false;
  holders_.erase(it);
  if (holders_.empty()) {
    RefreshTint();
    onRelease.Invoke();
  }
  // Every finger that lifts over the button taps it, even while another still holds it.
  // The release listener may have made the button unusable (a one-shot pay-out button):
  // then the tap is spent.
  if (click && IsUsable()) onClick.Invoke();
  return true;
}

void Button::OnDeactivated() {
  holders_.clear();
  RefreshTint();
}

}  // namespace engine
