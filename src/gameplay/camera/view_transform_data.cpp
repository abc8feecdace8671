/*
 * Works out a view from a node's current position and rotation; scene views add a field of view
 * and tool views an orthographic size, leaving the other at 0.
 */
#include "gameplay/camera/view_transform_data.h"

#include "character/character_controls.h"
#include "core/game_const.h"

namespace salon {

ViewPoint ViewTransformData::Placement() const {
  // The offset is added unrotated, so turning the node does not swing it.
  return {.Position = ViewTranform->Position() + PositionOffset,
          .Rotation = AlignRotationWithTransform ? ViewTranform->Euler() : Vec3{0},
          .TransitionDuration = TransitionDuration,
          .TweenEase = TweenEase};
}

ViewPoint SceneViewTransformData::GetViewPoint() {
  ViewPoint point = Placement();
  point.FieldOfView = FOV;
  return point;
}

ViewPoint ToolViewTransformData::GetViewPoint() {
  if (!ViewTranform) ViewTranform = GameConst.CurrentCharacter->HeadBone;
  ViewPoint point = Placement();
  point.OrthographicSize = OrthoSize;
  point.IsToolViewPoint = true;
  return point;
}

}  // namespace salon
