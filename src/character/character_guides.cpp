// What tools switch on and off on the customer: guides, completion effects and treatment states.

#include "character/character_controls.h"
#include "character/optional_parts.h"
#include "core/level_data.h"

namespace salon {
namespace {

// An empty list means that the rig has no such parts, and the call does nothing. In a filled list
// the index must be valid, or at() throws.
void SetShownAt(const std::vector<Ref<Node>>& parts, int index, bool shown) {
  if (!parts.empty()) parts.at(index)->SetActive(shown);
}

/// The marks of side 0 (right), 1 (front) or 2 (left); null for any other side.
const std::vector<Ref<Node>>* MarksOfSide(const CharacterInfectionRefs& refs, int side) {
  switch (side) {
    case 0:
      return &refs.m_CharacterInfectionRightFaceTransforms;
    case 1:
      return &refs.m_CharacterInfectionFrontFaceTransforms;
    case 2:
      return &refs.m_CharacterInfectionLeftFaceTransforms;
    default:
      return nullptr;
  }
}

}  // namespace

// Every guide goes through here and shares one GuideTween, so at most one texture scrolls at a
// time. Switching any guide off also stops the scroll that another guide started.
void CharacterControls::SetGuide(Ref<Node> guide, const MaterialPtr& material, bool check) {
  SetShown(guide, check);
  GuideTween.Kill();
  if (check && material) GuideTween = ScrollTexture(this, material, {0, 1});
}

// `guideIndex` picks the child to show under each eye, so both eyes get the same guide.
void CharacterControls::SetEyemakeupGuide(bool check, int guideIndex) {
  SetGuide(EyemakeupGuide, EyemakeUpGuideMaterial, check);
  if (!check || !EyemakeupGuide) return;
  for (const Ref<Node>& eye : EyemakeupGuide->Children()) {
    // SelectedEye or OffBothEyesGuides may have hidden this eye, and its guide would then stay
    // invisible under it.
    eye->SetActive(true);
    ShowOnlyChild(eye, guideIndex);
  }
}

void CharacterControls::SetEyelinerGuide(bool check) { SetGuide(EyelinerGuide, EyelinerGuideMaterial, check); }
// Passes no node, so this only starts or stops the scroll of the material.
void CharacterControls::SetBeadsPlacingGuide(bool check) { SetGuide({}, BeadsPlacingGuideMaterial, check); }
void CharacterControls::SetBlackheadStripGuide(bool check) { SetGuide(maskStripGuide, WaxStripGuideMaterial, check); }
void CharacterControls::SetWaxStripGuide(bool check) { SetGuide(WaxStripGuide, WaxStripGuideMaterial, check); }
void CharacterControls::SetLipBotoxGuide(bool check) { SetGuide(lipBotoxGuide, WaxStripGuideMaterial, check); }

// The two eyes get opposite states. Index 1 with true shows child 1 and hides child (1 + 1) % 2 =
// 0; with false it hides child 1 and shows child 0. Use OffBothEyesGuides to hide both.
void CharacterControls::SelectedEye(int index, bool check) {
  for (const Ref<Node>& guide : {EyelinerGuide, EyemakeupGuide}) {
    if (!guide) continue;
    guide->Child(index)->SetActive(check);
    guide->Child((index + 1) % 2)->SetActive(!check);
  }
}

// Hides the eyes under each guide and leaves the guide's own node and the scrolling alone.
void CharacterControls::OffBothEyesGuides() {
  for (const Ref<Node>& guide : {EyelinerGuide, EyemakeupGuide}) {
    if (guide) SetShown(guide->Children(), false);
  }
}

void CharacterControls::PlayFaceMaskCompletionEffect() { PlayCompletion(faceMaskCompletionParticle); }
void CharacterControls::PlayLegWaxCompletionEffect() { PlayCompletion(legWaxCompletionParticle); }
void CharacterControls::PlayWaxStripCompletionEffect() { PlayCompletion(waxStripCompletionParticle); }
void CharacterControls::PlayLipBotoxCompletionEffect() { PlayCompletion(lipBotoxCompletionParticle); }
void CharacterControls::PlayTickParticle() { PlayCompletion(tickParticle); }

void CharacterControls::SetFaceMaskState(bool state) { SetShown(faceMask, state); }
void CharacterControls::SetLegWaxState(int waxPos, bool state) { SetShownAt(legWax, waxPos, state); }
void CharacterControls::SetLegWaxBurnState(int waxPos, bool state) { SetShownAt(legBurnGO, waxPos, state); }
void CharacterControls::SetShoesState(bool check) {
  SetShown(Shoes, check);
  ShowBareToes();
}
void CharacterControls::SetLegHairState(bool state) { SetShown(_legHair, state); }

// The towel replaces shoes and clothes. The shoes go through SetShoesState so that the toes are
// brought up to date too.
void CharacterControls::EnableTowel(bool check) {
  SetShoesState(!check);
  SetShown(Cloths, !check);
  SetShown(Towel, check);
}

// Exactly one of the two is asked for at a time, so a touch on the lips is not taken by the face.
void CharacterControls::SetLipsCollider(bool status) {
  SetShown(lipsCollider, status);
  SetShown(faceCollider, !status);
}

// Returns one list of shown marks for each side that MarksOfSide knows, in the level's order.
// Unknown sides are skipped without a gap: sides 0, 7 and 2 give two lists, the second for side 2.
// The result is empty when the rig has no infection marks.
std::vector<std::vector<Ref<Node>>> CharacterControls::ActivateInfections(const LevelData& level) {
  DeactivateAllInfections();
  std::vector<std::vector<Ref<Node>>> shown_by_side;
  if (!m_CharacterInfectionRefs) return shown_by_side;

  // The two level lists run in parallel; entries beyond the shorter one have no partner and are
  // ignored.
  const size_t sides = std::min(level.InfectionSides.size(), level.InfectionMarks.size());
  for (size_t i = 0; i < sides; ++i) {
    const auto* marks = MarksOfSide(*m_CharacterInfectionRefs, level.InfectionSides[i]);
    if (!marks) continue;
    std::vector<Ref<Node>>& shown = shown_by_side.emplace_back();
    // A level that asks for 5 marks on a side with 3 gets three draws. A count of zero still adds
    // an empty list for the side.
    const int count = std::min(level.InfectionMarks[i], static_cast<int>(marks->size()));
    for (int mark = 0; mark < count; ++mark) shown.push_back(Random.Pick(*marks));
    SetShown(shown, true);
  }
  return shown_by_side;
}

void CharacterControls::DeactivateAllInfections() {
  if (!m_CharacterInfectionRefs) return;
  // These are the sides for which MarksOfSide never returns null, so the result can be
  // dereferenced unchecked. A side added there must be added here too.
  for (const int side : {0, 1, 2}) SetShown(*MarksOfSide(*m_CharacterInfectionRefs, side), false);
}

}  // namespace salon
