/*
 * Checks two components that make colour data for make-up: one tints stacked masks into a single
 * picture, the other draws random colours near a base into a material. Both run on bare nodes with
 * inputs built by hand, so the expected values can be worked out from the test.
 */
#include <gtest/gtest.h>

#include "tests/engine/engine_test.h"
#include "tools/cosmetics/custom_make_up_creator.h"
#include "tools/cosmetics/random_makeup_creator.h"

namespace salon {
namespace {

using MakeUpAuthoring = EngineTest;

TEST_F(MakeUpAuthoring, MasksAreTintedAndStackedWithoutChangingTheirSet) {
  constexpr Color32 kWhitePixel{255, 255, 255, 255};
  const TexturePtr left = Texture::Create(3, 1, {kWhitePixel, {}, {}});
  const TexturePtr middle = Texture::Create(3, 1, {{}, {255, 255, 255, 128}, {}});
  const Ref<CustomMakeUpCreator> creator = Node::Create("Creator")->Add<CustomMakeUpCreator>();
  creator->m_TransparentTexture = Texture::Create(3, 1);
  creator->m_colorsData = std::make_shared<ColorsData>(ColorsData{.m_A_masks = {left}, .m_C_masks = {left, middle}});
  LevelData level;
  // The number passed to the call picks the outer entry. Entry 0 stacks left, found as mask 0 of
  // set A since there is no set Z, and then middle, mask 1 of set C. Entry 1 is empty and gives
  // back the transparent texture itself.
  level.m_CustomMakeUpData = {{{"Z", 0}, {"C", 1}}, {}};

  const TexturePtr picture = creator->GetCustomMakeUpTextures(level, 0, Rgb(0xff0080));
  EXPECT_EQ(picture->Pixel(0, 0), (Color32{255, 0, 128, 255})) << "An unknown set is set A.";
  EXPECT_EQ(picture->Pixel(1, 0), (Color32{255, 0, 128, 128}));
  EXPECT_EQ(picture->Pixel(2, 0).a, 0);
  EXPECT_EQ(left->Pixel(0, 0), kWhitePixel);
  EXPECT_EQ(creator->GetCustomMakeUpTextures(level, 1, kWhite), creator->m_TransparentTexture);
}

TEST_F(MakeUpAuthoring, AVariationStaysNearItsBaseAndColoursOnlyItsZone) {
  const Ref<RandomMakeupCreator> trial = Node::Create("Trial")->Add<RandomMakeupCreator>();
  trial->m_Material = Material::Create("Trial");
  trial->middle = {.create_variation = true, .base = {0, 0.5f, 1, 1}};
  // A single draw could land in range by luck, so twenty are checked.
  for (int draw = 0; draw < 20; ++draw) {
    trial->SetColorOnMiddleSide();
    const Color color = trial->m_Material->GetColor("_Texture8Color");
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(color[channel], trial->middle.base[channel], 0.3f);
  }
  EXPECT_FALSE(trial->m_Material->Has("_Texture1Color"));
}

}  // namespace
}  // namespace salon
