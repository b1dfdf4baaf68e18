/*
 * Drives the simulated phone: Advance moves the screen and the SDK clock, and work promised
 * through After runs from that clock. Random draws share one seeded generator, so the order of
 * calls to DecideLoad, Latency and Chance determines the results. App state changes go out through
 * Notify, which posts them to the main-thread queue.
 */
#include "platform/ads/AdSimulation.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace platform {

AdSimulation::AdSimulation(engine::MainThreadQueue& mainThread, std::uint32_t seed, AdSettings settings)
    : mainThread_(mainThread),
      settings_(std::move(settings)),
      // Its own stream: the game's draws and the networks' answers do not shift each other.
      random_(seed ^ 0xAD5EEDu),
      screen_(settings_.interstitialCloseAfter, settings_.rewardedLength) {}

void AdSimulation::Advance(double seconds) {
  // The screen goes first, so an ad put up by an answer in this frame starts at zero instead of
  // being charged for the frame.
  screen_.Tick(seconds);
  clock_.AdvanceBy(seconds);
}

void AdSimulation::After(double seconds, std::function<void()> work) { clock_.After(std::max(0.0, seconds), std::move(work)); }

void AdSimulation::Post(std::function<void()> event) { mainThread_.Post(std::move(event)); }

AdSimulation::LoadOutcome AdSimulation::DecideLoad(const AdUnitBehaviour& behaviour, const std::string& unit) {
  // Drawn for every load, listed or not, so one unit's listing does not shift the others' luck.
  const bool fills = Chance(behaviour.fillRate);
  // Errors win over empty answers for a unit on both lists, and a load without a unit name is an
  // error too.
  if (unit.empty() || behaviour.Fails(unit)) return LoadOutcome::Error;
  if (behaviour.AnswersEmpty(unit)) return LoadOutcome::Empty;
  return fills ? LoadOutcome::Fill : LoadOutcome::NoFill;
}

double AdSimulation::Latency(const AdUnitBehaviour& behaviour) {
  return behaviour.latency + behaviour.latencyJitter * std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

// The draw is at least 0 and below 1, so with the strict comparison 0 never succeeds and 1 always
// does.
bool AdSimulation::Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }

void AdSimulation::LeaveApp() {
  if (background_) return;
  background_ = true;
  Notify(AppState::Background);
}

void AdSimulation::ReturnToApp() {
  if (!background_) return;
  background_ = false;
  Notify(AppState::Foreground);
}

void AdSimulation::OpenStorePage() {
  engine::log::Info("ads: the store page of a test ad opens");
  LeaveApp();
  After(settings_.storePageSeconds, [this] { ReturnToApp(); });
}

int AdSimulation::AddAppStateListener(std::function<void(AppState)> listener) {
  appStateListeners_[nextListener_] = std::move(listener);
  return nextListener_++;
}

void AdSimulation::RemoveAppStateListener(int id) { appStateListeners_.erase(id); }

void AdSimulation::Notify(AppState state) {
  for (const auto& [id, listener] : appStateListeners_) {
    // Looked up at delivery: a listener removed meanwhile hears nothing.
    Post([this, id = id, state] {
      if (const auto it = appStateListeners_.find(id); it != appStateListeners_.end()) it->second(state);
    });
  }
}

}  // namespace platform
