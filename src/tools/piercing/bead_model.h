#pragma once

#include "foundation/prelude.h"

namespace salon {

class BeadsPoint;

/// A face gem, on its template's root. Its front looks along +z.
class BeadModel : public Component {
 public:
  /// In its box it is this much larger than on the face.
  float scaleFactor = 1.5f;
  /// Written on the template, for the box that is filled from it.
  bool isPremium = false;
  /// While this is set, `AdjustFace` turns the bead to it.
  Ref<Node> lookTarget;

  /// Takes its parent and its pose there as its place in the box.
  void Init(float scale);
  /// It leaves the box.
  void ItIsPoped();
  /// One physics step.
  void AdjustFace();
  /// Settles on the point, and leaves a copy on the point's twin.
  void PlaceBead(Ref<BeadsPoint> point);
  Tween GetBackToBox();

 private:
  void Replicate(const BeadsPoint& point);

  Ref<Node> parentBox;
  Vec3 defaultPosition{0};
  Quat defaultRotation = kNoRotation;
  float defaultScale = 1;
  Tween scaling;
};

}  // namespace salon
