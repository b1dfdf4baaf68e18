/*
 * Checks the way from text to glyphs: bytes are decoded to code points, and an atlas built from a
 * font turns text into positioned quads or a width. Tests that need the default font are skipped
 * where it cannot be loaded, while decoding and the failure cases run everywhere.
 */
#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  struct Case {
    std::string text;
    std::vector<std::uint32_t> expected;
  };
  // In the second case 0xC3 carries the bits 00011 and 0xA9 the bits 101001, together 0xE9. A
  // broken sequence gives one U+FFFD, and the byte that broke it is still read as itself, as '('
  // shows.
  const Case cases[] = {
      {"Go!", {'G', 'o', '!'}},
      {"x\xC3\xA9y", {'x', 0xE9, 'y'}},                 // é
      {"\xE2\x82\xAC", {0x20AC}},                       // €
      {"a\xC3", {'a', 0xFFFD}},                         // cut off at the end
      {"\xC3(", {0xFFFD, '('}},                         // bad continuation
      {"\xFF", {0xFFFD}},                               // never valid
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}

class GlyphAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    atlas = GlyphAtlas::LoadDefault(32.f);
    // Skipping in SetUp keeps the test body from running, so the tests may use `atlas` without a
    // null check.
    if (!atlas) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
  std::unique_ptr<GlyphAtlas> atlas;
};

TEST_F(GlyphAtlasTest, LaysTextOutLeftToRightOnTheBaseline) {
  const auto quads = atlas->Layout("AB", Vec2(10.f, 100.f), 1.f);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_LT(quads[0].max.x, quads[1].max.x);
  EXPECT_NEAR(quads[0].min.y, 100.f, 2.f) << "capitals sit on the baseline";
  EXPECT_GT(quads[0].max.y, 100.f + atlas->Ascent() * 0.8f) << "and rise upward (y up)";
  EXPECT_GT(quads[0].uvMax.x, quads[0].uvMin.x);
  const auto spaced = atlas->Layout("A B", Vec2(0.f), 1.f);
  EXPECT_EQ(spaced.size(), 2u) << "a space moves the pen but draws nothing";
}

TEST_F(GlyphAtlasTest, MeasureScalesWithTextAndFallsBackForUnknownCharacters) {
  EXPECT_EQ(atlas->Measure(""), 0.f);
  EXPECT_GT(atlas->Measure("WWW"), atlas->Measure("iii"));
  EXPECT_FLOAT_EQ(atlas->Measure("\xE2\x82\xAC"), atlas->Measure("?")) << "outside the atlas reads as '?'";
  EXPECT_GT(atlas->Measure("Caf\xC3\xA9"), atlas->Measure("Caf"));
}

TEST(GlyphAtlasFile, MissingOrBogusFontGivesNull) {
  EXPECT_EQ(GlyphAtlas::FromFile("/nonexistent.ttf", 32.f), nullptr);
  // Unlike the path above, this one can be opened on Linux, but its content is no font.
  EXPECT_EQ(GlyphAtlas::FromFile("/proc/self/cmdline", 32.f), nullptr);
}

}  // namespace
}  // namespace engine
