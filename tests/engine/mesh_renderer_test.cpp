/*
 * Checks what mesh renderers bake and draw. The Strip tests read one deformed vertex, the tip,
 * after blend shapes, bones and a bend have moved it. Other tests collect a renderer's draw items
 * in a DrawList and count the items or their triangles. Grid and Spot supply a mesh and a picture
 * whose squares and pixels line up, so that the part a picture shows can be worked out by hand,
 * both straight from PartShownBy and through Draw.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <functional>

#include "engine/render/bend_modifier.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_tweens.h"
#include "engine/render/shown_part.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

/// A strip along x whose far end follows a bone and is lifted by the shape "Lift".
class Strip : public EngineTest {
 protected:
  Strip() {
    renderer->mesh = Mesh::Create({{0, 0, 0}, {0, 1, 0}, {2, 0, 0}}, {0, 1, 2});
    renderer->mesh->SetBlendShapes({{.name = "Lift", .offsets = {{.vertex = 2, .position = {0, 0, -1}}}}});
    // The second bind pose undoes the elbow's place at x = 1, so at rest the tip goes from 2 to 1
    // in the elbow's space and back to 2.
    renderer->mesh->SetSkin(
        {.influences = {{}, {}, {.bones = {1}}}, .bind_poses = {Mat4(1), Compose({-1, 0, 0}, kNoRotation, Vec3(1))}});
    renderer->bones = {root, elbow};
    renderer->materials = {Material::Create("FaceMakeUp")};
  }
  static Vec3 Tip(Ref<SkinnedMeshRenderer> of) { return of->Bake()->Positions()[2]; }

  // The elbow and the renderer are made from the root, so it has to be declared first. It is moved
  // and scaled so that a bake in world space would show: the tip would be at x = 5 + 2 * 10 = 25.
  Ref<Node> root = Node::Create("Strip")->At({5, 0, 0})->Scaled(10);
  Ref<Node> elbow = root->AddChild("Elbow")->At({1, 0, 0});
  Ref<SkinnedMeshRenderer> renderer = root->Add<SkinnedMeshRenderer>();
};

using MeshRendererTest = EngineTest;

TEST_F(MeshRendererTest, SkipsOnlyAPlainSeeThroughLookThatIsFadedOutAltogether) {
  struct Case {
    Blend blend;
    std::string surface;
    float color_alpha;
    float tint_alpha;
    bool drawn;
  };
  const Case cases[] = {
      {Blend::Alpha, "plain", 1, 0, false},    {Blend::Alpha, "plain", 0, 1, false},
      {Blend::Alpha, "plain", 1, 0.01f, true}, {Blend::Additive, "plain", 1, 0, true},
      {Blend::Alpha, "wax", 1, 0, true},       {Blend::Opaque, "plain", 1, 0, true},
  };
  const Ref<MeshRenderer> renderer = Node::Create("Sheet")->Add<MeshRenderer>();
  renderer->mesh = Mesh::Create({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 1, 2});
  for (const Case& test : cases) {
    const MaterialPtr look = Material::Create("Look");
    look->SetSurface(test.surface).SetBlend(test.blend).SetColor(Color(1, 1, 1, test.color_alpha));
    look->SetColor("_TintColor", Color(1, 1, 1, test.tint_alpha));
    renderer->materials = {look};
    DrawList list(ViewSetup{});
    for (const DrawStage stage : {DrawStage::Opaque, DrawStage::Transparent}) renderer->Draw(list, stage);
    EXPECT_EQ(list.Items().size(), test.drawn ? 1u : 0u) << test.surface << " " << test.tint_alpha;
  }
}

TEST_F(Strip, BakesUnclampedShapesAndThenBonesInItsOwnSpace) {
  EXPECT_EQ(renderer->BlendShapeIndex("Frown"), -1);
  // The index of a shape that the mesh lacks is -1, and setting its weight changes nothing.
  renderer->SetBlendWeight(-1, 50);
  // Weights count in hundredths and may pass 100: 150 moves the tip by 1.5 times its offset of -1.
  renderer->SetBlendWeight(renderer->BlendShapeIndex("Lift"), 150);
  EXPECT_THAT(Tip(renderer), IsNear(Vec3(2, 0, -1.5f)));
  // In the elbow's space the tip is (1, 0, -1.5); the quarter turn makes it (0, 1, -1.5), and the
  // elbow's own x adds 1.
  elbow->Turned({0, 0, 90});
  EXPECT_THAT(Tip(renderer), IsNear(Vec3(1, 1, -1.5f)));
  EXPECT_TRUE(renderer->WorldBounds()->Contains(root->PointToWorld(Tip(renderer) * 0.999f)));
  EXPECT_THAT(renderer->mesh->Positions()[2], IsNear(Vec3(2, 0, 0)));

  // A scale of zero leaves the root without an inverse, yet the bake must not give NaN.
  root->Scaled(0);
  EXPECT_FALSE(glm::any(glm::isnan(Tip(renderer))));
}

TEST_F(Strip, ACloneKeepsThePoseOnItsOwnBonesAndSharesMaterialsUntilItAsksForItsOwn) {
  renderer->SetBlendWeight(0, 100);
  const MaterialPtr shared = renderer->FindMaterial("makeup");
  const MaterialPtr own = renderer->OwnMaterial();
  EXPECT_NE(own, shared);
  EXPECT_EQ(renderer->OwnMaterial(), own);

  const Ref<SkinnedMeshRenderer> copy = Clone(renderer);
  elbow->Turned({0, 0, 90});
  EXPECT_THAT(Tip(copy), IsNear(Vec3(2, 0, -1)));
  // The clone takes over the material that the original had already made its own; its own call to
  // OwnMaterial then parts the two.
  EXPECT_EQ(copy->SharedMaterial(), own);
  tween::Fade(copy->OwnMaterial(), 0.25f, 0.1f);
  RunFor(0.2f);
  EXPECT_EQ(copy->SharedMaterial()->GetColor(), WithAlpha(kWhite, 0.25f));
  EXPECT_EQ(own->GetColor(), kWhite);
}

TEST_F(Strip, BendFoldsBeyondItsOffsetAfterShapesAndIsFlatWhileDisabled) {
  const Ref<BendModifier> bend = root->Add<BendModifier>();
  bend->radius = 0.2f;
  bend->angle = 90;
  bend->offset.x = 2;
  EXPECT_THAT(Tip(renderer), IsNear(Vec3(2, 0, 0)));

  bend->offset.x = 1;
  // The fold's arc uses up 0.2 * pi / 2 = 0.1 * pi of the one unit beyond the offset. The arc ends
  // a radius further in x and a radius down in z, and the rest runs straight along -z.
  const Vec3 upright{1.2f, 0, -0.2f - (1 - 0.1f * kPi)};
  EXPECT_THAT(Tip(renderer), IsNear(upright));
  EXPECT_THAT(renderer->Bake()->Normals()[2], IsNear(-kRight));
  renderer->SetBlendWeight(0, 50);
  // The lift keeps its direction along z; had the fold turned it too, x would fall to 0.7.
  EXPECT_THAT(Tip(renderer), IsNear(upright + Vec3(0, 0, -0.5f)));

  bend->SetEnabled(false);
  EXPECT_THAT(Tip(renderer), IsNear(Vec3(2, 0, -0.5f)));
}

/// Eight by eight squares over the unit square, with uv the same as x and y.
MeshPtr Grid() {
  std::vector<Vec3> positions;
  std::vector<int> triangles;
  for (int y = 0; y <= 8; ++y) {
    for (int x = 0; x <= 8; ++x) positions.emplace_back(x / 8.0f, y / 8.0f, 0);
  }
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int corner = y * 9 + x;
      triangles.insert(triangles.end(), {corner, corner + 9, corner + 1, corner + 1, corner + 9, corner + 10});
    }
  }
  std::vector<Vec2> uvs(positions.begin(), positions.end());
  return Mesh::Create(positions, triangles, uvs);
}

/// A clear picture of 128 x 128 pixels with an opaque spot of four by four from pixel (x, y).
TexturePtr Spot(int x, int y, Texture::Wrap wrap = Texture::Wrap::Clamp) {
  TexturePtr picture = Texture::Create(128, 128);
  picture->wrap = wrap;
  for (int row = y; row < y + 4; ++row) {
    for (int column = x; column < x + 4; ++column) picture->SetPixel(column, row, {255, 255, 255, 255});
  }
  return picture;
}

TEST(Mesh, ACopySharesItsListsUntilEitherIsGivenANewOne) {
  const MeshPtr original = Mesh::Create({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 1, 2}, {{0, 0}, {0, 1}, {1, 0}});
  const MeshPtr copy = original->Copy();
  EXPECT_EQ(copy->Positions().data(), original->Positions().data());
  EXPECT_EQ(copy->Uvs().data(), original->Uvs().data());
  EXPECT_EQ(copy->Triangles().data(), original->Triangles().data());

  copy->SetPositions({{0, 0, 1}, {0, 1, 1}, {1, 0, 1}});
  copy->AddSubMesh(std::vector{2, 1, 0});
  copy->RecalculateNormals();
  EXPECT_EQ(original->Positions()[0], Vec3(0, 0, 0));
  EXPECT_EQ(original->Triangles(), (std::vector{0, 1, 2}));
  EXPECT_EQ(original->SubMeshCount(), 1);
  EXPECT_EQ(copy->Triangles(), (std::vector{0, 1, 2, 2, 1, 0}));
  EXPECT_EQ(copy->Uvs().data(), original->Uvs().data());
  EXPECT_NE(copy->Normals().data(), original->Normals().data());

  original->Clear();
  EXPECT_EQ(copy->VertexCount(), 3);
  EXPECT_EQ(copy->Positions()[2], Vec3(1, 0, 1));
}

TEST(PartShownBy, KeepsTheSquaresNearThePictureAsItIsPlaced) {
  struct Case {
    const char* what;
    TexturePtr picture;
    // Scale in x and y, then offset in x and y, applied to the uv before the picture is sampled.
    Vec4 placing;
    std::vector<Vec2> kept;  ///< The lower corners of the squares that remain.
  };
  // A square is 16 pixels wide when untiled: pixels 90 to 93 lie in square 5, and 94 to 97 reach
  // over the border at 96 into square 6. Tiling twice halves the place, 90 / 32 = 2.8, and a
  // repeating picture shows there and again four squares on. An offset of 0.25 moves the spot back
  // by two squares.
  const Case cases[] = {
      {"inside one square", Spot(90, 40), kUntiled, {{5 / 8.0f, 2 / 8.0f}}},
      {"near a border", Spot(94, 40), kUntiled, {{5 / 8.0f, 2 / 8.0f}, {6 / 8.0f, 2 / 8.0f}}},
      {"tiled twice", Spot(90, 40), {2, 2, 0, 0}, {{2 / 8.0f, 1 / 8.0f}}},
      {"offset", Spot(90, 40), {1, 1, 0.25f, 0}, {{3 / 8.0f, 2 / 8.0f}}},
      {"clamped at the edge",
       Spot(124, 124),
       {2, 2, 0, 0},
       [] {
         std::vector<Vec2> beyond;  // Everything past the picture's corner samples its last pixel.
         // Doubled uv bring column 124 to 124 / 32 = 3.875, so squares 3 to 7 remain both ways.
         for (int y = 3; y < 8; ++y) {
           for (int x = 3; x < 8; ++x) beyond.emplace_back(x / 8.0f, y / 8.0f);
         }
         return beyond;
       }()},
      {"repeating across the edge",
       Spot(124, 40, Texture::Wrap::Repeat),
       kUntiled,
       {{0, 2 / 8.0f}, {7 / 8.0f, 2 / 8.0f}}},
      {"tiled twice, repeating",
       Spot(90, 40, Texture::Wrap::Repeat),
       {2, 2, 0, 0},
       {{2 / 8.0f, 1 / 8.0f}, {6 / 8.0f, 1 / 8.0f}, {2 / 8.0f, 5 / 8.0f}, {6 / 8.0f, 5 / 8.0f}}},
      {"clear", Texture::Create(128, 128), kUntiled, {}},
  };
  const MeshPtr grid = Grid();
  for (const Case& test : cases) {
    const MeshPtr part = PartShownBy(*grid, 0, *test.picture, test.placing);
    std::vector<Vec2> kept;
    for (size_t i = 0; i < part->Triangles().size(); i += 3) {
      Vec2 low(1);
      // The smallest x and y over the three corners name the square for both of its triangles,
      // even the upper one, which does not touch that corner.
      for (size_t corner = i; corner < i + 3; ++corner) low = glm::min(low, part->Uvs()[part->Triangles()[corner]]);
      if (std::ranges::find(kept, low) == kept.end()) kept.push_back(low);
    }
    std::ranges::sort(kept, [](Vec2 a, Vec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    EXPECT_EQ(kept, test.kept) << test.what;
    EXPECT_EQ(part->Triangles().size(), test.kept.size() * 6) << test.what;
  }
}

TEST_F(MeshRendererTest, DrawsOnlyThePartOfTheMeshThatALookIsShownByAndCutsItAgainWhenThePictureChanges) {
  const Ref<MeshRenderer> renderer = Node::Create("Guide")->Add<MeshRenderer>();
  renderer->mesh = Grid();
  const TexturePtr design = Spot(90, 40);
  const MaterialPtr look = Material::CreateUnlit("Look", design);
  look->SetShownBy("_MainTex");
  renderer->materials = {look};
  const auto drawn = [&] {
    DrawList list(ViewSetup{});
    for (const DrawStage stage : {DrawStage::Opaque, DrawStage::Transparent}) renderer->Draw(list, stage);
    if (list.Items().empty()) return size_t{0};
    const DrawItem& item = list.Items().front();
    return item.mesh->SubMesh(item.sub_mesh).size() / 3;
  };
  EXPECT_EQ(drawn(), 2u);
  // An alpha of 1 out of 255 already counts as shown, and the renderer must notice a pixel changed
  // in a texture that it has cut by before.
  design->SetPixel(2, 2, {0, 0, 0, 1});
  EXPECT_EQ(drawn(), 4u);
  look->SetTexture(Spot(124, 40));
  EXPECT_EQ(drawn(), 2u);
  look->GetTexture()->wrap = Texture::Wrap::Repeat;
  EXPECT_EQ(drawn(), 4u) << "a repeating picture also shows across the opposite edge";
  look->SetTexture(Texture::Create(4, 4));
  EXPECT_EQ(drawn(), 0u) << "a clear picture shows nothing";

  // Where the promise cannot be kept cheaply, or is not made, the whole mesh is drawn.
  const auto whole = [&](const char* what, const std::function<void()>& change) {
    // The settings that a case may change are put back first, so that one case cannot affect the
    // next; the grid has 8 * 8 * 2 = 128 triangles.
    look->SetShownBy("_MainTex").SetBlend(Blend::Alpha).SetTexture(Spot(90, 40));
    change();
    EXPECT_EQ(drawn(), 128u) << what;
  };
  whole("render texture", [&] { look->SetTexture(RenderTexture::Create(128, 128, RenderTexture::Use::Mask)); });
  whole("opaque", [&] { look->SetBlend(Blend::Opaque); });
  whole("no promise", [&] { look->SetShownBy(""); });
}

}  // namespace
}  // namespace engine
