#pragma once
// A rewarded video's reward as the adapters keep it between the show and the network's
// "reward earned": the payment, and the screen it belongs to. A screen (or the whole
// scene) can be gone by the time the network answers; then the reward is skipped rather
// than written into a dead object.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"

namespace game {

class AdReward {
 public:
  AdReward() = default;
  AdReward(std::nullptr_t) {}  // NOLINT: "no reward", like a null callback
  /// A reward that touches nothing that can die (a store value, a service of the run).
  template <class F>
    requires(std::is_invocable_v<F&> && !std::same_as<std::decay_t<F>, AdReward> &&
             !std::same_as<std::decay_t<F>, std::nullptr_t>)
  AdReward(F pay) : pay_(std::move(pay)) {}  // NOLINT: implicit, so callers pass a lambda
  /// A reward that belongs to `owner` (a screen's behaviour or object): skipped once the
  /// owner is destroyed.
  AdReward(const engine::EngineObject& owner, std::function<void()> pay)
      : pay_(std::move(pay)), owner_(owner.LifeWatch()), owned_(true) {}

  /// Something is waiting to be paid.
  explicit operator bool() const { return static_cast<bool>(pay_); }
  /// The owner is gone: paying would do nothing.
  bool OwnerGone() const { return owned_ && owner_.expired(); }
  /// Pays if the owner still lives; true when it ran.
  bool Pay() const {
    if (!pay_ || OwnerGone()) return false;
    pay_();
    return true;
  }

 private:
  std::function<void()> pay_;
  std::weak_ptr<engine::LifeToken> owner_;
  bool owned_ = false;
};

}  // namespace game
