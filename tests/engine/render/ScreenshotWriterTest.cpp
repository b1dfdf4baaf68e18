/*
 * Writes small images as PNG files into a temporary folder and reads them back with stb_image to
 * check row order and alpha. Sizes that do not fit the pixels and paths that cannot be written
 * must return false.
 */
#include "engine/render/ScreenshotWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wshadow=local"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(ScreenshotWriter, SavesTopRowFirstAndOpaque) {
  // GL hands the bottom row first; a PNG viewer expects the top row first.
  const int w = 3, h = 2;
  std::vector<std::uint8_t> pixels(w * h * 4, 0);
  // Four bytes per pixel, and the top row starts at pixel 3: its first blue byte is (3 + 0) * 4 +
  // 2 = 14.
  for (int x = 0; x < w; ++x) {
    pixels[x * 4 + 0] = 200;              // bottom row red
    pixels[(w + x) * 4 + 2] = 200;        // top row blue
    pixels[(w + x) * 4 + 3] = 10;         // with a leftover alpha
  }
  const test_support::TempFolder folder("screenshot");
  const auto path = folder.Path() / "shot.png";
  ASSERT_TRUE(WritePng(path.string(), w, h, pixels));
  int rw = 0, rh = 0, channels = 0;
  // The last argument asks for 4 channels whatever the file holds, so the offsets below count in
  // fours.
  unsigned char* read = stbi_load(path.string().c_str(), &rw, &rh, &channels, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  EXPECT_EQ(read[2], 200) << "first row of the file is the top (blue) row";
  EXPECT_EQ(read[3], 255) << "screenshots are opaque";
  EXPECT_EQ(read[w * 4 + 0], 200) << "second row is the bottom (red) row";
  stbi_image_free(read);
}

TEST(ScreenshotWriter, RefusesWrongSizesAndUnwritablePaths) {
  const test_support::TempFolder folder("screenshot");
  std::vector<std::uint8_t> pixels(4 * 4 * 4, 128);
  // 4 by 5 pixels need 80 bytes and the buffer holds 64.
  EXPECT_FALSE(WritePng((folder.Path() / "a.png").string(), 4, 5, pixels));
  EXPECT_FALSE(WritePng((folder.Path() / "b.png").string(), 0, 4, pixels));
  EXPECT_FALSE(WritePng("/nonexistent-folder/shot.png", 4, 4, pixels));
}

}  // namespace
}  // namespace engine
