#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

void ExpectRect(const UiRect& r, const UiRect& expected, const std::string& what) {
  EXPECT_NEAR(r.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(r.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(r.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(r.height, expected.height, 0.01f) << what;
}

TEST(Layout, AnchoredElementsFollowTheScreenShape) {
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "HUD");
  RectTransform& corner = CreateUiObject(engine, "cashTxt", canvas.transform,
                                         UiLayout::Anchored({1.f, 1.f}, {-20.f, -20.f}, {200.f, 100.f}, {1.f, 1.f}));
  RectTransform& centre = CreateUiObject(engine, "pedal", canvas.transform,
                                         UiLayout::Anchored({0.5f, 0.5f}, {100.f, -50.f}, {100.f, 100.f}));
  RectTransform& full = CreateUiObject(engine, "panel", canvas.transform, UiLayout::Stretch({10.f, 10.f}, {10.f, 10.f}));

  struct Case {
    Vec2 screen;
    UiRect corner, centre, full;
  };
  const Case cases[] = {
      // The reference portrait screen: one pixel per canvas unit.
      {{1080.f, 1920.f}, {860.f, 1800.f, 200.f, 100.f}, {590.f, 860.f, 100.f, 100.f}, {10.f, 10.f, 1060.f, 1900.f}},
      // Half the size: everything halves.
      {{540.f, 960.f}, {430.f, 900.f, 100.f, 50.f}, {295.f, 430.f, 50.f, 50.f}, {5.f, 5.f, 530.f, 950.f}},
      // Landscape desktop with an even match: scale 1, the corner stays pinned to the corner.
      {{1920.f, 1080.f}, {1700.f, 960.f, 200.f, 100.f}, {1010.f, 440.f, 100.f, 100.f}, {10.f, 10.f, 1900.f, 1060.f}},
  };
  for (const Case& c : cases) {
    Ui(engine).SetScreenSize(c.screen);
    Ui(engine).UpdateLayout();
    const std::string at = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
    ExpectRect(corner.ScreenRect(), c.corner, "corner " + at);
    ExpectRect(centre.ScreenRect(), c.centre, "centre " + at);
    ExpectRect(full.ScreenRect(), c.full, "stretched " + at);
  }
}

TEST(Layout, ACanvasThatFitsTheWholeReferenceKeepsItsShapeOnEveryScreen) {
  Engine engine;
  SceneObject& object = CreateCanvas(engine, "Screens");
  Canvas& canvas = *object.GetComponent<Canvas>();
  canvas.fitWholeReference = true;
  const struct {
    Vec2 screen;
    float scale;  // screen pixels per unit: the smaller of fitting the width and the height
    Vec2 size;    // the canvas in units: the reference, with room added along one side only
  } cases[] = {
      {{1080.f, 1920.f}, 1.f, {1080.f, 1920.f}},
      {{1080.f, 2340.f}, 1.f, {1080.f, 2340.f}},     // a tall phone: as wide as the reference
      {{1536.f, 2048.f}, 1.0667f, {1440.f, 1920.f}},  // a tablet: as tall as the reference
      {{1920.f, 1080.f}, 0.5625f, {3413.3f, 1920.f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    Ui(engine).SetScreenSize(c.screen);
    Ui(engine).UpdateLayout();
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-3f);
    EXPECT_NEAR(canvas.Size().x, c.size.x, 0.5f);
    EXPECT_NEAR(canvas.Size().y, c.size.y, 0.5f);
  }
}

TEST(Layout, ScaleOfAParentScalesItsChildrenAroundItsPivot) {
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "HUD");
  RectTransform& card = CreateUiObject(engine, "card", canvas.transform,
                                       UiLayout::Anchored({0.f, 0.f}, {100.f, 100.f}, {400.f, 400.f}, {0.f, 0.f}));
  RectTransform& picture = CreateUiObject(engine, "picture", card.transform, UiLayout::Stretch());
  card.transform.SetLocalScale({2.f, 2.f, 1.f});
  Ui(engine).UpdateLayout();
  ExpectRect(card.ScreenRect(), {100.f, 100.f, 800.f, 800.f}, "card");
  ExpectRect(picture.ScreenRect(), {100.f, 100.f, 800.f, 800.f}, "picture");
}

TEST(Layout, AnchoredPositionAndTransformAreOneValue) {
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "HUD");
  RectTransform& burst = CreateUiObject(engine, "cashBackObj", canvas.transform,
                                        UiLayout::Anchored({0.5f, 1.f}, {0.f, -300.f}, {100.f, 100.f}));
  RectTransform& coin = CreateUiObject(engine, "coin", burst.transform, UiLayout::Anchored({0.f, 0.f}, {0.f, 0.f}, {20.f, 20.f}));
  Ui(engine).UpdateLayout();
  EXPECT_NEAR(burst.transform.Position().x, 540.f, 0.01f);
  EXPECT_NEAR(burst.transform.Position().y, 1620.f, 0.01f);

  // A coin put at local position 0 sits on its parent's pivot, whatever its anchors say.
  coin.transform.SetLocalPosition({0.f, 0.f, 0.f});
  EXPECT_NEAR(coin.AnchoredPosition().x, 50.f, 0.01f);
  EXPECT_NEAR(coin.AnchoredPosition().y, 50.f, 0.01f);
  // Moving it in world space (as a tween towards the coin counter does) shows on screen.
  coin.transform.SetPosition({600.f, 1700.f, 0.f});
  Ui(engine).UpdateLayout();
  EXPECT_NEAR(coin.ScreenRect().Center().x, 600.f, 0.01f);
  EXPECT_NEAR(coin.ScreenRect().Center().y, 1700.f, 0.01f);

  // And an anchored position set by code moves the Transform at once.
  burst.SetAnchoredPosition({0.f, 150.f});
  EXPECT_NEAR(burst.transform.LocalPosition().y, 960.f + 150.f, 0.01f);
  Ui(engine).SetScreenSize({540.f, 960.f});
  Ui(engine).UpdateLayout();
  EXPECT_NEAR(burst.AnchoredPosition().y, 150.f, 0.01f) << "a new screen keeps the authored offset";
  EXPECT_NEAR(burst.ScreenRect().Center().y, (1920.f + 150.f) * 0.5f, 0.01f);
}

TEST(Layout, CanvasUnderAMovedSceneObjectStillFillsTheScreen) {
  Engine engine;
  SceneObject& screens = engine.CreateObject("GameCompleteScreen");
  screens.transform.SetLocalPosition({30.f, -7.f, 12.f});
  SceneObject& canvas = CreateCanvas(engine, "Canvas");
  canvas.transform.SetParent(&screens.transform, false);
  RectTransform& ok = CreateUiObject(engine, "noThanksBtn", canvas.transform, UiLayout::Anchored({0.5f, 0.f}, {0.f, 200.f}, {300.f, 100.f}));
  Ui(engine).UpdateLayout();
  ExpectRect(ok.ScreenRect(), {390.f, 150.f, 300.f, 100.f}, "button on a parented canvas");

  // A canvas nested in another one is laid out as part of it, not as a second screen.
  SceneObject& inner = CreateCanvas(engine, "Inner", 5);
  inner.transform.SetParent(&ok.transform, false);
  EXPECT_EQ(Ui(engine).Canvases().size(), 1u);
}

TEST(Layout, EveryFrameLaysOutWithoutARenderer) {
  // Headless runs have no renderer asking for a draw list; sizes and positions that game
  // code reads must still be those of the current screen.
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "HUD");
  RectTransform& panel = CreateUiObject(engine, "upgradePanel", canvas.transform, UiLayout::Stretch({40.f, 0.f}, {40.f, 0.f}));
  RectTransform& badge = CreateUiObject(engine, "badge", panel.transform, UiLayout::Anchored({1.f, 1.f}, {}, {50.f, 50.f}));
  engine.Tick(0.02);
  EXPECT_EQ(panel.Size(), Vec2(1000.f, 1920.f));
  EXPECT_NEAR(badge.transform.Position().x, 1040.f, 0.01f);
  Ui(engine).SetScreenSize({1920.f, 1080.f});
  engine.Tick(0.02);
  EXPECT_EQ(panel.Size(), Vec2(1840.f, 1080.f));
}

