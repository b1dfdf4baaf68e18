/*
 * Checks how a width-by-height text becomes a window size, or an empty result when it is refused,
 * and what shape the default has.
 */
#include "engine/render/WindowConfig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowConfig, ReadsWidthByHeight) {
  struct Case {
    const char* text;
    int width, height;  // 0: refused
  };
  // The smallest side accepted here is 64, the separator is a lower-case x, and the whole text
  // must match. A number too big for an int is refused, not wrapped.
  const Case cases[] = {
      {"540x960", 540, 960}, {"1080x1920", 1080, 1920}, {"64x64", 64, 64},
      {"63x100", 0, 0},      {"100x16385", 0, 0},       {"540X960", 0, 0},
      {"540x", 0, 0},        {"x960", 0, 0},            {"540x960x2", 0, 0},
      {"-540x960", 0, 0},    {" 540x960", 0, 0},        {"99999999999x960", 0, 0},
  };
  for (const auto& c : cases) {
    const auto config = WindowConfig::FromSize(c.text);
    if (c.width == 0) {
      EXPECT_FALSE(config) << c.text;
      continue;
    }
    ASSERT_TRUE(config) << c.text;
    EXPECT_EQ(config->width, c.width) << c.text;
    EXPECT_EQ(config->height, c.height) << c.text;
  }
}

TEST(WindowConfig, DefaultsToAPortraitPhoneShape) {
  const WindowConfig config;
  // Multiplying crosswise tests the 9:16 ratio without integer division.
  EXPECT_EQ(config.width * 16, config.height * 9);
  EXPECT_TRUE(config.resizable);
}

}  // namespace
}  // namespace engine
