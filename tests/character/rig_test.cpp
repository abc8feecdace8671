/*
 * Puts customers through what the game does to them and reads the outcome from their nodes,
 * materials and animator. Most tests take a customer from Arrive, call methods on her, let frames
 * or seconds pass, and then check. The waits are part of the checks: some end just before or just
 * after a change is due. Materials from CustomerMaterials are shared between rigs, so several
 * tests compare material objects and look for paint left over from an earlier customer.
 */
#include <cstdio>

#include "character/character_eyes_controls.h"
#include "character/character_head_controls.h"
#include "character/character_model_refs.h"
#include "character/puppy_controller.h"
#include "engine/animation/animator.h"
#include "gameplay/camera/view_transform_data.h"
#include "tests/character/customer_test.h"

namespace salon {
namespace {

using Rig = CustomerTest;

TEST_F(Rig, EveryToneCanBeDressedPosedClonedAliveAndDestroyedInMotion) {
  for (const std::span<const Look> looks : {OrdinaryLooks(), VipLooks()}) {
    for (const Look& look : looks) {
      SCOPED_TRACE(look.head + " in " + look.figure);
      const Ref<CharacterControls> customer = Arrive(look);
      customer->SetupCharacterLeg(true);
      // A turn, a sad face, an eye effect and a blink are all started here, so that copying and
      // destroying below happen while they are under way.
      customer->RotatePlayerWithOffset(15, 0.5f, 1);
      customer->m_Face->TempSad();
      customer->m_Eyes->PlayCompletionEffect(1);
      EventsManager.DoFirePlayHappyBlinkExpressionsOnMainCharacterEvent(CharacterExpressionType::Smile);
      RunFrames(4);

      const Ref<CharacterControls> twin = Copy(customer->characterTransform);
      // A copied rig must refer to its own bones; a reference still pointing at the source would
      // leave the twin holding a dead head once the source is destroyed.
      EXPECT_TRUE(twin->HeadBone->IsUnder(twin->characterTransform));
      EXPECT_NE(twin->characterTransform, customer->characterTransform);
      for (const Ref<MeshRenderer>& part : twin->characterTransform->GetAllInChildren<MeshRenderer>()) {
        for (const MaterialPtr& material : part->materials) {
          // Only these three materials must carry a texture; the others may do without one.
          const bool needs_picture = material->name == "Shirt" || material->name == "Pants" || material->name == "Eye";
          EXPECT_TRUE(!needs_picture || material->GetTexture()) << material->name;
        }
      }
      if (twin->animationController) twin->ManageActionAnim(true);
      Destroy(customer->characterTransform);
      Destroy(twin->characterTransform);
      // Gives work left over from the two destroyed rigs a chance to run, and so to fail here.
      RunFrames(2);
    }
  }
  // Longer delays started by any of the looks run out here, when all their rigs are gone.
  RunFor(10);
}

// What is drawn of her at once, as {herself, the working leg with its nails}. The leg, the most-seen model, and what
// she carries are models of their own.
std::pair<int, int> DrawnTriangles(Ref<CharacterControls> customer) {
  std::pair<int, int> triangles;
  for (const Ref<MeshRenderer>& part : customer->characterTransform->GetAllInChildren<MeshRenderer>()) {
    const Node* node = part->Owner();
    if (!part->mesh || !part->Enabled() || !node->ActiveInHierarchy()) continue;
    if (customer->carriedProp && node->IsUnder(customer->carriedProp)) continue;
    // Testing against the parent of the dummy leg also takes in whatever hangs beside it there.
    const bool leg = node->IsUnder(customer->m_dummyLeg->Parent());
    (leg ? triangles.second : triangles.first) += static_cast<int>(part->mesh->Triangles().size()) / 3;
  }
  return triangles;
}

// The limit works out at 47,250 triangles. It applies to her seated and to her upper body beside
// the working leg; the leg's own count is only printed.
TEST_F(Rig, EveryCustomerKeepsToHerTriangleBudget) {
  // About 45,000: the heaviest, a VIP in braids and a flower crown, has some 47,000.
  constexpr int kBudget = 45'000 * 105 / 100;
  for (const std::span<const Look> looks : {OrdinaryLooks(), VipLooks()}) {
    for (const Look& look : looks) {
      SCOPED_TRACE(look.head + " with " + look.hair + " in " + look.figure);
      const Ref<CharacterControls> customer = Arrive(look);
      RunFrames(1);
      const auto [seated, no_leg] = DrawnTriangles(customer);
      // While she is merely seated, nothing of the working leg may be drawn.
      EXPECT_EQ(no_leg, 0);
      customer->SetupCharacterLeg(true);
      RunFor(0.2f);
      const auto [upper, leg] = DrawnTriangles(customer);
      std::printf("%-8s %-9s %-13s seated %6d, with the working leg %6d + %6d triangles\n", look.head.c_str(),
                  look.hair.c_str(), look.figure.c_str(), seated, upper, leg);
      EXPECT_LE(seated, kBudget);
      EXPECT_LE(upper, kBudget);
      Destroy(customer->characterTransform);
      RunFrames(1);
    }
  }
}

TEST_F(Rig, TheTonesPutMenWhereTheCustomerIdsExpectThem) {
  // ASSERT stops the test when a table has changed its size, before the ids below are used as
  // indexes into it.
  ASSERT_EQ(OrdinaryLooks().size(), 29u);
  ASSERT_EQ(VipLooks().size(), 11u);
  for (const int index : GameConstants::femaleCharactersIndexes) EXPECT_FALSE(OrdinaryLooks()[index].IsMan());
  for (const int index : GameConstants::maleCharactersIndexes) EXPECT_TRUE(OrdinaryLooks()[index].IsMan());
  for (const int index : GameConstants::vip_maleCharacterIndex) EXPECT_TRUE(VipLooks()[index].IsMan());
}

TEST_F(Rig, PaintShowsOnHerAndHerPortraitButNotOnWaitingOrLaterCustomers) {
  const auto eye_skin = [](Ref<CharacterControls> rig) {
    return rig->m_Face->m_FaceRenderer->FindMaterial("FaceMakeUp");
  };
  // Both copies come from the same template, and only the layer decides whether a copy shares the
  // customer's eye material or keeps its own.
  const Ref<CharacterControls> portrait = Copy(Template(), layers::kHudCharacter);
  const Ref<CharacterControls> waiting = Copy(Template(), layers::kWaitingCustomer);
  const Ref<CharacterControls> first = Arrive();
  RunFrames(1);

  const TexturePtr paint = Texture::Create(2, 2);
  CustomerMaterials().eyes->SetTexture("_Details1Texture", paint);
  CustomerMaterials().leg->SetTexture("_Details1Texture", paint);
  EXPECT_EQ(eye_skin(first)->GetTexture("_Details1Texture"), paint);
  EXPECT_EQ(eye_skin(portrait)->GetTexture("_Details1Texture"), paint);
  EXPECT_FALSE(eye_skin(waiting)->GetTexture("_Details1Texture"));

  const Look& darker = OrdinaryLooks()[1];
  // The paint went onto shared materials, not onto the first customer, so a new arrival has to
  // clear it and bring in her own skin colour and texture.
  const Ref<CharacterControls> next = Arrive(darker);
  const MaterialPtr leg = CustomerPart(*next, "DummyLeg/Leg")->Get<MeshRenderer>()->SharedMaterial();
  EXPECT_EQ(leg, next->m_dummyLegMaterial);
  EXPECT_FALSE(leg->GetTexture("_Details1Texture"));
  EXPECT_FALSE(eye_skin(next)->GetTexture("_Details1Texture"));
  EXPECT_EQ(leg->GetColor(), SkinColor(darker.skin));
  EXPECT_EQ(eye_skin(next)->GetTexture(), next->GetCurrentSkinVariantTexture());
}

TEST_F(Rig, MakeUpLayersStackOnHerOwnSkin) {
  const Ref<CharacterControls> customer = Arrive();
  const TexturePtr skin = customer->GetCurrentSkinVariantTexture();
  const Color32 bare = skin->Pixel(5, 5);
  // Two layers with one blue pixel each, at x 0 and x 1. The second call must add to the first, so
  // both pixels end up blue in the final make-up, while the skin texture itself stays untouched.
  for (const int x : {0, 1}) {
    const TexturePtr layer = Texture::Create(skin->Width(), skin->Height());
    layer->SetPixel(x, 0, {0, 0, 255, 255});
    customer->UpdateFinalMakeupLayer(layer);
  }
  EXPECT_EQ(customer->m_finalEyeMakeup->Pixel(0, 0), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(customer->m_finalEyeMakeup->Pixel(1, 0), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(customer->m_finalEyeMakeup->Pixel(5, 5), bare);
  EXPECT_NE(skin->Pixel(0, 0), (Color32{0, 0, 255, 255}));
}

TEST_F(Rig, OnlyTheCustomerInPlayAnswersForTheToolView) {
  const Ref<CharacterControls> customer = Arrive();
  const Ref<ToolViewTransformData> view = customer->Owner()->Add<ToolViewTransformData>();
  view->m_ToolType = ToolType::Tool20_Scrubber;
  customer->toolViewTransforms = {view};
  // The view is assigned after her arrival, so the container is switched off and on once the list
  // is filled; whatever is set up on being enabled then finds it.
  container->SetActive(false);
  container->SetActive(true);
  // Added last and without any view, so if this copy answered in her place, the first check below
  // would fail.
  Copy(Template(), layers::kWaitingCustomer);

  EXPECT_EQ(EventsManager.OnGetToolViewTransformData.Ask(ToolType::Tool20_Scrubber)->ViewTransform, view);
  // A tool without a view still gets an answer, but an empty one.
  EXPECT_FALSE(EventsManager.OnGetToolViewTransformData.Ask(ToolType::Tool0_Trimmer)->ViewTransform);
}

TEST_F(Rig, SheSitsStillOnTheDummyLegAndGetsHerOwnLegsBack) {
  const Ref<CharacterControls> customer = Arrive();
  // In order: her whole body, the upper body used with the working leg, the working leg, and the
  // nails on her own feet.
  const auto shown = [&] {
    return std::tuple{customer->m_body->ActiveInHierarchy(), customer->m_upperBody->ActiveInHierarchy(),
                      customer->m_dummyLeg->ActiveInHierarchy(), customer->NailContainers[0]->ActiveInHierarchy()};
  };
  // She starts out walking, so the seated pose has to take over from a moving one. An unchanged
  // head position a second later shows that the walk has stopped.
  customer->modelRefs->m_characterAnimator->Play("Walk");
  customer->SetupCharacterLeg(true);
  RunFor(0.2f);
  EXPECT_EQ(shown(), std::tuple(false, true, true, false));
  const Vec3 head = customer->HeadBone->Position();
  EXPECT_NEAR(head.y, 9.2f, 0.1f);
  RunFor(1);
  EXPECT_THAT(customer->HeadBone->Position(), IsNear(head));

  customer->EnableDummyLeg(false);
  EXPECT_EQ(shown(), std::tuple(true, false, false, false));

  customer->EnableDummyLeg(true);
  customer->SetupCharacterLeg(false);
  // Her own body returns about two seconds after the call: still hidden at 1.9, back at 2.1.
  RunFor(1.9f);
  EXPECT_FALSE(customer->m_body->ActiveSelf());
  RunFor(0.2f);
  EXPECT_EQ(shown(), std::tuple(true, false, false, false));
  customer->SetShoesState(false);
  EXPECT_EQ(shown(), std::tuple(true, false, false, true));
  customer->EnableTowel(true);
  customer->EnableDummyLeg(true);
  EXPECT_EQ(shown(), std::tuple(false, true, true, false));
  // Her shoes were taken off before the leg came out, and that must be remembered: her own nails
  // show again without another call to SetShoesState.
  customer->EnableDummyLeg(false);
  EXPECT_EQ(shown(), std::tuple(true, false, false, true));
}

TEST_F(Rig, SheRejoicesOnlyWhenHappyAndThenWalks) {
  for (const bool happy : {true, false}) {
    const Ref<CharacterControls> customer = Arrive();
    const Ref<Animator> animator = customer->modelRefs->m_characterAnimator;
    animator->SetBool("IsHappy", happy);
    animator->CrossFade("StandUpAndReact", 0.5f, 0);
    customer->SetCharacterIsReacting(true);
    RunFor(0.6f);
    // Compared with the flag in both rounds, so an unhappy customer must not be in this state.
    EXPECT_EQ(animator->CurrentState() == "StandUpHappy", happy);
    RunFor(1.2f);
    // By 1.8 seconds she walks in either mood, and the reacting flag has cleared without a call
    // from here.
    EXPECT_EQ(animator->CurrentState(), "Walk");
    EXPECT_FALSE(customer->CharacterIsReacting());
  }
}

TEST_F(Rig, ANewPoseReplacesTheOneUnderWay) {
  const Ref<CharacterControls> customer = Arrive();
  customer->RotatePlayerWithOffset(-45, -0.6f, 2);
  // The first pose is barely begun when the second replaces it. If both kept running, the first
  // would pull her away from yaw 30 and shift 0.92.
  RunFor(0.2f);
  customer->SetPositionAndRotationForStencils();
  RunFor(2);
  EXPECT_NEAR(customer->characterTransform->LocalEuler().y, 30, 0.01f);
  EXPECT_THAT(customer->characterTransform->LocalPosition(), IsNear(Vec3{0.92f, 0, 0}));

  customer->ResetRotation();
  RunFor(0.6f);
  EXPECT_THAT(customer->characterTransform->LocalPosition(), IsNear(Vec3{0}));
}

TEST_F(Rig, DragTurningCoastsAndKeepsHerHeadInView) {
  const Ref<CharacterControls> customer = Arrive();
  const Ref<Node> root = customer->characterTransform;
  RunFrames(1);
  // Yaw in degrees and the sideways shift that belongs to it. The shift rises evenly up to 90
  // degrees, then changes sides once she faces away.
  const std::pair<float, float> kShiftByYaw[] = {{0, 0}, {45, 0.25f}, {90, 0.5f}, {180, -0.3f}, {270, -0.75f}};
  for (const auto& [yaw, shift] : kShiftByYaw) {
    root->SetLocalEuler({0, yaw, 0});
    // A drag of zero adds no turn, so just the shift for the yaw set above is applied.
    customer->RotateForHairSpray({0, 0});
    EXPECT_NEAR(root->LocalPosition().x, shift, 0.001f) << yaw;
  }

  customer->ForceResetPosition();
  customer->RotateForHairSpray({30, 0});
  const float under_finger = root->LocalEuler().y;
  // This drag is a twentieth of the first, yet the yaw more than doubles: most of the turn is
  // carried over from the earlier drag.
  customer->RotateForHairSpray({1.5f, 0});
  EXPECT_GT(root->LocalEuler().y, under_finger * 2);

  customer->ForceResetPosition();
  for (int frame = 0; frame < 100; ++frame) customer->RotateForPiercingPointer({-25, 0});
  // Angles are read from 0 to 360, so this range means 60 to 90 degrees the other way. A hundred
  // equal drags would go far beyond that without a limit.
  EXPECT_THAT(root->LocalEuler().y, testing::AllOf(testing::Gt(270), testing::Lt(300)));
}

TEST_F(Rig, SheLiftsHerChinUnlessSheIsAVipAndTakesOffHerGlassesForEarWork) {
  for (const bool vip : {false, true}) {
    // Set before she arrives. The look is an ordinary one in both rounds, so the flag alone
    // decides whether the chin lifts.
    game->isVIPLevel = vip;
    const Ref<CharacterControls> customer = Arrive(OrdinaryLooks()[7]);
    customer->m_HeadControls->Init();
    customer->m_HeadControls->BringHeadBack(1, 1);
    RunFor(2.1f);
    // The lift may read as 350 degrees; SignedDegrees makes that -10.
    EXPECT_NEAR(SignedDegrees(customer->HeadBone->LocalEuler().x), vip ? 0 : -10, 0.01f);

    // False comes first, so the second round proves that glasses and face come back.
    for (const bool whole : {false, true}) {
      customer->m_HeadControls->TurnThingsForEarWax(whole);
      EXPECT_EQ(customer->Glasses.at(0)->ActiveSelf(), whole);
      EXPECT_EQ(customer->m_Face->m_FaceRenderer->Enabled(), whole);
    }
  }
}

TEST_F(Rig, ThePuppyKeepsMovingUntilHeIsPutAsideForTheTreatment) {
  const Ref<CharacterControls> customer = Arrive(VipLooks()[2]);
  const Ref<PuppyController> puppy = customer->carriedProp->Get<PuppyController>();
  // Compares only the start and end of the wait, so it tells that the head has moved, not how
  // often.
  const auto moves_within = [&](float seconds) {
    const Quat before = puppy->head->LocalRotation();
    RunFor(seconds);
    return puppy->head->LocalRotation() != before;
  };
  // Three rounds, because a movement that played once and stopped would pass the first.
  for (int round = 0; round < 3; ++round) EXPECT_TRUE(moves_within(5));
  customer->EnableDummyLeg(true);
  EXPECT_FALSE(moves_within(10));
  customer->EnableDummyLeg(false);
  EXPECT_TRUE(moves_within(1));
}

TEST_F(Rig, OneGuideScrollsAtATime) {
  const Ref<CharacterControls> customer = Arrive();
  const MaterialPtr beads = customer->BeadsPlacingGuideMaterial = Material::Create("Beads");
  const MaterialPtr strip = customer->WaxStripGuideMaterial = Material::Create("Strip");
  customer->SetBeadsPlacingGuide(true);
  // Switching on a running guide must not start a second scroll. One scroll moves a fifteenth per
  // frame, so five frames give 1/3; two would give 2/3.
  customer->SetBeadsPlacingGuide(true);
  RunFrames(5);
  const Vec2 left_at = beads->GetTextureOffset();
  EXPECT_NEAR(left_at.y, 1 / 3.0f, 0.01f);

  customer->SetWaxStripGuide(true);
  RunFrames(3);
  EXPECT_EQ(beads->GetTextureOffset(), left_at);
  // Switching off a guide that was not on still stops the running one: the strip stays at 0.2, its
  // distance after three frames, instead of reaching 0.4 after six.
  customer->SetEyelinerGuide(false);
  RunFrames(3);
  EXPECT_NEAR(strip->GetTextureOffset().y, 0.2f, 0.01f);
}

}  // namespace
}  // namespace salon
