/*
 * Carries rings from the tray to the customer. For each open spot it poses her and then presents
 * the tray; a held finger over a piece picks it up, and the tool follows the finger with it.
 * Letting go sends the piece back, while touching a spot from its outer side starts Insert, which
 * wears the piece, closes the tray, gives the verdict and moves on. `heldPiece` steers all this:
 * it is emptied before a piece is returned or inserted, so one piece can't take both ways.
 */
#include "tools/piercing/piercing_earing.h"

#include "core/level_data.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "foundation/haptics_controller.h"
#include "foundation/subscribtion_methods.h"
#include "tools/piercing/jewel_models.h"
#include "tools/piercing/jewellery_tray.h"

namespace salon {
namespace {

constexpr float kTrayAwaySeconds = 1;
constexpr Vec3 kBelowTheHand{0, -0.1f, 0};

}  // namespace

// Listens for staying rather than entering, so a tool that is already touching the spot is
// accepted once it gets to the outer side.
void PiercingEaring::OnCreate() { AddOnTriggerStayListener(m_ToolRigidbody, this, &PiercingEaring::OnSpotMet); }

void PiercingEaring::LoadLevel(const LevelData& level) {
  Park();
  isAllSet = isPiercingCompleted = false;
  Destroy(heldPiece ? heldPiece->Owner() : nullptr);

  std::vector<EaringDataNew> wishes;
  // Appends the lists in the order given, which is the order in which the tray steps through the
  // wishes.
  const auto queue = [&wishes](const auto&... lists) { (std::ranges::copy(lists, std::back_inserter(wishes)), ...); };
  // Ear wishes are queued only in levels without the piercing gun.
  if (level.piercingGun <= 0) queue(level.LeftEarEarrings, level.RightEarEarrings);
  queue(level.LeftEyebrowEarrings, level.RightEyebrowEarrings, level.noseEarrings, level.upperLipsEarrings);
  m_Tray->LoadWishes(std::move(wishes));
}

void PiercingEaring::ResetTool() { Park(); }

void PiercingEaring::OnToolStatusChanged(bool status) {
  LogError("tool status{}", status ? "True" : "False");
  if (status) {
    Initialize();
    ForEachSpot(kAllBodyParts, &PiercingPoint::InitializeForRingPlacing);
    isAllSet = true;
    SetCurrentPiercePoint();
  }
  m_Tool->SetActive(status);
}

void PiercingEaring::SetCurrentPiercePoint() {
  constexpr float kBeatSeconds = 0.1f;
  current = FirstOpenSpot(kAllBodyParts);
  isPiercingCompleted = !current.spot;
  // OnStep sees the flag and finishes the tool.
  if (isPiercingCompleted) return;
  current.spot->EnableColliderForEarRings();
  After(kBeatSeconds, [this] { SetUpEverything(); });
}

void PiercingEaring::SetUpEverything() {
  constexpr float kSettleSeconds = 0.25f;
  constexpr float kFaceTurnSeconds = 0.5f;
  constexpr float kFaceYaw = 1;
  // Runs when the customer has been moved, so the tray doesn't rise before she is in place.
  const auto setupUINew = [this] {
    m_Tool->SetActive(true);
    m_Tray->Present(current);
  };
  if (IsEar(current.part)) {
    PoseCustomer(*current.spot, kSettleSeconds, true, setupUINew);
  } else {
    MoveCustomer(Vec3{0}, kFaceYaw, kFaceTurnSeconds, setupUINew);
  }
}

void PiercingEaring::OnToolDrag(Vec2 delta) {
  constexpr float kDragGain = 0.0025f;
  if (heldPiece) TakeDrag(delta, kDragGain);
}

void PiercingEaring::OnTapHoldEnd() {
  holdingTap = false;
  circle->SetActive(false);
  m_DragMovement = Vec3{0};
  if (heldPiece) ReturnPiece();
}

void PiercingEaring::OnUpdate() {
  // The tool is hidden from an insertion until the next tray.
  if (!holdingTap || heldPiece || !m_Tool->ActiveSelf()) return;
  // Checked on each update of the hold, so the finger may also slide onto a piece.
  if (const Ref<JewelModel> piece = m_Tray->PieceUnderFinger()) SelectedRing(piece);
}

void PiercingEaring::OnStep() {
  if (isPiercingCompleted) return Finish("jewelry");
  if (!IsHeld() || !heldPiece || !Input.Held()) return;
  FollowFinger();
  heldPiece->AdjustFace();
}

void PiercingEaring::SelectedRing(Ref<JewelModel> piece) {
  constexpr Vec3 kAboveTheFinger{0, 0.4f, 0};
  constexpr float kBeforeTheTray = -6;
  const Ref<Node> earring = piece->Owner();
  // A piece picked up again on its way back jumps to its anchor first, so that the position read
  // below is its resting place.
  tween::KillAndComplete(earring);
  HapticsController.MediumHapticImpact();
  heldPiece = piece;
  piece->m_LookTarget = current.spot->Owner();

  const Vec3 place = earring->Position();
  LogInfo("earring.position({:.2f}, {:.2f}, {:.2f})", place.x, place.y, place.z);
  m_Tool->SetPosition(WithZ(place + kAboveTheFinger, kBeforeTheTray));
  earring->SetParent(EarringContainer);
  // Placed after the change of parent, because these values are relative to the container.
  earring->At(kBelowTheHand)->Turned({0, 180, 0});
  circle->SetActive(true);
  if (!tween::IsTweening(m_Tray->Owner())) m_Tray->SlideAway(kTrayAwaySeconds);
}

void PiercingEaring::ReturnPiece() {
  constexpr float kSeconds = 0.5f;
  // Emptied first, so that a touch on a spot can no longer insert the piece.
  const Ref<Node> earring = std::exchange(heldPiece, nullptr)->Owner();
  // The anchor may still be down with the lowered tray; as its child, the piece rides up with it
  // while closing the gap.
  earring->SetParent(m_Tray->FirstEmptyAnchor());
  earring->SetLocalRotation(kNoRotation);
  tween::MoveLocal(earring, Vec3{0}, kSeconds);
  tween::Kill(m_Tray->Owner());
  tween::Move(m_Tray->Owner(), m_Tray->TrayInitPos, kSeconds);
}

void PiercingEaring::OnSpotMet(Collider& other) {
  const Ref<PiercingPoint> spot = SpotOf(other);
  if (heldPiece && spot && IsOnOuterSide(*spot, m_Tool->Position())) {
    // The trigger goes on firing while they touch; emptying `heldPiece` keeps Insert from starting
    // twice, and leaves nothing to return when the finger lifts.
    Start(Insert(std::exchange(heldPiece, nullptr), spot));
  }
}

Routine PiercingEaring::Insert(Ref<JewelModel> piece, Ref<PiercingPoint> spot) {
  constexpr float kSecondsToVerdict = 0.2f;
  constexpr float kSecondsToAdmire = 2.5f;
  HapticsController.MediumHapticImpact();
  spot->OnPierce();
  // PutIn counts on the piece being the spot's child already, as its scale and angles are local.
  spot->Wear(piece->Owner());
  piece->PutIn(spot, current.part);
  circle->SetActive(false);
  m_Tool->SetActive(false);
  m_Tray->Close(kTrayAwaySeconds);
  m_Tray->NextWish();
  co_await Seconds(kSecondsToVerdict);

  starparticleSystem->Owner()->SetPosition(piece->Owner()->Position() + kBelowTheHand);
  starparticleSystem->Play();
  // Must come before the next Present, which clears the reward that Judge adds.
  m_Tray->Judge(*piece);
  // The verdict came after 0.2 s, so 2.3 s remain of the 2.5.
  co_await Seconds(kSecondsToAdmire - kSecondsToVerdict);
  SetCurrentPiercePoint();
}

std::vector<Ref<Node>> PiercingEaring::SetUpEarringsToUse(std::vector<Ref<Node>> earrings, int target) {
  const int wanted = Wrap(target, static_cast<int>(earrings.size()));
  const Ref<Node> first = earrings.at(wanted);
  // Taken out before the shuffle, so the wanted piece can't be offered twice. At least two others
  // must remain, or `at(1)` below throws.
  earrings.erase(earrings.begin() + wanted);
  Random.Shuffle(earrings);
  return ShuffledOffer(first, earrings.at(0), earrings.at(1));
}

}  // namespace salon
