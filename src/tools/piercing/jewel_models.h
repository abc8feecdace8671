#pragma once

#include "foundation/prelude.h"
#include "tools/piercing/piercing_records.h"

namespace salon {

class PiercingPoint;

/// A piece of jewellery, on its template's root. Its front looks along +z, and its first child takes the taps.
class JewelModel : public Component {
 public:
  /// The customer wishes for it.
  bool isCorrect = false;
  int reward = 0;
  /// The spot that it turns to while in hand.
  Ref<Node> m_LookTarget;

  /// One physics step of turning to `m_LookTarget`, until it is put in.
  void AdjustFace();
  /// Slides into the spot, whose child it already is.
  virtual void PutIn(Ref<PiercingPoint> point, PiercingPlacement placement) = 0;

 protected:
  explicit JewelModel(float turnRate) : turnRate{turnRate} {}

  bool adjustFace = true;

 private:
  float turnRate;
};

/// A ring with a clip that opens.
class EarringModel : public JewelModel {
 public:
  Ref<Node> clip;
  /// Holds the ring, and moves to `centerOffset` so that the ring hangs from the hole.
  Ref<Node> center;
  Vec3 centerOffset{0};

  EarringModel() : JewelModel{10} {}

  void AdjustClip(bool check);
  void PutIn(Ref<PiercingPoint> point, PiercingPlacement placement) override;

 private:
  Routine handleEarRingAnimation(Ref<PiercingPoint> point, PiercingPlacement placement);

  Vec3 clip_StartPos{0};
};

class StudModel : public JewelModel {
 public:
  /// An inner part that moves to `placementOffset` when the stud is put in; may be empty.
  Ref<Node> obj;
  Vec3 placementOffset{0};

  StudModel() : JewelModel{3} {}

  void PutIn(Ref<PiercingPoint> point, PiercingPlacement placement) override;
};

/// One physics step of turning a piece's front to the camera, leaning away from `target`.
void FaceAwayFrom(Ref<Node> piece, Vec3 target, float rate);

}  // namespace salon
