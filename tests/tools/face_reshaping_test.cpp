/*
 * Drives the tool that distorts parts of a face through blend shapes and lets the player drag them
 * back. The fixture launches a visit and reaches the tool; a test can then swap in its own level
 * row, drag by a number of pixels and read the weight and tint of a part. The last test sets up a
 * separate controller with its own character and level data, to check saving and restoring.
 */
#include "character/character_controls.h"
#include "character/character_model_refs.h"
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "tests/tools/tool_test.h"
#include "tools/care/face_fix_character_controller.h"
#include "tools/care/face_fix_level_data.h"

namespace playtest {
namespace {

using enum CharacterBodyPart;

class FaceReshaping : public ToolTest {
 protected:
  void SetUp() override {
    Launch({ToolType::Tool6_FaceFix});
    tool = Reach<FaceFixCharacterController>();
    model = GameConst.CurrentCharacter->modelRefs;
  }

  // Puts the row in second place behind an empty one and loads the level again, as the tool has
  // already been set up by then.
  void LoadRow(FaceFixLevel row) {
    RunningGame()->m_GameData->m_FaceFixDataModel = {{}, std::move(row)};
    tool->LoadLevel(*Loop().m_LevelData);
  }
  // Each drag starts at the same point, so only its length and direction matter. One pixel changes
  // a weight by one: 21 pixels give 21.
  void Drag(Vec2 by) {
    game->player.Drag({540, 700}, Vec2{540, 700} + by, 300);
    game->player.Wait(0.1f);
  }
  float Weight(std::string_view shape) const {
    return tool->GetBlendWeight(model->m_characterSkinRenderer->BlendShapeIndex(shape));
  }
  Color Tint(CharacterBodyPart part) const {
    return model->m_highlightFace->SharedMaterial(tool->GetMaterialIndexForBodyPart(part))->GetColor("_TintColor");
  }

