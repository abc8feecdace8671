#include "engine/render/mesh_renderer.h"

#include "engine/render/bend_modifier.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_tweens.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

/// A strip along x whose far end follows a bone and is lifted by the shape "Lift".
class Strip : public EngineTest {
 protected:
  Strip() {
    renderer->mesh = Mesh::Create({{0, 0, 0}, {0, 1, 0}, {2, 0, 0}}, {0, 1, 2});
    renderer->mesh->SetBlendShapes({{.name = "Lift", .offsets = {{.vertex = 2, .position = {0, 0, -1}}}}});
    renderer->mesh->SetSkin(
        {.influences = {{}, {}, {.bones = {1}}}, .bind_poses = {Mat4(1), Compose({-1, 0, 0}, kNoRotation, Vec3(1))}});
    renderer->bones = {root, elbow};
    renderer->materials = {Material::Create("FaceMakeUp")};
  }
  static Vec3 Tip(Ref<SkinnedMeshRenderer> of) { return of->Bake()->Positions()[2]; }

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
  renderer->SetBlendWeight(-1, 50);
  renderer->SetBlendWeight(renderer->BlendShapeIndex("Lift"), 150);
  EXPECT_THAT(Tip(renderer), IsNear(Vec3(2, 0, -1.5f)));
  elbow->Turned({0, 0, 90});
  EXPECT_THAT(Tip(renderer), IsNear(Vec3(1, 1, -1.5f)));
  EXPECT_TRUE(renderer->WorldBounds()->Contains(root->PointToWorld(Tip(renderer) * 0.999f)));
  EXPECT_THAT(renderer->mesh->Positions()[2], IsNear(Vec3(2, 0, 0)));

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
  const Vec3 upright{1.2f, 0, -0.2f - (1 - 0.1f * kPi)};
  EXPECT_THAT(Tip(renderer), IsNear(upright));
  EXPECT_THAT(renderer->Bake()->Normals()[2], IsNear(-kRight));
  renderer->SetBlendWeight(0, 50);
  EXPECT_THAT(Tip(renderer), IsNear(upright + Vec3(0, 0, -0.5f)));

  bend->SetEnabled(false);
  EXPECT_THAT(Tip(renderer), IsNear(Vec3(2, 0, -0.5f)));
}

}  // namespace
}  // namespace engine
