/*
 * Scenes of canvases, images, buttons and texts are built and flattened into a draw list, whose
 * order, pixels, colours and glyphs are then checked. Glyph items do not hold their quads: they
 * point into the list's shared glyph array by first index and count. The later tests use FontAtlas
 * directly for measuring, line breaking and missing or broken font files. Tests that need real
 * glyph shapes skip themselves when the system font cannot be loaded; the others work with even
 * advances or without glyphs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Lists the object names in drawing order, so one comparison covers both the order and which
// graphics were left out.
std::vector<std::string> Names(const UiDrawList& list) {
  std::vector<std::string> names;
  for (const UiDrawItem& item : list.items) names.push_back(item.graphic->gameObject.Name());
  return names;
}

TEST(DrawList, CanvasesByOrderThenParentsBeforeChildren) {
  Engine engine;
  // The popup is created first but has the higher order, so creation order alone would give the
  // wrong result.
  SceneObject& popup = CreateCanvas(engine, "Popup", 10);
  SceneObject& hud = CreateCanvas(engine, "HUD", 0);
  Image& panel = CreateImage(engine, "allBtnPanel", hud.transform, UiLayout::Stretch());
  CreateButton(engine, "resetBtn", panel.transform, {}, "RESET");
  CreateImage(engine, "cashIcon", hud.transform, {});
  CreateImage(engine, "toast", popup.transform, {});
  Image& hidden = CreateImage(engine, "settingPanel", hud.transform, {});
  hidden.gameObject.SetActive(false);
  Image& off = CreateImage(engine, "disabledImage", hud.transform, {});
  off.SetEnabled(false);

  UiDrawList list;
  Ui(engine).BuildDrawList(list, false);
  // The button's label comes straight after the button and before the panel's sibling cashIcon, so
  // a whole subtree is drawn before the next sibling. The inactive object and the disabled image
  // are missing.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"allBtnPanel", "resetBtn", "Text", "cashIcon", "toast"}));
  EXPECT_EQ(list.items.back().sortingOrder, 10);
  ASSERT_NE(list.items[2].text, nullptr);
  EXPECT_EQ(list.items[2].text->text, "RESET");
  EXPECT_NE(list.items[1].image, nullptr);
}

// At 540 by 960 one canvas unit is half a pixel. The button starts at 300 units = 150 px, is 200
// units = 100 px wide and so ends at 250 px, beyond the mask's edge at 200 px. The item keeps its
// full rectangle and carries the clip beside it, leaving the cutting to the drawing stage.
TEST(DrawList, ItemsCarryTintClipAndPixels) {
  Engine engine;
  Ui(engine).SetScreenSize({540.f, 960.f});
  SceneObject& garage = CreateCanvas(engine, "carGaragePanel");
  RectTransform& frame = CreateUiObject(engine, "frame", garage.transform, UiLayout::Anchored({0.f, 0.f}, {}, {400.f, 400.f}, {0.f, 0.f}));
  frame.gameObject.AddComponent<RectMask>();
  Button& buy = CreateButton(engine, "buyBtn", frame.transform, UiLayout::Anchored({0.f, 0.f}, {300.f, 0.f}, {200.f, 100.f}, {0.f, 0.f}));
  // The tint for the unusable state multiplies this colour: red 1 * 0.78 and alpha 1 * 0.5 give
  // the values expected below.
  buy.targetGraphic->color = {1.f, 0.5f, 0.f, 1.f};
  buy.SetInteractable(false);

  UiDrawList list;
  Ui(engine).BuildDrawList(list, false);
  ASSERT_EQ(list.items.size(), 1u);
  const UiDrawItem& item = list.items[0];
  EXPECT_EQ(item.rect.x, 150.f) << "half-size screen: half the pixels";
  EXPECT_EQ(item.rect.width, 100.f);
  EXPECT_TRUE(item.clipped);
  EXPECT_EQ(item.clip.x + item.clip.width, 200.f) << "the frame ends at 400 units = 200 px";
  EXPECT_FLOAT_EQ(item.color.x, 0.78f) << "greyed while unusable";
  EXPECT_FLOAT_EQ(item.color.w, 0.5f);
}

TEST(Text, GlyphsFromTheSystemFontInsideTheirRectangle) {
  Engine engine;
  FontAtlas& font = Ui(engine).Font();
  if (!font.EnsureLoaded()) GTEST_SKIP() << "no " << font.Path();
  SceneObject& hud = CreateCanvas(engine, "HUD");
  Text& caption = CreateText(engine, "levelNoTxt", hud.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -100.f}, {800.f, 120.f}),
                             "MISSION 12", 80.f, TextAlignment::Left);
  UiDrawList list;
  Ui(engine).BuildDrawList(list);
  ASSERT_EQ(list.font, &font);
  ASSERT_EQ(list.items.size(), 1u);
  const UiDrawItem& item = list.items[0];
  EXPECT_EQ(item.glyphCount, 9u) << "one quad per visible character, none for the space";
  const UiGlyphQuad& first = list.glyphs[item.firstGlyph];
  // The tolerance leaves room for the blank space a font puts beside a letter.
  EXPECT_NEAR(first.rect.x, item.rect.x, 10.f) << "left aligned";
  for (std::uint32_t i = 0; i < item.glyphCount; ++i) {
    const UiGlyphQuad& g = list.glyphs[item.firstGlyph + i];
    EXPECT_GE(g.rect.y, item.rect.y);
    EXPECT_LE(g.rect.y + g.rect.height, item.rect.y + item.rect.height);
    EXPECT_LT(g.uvMin.x, g.uvMax.x);
  }
  // The atlas really holds the glyphs: some coverage under the first quad.
  int covered = 0;
  // Texture coordinates are fractions of the atlas, so multiplying by its size gives the pixel box
  // of the first glyph.
  const int x0 = static_cast<int>(first.uvMin.x * font.Width()), x1 = static_cast<int>(first.uvMax.x * font.Width());
  const int y0 = static_cast<int>(first.uvMin.y * font.Height()), y1 = static_cast<int>(first.uvMax.y * font.Height());
  for (int y = y0; y < y1; ++y) {
    // Coverage is stored row by row, hence y * Width + x. Only pixels more than about half covered
    // are counted, so faint edges alone do not pass.
    for (int x = x0; x < x1; ++x) covered += font.Coverage()[static_cast<std::size_t>(y) * font.Width() + x] > 128;
  }
  EXPECT_GT(covered, 20);

  const float wide = caption.PreferredSize().x;
  caption.text = "MISSION 1";
  EXPECT_LT(caption.PreferredSize().x, wide);
  caption.alignment = TextAlignment::Right;
  list.Clear();
  Ui(engine).BuildDrawList(list);
  const UiGlyphQuad& last = list.glyphs[list.items[0].firstGlyph + list.items[0].glyphCount - 1];
  EXPECT_NEAR(last.rect.x + last.rect.width, item.rect.x + item.rect.width, 10.f) << "right aligned";
}

TEST(Text, ALabelTooLongForItsButtonIsDrawnSmallerInsideIt) {
  Engine engine;
  FontAtlas& font = Ui(engine).Font();
  if (!font.EnsureLoaded()) GTEST_SKIP() << "no " << font.Path();
  // At this size one canvas unit is one pixel, so the authored font size can be compared directly
  // with the size fitted to the pixel rectangle.
  Ui(engine).SetScreenSize({1080.f, 1920.f});
  SceneObject& hud = CreateCanvas(engine, "HUD");
  struct Case {
    const char* label;
    Vec2 size;
    bool wrap;
    bool fits;  // drawn at the authored size
  };
  const Case cases[] = {
      {"OK", {150.f, 150.f}, false, true},
      {"GARAGE", {170.f, 150.f}, false, false},
      {"RESET", {150.f, 150.f}, false, false},
      {"2147483647", {160.f, 90.f}, false, false},  // the largest coin count
      {"HOLD THE PEDAL TO DRIVE", {300.f, 120.f}, true, false},  // wrapped, then too tall
  };
  for (const Case& c : cases) {
    Button& button = CreateButton(engine, c.label, hud.transform, UiLayout::Anchored({0.5f, 0.5f}, {}, c.size), c.label);
    // The label is a child made by CreateButton, and the dereference relies on every case passing
    // a label text.
    Text& label = *button.gameObject.GetComponentInChildren<Text>();
    label.wrap = c.wrap;
    UiDrawList list;
    Ui(engine).BuildDrawList(list);
    // The list also holds the button's image, so the label's item is found by its text pointer.
    // The pointer found refers into the list and is valid only while the list is not rebuilt.
    const UiDrawItem* item = nullptr;
    for (const UiDrawItem& i : list.items) {
      if (i.text == &label) item = &i;
    }
    ASSERT_NE(item, nullptr) << c.label;
    // The box around all glyph quads is grown from the first one, so that the checks cover the
    // whole text, including wrapped lines.
    UiRect ink = list.glyphs[item->firstGlyph].rect;
    for (std::uint32_t g = 1; g < item->glyphCount; ++g) {
      const UiRect r = list.glyphs[item->firstGlyph + g].rect;
      ink = UiRect::FromMinMax(glm::min(ink.Min(), r.Min()), glm::max(ink.Max(), r.Max()));
    }
    EXPECT_GE(ink.x, item->rect.x) << c.label;
    EXPECT_LE(ink.x + ink.width, item->rect.x + item->rect.width) << c.label;
    EXPECT_GE(ink.y, item->rect.y) << c.label;
    EXPECT_LE(ink.y + ink.height, item->rect.y + item->rect.height) << c.label;
    // Asks for the size with the same rectangle the item was drawn in. An unchanged size means the
    // text fitted as authored; a smaller one means it was shrunk.
    const float drawn = label.FittedSize(font, label.fontSize, item->rect.Size());
    EXPECT_EQ(drawn == label.fontSize, c.fits) << c.label << " drawn at " << drawn << " of " << label.fontSize;
    label.fitToRect = false;
    EXPECT_EQ(label.FittedSize(font, label.fontSize, item->rect.Size()), label.fontSize) << "fitting can be turned off";
    // Hiding the button keeps it out of the draw lists of the following cases, as they share one
    // canvas.
    button.gameObject.SetActive(false);
  }
}

TEST(Text, WithoutTheFontTheTextIsStillTheState) {
  Engine engine;
  FontAtlas missing("/nonexistent/font.ttf");
  EXPECT_FALSE(missing.EnsureLoaded());
  EXPECT_FALSE(missing.EnsureLoaded()) << "tried once, answered the same";
  // Even advances keep layout sensible: longer texts measure wider.
  EXPECT_GT(missing.MeasureLine("00 %", 40.f), missing.MeasureLine("0 %", 40.f));
  std::vector<UiGlyphQuad> quads;
  // With no font there is nothing to draw, so the vector must stay as empty as it was passed in.
  missing.AppendQuads("75 %", 40.f, {0.f, 0.f, 200.f, 50.f}, TextAlignment::Center, TextVerticalAlignment::Middle, 1.f, quads);
  EXPECT_TRUE(quads.empty());

  SceneObject& hud = CreateCanvas(engine, "HUD");
  Text& percentage = CreateText(engine, "percentageTxt", hud.transform, {}, "75 %");
  EXPECT_EQ(percentage.text, "75 %");
}

TEST(Text, AFileThatIsNotAFontLoadsNothingAndDoesNotCrash) {
  const test_support::TempFolder folder("not-a-font");
  const auto path = folder.Path() / "font.ttf";
  // The three contents fail at different points: text with no font header, the tag of a font
  // collection with nothing after it, and a file of no bytes.
  for (const std::string& bytes : {std::string("plain text, not a font at all"), std::string("ttcf"), std::string()}) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the font opens the file. Each pass overwrites the previous content.
    std::ofstream(path, std::ios::binary) << bytes;
    FontAtlas font(path.string());
    EXPECT_FALSE(font.EnsureLoaded()) << "'" << bytes << "'";
    EXPECT_GT(font.MeasureLine("00", 40.f), 0.f) << "falls back to even advances";
  }
}

TEST(Text, WrappingBreaksBetweenWordsToFitTheWidth) {
  // With even advances (no font) every character is 0.55 of the size wide: 22 px at 40.
  FontAtlas font("/nonexistent/font.ttf");
  using Lines = std::vector<std::string_view>;
  struct Case {
    const char* text;
    float width;
    Lines lines;
  };
  // At 22 px a character, 200 px holds nine. "WATCH A" takes seven, and adding " VIDEO" would make
  // 13, so the line breaks there. A width of 0 turns wrapping off, a newline breaks even when
  // there is room, and a word wider than the line stays whole on a line of its own. Empty text
  // still gives one empty line.
  const Case cases[] = {
      {"WATCH A VIDEO TO DOUBLE", 0.f, {"WATCH A VIDEO TO DOUBLE"}},
      {"WATCH A VIDEO TO DOUBLE", 200.f, {"WATCH A", "VIDEO TO", "DOUBLE"}},  // 9 characters fit
      {"UNBREAKABLEWORD here", 100.f, {"UNBREAKABLEWORD", "here"}},
      {"two\nlines", 1000.f, {"two", "lines"}},
      {"", 100.f, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(font.BreakLines(c.text, 40.f, c.width), c.lines) << c.text << " in " << c.width;
  // The wrapped text has three lines against one, so its height must be well over twice as large.
  EXPECT_GT(font.Measure("WATCH A VIDEO TO DOUBLE", 40.f, 1.f, 200.f).y, font.Measure("WATCH A VIDEO TO DOUBLE", 40.f).y * 2.5f);
}

// Two and three byte sequences decode to one character each. Broken input gives U+FFFD and never
// swallows the valid character after it: in the last case the "(" is no continuation byte, so it
// is decoded again as itself.
TEST(Text, Utf8DecodesAndSurvivesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("A\xC3\xA9"), std::u32string(U"A\u00E9"));
  EXPECT_EQ(DecodeUtf8("\xE2\x82\xAC"), std::u32string(U"\u20AC"));
  EXPECT_EQ(DecodeUtf8("x\xC3"), std::u32string(U"x\uFFFD")) << "cut short at the end";
  EXPECT_EQ(DecodeUtf8("\x80y"), std::u32string(U"\uFFFDy")) << "stray continuation byte";
  EXPECT_EQ(DecodeUtf8("\xE2(z"), std::u32string(U"\uFFFD(z")) << "bad continuation";
}

}  // namespace
}  // namespace engine
