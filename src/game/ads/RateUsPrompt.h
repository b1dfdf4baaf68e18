#pragma once
// The rate-us panel lives with the menus, a layer above the ads code; it registers itself
// here so the configuration can offer it after a mission without knowing the menus.
namespace game {

class RateUsPrompt {
 public:
  virtual ~RateUsPrompt() = default;
  /// Offers the rate-us panel (it declines by itself once the player has rated).
  virtual void RateUs() = 0;

  /// The panel of the running scene, or null while there is none.
  static inline RateUsPrompt* Instance = nullptr;
};

}  // namespace game
