// What the tools work on: guides, hairs, blackheads and the nail hand.

#include "character/character_beard.h"
#include "character/character_blackheads.h"
#include "character/character_eyebrow.h"
#include "character/character_face_skin.h"
#include "character/ear_hair_controls.h"
#include "character/male_character_controls.h"
#include "character/optional_parts.h"
#include "core/game_const.h"
#include "core/level_data.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hand_view.h"

namespace salon {
namespace {

/// Strays, ear hairs and major blackheads come in twos to fours.
int AFew() { return Random.Int(2, 5); }

// The face mesh has brows of its own; weight 100 on the hiding shape removes them, and 0 brings
// them back.
void ShowOwnBrows(const CharacterControls& customer, bool shown) {
  SkinnedMeshRenderer& face = *customer.m_Face->m_FaceRenderer;
  face.SetBlendWeight(face.BlendShapeIndex("Face.Eb_Hidden"), shown ? 0 : 100);
}

}  // namespace

// Only switches guides on, and for three tools; for other tools it does nothing.
void GameplayController::EnableGuide(ToolType toolType) {
  const Ref<CharacterControls> customer = GameConst.CurrentCharacter;
  if (toolType == ToolType::Tool4_WaxStrip) customer->SetWaxStripGuide(true);
  if (toolType == ToolType::Tool5_BlackHeadsTweezer) customer->SetBlackheadStripGuide(true);
  if (toolType == ToolType::Tool9_LipBotox) customer->SetLipBotoxGuide(true);
}

// Also runs when the trimmer step is reset, so it first undoes its earlier work. `eyebrow` stays
// null when there are no brows to work on, and the button handlers test for that before they use
// it.
void GameplayController::LoadEyebrow() {
  const Ref<CharacterControls> customer = GameConst.CurrentCharacter;
  customer->m_Eyebrows->Clear();
  eyebrow = nullptr;
  ShowOwnBrows(*customer, true);
  const EyebrowLevelsRefs& art = *m_GameplayWorldRefs->m_EyebrowLevelsRefs;
  // Anybody else keeps the brows that she came with.
  if (!m_LevelData->HasTool(ToolType::Tool0_Trimmer) || customer->gender != CharacterGender::Female) return;

  eyebrow = customer->m_Eyebrows;
  const Ref<Node> brows = eyebrow->Owner();
  const int styles = static_cast<int>(art.FinalEyebrows.size());
  // The level counts styles from 1, and style 0 is avoided if there are others. With 10 styles, 4
  // gives 3, while 11 gives 10 % 10 = 0 and is raised to 1. The list must not be empty, because
  // its size is the divisor.
  const int style = std::min(std::max((m_LevelData->finalEyebrow - 1) % styles, 1), styles - 1);
  eyebrow->m_FinalEyebrowsContainer = Clone(art.FinalEyebrows[style], brows)->At(Vec3{0});
  GiveOwnCopy(eyebrow->m_ExtraEyebrowMaterial, {eyebrow->m_FinalEyebrowsContainer});
  ShowOwnBrows(*customer, false);
  // She gets strays to pluck or hairs to trim, for the step has only one of the two tools.
  if (m_LevelData->tweezerEyebrows > 0) {
    eyebrow->m_ExtraEyebrowsContainer = brows->AddChild("Extra Eyebrows");
    eyebrow->ClearExtra();
    eyebrow->GenerateTweezerEyebrowLevelV2(AFew());
  } else {
    // Needs a raw brow at the same index as the final one; at() throws if that list is shorter.
    eyebrow->m_ExtraEyebrowsContainer = Clone(art.RawEyebrows.at(style), brows);
    eyebrow->m_TweezerEyebrowsContainer = brows->AddChild("Tweezer Eyebrows");
  }
  // Comes last, when the final brows and the containers of either branch are in place.
  eyebrow->Initialize();
}

void GameplayController::LoadEarHair() {
  // The old hairs are cleared through the old pointer, before it is dropped or replaced by another
  // customer's.
  if (earHair) earHair->Clear();
  earHair = nullptr;
  if (m_LevelData->EarPlucking <= 0) return;
  earHair = GameConst.CurrentCharacter->m_EarHairs;
  earHair->GenerateEarHair(AFew());
  earHair->Initialize();
}

void GameplayController::LoadBlackHeads() {
  blackheads = m_GameplayWorldRefs->currentCharacter->GetInChildren<CharacterBlackheads>(Inactive::Include);
  blackheads->Clear();
  if (m_LevelData->HasTool(ToolType::Tool5_BlackHeadsTweezer)) {
    // The upper bound is left out, so this gives 5 to 19 small ones.
    const int small = Random.Int(5, 20);
    blackheads->GenerateLevel(small, AFew());
  } else {
    // A level without this step still gets both containers, empty, so that the fields are set.
    blackheads->m_MajorBlackheads = blackheads->Owner()->AddChild("Major");
    blackheads->m_SmallBlackheads = blackheads->Owner()->AddChild("Minor");
  }
}

void GameplayController::LoadBeard() {
  // The container goes first, while the old beard can still be reached through the pointer.
  if (beard) Destroy(beard->m_BeardContainer);
  beard = nullptr;
  // The cast gives null for a customer of another class, and then `beard` stays null.
  const auto man = GameConst.CurrentCharacter.As<MaleCharacterControls>();
  if (!man || !m_LevelData->HasTool(ToolType::Tool0_Trimmer)) return;
  man->LoadBeard();
  beard = man->m_Beard;
}

MaterialPtr GameplayController::FindFaceMaskMaterial() const {
  return GameConst.CurrentCharacter->m_Face->m_FaceRenderer->FindMaterial("makeup");
}

void GameplayController::EnableHand() { m_GameplayWorldRefs->m_HandView->Owner()->SetActive(true); }

void GameplayController::DisableHand() { m_GameplayWorldRefs->m_HandView->Owner()->SetActive(false); }

void GameplayController::CheckForNailCutter(int toolIndex) {
  // An index outside the list leaves the hand as it is.
  if (toolIndex < 0 || toolIndex >= std::ssize(m_LevelData->m_Tools)) return;
  if (m_LevelData->m_Tools[toolIndex] == ToolType::Tool5_BlackHeadsTweezer) {
    EnableHand();
  } else {
    DisableHand();
  }
}

void GameplayController::SetupNails(const NailModel& model) { m_GameplayWorldRefs->m_HandView->SetNailMesh(model); }

Ref<Node> GameplayController::NailContainer() const { return m_GameplayWorldRefs->m_NailContainer; }

std::vector<Ref<MeshRenderer>> GameplayController::GetNailMeshFilters() const {
  return NailContainer()->GetAllInChildren<MeshRenderer>();
}

}  // namespace salon
