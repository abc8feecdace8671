/*
 * Each controller moves its prop by changing its parent, its local pose or both. Two of them
 * record the resting pose when enabled, and so must be enabled before the prop is first moved.
 */
#include "character/vip_props.h"

namespace salon {
namespace {

void MoveProp(Ref<Node> prop, Vec3 position, Vec3 degrees, float seconds) {
  tween::MoveLocal(prop, position, seconds);
  tween::RotateLocal(prop, degrees, seconds);
}

}  // namespace

void AnimationController::ManageThings(bool) { LogError("ManageThings called in base class"); }

void VIPDirectorController::OnEnable() {
  defaultPosition = ViewFinder->LocalPosition();
  defaultRotation = ViewFinder->LocalEuler();
}

void VIPDirectorController::ManageThings(bool start) {
  if (start) {
    MoveProp(ViewFinder, {0, 0.044f, 0.003f}, {-209.36f, 252.323f, -230.631f}, 0.3f);
  } else {
    // The way back is slower than the way in, 0.5 seconds against 0.3.
    MoveProp(ViewFinder, defaultPosition, defaultRotation, 0.5f);
  }
}

void VIPGuitaristController::ManageThings(bool start) {
  Guitar->SetParent(start ? LeftHand : RightHand);
  // Only the way in sets a pose; the way back just changes the parent.
  if (start) MoveProp(Guitar, {-0.026f, -0.942f, -0.484f}, {-32.315f, -143.483f, -29.495f}, 0.3f);
}

void VIPYoutuberController::OnEnable() {
  defaultParent = NoteBook->Parent();
  defaultPosition = NoteBook->LocalPosition();
  defaultRotation = NoteBook->LocalEuler();
}

void VIPYoutuberController::ManageThings(bool start) {
  // The new parent comes first, because the poses below are local to it.
  NoteBook->SetParent(start ? LeftHand : defaultParent);
  if (start) {
    MoveProp(NoteBook, {0.0904f, 0.0031f, 0.0649f}, {-179.044f, -23.73599f, -43.091f}, 0.15f);
  } else {
    // The notebook returns to its place at once, without a tween.
    NoteBook->At(defaultPosition)->Turned(defaultRotation);
  }
}

}  // namespace salon
