/*
 * Gives callers one switch for different props: true brings the prop into use and false returns
 * it, whichever controller is behind it.
 */
#pragma once

#include <memory>

#include "foundation/prelude.h"

namespace salon {

/// Moves a VIP's prop into her hands, and back.
class AnimationController : public Component {
 public:
  // The base version only logs an error, so each controller must override it.
  virtual void ManageThings(bool start);
};

class VIPDirectorController : public AnimationController {
 public:
  Ref<Node> ViewFinder;

  void ManageThings(bool start) override;
  void OnEnable() override;

 private:
  // Local to the viewfinder's parent, and recorded afresh at each enabling.
  Vec3 defaultPosition{0};
  Vec3 defaultRotation{0};
};

class VIPGuitaristController : public AnimationController {
 public:
  Ref<Node> Guitar;
  Ref<Node> LeftHand;
  Ref<Node> RightHand;

  void ManageThings(bool start) override;
};

class VIPYoutuberController : public AnimationController {
 public:
  Ref<Node> NoteBook;
  Ref<Node> LeftHand;

  void ManageThings(bool start) override;
  void OnEnable() override;

 private:
  // Kept because the notebook's first parent need not be a hand.
  Ref<Node> defaultParent;
  Vec3 defaultPosition{0};
  Vec3 defaultRotation{0};
};

}  // namespace salon
