/*
 * Draw lists built by hand are turned into triangles, and the tests read back the vertices, the
 * runs and the count of drawn items. Most tests fill the fixture's list with items, call Build and
 * inspect the geometry, while the icon test appends straight to a geometry of its own. Rectangles
 * are in pixels with y growing upwards, so a small y is low on the screen. A later Build replaces
 * the result of the earlier one, which lets a test change an image and build the same list again.
 */
#include "engine/render/UiGeometry.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/ModelView.h"
#include "engine/render/UiIcons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class UiGeometryTest : public ::testing::Test {
 protected:
  Image& MakeImage(SpriteShape shape = SpriteShape::Rectangle) {
    auto& image = engine.CreateObject("img").AddComponent<Image>();
    image.sprite.shape = shape;
    return image;
  }
  // The item stores the address of the image, not a copy, so later changes to the image show up at
  // the next Build. The engine member owns the image and must outlive the use of the list.
  UiDrawItem Item(const Image& image, const UiRect& rect, Vec4 color = Vec4(1.f)) {
    UiDrawItem item;
    item.graphic = &image;
    item.image = &image;
    item.rect = rect;
    item.color = color;
    return item;
  }
  Engine engine;
  UiDrawList list;
  UiGeometry geometry;
};

TEST_F(UiGeometryTest, InvisibleItemsDrawNothing) {
  auto& image = MakeImage();
  list.items.push_back(Item(image, {0, 0, 100, 100}, Vec4(1.f, 1.f, 1.f, 0.f)));  // faded out
  list.items.push_back(Item(image, {0, 0, 0, 100}));                              // no width
  auto scrolledAway = Item(image, {0, 0, 100, 100});
  scrolledAway.clipped = true;
  // This clip has no area and lies outside the item's 0 to 100 square, so the item is dropped
  // although its own rectangle and colour are visible.
  scrolledAway.clip = {500, 500, 0, 0};
  list.items.push_back(scrolledAway);
  geometry.Build(list, "", nullptr);
  EXPECT_TRUE(geometry.Vertices().empty());
  EXPECT_TRUE(geometry.Runs().empty());
  EXPECT_EQ(geometry.DrawnItems(), 0);
}

// Five items give three runs: panel and disc share the unclipped state, the two copies of inList
// share one clip, and the last panel is unclipped again. That last panel must not join the first
// run, because it would then be drawn before the clipped items instead of over them.
TEST_F(UiGeometryTest, RunsSplitOnlyWhereTheClipChanges) {
  auto& panel = MakeImage(SpriteShape::RoundedRectangle);
  auto& disc = MakeImage(SpriteShape::Circle);
  list.items.push_back(Item(panel, {0, 0, 200, 100}));
  list.items.push_back(Item(disc, {10, 10, 50, 50}));
  auto inList = Item(panel, {0, 200, 100, 100});
  inList.clipped = true;
  inList.clip = {0, 150, 300, 200};
  list.items.push_back(inList);
  list.items.push_back(inList);
  list.items.push_back(Item(panel, {0, 0, 10, 10}));
  geometry.Build(list, "", nullptr);
  ASSERT_EQ(geometry.Runs().size(), 3u);
  EXPECT_FALSE(geometry.Runs()[0].clipped);
  EXPECT_TRUE(geometry.Runs()[1].clipped);
  EXPECT_EQ(geometry.Runs()[1].clip.y, 150.f);
  EXPECT_FALSE(geometry.Runs()[2].clipped);
  EXPECT_EQ(geometry.DrawnItems(), 5);
  // The shader cuts shapes out by kind and size in pixels.
  const auto& first = geometry.Vertices().front();
  EXPECT_EQ(first.shape.x, static_cast<float>(UiShapeKind::RoundedRect));
  // The panel is 200 by 100, so the radius is 0.15 * 100 = 15 pixels.
  EXPECT_NEAR(first.shape.y, 0.15f * 100.f, 1e-4f) << "radius is a fraction of the shorter side";
  EXPECT_EQ(Vec2(first.shape.z, first.shape.w), Vec2(200.f, 100.f));
  // A rectangle takes six vertices (two triangles), so index 6 is the first vertex of the disc,
  // the second item.
  EXPECT_EQ(geometry.Vertices()[6].shape.x, static_cast<float>(UiShapeKind::Ellipse));
}

TEST_F(UiGeometryTest, FilledImagesDrawOnlyTheirFill) {
  auto& bar = MakeImage();
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  // A quarter of the 400 pixel width leaves the rightmost vertex at x = 100.
  bar.SetFillAmount(0.25f);
  list.items.push_back(Item(bar, {0, 0, 400, 40}));
  geometry.Build(list, "", nullptr);
  float right = 0.f;
  for (const auto& v : geometry.Vertices()) right = std::max(right, v.position.x);
  EXPECT_NEAR(right, 100.f, 1e-3f);
  bar.SetFillAmount(0.f);
  // Building again with nothing to show must also reset the count left by the first Build.
  geometry.Build(list, "", nullptr);
  EXPECT_EQ(geometry.DrawnItems(), 0) << "an empty bar shows nothing";
}

