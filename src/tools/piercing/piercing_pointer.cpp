/*
 * Lets the player mark the spots with the pen, one body part after another. SetCurrentPiercePoint
 * shows the spots of the next open part, SetUpEverything poses the customer, and releasing the pen
 * over a spot marks it and runs PierceCoroutine. totalPierceCount holds the marks left in the
 * level and counters those left for each part; a wrong mark uses up both just as a right one does.
 * When the total is spent, isPiercingCompleted makes OnStep report the end.
 */
#include "tools/piercing/piercing_pointer.h"

#include "character/character_controls.h"
#include "character/character_face_skin.h"
#include "core/level_data.h"
#include "engine/input/input.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "foundation/subscribtion_methods.h"
#include "foundation/utils.h"
#include "gameplay/gameplay_controller.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr float kDragGain = 0.001f;
constexpr Vec3 kRestAngles{-10, 0, 0};
constexpr float kBeatSeconds = 0.1f;

}  // namespace

void PiercingPointer::Initialize() {
  piercingToolObject->At(Vec3{0})->Turned(Vec3{0});
  isToolAnimationRunning = clickTap = false;
  markerCount = 0;
}

void PiercingPointer::OnCreate() {
  AddOnTriggerStayListener(m_ToolRigidbody, this, &PiercingPointer::TriggeredDetected);
  AddOnTriggerExitListener(m_ToolRigidbody, this, &PiercingPointer::TriggeredEnded);
}

// Clearing isSideSelected lets OnStep choose a body part again.
void PiercingPointer::StartAfresh() {
  Park();
  isSideSelected = clickTap = false;
  piercingToolObject->At(Vec3{0})->Turned(Vec3{0});
  SetTransparent(1);
}

void PiercingPointer::LoadLevel(const LevelData& level) {
  StartAfresh();
  isAllSet = isPiercingCompleted = false;
  current = {};
  m_ToolObjectForRotation->SetLocalEuler(kRestAngles);
  totalPierceCount = level.MarkerCount();
  for (const PiercingPlacement part : kAllBodyParts) InitializePiercePoints(part, WantedSpots(level, part));
}

// With {1, 3} wanted, the counter starts at 2 and each spot of the part can be marked, but 1 and 3
// alone count as correct. The first Initialize switches the trigger off, which the second leaves
// alone. DisableIt has to follow both, since the second clears isDisabled.
void PiercingPointer::InitializePiercePoints(PiercingPlacement part, const std::vector<int>& wanted) {
  counters[part] = static_cast<int>(wanted.size());
  for (const Ref<PiercingPoint>& spot : SpotsOf(part)) {
    spot->Initialize(false, false);
    spot->Initialize(!wanted.empty(), false, std::ranges::count(wanted, spot->pIndex) > 0);
    if (wanted.empty()) spot->DisableIt();
  }
}

void PiercingPointer::ResetTool() {
  if (!RefusesReset()) StartAfresh();
}

void PiercingPointer::OnToolStatusChanged(bool status) {
  m_Tool->SetActive(status);
  if (status) markerCount = 0;
}

void PiercingPointer::OnToolDrag(Vec2 delta) {
  if (!isToolAnimationRunning) TakeDrag(delta, kDragGain);
}

void PiercingPointer::OnTapHoldStart() {
  if (isAllSet) holdingTap = clickTap = true;
}

void PiercingPointer::OnStep() {
  constexpr float kFirstPartSeconds = 0.5f;
  // In this mode the player does no marking: the wanted spots are marked at once and the tool is
  // done.
  if (Utils::PointerEnabled()) {
    MarkAll();
    return OnToolCompleted.Raise();
  }
  if (isPiercingCompleted) return ReportCompletion("marker");
  // A level with no marks to make never gets as far as choosing a spot.
  if (totalPierceCount <= 0) return;

  if (!std::exchange(isSideSelected, true)) After(kFirstPartSeconds, [this] { SetCurrentPiercePoint(); });
  if (!IsHeld()) return;
  piercingToolObject->At(Vec3{0})->Turned(Vec3{0});
  FollowFinger();
  if (Input.Held()) TurnTowards(m_ToolObjectForRotation, m_LookTarget->Position());
}

void PiercingPointer::SetCurrentPiercePoint() {
  current = FirstOpenSpot(kAllBodyParts);
  // Nothing is left to mark, so the flag lets the next OnStep report completion.
  if (!current.spot) {
    isPiercingCompleted = true;
    return;
  }
  // Loading left the spots hidden with their triggers off; this opens those of the current part
  // alone, so the pen cannot mark another part.
  ForEachSpot({&current.part, 1}, &PiercingPoint::SetColliderState);
  After(kBeatSeconds, [this] { SetUpEverything(); });
}

void PiercingPointer::SetUpEverything() {
  constexpr float kTurnSeconds = 1;
  constexpr float kGrowSeconds = 0.6f;
  constexpr float kSettleSeconds = 0.25f;
  // A level loaded during the short delay before this call clears current.
  if (!current.spot) return;
  if (totalPierceCount > 0) After(kTurnSeconds, [this] { Gameplay()->ShowPierceMarker(current.part); });
  m_Tool->SetPosition(m_StartPoint->Position());
  m_ToolObjectForRotation->SetLocalEuler(kRestAngles);
  // After the first mark the pen is hidden at scale zero and grows back once she has had a second
  // to turn. It stays locked for the whole 1.6 s, so it cannot mark anything on the way.
  if (markerCount > 0) {
    isToolAnimationRunning = true;
    tween::Scale(m_Tool->Scaled(0), TOOL_SCALE, kGrowSeconds)
        .Delay(kTurnSeconds)
        .Ease(Ease::OutBack)
        .OnComplete(this, [this] { isToolAnimationRunning = false; });
  }
  PoseCustomer(*current.spot, kSettleSeconds, true, [this] { m_Tool->SetActive(true); });
}

