/*
 * Plays expressions, blinks and make-up on customers and reads the result from blend shape weights
 * after some frames have run. Events are raised globally, so the tests tell the portrait on the
 * HUD layer from the customer in play by whose weights change. The later tests look beyond the
 * expressions themselves, at the collider baked from the face, the log when a shape is missing,
 * and the emoticon.
 */
#include "character/character_eyes_controls.h"
#include "character/character_face_collider.h"
#include "character/emoticon_controller.h"
#include "character/expression_controls.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "tests/character/customer_test.h"

namespace salon {
namespace {

using Expression = CharacterExpressionType;

class Face : public CustomerTest {
 protected:
  /// How often her eyes shut in that time.
  static int BlinksIn(Ref<CharacterControls> customer, float seconds) {
    // Counts changes from open to shut, where a weight above 70 is shut; std::exchange stores this
    // frame's state and returns the last one's. Lids held shut for many frames count once, and
    // lids already shut at the start count as one blink. The world moves on by the given time
    // while it counts.
    int blinks = 0;
    bool shut = false;
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      RunFrames(1);
      const bool was_shut = std::exchange(shut, Weight(customer, "Blink") > 70);
      blinks += shut && !was_shut;
    }
    return blinks;
  }
};

TEST_F(Face, SingleExpressionsPlayOnThePortraitAndTheLoopsOnTheOthers) {
  const Ref<CharacterControls> portrait = Copy(Template(), layers::kHudCharacter);
  const Ref<CharacterControls> customer = Arrive();

  EventsManager.DoFirePlaySingleGaspExpressionEvent(Expression::Shocked);
  RunFor(0.5f);
  EXPECT_EQ(Weight(portrait, "Jaw_Open"), 100);
  EXPECT_EQ(Weight(portrait, "Eb_Up"), 70);
  EXPECT_EQ(Weight(customer, "Jaw_Open"), 0);
  EXPECT_EQ(BlinksIn(portrait, 1.5f), 1) << "She blinks as soon as the expression is over.";
  EXPECT_EQ(Weight(portrait, "Jaw_Open"), 0);

  EventsManager.DoFirePlayHappyBlinkExpressionsOnMainCharacterEvent(Expression::Smile);
  RunFor(0.5f);
  EXPECT_EQ(Weight(customer, "Smile"), 77);
  EXPECT_EQ(Weight(portrait, "Smile"), 0);
  EXPECT_GT(BlinksIn(customer, 30), 2);

  // This stops the loop on the customer in play for good, while the portrait goes on blinking. The
  // two seconds let a blink already under way finish before the count.
  EventsManager.OnKillAllExpressionsOnMainCharacter.Raise();
  RunFor(2);
  EXPECT_EQ(BlinksIn(customer, 10), 0);
  EXPECT_GT(BlinksIn(portrait, 10), 0);
}

TEST_F(Face, AHappyMoodSwallowsSingleSmiles) {
  const Ref<CharacterControls> portrait = Copy(Template(), layers::kHudCharacter);
  // The mood comes first and gets a second to set in, so the single smile meets a face that is
  // already happy.
  EventsManager.OnPlayHappyExpressions.Raise();
  RunFor(1);
  EventsManager.DoFirePlaySingleHappyExpressionEvent(Expression::Smile);
  RunFor(0.5f);
  EXPECT_EQ(Weight(portrait, "Smile"), 0);
}

TEST_F(Face, ShowingHerAgainLeavesNoOldLoopRunning) {
  const Ref<CharacterControls> customer = Arrive();
  EventsManager.DoFirePlayHappyBlinkExpressionsOnMainCharacterEvent(Expression::None);
  // Hiding her must end the blink loop started just above; if it outlived that, the 20 seconds
  // below would show its blinks.
  container->SetActive(false);
  container->SetActive(true);
  RunFor(2);
  EXPECT_EQ(BlinksIn(customer, 20), 0);
}

TEST_F(Face, SheBlinksDuringATreatmentAndNeverTwiceAsOften) {
  const Ref<CharacterControls> customer = Arrive();
  customer->SetupCharacterLeg(true);
  // One loop gives 5 to 11 blinks in 30 seconds, that is one every 2.7 to 6 seconds. Five loops
  // side by side would go well beyond that.
  for (int step = 0; step < 5; ++step) customer->m_Eyes->PlayBlinkAnimation();
  EXPECT_THAT(BlinksIn(customer, 30), testing::AllOf(testing::Ge(5), testing::Le(11)));
}

TEST_F(Face, MakeUpHoldsTheLidsShutWhateverSheFeels) {
  const Ref<CharacterControls> customer = Arrive();
  EventsManager.DoFirePlayHappyBlinkExpressionsOnMainCharacterEvent(Expression::Smile);
  customer->m_Eyes->CloseEyes();
  RunFor(0.3f);
  // Checked after every frame, because a blink or a smile that opened the lids for a moment would
  // escape a check at the end.
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    ASSERT_EQ(Weight(customer, "Blink"), 100);
    ASSERT_EQ(Weight(customer, "Eye_Open"), 0);
  }