  Ref<FaceFixCharacterController> tool;
  Ref<CharacterModelRefs> model;
};

TEST_F(FaceReshaping, WithoutARowTheWholeFaceIsDistortedAndDraggedBack) {
  int completions = 0;
  tool->OnToolCompleted.Add([&] { ++completions; });
  EXPECT_FALSE(Hud().m_FFTutorial->ActiveInHierarchy());
  for (const auto part : {Jaw, Nose, Cheek, CheekBlow}) EXPECT_LE(tool->GetCurrentPartProgress(part), 65);
  // Weights are set by index on both the skin and the highlight, so a shape needs the same index
  // in both meshes.
  for (const BlendShape& shape : model->m_highlightFace->mesh->BlendShapes()) {
    EXPECT_EQ(model->m_highlightFace->BlendShapeIndex(shape.name),
              model->m_characterSkinRenderer->BlendShapeIndex(shape.name));
  }

  game->PlayStep();
  // A drag after the end must neither spoil the finished parts nor report completion again.
  Drag({80, 0});
  game->player.Wait(0.5f);
  for (const auto part : {Jaw, Nose, Cheek, CheekBlow}) EXPECT_GE(tool->GetCurrentPartProgress(part), 95);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(model->m_highlightFace->Owner()->ActiveInHierarchy());
}

TEST_F(FaceReshaping, APartIsDoneWhenReleasedAt95AndStaysDone) {
  using S = FaceFixSequence;
  // Only the nose is distorted, so the jaw starts at 100 although it comes first. It is listed
  // twice to see what happens on its second turn.
  LoadRow({.m_Nose = 1, .m_FaceFix = {S::Jaw, S::Cheek, S::Jaw, S::Nose}});
  EXPECT_EQ(tool->GetCurrentPartProgress(Jaw), 100);

  // A weight of 21 leaves the jaw just short of 95 when the finger lifts; going back to 19 gets it
  // past and brings up the cheek.
  Drag({21, 0});
  EXPECT_NEAR(Weight("Jaw-Left"), 21, 0.01f);
  EXPECT_EQ(tool->CurrentPart(), Jaw);
  EXPECT_GT(Tint(Jaw).g, 0.9f) << "yellow, not the grey of the pulse";
  Drag({-2, 0});
  EXPECT_EQ(tool->CurrentPart(), Cheek);
  EXPECT_EQ(Tint(Jaw).a, 0);

  Drag({0, -90});
  EXPECT_NEAR(Weight("CheekBlow-Left"), 90, 0.01f);
  EXPECT_EQ(Tint(Cheek), (Color{1, 0, 0, 0.08f}));
  Drag({-90, 0});
  EXPECT_EQ(tool->CurrentPart(), Jaw);
  // The jaw was done before, so even 90 pixels, far more than the 21 that held it up the first
  // time, do not stop the sequence.
  Drag({90, 0});
  EXPECT_EQ(tool->CurrentPart(), Nose);
}

TEST_F(FaceReshaping, AFaceWithoutTheShapesCountsAsFixed) {
  // Without shapes there is nothing to drag back, and the step must still end.
  model->m_characterSkinRenderer->OwnMesh()->SetBlendShapes({});
  LoadRow({.m_Jaw = 1, .m_FaceFix = {FaceFixSequence::Jaw}});
  Drag({60, 60});
  EXPECT_TRUE(Loop().isToolComplete);
}

TEST_F(FaceReshaping, TheTutorialShowsInTheLevelAfterTheUnlock) {
  GameDataController& data = *RunningGame()->m_GameData;
  // Stands for the number of levels since the unlock; the tutorial belongs to 1 alone, not to the
  // unlock level itself.
  for (const int since : {0, 1, 2}) {
    data.m_toolsUnlockData = {{0, "Reshaping", data.m_LevelNumber - since, ToolType::Tool6_FaceFix}};
    tool->LoadLevel(*Loop().m_LevelData);
    EXPECT_EQ(game->player.Sees("DRAG TO RESHAPE"), since == 1) << since;
  }
}

TEST_F(FaceReshaping, AStandAloneSceneRestoresTheDistortionThatItSaved) {
  const Ref<Node> shelf = Node::Create("Shelf")->Hidden();
  // The three lists run in parallel: entry 0 of each belongs to the same character.
  const auto data =
      std::make_shared<FaceFixLevelData>(FaceFixLevelData{.characterPrefab = {Clone(model->Owner(), shelf)},
                                                          .bodyPartsToFix = {{{Nose, Cheek}}},
                                                          .isUserDefinedLevel = {false}});
  const auto scene = shelf->Add<FaceFixCharacterController>();
  scene->m_characterRefs = shelf->Add<CharacterRefs>();
  scene->m_characterRefs->m_characterLevelsData = {data};
  scene->m_characterRefs->m_characterContainer = shelf->AddChild("Stage");

  scene->SetupLevel();
  EXPECT_EQ(scene->GetProgress(), 0);
  scene->SaveCurrentBlendShapeValues();
  // This is a copy, so the second save below can be compared with it.
  const DictionaryCharacterBodyPartIntFloat saved = data->GetUserDefinedBlendShapeValues();
  EXPECT_EQ(saved.at(Nose).size(), 4);
  EXPECT_EQ(saved.at(Cheek).size(), 2);

  // With the flag set, the level starts from the saved values. Saving again at once must therefore
  // give the same numbers.
  data->isUserDefinedLevel = {true};
  scene->SetupLevel();
  scene->SaveCurrentBlendShapeValues();
  EXPECT_EQ(data->GetUserDefinedBlendShapeValues(), saved);

  game->player.Frame();
  const Ref<Node> stage = scene->m_characterRefs->m_characterContainer;
  // SetupLevel ran twice, but only the character of the second run may remain on the stage.
  ASSERT_EQ(stage->ChildCount(), 1);
  const Ref<CharacterModelRefs> placed = stage->Child(0)->Get<CharacterModelRefs>();
  scene->StartGame(true);
  // The face has not been touched, so the game ends with her in the sad pose.
  scene->GameOver();
  EXPECT_EQ(placed->m_characterAnimator->GetInt("PoseID"), 2);
  EXPECT_EQ(scene->GetBlendWeight(placed->m_characterSkinRenderer->BlendShapeIndex("Face.Sad")), 100);
}

}  // namespace
}  // namespace playtest