// While the finger is down, contact fades the pen and enlarges the circle. The mark is made on the
// first contact step after the release, which lets the player slide off a spot and change their
// mind.
void PiercingPointer::TriggeredDetected(Collider& other) {
  const Ref<PiercingPoint> spot = SpotOf(other);
  if (isToolAnimationRunning || !clickTap || !spot || !IsOnOuterSide(*spot, m_Tool->Position())) return;
  SetTransparent(kFadedAlpha);
  spot->HightLightSpotter(true);
  if (holdingTap) return;

  // A spot is found once in the list of its own part and nowhere in the others, so one counter
  // goes down by 1.
  for (auto& [part, counter] : counters) counter -= static_cast<int>(std::ranges::count(SpotsOf(part), spot));
  // Marked before the coroutine starts: this closes the spot, so it cannot be marked twice, and
  // lowers the total that the coroutine checks.
  MarkPoint(*spot);
  Start(PierceCoroutine(spot));
}

void PiercingPointer::TriggeredEnded(Collider& other) {
  if (const Ref<PiercingPoint> spot = SpotOf(other)) {
    spot->HightLightSpotter(false);
    SetTransparent(1);
  }
}

void PiercingPointer::MarkPoint(PiercingPoint& spot) {
  --totalPierceCount;
  ++markerCount;
  spot.MarkPoint();
}

void PiercingPointer::MarkAll() {
  for (const PiercingPlacement part : kAllBodyParts) {
    for (const Ref<PiercingPoint>& spot : SpotsOf(part)) {
      if (spot->correctAnswer) {
        // The node must be shown before it is marked, because loading leaves it inactive.
        // MarkPoint then switches the trigger off again.
        spot->SetColliderState();
        MarkPoint(*spot);
      } else {
        spot->DisableEverything();
      }
    }
  }
}

// Each mark raises the possible score and a right one the achieved score: two right marks out of
// three give 2 of 3.
void PiercingPointer::PerfectlyPlaced(bool check) {
  ++Gameplay()->TotolBonusPoints;
  if (check) {
    ++Gameplay()->LevelBonus;
  } else {
    Customer()->m_Face->TempSad();
  }
}

Routine PiercingPointer::PierceCoroutine(Ref<PiercingPoint> spot) {
  constexpr float kStrokeSeconds = 0.7f;
  PerfectlyPlaced(spot->correctAnswer);
  isToolAnimationRunning = true;
  fillCircle->SetActive(false);
  Dab(*spot);
  SetTransparent(1);
  co_await Seconds(kStrokeSeconds);

  // Has to run before the search for open siblings, or the spots left over in a finished part
  // would keep the pen there.
  CloseFinishedParts();
  fillCircle->SetActive(true);
  toolHasControl = isToolAnimationRunning = false;
  isPiercingCompleted = totalPierceCount <= 0;
  // More marks are due on this part, so the customer stays as she is and the player carries on.
  if (!isPiercingCompleted && HasOpenSibling(*spot)) co_return;
  Gameplay()->HidePierceMarker();
  if (!isPiercingCompleted) After(kBeatSeconds, [this] { SetCurrentPiercePoint(); });
}

// The pen reaches the skin at 0.3 s, rests until 0.5 s and is back at 0.8 s. Its pose is read
// before the stroke, and the return is in local space, so it ends at its place within the tool
// wherever that is.
void PiercingPointer::Dab(const PiercingPoint& spot) {
  constexpr float kSeconds = 0.3f;
  constexpr float kLiftAfter = 0.5f;
  constexpr Vec3 kTwist{0, 0, -25};
  constexpr Vec3 kOverTheSkin{0, 0, -0.4f};
  const Ref<Node> tip = piercingToolObject;
  const Vec3 angles = tip->LocalEuler();
  tween::RotateLocal(tip, angles + kTwist, kSeconds);
  tween::Move(tip, spot.Owner()->Position() + kOverTheSkin, kSeconds).OnComplete([] {
    HapticsController.HeavyHapticImpact();
    SoundsController::PlaySound(SoundType::ButtonClick);
  });
  tween::MoveLocal(tip, tip->LocalPosition(), kSeconds).Delay(kLiftAfter);
  tween::RotateLocal(tip, angles, kSeconds).Delay(kLiftAfter);
}

void PiercingPointer::CloseFinishedParts() {
  for (const auto& [part, counter] : counters) {
    for (const Ref<PiercingPoint>& spot : SpotsOf(part)) {
      // If a part wanted two marks and has five spots, the second mark brings its counter to 0 and
      // the other three are disabled. Marked spots are no longer pierceable, so the test passes
      // them over and they stay in play for the needle or the gun.
      if (counter <= 0 && spot->isPierceable) spot->DisableIt();
    }
  }
}

}  // namespace salon