TEST(Layout, AStillScreenIsPlacedAgainOnceAnythingItIsPlacedFromChanges) {
  // A layout that stands still is not redone; every input of an element's place must
  // still show up on the next frame, on the element, on what sits inside it and on the
  // canvas's own rectangle.
  struct Case {
    const char* change;
    void (*apply)(Engine&, SceneObject& canvas, RectTransform& panel, RectTransform& label);
    UiRect label;
    UiRect canvas{0.f, 0.f, 1080.f, 1920.f};
  };
  const Case cases[] = {
      {"nothing", [](Engine&, SceneObject&, RectTransform&, RectTransform&) {}, {100.f, 100.f, 400.f, 400.f}},
      {"panel size", [](Engine&, SceneObject&, RectTransform& p, RectTransform&) { p.sizeDelta = {200.f, 300.f}; },
       {100.f, 100.f, 200.f, 300.f}},
      {"panel pivot", [](Engine&, SceneObject&, RectTransform& p, RectTransform&) { p.pivot = {1.f, 1.f}; },
       {-300.f, -300.f, 400.f, 400.f}},
      {"panel anchors", [](Engine&, SceneObject&, RectTransform& p, RectTransform&) { p.SetAnchor({0.5f, 0.5f}); },
       {640.f, 1060.f, 400.f, 400.f}},
      {"panel moved", [](Engine&, SceneObject&, RectTransform& p, RectTransform&) {
         p.transform.SetLocalPosition(p.transform.LocalPosition() + Vec3(50.f, 0.f, 0.f));
       },
       {150.f, 100.f, 400.f, 400.f}},
      {"panel scaled", [](Engine&, SceneObject&, RectTransform& p, RectTransform&) { p.transform.SetLocalScale({0.5f, 0.5f, 1.f}); },
       {100.f, 100.f, 200.f, 200.f}},
      {"label inset", [](Engine&, SceneObject&, RectTransform&, RectTransform& l) { l.sizeDelta = {-100.f, -100.f}; },
       {150.f, 150.f, 300.f, 300.f}},
      {"screen size", [](Engine& e, SceneObject&, RectTransform&, RectTransform&) { Ui(e).SetScreenSize({540.f, 960.f}); },
       {50.f, 50.f, 200.f, 200.f}, {0.f, 0.f, 540.f, 960.f}},
      {"canvas pivot", [](Engine&, SceneObject& c, RectTransform&, RectTransform&) { c.GetComponent<RectTransform>()->pivot = {0.f, 0.f}; },
       {100.f, 100.f, 400.f, 400.f}},
      {"canvas scaled", [](Engine&, SceneObject& c, RectTransform&, RectTransform&) { c.GetComponent<Canvas>()->referenceResolution = {2160.f, 3840.f}; },
       {50.f, 50.f, 200.f, 200.f}},
  };
  for (const Case& c : cases) {
    Engine engine;
    SceneObject& canvas = CreateCanvas(engine, "HUD");
    RectTransform& panel = CreateUiObject(engine, "panel", canvas.transform,
                                          UiLayout::Anchored({0.f, 0.f}, {100.f, 100.f}, {400.f, 400.f}, {0.f, 0.f}));
    RectTransform& label = CreateUiObject(engine, "label", panel.transform, UiLayout::Stretch());
    engine.Tick(0.02);
    engine.Tick(0.02);
    c.apply(engine, canvas, panel, label);
    engine.Tick(0.02);
    ExpectRect(label.ScreenRect(), c.label, c.change);
    ExpectRect(canvas.GetComponent<RectTransform>()->ScreenRect(), c.canvas, std::string("canvas after ") + c.change);
  }
}

TEST(Layout, MoveAnimationOvershootsAndSettles) {
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "Result");
  RectTransform& card = CreateUiObject(engine, "card", canvas.transform, {});
  card.SetAnchoredPosition({0.f, 0.f});
  TweenAnchoredPosition(card, {0.f, 150.f}, 0.5f).SetEase(Ease::OutBack);
  float highest = 0.f;
  for (int frame = 0; frame < 40; ++frame) {
    engine.Tick(0.02);
    highest = std::max(highest, card.AnchoredPosition().y);
  }
  EXPECT_GT(highest, 150.5f) << "out-back goes a little past the end";
  EXPECT_FLOAT_EQ(card.AnchoredPosition().y, 150.f);
  EXPECT_FLOAT_EQ(card.AnchoredPosition().x, 0.f);
}

}  // namespace
}  // namespace engine
