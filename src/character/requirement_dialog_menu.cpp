/*
 * Turns the current level's data into lists of wishes, and each list into a group of greyscale
 * icons. Show fills both groups, sizes the bubble by how many have something in them, and then
 * starts the pop and the bob. The bubble's node stays hidden if both are empty. The two tweens are
 * kept so that a new showing, or a change of scale from ShowTempForUI, can stop them.
 */
#include "character/requirement_dialog_menu.h"

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/ui/image.h"
#include "gameplay/icon_refs.h"

namespace salon {
namespace {

// Also the size of the layout tables in FillGroup, so a longer list of wishes would read past
// their end.
constexpr size_t kGroupSize = 3;
constexpr float kGroupWidth = 100;
constexpr Vec2 kEmptySize{10, 130};

const LevelData& Level() { return GameManager::Instance()->CurrentLevel(); }

// The order of the checks decides what is dropped when there are too many. Ear wax, eyebrows, a
// wax strip and ear plucking make four wishes, of which the wax strip goes.
std::vector<ToolTypeUI> OtherWishes(const LevelData& level, CharacterGender gender) {
  using enum ToolTypeUI;
  std::vector<ToolTypeUI> wishes;
  if (level.HasTool(ToolType::Tool13_DisinfectantSpray)) wishes.push_back(Tool_DisinfectantSpray);
  // For this field 0 is already a wish and only a negative value means none, whereas the two
  // plucking fields must be above 0.
  if (level.EarWax >= 0) wishes.push_back(Tool_Wax);
  if (level.tweezerEyebrows > 0) wishes.push_back(gender == CharacterGender::Male ? beardTrimmer : eyeBrowTweezer);
  if (level.HasTool(ToolType::Tool4_WaxStrip)) wishes.push_back(waxStrip);
  if (level.HasTool(ToolType::Tool5_BlackHeadsTweezer)) wishes.push_back(BlackheadsTweezer);
  if (level.EarPlucking > 0) wishes.push_back(Tool_Tweezer);
  // The first two and the last stay.
  if (wishes.size() > kGroupSize) wishes.erase(wishes.begin() + kGroupSize - 1, wishes.end() - 1);
  return wishes;
}

/// One icon fills the group, two share it on a diagonal, and three make a triangle.
bool FillGroup(Ref<Node> group, const std::vector<Ref<Image>>& images, const std::vector<ToolTypeUI>& wishes) {
  constexpr float kScales[kGroupSize] = {1, 0.68f, 0.56f};
  constexpr Vec2 kPlaces[kGroupSize][kGroupSize] = {{{0, 0}}, {{-19, 17}, {19, -17}}, {{-23, 21}, {23, 21}, {0, -23}}};
  for (size_t i = 0; i < images.size(); ++i) {
    const Ref<Image>& image = images[i];
    image->Owner()->SetActive(i < wishes.size());
    // Besides hiding spare images, this keeps an empty list from indexing the tables at -1.
    if (i >= wishes.size()) continue;
    image->sprite = IconRefs::Instance()->GetRequirmentIconGreyscale(wishes[i]);
    image->Owner()->SetLocalScale(kScales[wishes.size() - 1]);
    image->Frame()->SetAnchoredPosition(kPlaces[wishes.size() - 1][i]);
  }
  group->SetActive(!wishes.empty());
  return !wishes.empty();
}

}  // namespace

void RequirementDialogMenu::Show() {
  // Must come before ShowOtherTools, which reads this list.
  requirementType = OtherWishes(Level(), GameConst.CurrentCharacter->gender);
  // Both groups are filled before the results are looked at, so that an empty one is hidden even
  // when the other has icons.
  const bool piercing = ShowPiercingTools();
  const bool other = ShowOtherTools();
  const int groups = piercing + other;
  Owner()->SetActive(groups > 0);
  if (groups == 0) return;

  // One group makes the bubble 110 by 130, two make it 210 by 130.
  dialog->SetSize(kEmptySize + Vec2{kGroupWidth * static_cast<float>(groups), 0});
  PopUpAndBob();
}

bool RequirementDialogMenu::ShowPiercingTools() {
  std::vector<ToolTypeUI> wishes;
  if (Level().piercingNeedleCurve >= 0) wishes.push_back(ToolTypeUI::Tool_CurvyNeedle);
  if (Level().piercingNeedle >= 0) wishes.push_back(ToolTypeUI::Tool_Needle);
  if (Level().piercingGun >= 0) wishes.push_back(ToolTypeUI::Tool_Gun);
  return FillGroup(piercingToolsContainer, piercingTools, wishes);
}

bool RequirementDialogMenu::ShowOtherTools() { return FillGroup(otherToolsContainer, otherTools, requirementType); }

void RequirementDialogMenu::PopUpAndBob() {
  constexpr float kPopSeconds = 0.75f;
  constexpr float kBobHeight = 7;
  constexpr float kBobSeconds = 1;
  constexpr float kBobAfterSeconds = 0.8f;
  const Ref<Node> bubble = Owner();
  pop_.Kill();
  bob_.Kill();
  // Stored only the first time, when no bob has moved the bubble yet. Reading it at each showing
  // could catch the bubble in mid-bob, and its resting place would creep upwards.
  if (!resting_height_) resting_height_ = bubble->LocalPosition().y;
  bubble->SetLocalPosition(WithY(bubble->LocalPosition(), *resting_height_));

  bubble->SetLocalScale(0);
  pop_ = tween::Scale(bubble, 1, kPopSeconds).Ease(Ease::OutBack);
  // The delay of 0.8 seconds lets the pop of 0.75 finish before the bob begins.
  bob_ = tween::MoveLocalY(bubble, *resting_height_ + kBobHeight, kBobSeconds)
             .Ease(Ease::InOutQuad)
             .Loops(kForever, Loop::Yoyo)
             .Delay(kBobAfterSeconds);
}

void RequirementDialogMenu::Hide() { Owner()->SetActive(false); }

void RequirementDialogMenu::ShowTempForUI(bool show, float delay) {
  const auto scale = [this, show] {
    // A pop that is still running would overwrite the scale. The bob only changes the height, so
    // it may go on.
    pop_.Kill();
    Owner()->SetLocalScale(show ? 1 : 0);
  };
  // Without a delay the scale changes before this returns, not in a later callback.
  if (delay <= 0) return scale();
  tween::DelayedCall(Owner(), delay, scale);
}

}  // namespace salon
