/*
 * Takes a small picture through WritePng and back through ReadImage, flips rows in memory, and
 * checks that a failed read or write gives a false result and names the file in the caller's
 * problem string.
 */
#include "engine/window/image.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaro::engine {
namespace {

TEST(Image, APngKeepsEveryPixelThroughWritingAndReading) {
  Image picture(3, 2);
  picture.Set(0, 0, {255, 0, 0, 255});
  // An alpha below 255 makes the transparency expected after reading independent of what the
  // pixels left unset hold.
  picture.Set(2, 1, {0, 0, 255, 128});
  const auto file = std::filesystem::path(testing::TempDir()) / "image_test.png";
  std::string problem;
  ASSERT_TRUE(WritePng(picture, file, problem)) << problem;
  const std::optional<Image> back = ReadImage(file, problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, picture.pixels);
  EXPECT_TRUE(back->HasTransparency());
}

TEST(Image, FlippingPutsTheTopRowAtTheBottom) {
  Image picture(1, 3);
  picture.Set(0, 0, {1, 1, 1, 255});
  picture.Set(0, 2, {3, 3, 3, 255});
  picture.FlipRows();
  EXPECT_EQ(picture.At(0, 0), glm::u8vec4(3, 3, 3, 255));
  EXPECT_EQ(picture.At(0, 2), glm::u8vec4(1, 1, 1, 255));
}

TEST(Image, FailuresNameTheFile) {
  std::string problem;
  EXPECT_FALSE(ReadImage("/nonexistent/wood.png", problem));
  EXPECT_NE(problem.find("/nonexistent/wood.png"), std::string::npos) << problem;
  // Here the image is valid and the folder is missing; the last case turns that round, with a
  // usable folder and a default-constructed image.
  EXPECT_FALSE(WritePng(Image(2, 2), "/nonexistent/folder/shot.png", problem));
  EXPECT_NE(problem.find("/nonexistent/folder/shot.png"), std::string::npos) << problem;
  EXPECT_FALSE(WritePng(Image(), std::filesystem::path(testing::TempDir()) / "e.png", problem));
}

}  // namespace
}  // namespace tessaro::engine
