/*
 * Builds small object trees in a bare engine and asks one SceneButtons object which buttons of a
 * given name are shown, as their parent screens are hidden, shown and destroyed.
 */
#include "app/KeptButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace app {
namespace {

engine::Button& Named(engine::Engine& engine, engine::SceneObject& parent, const char* name) {
  return engine.CreateObject(name, &parent.transform).AddComponent<engine::Button>();
}

// Found once per scene, the buttons still come and go with their screens, in the scene's
// order; a new scene (another mission controller) is searched afresh.
TEST(SceneButtons, ShowsTheShownButtonsOfTheSceneInItsOrder) {
  engine::Engine engine;
  auto& scene = engine.CreateObject("mission");
  auto& win = engine.CreateObject("win");
  auto& fail = engine.CreateObject("fail");
  engine::Button& onWin = Named(engine, win, "noThanksBtn");
  engine::Button& onFail = Named(engine, fail, "noThanksBtn");
  // Stands on a shown screen under another name, so it would turn up in the results if the name
  // were not checked.
  Named(engine, win, "otherBtn");
  fail.SetActive(false);
  SceneButtons buttons("noThanksBtn");
  EXPECT_EQ(buttons.Shown(engine, &scene), (std::vector<engine::Button*>{&onWin}));
  win.SetActive(false);
  fail.SetActive(true);
  EXPECT_EQ(buttons.Shown(engine, &scene), (std::vector<engine::Button*>{&onFail})) << "hidden when found";
  win.SetActive(true);
  EXPECT_EQ(buttons.Shown(engine, &scene), (std::vector<engine::Button*>{&onWin, &onFail}));

  engine.Destroy(win);
  engine.Destroy(scene);
  // A frame runs after the destroys and before the new objects, so the next search meets a scene
  // without the old win screen.
  engine.Tick(1.f / 60.f);
  auto& next = engine.CreateObject("mission");
  engine::Button& fresh = Named(engine, engine.CreateObject("win"), "noThanksBtn");
  // The fail screen was not destroyed and is still active, so its older button comes before the
  // fresh one.
  EXPECT_EQ(buttons.Shown(engine, &next), (std::vector<engine::Button*>{&onFail, &fresh}));
}

}  // namespace
}  // namespace app
