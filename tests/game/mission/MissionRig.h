#pragma once
// The real gameplay scene, headless, and a stand-in
// for the ad placements and analytics that records every request and keeps every reward
// so a test can pay it out exactly as an ad adapter would.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameComplete.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/mission/ResultScreenServices.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SplashBoot.h"
#include "platform/store/MemoryStore.h"

namespace game::test {

class RecordingResultServices : public ResultScreenServices {
 public:
  struct LevelReport {
    std::string event;
    int level;
    float score;
  };

  bool reachable = true;
  std::vector<std::string> requests;
  std::vector<LevelReport> levelReports;
  std::vector<std::string> events;
  std::vector<int> rateUsLevels;
  /// The reward of the last rewarded request, by placement name.
  std::vector<std::pair<std::string, Reward>> rewards;

  /// Pays the last reward asked for under `placement`, as the adapter does after the video.
  bool Pay(const std::string& placement) {
    for (auto it = rewards.rbegin(); it != rewards.rend(); ++it) {
      if (it->first == placement) {
        it->second();
        return true;
      }
    }
    return false;
  }
  bool Requested(const std::string& name) const {
    for (const auto& r : requests) {
      if (r == name) return true;
    }
    return false;
  }

  bool InternetReachable() override { return reachable; }
  void Hide_All_Banner_Ad() override { requests.push_back("Hide_All_Banner_Ad"); }
  void Show_GameComplete_Banner_Ad() override { requests.push_back("Show_GameComplete_Banner_Ad"); }
  void GameOverStart_Interstitial_Ad() override { requests.push_back("GameOverStart_Interstitial_Ad"); }
  void MissionComplete2xReward_Rewarded_Ad(Reward reward) override { Rewarded("MissionComplete2xReward", reward); }
  void SkipMissionGameFailed_Rewarded_Ad(Reward reward) override { Rewarded("SkipMissionGameFailed", reward); }
  void UnlockTrialCar_Rewarded_Ad(Reward reward) override { Rewarded("UnlockTrialCar", reward); }
  void RateUs(int level) override { rateUsLevels.push_back(level); }
  void LogLevelCompleteSuccessful(int level, float score) override { levelReports.push_back({"Successful", level, score}); }
  void LogLevelCompleteFailed(int level, float score) override { levelReports.push_back({"Failed", level, score}); }
  void LogGameCompleteNext() override { events.push_back("GameCompleteNext"); }
  void LogGameFailedRestart() override { events.push_back("GameFailedRestart"); }

 private:
  void Rewarded(const std::string& placement, Reward reward) {
    requests.push_back(placement);
    rewards.emplace_back(placement, std::move(reward));
  }
};

class MissionRig {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  // Level files 3 and 7 (indexes 2 and 6) are the bonus missions.
  static constexpr int kBonusLevel = 2;

  explicit MissionRig(const std::function<void(platform::PersistentStore&)>& seed = {}) {
    engine.services.Provide<ResultScreenServices>(&ads);
    store = &engine.services.Own<platform::PersistentStore>(std::make_unique<platform::MemoryStore>());
    if (seed) seed(*store);
    RegisterScenes(engine);
    // The store starts with the splash; after its bar the first mission is laid out.
    EXPECT_TRUE(PlayThroughSplash(engine, kFrame)) << "the splash never handed over to a laid-out mission";
  }

  GameManager& Manager() const { return *GameManager::instance; }
  DataManager& Data() const { return *DataManager::instance; }
  GameComplete& WinScreen() const { return *Manager().hud.GameCompleteScreen->GetComponent<GameComplete>(); }
  GameComplete& FailScreen() const { return *Manager().hud.GameFailScreen->GetComponent<GameComplete>(); }

  /// Advances `seconds` of game time in whole frames.
  void Run(double seconds) {
    for (double t = 0.0; t + 1e-9 < seconds; t += kFrame) engine.Tick(kFrame);
  }
  /// Steps frames until `done` holds or `limit` seconds have passed; false on the limit.
  bool RunUntil(const std::function<bool()>& done, double limit) {
    for (double t = 0.0; t < limit; t += kFrame) {
      if (done()) return true;
      engine.Tick(kFrame);
    }
    return done();
  }
  /// A descendant of `root` by path, or null.
  static engine::SceneObject* Child(engine::SceneObject& root, const char* path) {
    engine::Transform* t = root.transform.Find(path);
    return t ? &t->Owner() : nullptr;
  }
  static bool Shown(engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }

  // Declared before the engine so it outlives every reward the scene holds.
  RecordingResultServices ads;
  engine::Engine engine;
  platform::PersistentStore* store = nullptr;
};

}  // namespace game::test
