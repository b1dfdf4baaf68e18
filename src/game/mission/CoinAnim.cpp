#include "game/mission/CoinAnim.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kBurstSeconds = 0.3f;
// Half the coins fly for this long, the others for a random time of up to half a second,
// so they reach the counter one by one rather than in step.
constexpr float kSteadyFlight = 0.3f;
constexpr float kBetweenCoins = 0.02f;
constexpr float kLingerSeconds = 0.5f;
}  // namespace

void CoinAnim::OnEnable() {
  const engine::Vec3 centre = transform.Position();
  for (engine::Transform* coin : transform.Children()) {
    coin->SetLocalPosition(engine::Vec3(0.f));
    coin->Owner().SetActive(true);
    const float dx = engine().random.Range(-burstSpread, burstSpread);
    const float dy = engine().random.Range(-burstSpread, burstSpread);
    engine::Tweens(engine())
        .Move(*coin, centre + engine::Vec3(dx, dy, 0.f), kBurstSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled();
  }
  StartRoutine("FlyToCounter", FlyToCounter());
}

engine::Routine CoinAnim::FlyToCounter() {
  co_await engine::Seconds{kBurstSeconds};
  // The children as they are now: a coin hidden on arrival is still a child.
  const std::vector<engine::Transform*> coins = transform.Children();
  for (engine::Transform* coin : coins) {
    const float r = engine().random.Value();
    const float duration = r > 0.5f ? kSteadyFlight : r;
    const engine::Vec3 target = upperCoinPos ? upperCoinPos->transform.Position() : transform.Position();
    engine::SceneObject* object = &coin->Owner();
    engine::Tweens(engine())
        .Move(*coin, target, duration)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .OnComplete([object] { object->SetActive(false); });
    co_await engine::Seconds{kBetweenCoins};
  }
  co_await engine::Seconds{kLingerSeconds};
  gameObject.SetActive(false);
}

}  // namespace game
