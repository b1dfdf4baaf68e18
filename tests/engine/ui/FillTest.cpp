/*
 * Checks how a filled image is cut and how its amount changes over time. The first test turns an
 * image into triangles and reduces them to an area and a centroid, since the amount fixes how much
 * is drawn and the origin and direction fix where. The other tests drive the amount directly or
 * through a tween stepped by engine ticks. Every test builds its own engine, so no state passes
 * between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

float Area(const std::vector<UiVertex>& triangles) {
  float area = 0.f;
  // Writing the bound as i + 2 keeps an empty list from wrapping the unsigned size, and skips an
  // incomplete last triangle.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    // Half the cross product of two edges; the absolute value makes the winding irrelevant, but
    // overlapping triangles would count twice.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// The mean position of what is drawn, to tell which side of the image a fill covers.
Vec2 Centroid(const std::vector<UiVertex>& triangles) {
  Vec2 sum(0.f);
  float total = 0.f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    // Each triangle's middle is weighted by its area, so the result does not depend on how the
    // shape is split.
    sum += (a + b + c) / 3.f * area;
    total += area;
  }
  // With nothing drawn there is no middle, and the check avoids dividing by zero.
  return total > 0.f ? sum / total : Vec2(0.f);
}

TEST(Fill, VisibleAreaMatchesTheFillAmount) {
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "Result");
  Image& image = CreateImage(engine, "vehicleUnFiller", canvas.transform, {});
  image.type = ImageType::Filled;
  const UiRect rect{100.f, 100.f, 200.f, 200.f};  // centre (200, 200)
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vec2 centroid;  // where the visible part's middle lies
  };
  // The image spans 100 to 300 on both axes, with y growing upwards. Half from the right covers x
  // 200 to 300, so its middle is 250. Without the upper-right quadrant the middle is (40000 * 200
  // - 10000 * 250) / 30000 = 183.33.
  const Case cases[] = {
      {FillMethod::Horizontal, kFillOriginLeft, true, 0.25f, {125.f, 200.f}},
      {FillMethod::Horizontal, kFillOriginRight, true, 0.5f, {250.f, 200.f}},
      {FillMethod::Vertical, kFillOriginBottom, true, 0.75f, {200.f, 175.f}},
      {FillMethod::Vertical, kFillOriginTop, true, 0.1f, {200.f, 290.f}},
      // From the bottom, clockwise on screen: the first quarter is the lower-left quadrant.
      {FillMethod::Radial360, 0, true, 0.25f, {150.f, 150.f}},
      {FillMethod::Radial360, 0, false, 0.25f, {250.f, 150.f}},
      {FillMethod::Radial360, 2, true, 0.5f, {250.f, 200.f}},
      {FillMethod::Radial360, 1, true, 0.75f, {183.33f, 183.33f}},  // all but the upper-right quadrant
      {FillMethod::Radial360, 3, true, 1.f, {200.f, 200.f}},
  };
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    // A new list per case, so that no earlier triangles enter the sums.
    std::vector<UiVertex> triangles;
    AppendImageTriangles(image, rect, triangles);
    const std::string what = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin) + " at " +
                             std::to_string(c.amount);
    EXPECT_NEAR(Area(triangles), c.amount * 200.f * 200.f, 1.f) << what;
    EXPECT_NEAR(Centroid(triangles).x, c.centroid.x, 0.5f) << what;
    EXPECT_NEAR(Centroid(triangles).y, c.centroid.y, 0.5f) << what;
  }
  // Tested apart from the table because an empty fill has no centroid, and must add no vertices at
  // all.
  image.SetFillAmount(0.f);
  std::vector<UiVertex> none;
  AppendImageTriangles(image, rect, none);
  EXPECT_TRUE(none.empty());
}

TEST(Fill, AmountStaysBetweenEmptyAndFull) {
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "Ads");
  Image& bar = CreateImage(engine, "FillerImage", canvas.transform, {});
  // A countdown subtracts frame time / duration every frame and overshoots zero.
  for (int frame = 0; frame < 200; ++frame) bar.SetFillAmount(bar.FillAmount() - 0.02f / 3.f);
  // The loop takes off about 1.33 in total, more than a full bar holds, so an exact zero needs
  // clamping.
  EXPECT_EQ(bar.FillAmount(), 0.f);
  bar.SetFillAmount(1.5f);
  EXPECT_EQ(bar.FillAmount(), 1.f);
  // NaN compares false with everything, so it can slip through a plain range check; it has to end
  // up as empty.
  bar.SetFillAmount(std::nanf(""));
  EXPECT_EQ(bar.FillAmount(), 0.f);
}

TEST(Fill, TweenStartsFromTheValueWhenItBegins) {
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "Result");
  Image& card = CreateImage(engine, "card", canvas.transform, {});
  card.SetFillAmount(0.f);
  int done = 0;
  TweenFillAmount(card, 0.75f, 0.5f).SetEase(Ease::Linear).SetDelay(0.2f).OnComplete([&done] { ++done; });
  card.SetFillAmount(0.5f);  // changed during the delay: the tween starts from here
  // Ten ticks of 0.02 s only use up the 0.2 s delay.
  for (int frame = 0; frame < 10; ++frame) engine.Tick(0.02);
  EXPECT_FLOAT_EQ(card.FillAmount(), 0.5f);
  // Another 0.26 s of the 0.5 s duration is 0.52 of the way; the tolerance equals one tick of
  // movement.
  for (int frame = 0; frame < 13; ++frame) engine.Tick(0.02);
  EXPECT_NEAR(card.FillAmount(), 0.5f + 0.25f * 0.52f, 0.01f);
  for (int frame = 0; frame < 20; ++frame) engine.Tick(0.02);
  EXPECT_FLOAT_EQ(card.FillAmount(), 0.75f);
  EXPECT_EQ(done, 1);

  // A tween whose image is destroyed stops quietly and never completes.
  TweenFillAmount(card, 0.f, 0.5f).OnComplete([&done] { ++done; });
  engine.Destroy(card.gameObject);
  // 0.8 s outlasts the 0.5 s tween, so a surviving one would have raised the count.
  for (int frame = 0; frame < 40; ++frame) engine.Tick(0.02);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace engine
