/*
 * Checks the pixel operations on textures one pixel wide, so that a list of colours reads as a
 * picture from the bottom up. The later tests paint a mask over a target and follow the measured
 * share. A measurement is asked for in one frame and collected by polling in a later one, hence
 * the frame run between the two.
 */
#include "foundation/extension_methods.h"
#include "foundation/texture_fill_progress.h"
#include "foundation/texture_helper.h"
#include "tests/foundation/foundation_test.h"

namespace salon {
namespace {

constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kHalfBlue{0, 0, 255, 128};

/// One pixel wide, from the bottom up.
TexturePtr Column(std::vector<Color32> pixels) {
  const int height = static_cast<int>(pixels.size());
  return Texture::Create(1, height, std::move(pixels));
}

std::vector<int> Alphas(const TexturePtr& texture) {
  std::vector<int> alphas;
  for (const Color32 pixel : texture->Pixels()) alphas.push_back(pixel.a);
  return alphas;
}

using TextureTest = FoundationTest;

TEST_F(TextureTest, MasksCombineByAlphaOrByRed) {
  using namespace TextureHelper;
  const TexturePtr design = Column({kBlue, kBlue, kHalfBlue, kClear});
  const TexturePtr shape = Column({kClear, {100, 0, 0, 128}, kHalfBlue, kRed});
  // The design keeps its own alpha wherever the shape has some, so the half clear second pixel
  // still gives 255.
  EXPECT_THAT(Alphas(GetMaskedWithStencil(design, shape)), ElementsAre(0, 255, 128, 0));
  // Here the alphas multiply: 128 * 128 / 255 gives 64 in the third pixel.
  EXPECT_THAT(Alphas(MaskStencilWithNailShape(design, shape)), ElementsAre(0, 128, 64, 0));
  EXPECT_THAT(Alphas(GetUnionTextureAlphaFromMasked(design, shape)), ElementsAre(0, 128, 128, 255));
  // A shape pixel with the slightest alpha would do to remove the design; at 128 nothing is left
  // of 255.
  EXPECT_THAT(Alphas(Subtract(design, shape)), ElementsAre(255, 0, 0, 0));
  // The shape's red becomes the alpha, 100 in the second pixel, and a clear design pixel stays
  // clear despite full red.
  EXPECT_THAT(Alphas(GetUnionTexture(shape, design)), ElementsAre(0, 100, 0, 0));
  // In this variant some red is enough to take over the design's pixel whole.
  EXPECT_THAT(Alphas(GetUnionTextureWithRed(shape, design)), ElementsAre(0, 255, 0, 0));
  EXPECT_EQ(GetUnionTextureWithRed(shape, design)->Pixel(0, 1), kBlue);
  EXPECT_THROW(GetMaskedWithStencil(design, Column({kRed})), Fault);
}

TEST_F(TextureTest, AWatermarkLandsOnTheTopRowsOfACopy) {
  const TexturePtr background = Column({kRed, kRed, kRed});
  // Two rows on three cover rows 1 and 2; the clear one lets the red beneath show.
  EXPECT_THAT(TextureHelper::AddWatermark(background, Column({kClear, kBlue}))->Pixels(),
              ElementsAre(kRed, kRed, kBlue));
  EXPECT_EQ(background->Pixel(0, 2), kRed);
  EXPECT_THROW(TextureHelper::AddWatermark(Column({kRed}), background), Fault);
}

TEST_F(TextureTest, CompositingWeighsByAlphaAndSurvivesNone) {
  const TexturePtr bottom = Column({kRed, kClear, {9, 9, 9, 0}});
  EXPECT_THAT(ImageHelpers::AlphaBlendWithNewTexture(bottom, Column({kHalfBlue, kHalfBlue, kClear}))->Pixels(),
              ElementsAre(Color32{127, 0, 128, 255}, kHalfBlue, kClear));
  EXPECT_THAT([&] { ImageHelpers::AlphaLerp(bottom, Column({kRed})); },
              testing::ThrowsMessage<Fault>("AlphaBlend only works with two equal sized images"));
}

TEST_F(TextureTest, AHeightmapIsSquare) {
  std::vector<Color32> pixels(4, kClear);
  pixels.resize(8, {255, 255, 255, 255});
  const auto grid = HeightmapFromTexture::GenerateHeightmap(Texture::Create(4, 2, pixels));
  ASSERT_EQ(grid.size(), 4u);
  // Two rows are stretched to four, so the heights rise by a quarter and stop at 0.75. Using at()
  // also checks the row's width.
  for (int y = 0; y < 4; ++y) EXPECT_NEAR(grid[y].at(3), y / 4.0f, 1e-4f);
}

TEST_F(TextureTest, HueAndValueAreShifted) {
  // The half transparent input comes back opaque.
  EXPECT_THAT(AddHSV({1, 0, 0, 0.5f}, 1 / 3.0f, 0, -0.5f), IsNear(Color(0, 0.5f, 0, 1)));
  EXPECT_THAT(AddHSV(Rgb(0xc86496), 0, 0, 0), IsNear(Rgb(0xc86496)));
}

class CoverageTest : public FoundationTest {
 protected:
  // An alpha of 1 already counts as target, so four of these five pixels do.
  CoverageTest() { meter.UpdateLevelTexture(Column({kBlue, {0, 0, 0, 1}, kBlue, kBlue, kClear})); }

