#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

TEST(Slider, ValueStaysInItsRangeAndDrivesTheFill) {
  Engine engine;
  SceneObject& hud = CreateCanvas(engine, "HUD");
  Slider& meter = CreateSlider(engine, "earningCalculate", hud.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -100.f}, {600.f, 40.f}),
                               0.f, 100.f, 100.f);
  std::vector<float> seen;
  meter.onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
  struct Case {
    float set;
    float value;
    float fillRight;  // the fill's right anchor
  };
  const Case cases[] = {{62.5f, 62.5f, 0.625f}, {-30.f, 0.f, 0.f}, {250.f, 100.f, 1.f}, {100.f, 100.f, 1.f}};
  for (const Case& c : cases) {
    meter.SetValue(c.set);
    EXPECT_FLOAT_EQ(meter.Value(), c.value) << c.set;
    EXPECT_FLOAT_EQ(meter.fillRect->anchorMax.x, c.fillRight) << c.set;
  }
  EXPECT_EQ(seen, (std::vector<float>{62.5f, 0.f, 100.f})) << "no call when the value stays";

  // The rival's bar gets its range from the route's length; the value follows into it.
  meter.SetMaxValue(40.f);
  EXPECT_FLOAT_EQ(meter.Value(), 40.f);
  EXPECT_FLOAT_EQ(meter.NormalizedValue(), 1.f);
  meter.SetMaxValue(0.f);
  EXPECT_FLOAT_EQ(meter.NormalizedValue(), 0.f) << "an empty range shows an empty bar";
}

TEST(Slider, ProgressBarsIgnoreTapsAndInteractableOnesFollowTheFinger) {
  Engine engine;
  SceneObject& hud = CreateCanvas(engine, "HUD");
  // 1000 units wide from x = 40 to 1040 at the reference screen.
  Slider& bar = CreateSlider(engine, "playerProgression", hud.transform, UiLayout::Anchored({0.5f, 0.5f}, {}, {1000.f, 60.f}),
                             0.f, 10.f, 0.f);
  Ui(engine).PointerDown(0, {540.f, 960.f});
  Ui(engine).PointerUp(0, {540.f, 960.f});
  EXPECT_FLOAT_EQ(bar.Value(), 0.f);

  bar.SetInteractable(true);
  bar.wholeNumbers = true;
  Ui(engine).PointerDown(0, {540.f, 960.f});
  EXPECT_FLOAT_EQ(bar.Value(), 5.f);
  Ui(engine).PointerMove(0, {1500.f, 900.f});  // beyond the end, and off the bar
  EXPECT_FLOAT_EQ(bar.Value(), 10.f);
  Ui(engine).PointerMove(0, {353.f, 960.f});
  EXPECT_FLOAT_EQ(bar.Value(), 3.f) << "3.13 rounds to a whole number";
  Ui(engine).PointerUp(0, {353.f, 960.f});
}

TEST(Scrollbar, DragMovesTheHandleAlongTheBar) {
  Engine engine;
  SceneObject& garage = CreateCanvas(engine, "carGaragePanel");
  Scrollbar& bar = CreateScrollbar(engine, "scrollbar", garage.transform, UiLayout::Anchored({0.5f, 0.f}, {0.f, 100.f}, {1000.f, 40.f}));
  bar.SetSize(0.2f);  // the handle travels 800 pixels
  Ui(engine).PointerDown(0, {140.f, 100.f});
  EXPECT_TRUE(bar.IsDragging());
  Ui(engine).PointerMove(0, {340.f, 130.f});
  EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
  EXPECT_FLOAT_EQ(bar.handleRect->anchorMin.x, 0.2f);
  EXPECT_FLOAT_EQ(bar.handleRect->anchorMax.x, 0.4f);
  Ui(engine).PointerMove(0, {5000.f, 130.f});
  EXPECT_FLOAT_EQ(bar.Value(), 1.f);
  Ui(engine).PointerUp(0, {5000.f, 130.f});
  EXPECT_FALSE(bar.IsDragging());
  bar.numberOfSteps = 5;
  bar.SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
}

// The garage's car list: five 300-unit cards in a 600-unit masked viewport, each card a
// button, the position kept in a scrollbar.
class CarList : public ::testing::Test {
 protected:
  CarList() {
    SceneObject& canvas = CreateCanvas(engine, "carGaragePanel");
    RectTransform& viewport = CreateUiObject(engine, "swipe", canvas.transform, UiLayout::Anchored({0.5f, 0.5f}, {}, {600.f, 300.f}));
    viewport.gameObject.AddComponent<Image>().color.w = 0.f;  // catches drags between cards
    viewport.gameObject.AddComponent<RectMask>();
    RectTransform& content = CreateUiObject(engine, "Content", viewport.transform,
                                            UiLayout::Anchored({0.f, 0.5f}, {}, {1500.f, 300.f}, {0.f, 0.5f}));
    for (int i = 0; i < 5; ++i) {
      Button& card = CreateButton(engine, "card" + std::to_string(i), content.transform,
                                  UiLayout::Anchored({0.f, 0.5f}, {150.f + 300.f * i, 0.f}, {300.f, 300.f}));
      card.onClick.AddListener([this, i] { clicked.push_back(i); });
    }
    bar = &CreateScrollbar(engine, "scrollbar", canvas.transform, UiLayout::Anchored({0.5f, 0.f}, {0.f, 100.f}, {600.f, 40.f}));
    scroll = &viewport.gameObject.AddComponent<ScrollRect>();
    scroll->content = &content;
    scroll->scrollbar = bar;
  }
  Engine engine;
  Scrollbar* bar = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<int> clicked;
  // The viewport spans x 240..840 on the reference screen.
};

TEST_F(CarList, TapPicksACardAndADragScrollsInstead) {
  engine.Tick(0.02);
  Ui(engine).PointerDown(0, {400.f, 960.f});
  Ui(engine).PointerUp(0, {400.f, 960.f});
  EXPECT_EQ(clicked, (std::vector<int>{0}));

  // Drag left by 450 px: the content follows the finger the whole way, the first 10 px
  // (before it counted as a drag) included: half of its 900-unit overflow.
  Ui(engine).PointerDown(0, {700.f, 960.f});
  EXPECT_TRUE(Ui(engine).IsPointerCaptured(0));
  for (float x = 690.f; x >= 250.f; x -= 10.f) Ui(engine).PointerMove(0, {x, 960.f});
  Ui(engine).PointerUp(0, {250.f, 960.f});
  EXPECT_EQ(clicked, (std::vector<int>{0})) << "the drag started on card 1 but did not click it";
  EXPECT_NEAR(bar->Value(), 450.f / 900.f, 1e-3f);
  engine.Tick(0.02);

  // Half way: card 2 (x 600..900 in content) is centred, and card 0 lies outside the mask.
  Ui(engine).PointerDown(0, {540.f, 960.f});
  Ui(engine).PointerUp(0, {540.f, 960.f});
  EXPECT_EQ(clicked, (std::vector<int>{0, 2}));
  EXPECT_FALSE(Ui(engine).PressHandlerAt({50.f, 960.f})) << "card 0 (x -210..90) is clipped and takes no taps";
}

TEST_F(CarList, SnappingCodeMovesTheListThroughItsScrollbar) {
  bar->SetValue(1.f);
  engine.Tick(0.02);
  Ui(engine).PointerDown(0, {800.f, 960.f});
  Ui(engine).PointerUp(0, {800.f, 960.f});
  EXPECT_EQ(clicked, (std::vector<int>{4}));
  EXPECT_FALSE(scroll->IsDragging());
}

}  // namespace
}  // namespace engine
