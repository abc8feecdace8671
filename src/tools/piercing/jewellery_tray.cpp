/*
 * Runs the tray of pieces for one spot at a time. Present builds pages of slots, fills them from
 * the level's list for the body part, prices each piece, matches it with the customer's wishes and
 * slides the tray in. The slot index ties together a piece, its cost and its offer. Update handles
 * presses on the arrows and on locked pieces, while the tools ask for the piece under the finger
 * and later call Judge, which relies on the reward noted during layout.
 */
#include "tools/piercing/jewellery_tray.h"

#include "character/character_controls.h"
#include "character/character_face_skin.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "foundation/sounds_controller.h"
#include "foundation/tags.h"
#include "foundation/text_utils.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/icon_refs.h"
#include "tools/piercing/jewel_models.h"

namespace salon {
namespace {

constexpr char kVideoCost[] = "RV";
constexpr int kPremiumReward = 250;

std::optional<int> RewardOf(const std::string& cost) {
  // "RV" is worth 250 and "120" is worth 120; text that is no number gives no value, hence an
  // empty label and a reward of 0.
  if (cost == kVideoCost) return kPremiumReward;
  return Utils::TryParse<int>(cost);
}

GameplayController& Gameplay() { return *GameManager::Instance()->m_Gameplay; }

}  // namespace

std::optional<RayHit> HitUnderFinger() { return Raycast(Camera::Main()->ScreenPointToRay(Input.PointerPosition())); }

void Slot::SetSlotUI(const std::string& rewardString) {
  const bool premium = rewardString == kVideoCost;
  const std::optional<int> reward = RewardOf(rewardString);
  // This is also the lock: IsLocked reads whether the button is active.
  AdsButton->SetActive(premium);
  AdsParticles->SetActive(premium);
  if (premium) premiumJewelleryCard->SetMaterial(premiumJewelleryCardMaterial);
  Reward->text = reward ? fmt::format("{}{}<b>+</b>", premium ? "$" : "£\t", *reward) : "";
}

Ref<JewelModel> Slot::Piece() const { return Owner()->GetInChildren<JewelModel>(); }

const std::vector<Ref<Slot>>& Tray::SetSlotIndexes(int trayIndex) {
  // Page 1 starts at 6, so its slots run from 6 to 11 and carry on from page 0.
  int index = trayIndex * kSlotCount;
  for (const Ref<Slot>& slot : slots) slot->Index = index++;
  return slots;
}

void JewelleryTray::LoadWishes(std::vector<EaringDataNew> wishes) {
  earingDatas = std::move(wishes);
  currentIndex = 0;
  Owner()->SetActive(false);
}

const std::vector<EaringDataNew>& JewelleryTray::GetEaringsDataForTray() const {
  const LevelData& level = GameManager::Instance()->CurrentLevel();
  if (IsEar(current.part)) return level.itemsInTrayForEar;
  if (IsEyebrow(current.part)) return level.itemsInTrayForEye;
  // Anything that is not an ear, eyebrow or nose gets the lip list.
  return current.part == PiercingPlacement::k_nose ? level.itemsInTrayForNose : level.itemsInTrayForLip;
}

void JewelleryTray::Present(OpenSpot spot) {
  constexpr float kRise = 15;
  constexpr float kRiseSeconds = 0.6f;
  current = spot;
  // LayOut sets this again only when it meets a wished piece, so the last spot's value must not
  // linger.
  currentAccurateEarringReward = 0;
  const std::vector<Ref<Node>> earringsToUse = IconRefs::Instance()->GetTargetEarRingsNew(GetEaringsDataForTray());
  BuildPages(static_cast<int>(earringsToUse.size()));
  for (size_t i = 0; i < earringsToUse.size(); ++i) LayOut(*trayPointsNew.at(i), earringsToUse[i]);

  // A slide still under way would pull against the rise.
  tween::Kill(Owner());
  Owner()->SetPosition(TrayInitPos - kUp * kRise);
  Owner()->SetActive(true);
  tween::Move(Owner(), TrayInitPos, kRiseSeconds);
  if (!earingDatas.empty()) ShowWish(earingDatas.at(currentIndex));
}

void JewelleryTray::BuildPages(int pieceCount) {
  // Rounds up: 6 pieces need one page, 7 need two, and none need no page.
  const int traysNeeded = (pieceCount + Tray::kSlotCount - 1) / Tray::kSlotCount;
  // Destroyed at once, because TurnPage takes the number of children as the number of pages.
  for (const Ref<Node>& page : TrayContainer->Children()) DestroyNow(page);
  trayPointsNew.clear();
  tween::Kill(TrayContainer);
  TrayContainer->SetLocalPosition(Vec3{0});
  RightArrow->SetActive(traysNeeded > 1);
  LeftArrow->SetActive(traysNeeded > 1);
  for (int number = 0; number < traysNeeded; ++number) {
    const Ref<Tray> page = Clone(TrayPrefab, TrayContainer);
    // Page 2 with an offset of 2 sits at x 4, and comes into view when the strip moves to x -4.
    page->Owner()->SetLocalPosition(kRight * trayOffset * static_cast<float>(number));
    std::ranges::copy(page->SetSlotIndexes(number), std::back_inserter(trayPointsNew));
  }
}

void JewelleryTray::LayOut(Slot& slot, Ref<Node> piece) {
  constexpr Vec3 kAnchorAngles{-10, 0, 180};
  // The piece has to hang on the anchor before `slot.Piece()` below can find its model.
  Clone(piece, slot.Owner()->Scaled(anchorScale)->Turned(kAnchorAngles))->At(Vec3{0});

  const std::vector<std::string>& costs = GameManager::Instance()->CurrentLevel().costForEveryJeweleryItem;
  // Pieces beyond the cost list still lie in the tray, but are neither priced nor matched with a
  // wish.
  if (slot.Index >= std::ssize(costs)) return;
  slot.SetSlotUI(costs[slot.Index]);
  const Ref<JewelModel> model = slot.Piece();
  const EaringDataNew& offer = GetEaringsDataForTray().at(slot.Index);
  model->reward = RewardOf(costs[slot.Index]).value_or(0);
  // Compares type and id with the whole list of wishes, not just the current one, and leaves the
  // placement out.
  model->isCorrect = std::ranges::any_of(earingDatas, [&](const EaringDataNew& wish) {
    return wish.earringType == offer.earringType && wish.earringId == offer.earringId;
  });
  // If several pieces match, the last one laid out sets the value.
  if (model->isCorrect) currentAccurateEarringReward = model->reward;
}

void JewelleryTray::ShowWish(EaringDataNew wish) const {
  // The wish is a copy, so the spot's index doesn't get into the stored list.
  wish.placementIndex = current.spot->pIndex;
  Gameplay().ShowEaringDialog(current.part, wish);
}

Tween JewelleryTray::SlideAway(float seconds) {
  constexpr float kDrop = 5;
  tween::Kill(Owner());
  return tween::Move(Owner(), TrayInitPos - kUp * kDrop, seconds);
}

void JewelleryTray::Close(float seconds) {
  Gameplay().HideEaringDialog();
  // Hidden only once the slide has ended, so that she is seen to lose it gradually from view.
  SlideAway(seconds).Ease(Ease::Linear).OnComplete([this] { Owner()->SetActive(false); });
}

void JewelleryTray::NextWish() { currentIndex = Wrap(currentIndex + 1, static_cast<int>(earingDatas.size())); }

void JewelleryTray::Judge(const JewelModel& piece) const {
  // The total grows by the wished piece's worth whatever was chosen: with 100 at stake, a wrong
  // piece adds 100 to the total and nothing to the earned bonus.
  Gameplay().TotalJewelaryBonus += currentAccurateEarringReward;
  if (piece.isCorrect) {
    Gameplay().JewelaryBonus += currentAccurateEarringReward;
    Gameplay().m_GameplayView->ShowPerfectPlacement(piece.reward, piece.Owner()->Position());
    SoundsController::PlayHappySound(true);
  } else {
    GameConst.CurrentCharacter->m_Face->TempSad();
    SoundsController::PlayOwSound();
  }
}

Ref<JewelModel> JewelleryTray::PieceUnderFinger() const {
  const std::optional<RayHit> hit = HitUnderFinger();
  if (!hit || (hit->node->Tag() != tags::kStud && hit->node->Tag() != tags::kEarring)) return {};
  const Ref<Slot> slot = hit->node->GetInParents<Slot>();
  // A locked slot gives nothing, so a premium piece can't be picked up before its video.
  return slot && !slot->IsLocked() ? slot->Piece() : nullptr;
}

Ref<Node> JewelleryTray::FirstEmptyAnchor() const {
  // Pieces fill the slots from the front, so when one has been taken out, the first gap is the
  // place it left.
  const auto slot = std::ranges::find_if(trayPointsNew, [](const Ref<Slot>& place) { return !place->Piece(); });
  return slot == trayPointsNew.end() ? nullptr : (*slot)->Owner();
}

void JewelleryTray::OnUpdate() {
  const std::optional<RayHit> hit = Input.Pressed() ? HitUnderFinger() : std::nullopt;
  if (!hit) return;
  if (hit->node == RightArrow) TurnPage(1);
  if (hit->node == LeftArrow) TurnPage(-1);
  if (hit->node->Tag() == tags::kPremiumEarring) OfferVideo(hit->node);
}

void JewelleryTray::TurnPage(int pages) {
  // With an offset of 2, a strip at x -2 is on page 1. Paging waits for a running slide, since a
  // position between pages would leave the strip off the grid.
  const int page = RoundToInt(-TrayContainer->LocalPosition().x / trayOffset) + pages;
  if (tween::IsTweening(TrayContainer) || page < 0 || page >= TrayContainer->ChildCount()) return;
  MoveTrayXPoisition(-trayOffset * static_cast<float>(pages));
}

void JewelleryTray::MoveTrayXPoisition(float offset) {
  constexpr float kSeconds = 0.5f;
  tween::MoveLocalX(TrayContainer, TrayContainer->LocalPosition().x + offset, kSeconds);
}

void JewelleryTray::OfferVideo(Ref<Node> button) {
  const auto unlock = [this, button] {
    // The piece is marked first, then hiding the button lifts the lock on its slot.
    MarkThisJewelleryCorrect(button);
    button->SetActive(false);
  };
  AdsManager::Instance()->ShowRewardedAd("PremiumJewellary", {button, unlock});
}

void JewelleryTray::MarkThisJewelleryCorrect(Ref<Node> button) {
  const Ref<Slot> slot = button->Parent()->GetInChildren<Slot>();
  const Ref<JewelModel> piece = slot ? slot->Piece() : nullptr;
  if (!piece) return;
  piece->isCorrect = true;
  // Judge will now count this piece's worth, and the card changes to show it as her wish.
  currentAccurateEarringReward = piece->reward;
  ShowWish(GetEaringsDataForTray().at(slot->Index));
}

}  // namespace salon
