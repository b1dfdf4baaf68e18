#include "engine/core/MainLoopTasks.h"

#include <map>

namespace engine {
namespace {

std::map<MainLoopTasks::Id, std::function<void()>>& Tasks() {
  static std::map<MainLoopTasks::Id, std::function<void()>> tasks;
  return tasks;
}

}  // namespace

MainLoopTasks::Id MainLoopTasks::Add(std::function<void()> step) {
  static Id next = 0;
  Tasks().emplace(++next, std::move(step));
  return next;
}

void MainLoopTasks::Remove(Id id) { Tasks().erase(id); }

void MainLoopTasks::RunOnce() {
  if (Tasks().empty()) return;
  // A copy, so a step that removes its own task (or another) leaves the loop sound.
  const auto tasks = Tasks();
  for (const auto& [id, step] : tasks) {
    if (Tasks().contains(id)) step();
  }
}

}  // namespace engine