  EventsManager.OnKillAllExpressionsOnMainCharacter.Raise();
  RunFor(2);
  // The reset opens the lids within the 0.3 seconds it is given. The expressions were stopped
  // before, so no blink of theirs can be under way when the weight is read.
  customer->ResetTransform(0.3f);
  RunFor(0.3f);
  EXPECT_EQ(Weight(customer, "Blink"), 0);
}

TEST_F(Face, TheBakedColliderTakesTheShutLidsInOneMesh) {
  const Ref<CharacterControls> customer = Arrive();
  const Ref<Node> node = customer->m_Face->m_FaceRenderer->Owner();
  const Ref<CharacterFaceCollider> baker = node->Add<CharacterFaceCollider>();
  baker->m_Face = customer->m_Face->m_FaceRenderer;
  baker->m_Collider = node->Add<MeshCollider>();
  baker->BakeMeshCollider();
  const MeshPtr mesh = baker->m_Collider->GetMesh();
  // This has to be a copy, because the mesh is changed in place: closing the eyes alone must move
  // its corners, while the collider keeps the same mesh object.
  const std::vector<Vec3> open = mesh->Positions();

  customer->m_Eyes->CloseEyes();
  EXPECT_EQ(baker->m_Collider->GetMesh(), mesh);
  EXPECT_TRUE(mesh->Positions() != open);
}

TEST_F(Face, AMissingShapeIsSkippedAndLoggedOnce) {
  const Ref<SkinnedMeshRenderer> face = Node::Create("Mask")->Add<SkinnedMeshRenderer>();
  face->mesh = Mesh::Quad();
  // The mesh has a shape for sadness but none called "Mask.Pout", which the expression also asks
  // for. Over three seconds of frames that may be logged once, not once a frame.
  face->mesh->SetBlendShapes({{.name = "Mask"}, {.name = "Mask.Sad"}});
  int complaints = 0;
  ListenToLog([&](LogLevel, std::string_view text) { complaints += text.ends_with("Mask.Pout"); });

  ExpressionControls{face}.PlayExpressionWithoutSounds(Expression::Sad);
  RunFor(3);
  EXPECT_EQ(face->BlendWeight(0), 0);
  EXPECT_EQ(face->BlendWeight(1), 65) << "Sadness stays.";
  EXPECT_EQ(complaints, 1);
}

TEST_F(Face, AnEmoticonThrobsAndIgnoresASecondRequest) {
  const Ref<Node> node = Node::Create("Emoticon")->Hidden();
  const Ref<EmoticonController> emoticon = node->Add<EmoticonController>();
  emoticon->spriteRenderer = node->Add<SpriteRenderer>();
  emoticon->painFace = {Sprite::Create(Texture::Create(1, 1))};

  emoticon->ShowEmoticon(FaceType::Pain, {1, 2, 3}, 0.05f, 0.2f, 0.2f);
  RunFor(0.4f);
  // At 0.4 seconds the throb stands at four fifths of the requested size: 0.05 * 0.8 = 0.04.
  EXPECT_NEAR(node->LocalScale().x, 0.04f, 0.002f);
  emoticon->ShowEmoticon(FaceType::Pain, Vec3{0}, 1, 0.2f, 0.2f);
  // x and y are still those of the first request, although the second asked for the origin. The z
  // is -5, not the 3 that was passed.
  EXPECT_THAT(node->Position(), IsNear(Vec3{1, 2, -5}));
  RunFor(0.9f);
  EXPECT_FALSE(node->ActiveSelf());
}

}  // namespace
}  // namespace salon