// The quad has its bottom at y = 10 and its top at 10 + 30 = 40. Atlas rows run downwards while
// screen y runs upwards, so the top edge pairs with v = 0.2 and the bottom edge with v = 0.6;
// swapping them would turn the letters upside down.
TEST_F(UiGeometryTest, GlyphsSampleTheAtlasRightWayUp) {
  auto& label = engine.CreateObject("t").AddComponent<Text>();
  UiDrawItem item;
  item.graphic = &label;
  item.text = &label;
  item.rect = {0, 0, 100, 50};
  item.firstGlyph = 0;
  item.glyphCount = 1;
  list.glyphs.push_back(UiGlyphQuad{{10, 10, 20, 30}, {0.1f, 0.2f}, {0.3f, 0.6f}});
  // The glyph quad is supplied ready-made, so this test needs no font file that can be loaded.
  FontAtlas font("/nonexistent-font.ttf");
  list.font = &font;
  list.items.push_back(item);
  geometry.Build(list, "", nullptr);
  ASSERT_EQ(geometry.Vertices().size(), 6u);
  for (const auto& v : geometry.Vertices()) {
    EXPECT_EQ(v.shape.x, static_cast<float>(UiShapeKind::Glyph));
    // The glyph's top edge (y = 40) shows the atlas row nearest its first (uvMin.y).
    EXPECT_FLOAT_EQ(v.uv.y, v.position.y == 40.f ? 0.2f : 0.6f);
  }
}

TEST_F(UiGeometryTest, NoticeDrawsLastAndLowOnTheScreen) {
  auto& panel = MakeImage();
  list.items.push_back(Item(panel, {0, 0, 1080, 1920}));
  list.screenSize = Vec2(1080.f, 1920.f);
  geometry.Build(list, "No internet connection", nullptr);
  ASSERT_GT(geometry.Vertices().size(), 6u);
  float lowest = 1e9f, highest = 0.f;
  // The panel fills the first six vertices, so whatever follows belongs to the notice. This start
  // index holds only because the notice is appended after the list's items.
  for (std::size_t i = 6; i < geometry.Vertices().size(); ++i) {
    lowest = std::min(lowest, geometry.Vertices()[i].position.y);
    highest = std::max(highest, geometry.Vertices()[i].position.y);
  }
  EXPECT_GT(lowest, 0.f);
  EXPECT_LT(highest, 1920.f * 0.3f) << "a toast sits in the lower part of the screen";
}

TEST_F(UiGeometryTest, EveryIconDrawsInsideItsRectangle) {
  const UiRect rect{100, 200, 80, 80};
  auto names = KnownIcons();
  // A name outside the known list must still produce something visible inside the rectangle, so it
  // goes through the same checks.
  names.push_back("no-such-icon");
  for (const auto name : names) {
    // A fresh geometry for each name keeps an icon that draws nothing from passing on the vertices
    // of the one before.
    UiGeometry icon;
    AppendIcon(icon, name, rect, Vec4(1.f));
    ASSERT_FALSE(icon.Vertices().empty()) << name;
    for (const auto& v : icon.Vertices()) {
      EXPECT_GE(v.position.x, rect.x - 1.f) << name;
      EXPECT_LE(v.position.x, rect.x + rect.width + 1.f) << name;
      EXPECT_GE(v.position.y, rect.y - 1.f) << name;
      EXPECT_LE(v.position.y, rect.y + rect.height + 1.f) << name;
    }
  }
}

// The panel and the button have the same clip state and would otherwise share a run. The view's
// run must part them, so that the models are drawn after the panel and before the button.
TEST_F(UiGeometryTest, AModelViewGetsARunOfItsOwnBetweenWhatLiesBelowAndWhatCoversIt) {
  auto& panel = MakeImage();
  auto& view = engine.CreateObject("stand").AddComponent<ModelView>();
  auto& button = MakeImage();
  list.items.push_back(Item(panel, {0, 0, 500, 800}));
  UiDrawItem window;
  // Only the graphic pointer is set, with neither image nor text, so Build has to recognise the
  // view from the graphic itself.
  window.graphic = &view;
  window.rect = {20, 300, 460, 400};
  list.items.push_back(window);
  list.items.push_back(Item(button, {100, 50, 300, 100}));
  geometry.Build(list, "", nullptr);

  const auto& runs = geometry.Runs();
  ASSERT_EQ(runs.size(), 3u) << "the panel, the window, the button: the button is not merged under the models";
  EXPECT_EQ(runs[0].view, nullptr);
  EXPECT_EQ(runs[1].view, &view);
  // The view's run holds no triangles; it marks the place in the drawing order and carries the
  // view and its rectangle.
  EXPECT_EQ(runs[1].count, 0u);
  EXPECT_EQ(runs[1].viewRect.y, 300.f);
  EXPECT_EQ(runs[2].view, nullptr);
  EXPECT_EQ(runs[0].count, runs[2].count) << "both rectangles draw their own triangles";
}

}  // namespace
}  // namespace engine
