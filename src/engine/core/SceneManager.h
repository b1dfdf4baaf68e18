#pragma once
// Scenes are built by registered builders and loaded by name. A load requested during a
// frame happens at the frame's end, so nothing is torn down under a running callback.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;
  using LoadedListener = std::function<void(const std::string& sceneName)>;

  void RegisterBuilder(std::string sceneName, Builder builder);
  bool HasScene(const std::string& sceneName) const;
  /// Asks for `sceneName` to replace the active scene at the end of this frame.
  void LoadScene(const std::string& sceneName);
  /// The same; the switch always happens at a frame boundary.
  void LoadSceneAsync(const std::string& sceneName) { LoadScene(sceneName); }
  const std::string& ActiveSceneName() const { return active_; }
  std::optional<std::string> PendingLoad() const { return pending_; }
  /// Called after every scene switch with the new scene's name.
  void AddLoadedListener(LoadedListener listener) { listeners_.push_back(std::move(listener)); }
  /// How many scene switches have happened.
  int LoadCount() const { return loadCount_; }

 private:
  friend class Engine;
  std::map<std::string, Builder> builders_;
  std::vector<LoadedListener> listeners_;
  std::optional<std::string> pending_;
  std::string active_;
  int loadCount_ = 0;
};

}  // namespace engine