  void PollNextFrame() {
    RunFrame();
    meter.PollProgress();
  }

  int reports = 0;
  TextureFillProgress meter{[this] { ++reports; }};
  // Red counts even at alpha 0, so pixels 0 and 1 are covered; the red at the end lies outside the
  // target. That makes 2 / 4 = 0.5.
  TexturePtr mask = Column({kRed, {1, 0, 0, 0}, kBlue, kClear, kRed});
};

TEST_F(CoverageTest, RedOverTheTargetIsReportedOnceInALaterFrame) {
  meter.UpdateProgress(mask);
  meter.UpdateProgress(mask);
  meter.PollProgress();
  EXPECT_EQ(reports, 0);
  PollNextFrame();
  PollNextFrame();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(meter.Progress, 0.5f);
}

TEST_F(CoverageTest, AStrokeWhileAMeasurementIsDueIsNotLost) {
  meter.UpdateProgress(mask);
  mask->SetPixel(0, 3, kRed);
  meter.UpdateProgress(mask);
  PollNextFrame();
  // The pixel painted after the first request is included, which makes 3 / 4.
  EXPECT_EQ(meter.Progress, 0.75f);
}

TEST_F(CoverageTest, AResetCancelsTheReport) {
  meter.UpdateProgress(mask);
  meter.ResetProgress();
  PollNextFrame();
  EXPECT_EQ(reports, 0);
}

TEST_F(CoverageTest, ATargetInPiecesCountsEachOfItsPixelsOnce) {
  meter.UpdateLevelTexture(Column({kBlue, kClear, kBlue, kBlue, kClear, kClear, kBlue}));
  meter.UpdateProgress(Column({kRed, kRed, kClear, kRed, kRed, kClear, kRed}));
  PollNextFrame();
  // Pixels 0, 3 and 6 of the target's four are red; the red ones at 1 and 4 fall into its gaps.
  EXPECT_EQ(meter.Progress, 0.75f);
}

TEST_F(CoverageTest, ASmallMaskIsAFaultAndAnEmptyTargetIsComplete) {
  EXPECT_THROW(meter.UpdateProgress(Column({kRed})), Fault);
  meter.UpdateLevelTexture(Column({kClear}));
  meter.UpdateProgress(mask);
  PollNextFrame();
  // No target pixels would mean 0 / 0, which is reported as complete.
  EXPECT_EQ(meter.Progress, 1);
}

}  // namespace
}  // namespace salon
