/*
 * Checks the path from a string to drawable text: DecodeUtf8 turns bytes into code points, and
 * TextGeometry lays out quads for them from a baked FontAtlas. The geometry tests share one atlas
 * and compare bounds, mostly with tolerances, since exact glyph sizes depend on the font.
 */
#include "engine/window/text_layout.h"

#include <gtest/gtest.h>

namespace tessaro::engine {
namespace {

struct Utf8Case {
  std::string name;
  std::string bytes;
  std::u32string expected;
};

class DecodeUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(DecodeUtf8Test, GivesTheCodePoints) {
  EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// In the three-byte case, E2 82 AC carries the bits 2, 02 and 2C, which join to 20AC. Malformed
// input costs one question mark per byte: the two-byte overlong form gives two and the three-byte
// surrogate gives three.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeUtf8Test,
    testing::Values(Utf8Case{"plain", "Play", U"Play"},
                    Utf8Case{"two_bytes", "M\xC3\xBChle", U"M\u00FChle"},
                    Utf8Case{"three_bytes", "\xE2\x82\xAC", U"\u20AC"},
                    Utf8Case{"four_bytes", "\xF0\x9F\x99\x82", U"\U0001F642"},
                    // Malformed: a lone continuation, a cut-off sequence, an overlong form and
                    // an encoded surrogate each read as question marks.
                    Utf8Case{"lone_continuation", "a\x80z", U"a?z"},
                    Utf8Case{"cut_off", "a\xC3", U"a?"}, Utf8Case{"overlong", "\xC0\xAF", U"??"},
                    Utf8Case{"surrogate", "\xED\xA0\x80", U"???"}),
    [](const auto& test) { return test.param.name; });

class TextGeometryTest : public testing::Test {
 protected:
  // Baking happens once for the whole suite. The optional lives on the heap so that
  // TearDownTestSuite can release it at a set time, and a failed bake leaves it empty with the
  // reason in problem.
  static void SetUpTestSuite() {
    std::string problem;
    atlas_ = new std::optional<FontAtlas>(FontAtlas::Bake(DefaultFontFile(), problem));
    ASSERT_TRUE(atlas_->has_value()) << problem;
  }
  static void TearDownTestSuite() { delete atlas_; }

  static const FontAtlas& atlas() { return **atlas_; }

 private:
  static std::optional<FontAtlas>* atlas_;
};

std::optional<FontAtlas>* TextGeometryTest::atlas_ = nullptr;

TEST_F(TextGeometryTest, OneQuadPerVisibleCharacterCentredOnTheObject) {
  const MeshGeometry mesh = TextGeometry(atlas(), "Go on", 1.0f);
  // Four visible letters with four corners each make 16 vertices.
  EXPECT_EQ(mesh.vertices.size(), 4u * 4u);  // the space draws nothing
  const Bounds bounds = mesh.bounds();
  EXPECT_NEAR(bounds.min.x, -bounds.max.x, 0.1f);
  EXPECT_LT(bounds.max.y, 0.5f);
  EXPECT_GT(bounds.min.y, -0.5f);
  for (const MeshVertex& vertex : mesh.vertices) EXPECT_EQ(vertex.normal, glm::vec3(0, 0, -1));
}

TEST_F(TextGeometryTest, ScalesWithTheLineHeight) {
  const Bounds small = TextGeometry(atlas(), "Tessaro", 1.0f).bounds();
  const Bounds large = TextGeometry(atlas(), "Tessaro", 3.0f).bounds();
  EXPECT_NEAR(large.size().x, small.size().x * 3.0f, 1e-3f);
  EXPECT_NEAR(large.size().y, small.size().y * 3.0f, 1e-3f);
}

TEST_F(TextGeometryTest, LinesStackDownwardsEachCentred) {
  const Bounds first = TextGeometry(atlas(), "WWWW", 1.0f).bounds();
  // The second line is narrower, so the width stays that of the first, while the height grows by
  // about one line height, here 1.0. The tolerance covers the different glyph heights of W and i.
  const Bounds both = TextGeometry(atlas(), "WWWW\nii", 1.0f).bounds();
  EXPECT_NEAR(both.size().x, first.size().x, 1e-4f);
  EXPECT_NEAR(both.max.y - both.min.y, first.size().y + 1.0f, 0.35f);
  EXPECT_NEAR(both.center().y, 0.0f, 0.2f);
}

TEST_F(TextGeometryTest, CharactersOutsideTheAtlasShowAsQuestionMarks) {
  // The euro sign decodes properly but has no glyph in this atlas, so its mesh must equal that of
  // a plain question mark.
  EXPECT_EQ(TextGeometry(atlas(), "\u20AC", 1.0f).vertices,
            TextGeometry(atlas(), "?", 1.0f).vertices);
}

TEST(FontAtlas, AFileThatIsNoFontIsRefusedByName) {
  std::string problem;
  EXPECT_FALSE(FontAtlas::Bake("/nonexistent/font.ttf", problem));
  EXPECT_NE(problem.find("/nonexistent/font.ttf"), std::string::npos) << problem;
}

}  // namespace
}  // namespace tessaro::engine
