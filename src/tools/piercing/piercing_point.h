#pragma once

#include "foundation/prelude.h"

namespace salon {

/// A place on the customer where a hole may be made. The pen marks it, a needle or the gun pierces it, and jewellery
/// is put on it. Its node carries the trigger and the tag "PiercingPoint".
class PiercingPoint : public Component {
 public:
  /// The circle that the pen aims at.
  Ref<Node> marker;
  Ref<Collider> collider;
  /// Green on a marked spot, dark on a pierced one.
  Ref<Node> greenSpot;
  /// The bump that a needle raises; may be empty.
  Ref<Node> swell;
  /// The customer's yaw and local position while this spot is worked on.
  float n_characterRotation = 0;
  float r_ChOffsetX = 0;
  float r_ChOffsetY = 0;
  float n_ChOffsetX = 0;
  /// 0, -1 or 1: picks the curved needle's pose.
  int ear_Side = 0;

  /// It still waits to be marked.
  bool isMarkerActive = false;
  /// The tool that runs now may act on it.
  bool isPierceable = false;
  /// The gun, a needle and the earring tool may, when their turn comes.
  bool isRingPierceable = false;
  bool isNeedlePassAble = false;
  bool isRingPlaceAble = false;
  /// Out of play for this level.
  bool isDisabled = false;
  /// The level asks for it.
  bool correctAnswer = false;
  /// Its index on its body part.
  int pIndex = 0;
  /// The circle's resting scale.
  Vec3 spotterSize{0};
  /// From 0 to 3.
  float swellFactor = 0;

  // At level load.

  void Initialize(bool state, bool correct);
  /// Leaves the spot hidden until its body part is presented.
  void Initialize(bool state, bool isGun, bool correct);
  void DisableIt();
  void DisableEverything();
  void InitEverything();

  // The pen.

  void MarkPoint();
  /// The first level's hint: marked, without a fuss.
  void FTUEMarkpoint();
  void HightLightSpotter(bool check);
  void EnableMarkers(bool check) { marker->SetActive(check); }

  // A tool's turn begins. A disabled spot ignores the first four.

  void SetColliderState();
  void InitializeForPierce();
  void InitializeForRingPiercing();
  void InitializeForRingPlacing();
  void EnableColliderForEarRings();
  void Init_PiercGun(bool state) { isRingPierceable = state; }

  // The needles.

  void NeedleTouched();
  /// Adds to the swelling.
  void ShowSwelling(float swellingFactor);
  void NeedleThrough();

  // Jewellery.

  void OnPierce();
  /// Takes the gun's stud.
  void OnPierce(Ref<Node> currentStud);
  /// Wears a copy of a jewel's template.
  void OnPierceWithCopyOf(Ref<Node> earingPrefab);
  /// Makes a jewel part of the customer, where it is now: it turns with her, and can no longer be picked.
  void Wear(Ref<Node> jewel);
  void EarringPlaced();

  void OnCreate() override;
  void OnOverlapBegin(Collider& other) override;
  void OnOverlapEnd(Collider& other) override;

 private:
  void AwaitMark(bool state, bool correct);
  void SetPierceable(bool pierceable);
  void ShowAsMarked();
  /// Pops the dot up from nothing.
  Tween GrowDot();
};

}  // namespace salon
