#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Widget;
}  // namespace engine

namespace salon {

class BeadModel;
class BeadsPoint;

/// A box of one kind of bead. It opens while its collider touches the middle of the tray.
class BeadsBox : public Component {
 public:
  /// One loose bead fits in each of the floor's three areas.
  static constexpr int kCapacity = 3;

  /// Hinged on its x axis.
  Ref<Node> boxLid;
  Ref<Node> lidTopPlaceholder;
  /// The floor is its square from -0.1 to 0.1.
  Ref<Node> beadsContainer;
  /// A premium box wears `vipMats`, one on each of these.
  std::vector<Ref<MeshRenderer>> body;
  std::vector<MaterialPtr> vipMats;
  /// Shown while it is locked.
  Ref<Node> icon;
  Ref<ParticleSystem> starsParticles;

  /// The index of its kind in the level's list.
  int BoxIndex = 0;

  /// Puts a bead on the lid, and one inside for each point.
  void Init(int index, Ref<BeadModel> kind, const std::vector<Ref<BeadsPoint>>& points);
  bool IsLocked() const { return isLocked; }
  bool IsOpened() const { return isOpened; }
  /// `force` skips the motion.
  void OperateLid(bool open, bool force = false);
  void WatchRVToUnlock();

  /// The next bead of an open box, or empty.
  Ref<BeadModel> PopABead() const;
  void PutBeadBack();
  /// Forgets the bead that has been placed.
  void LastBeadIsGone();

  void OnOverlapBegin(Collider& other) override;
  void OnOverlapEnd(Collider& other) override;

 private:
  void SetUpInternalBeads(Ref<BeadModel> kind, float scale, int area);
  void Unlock();

  std::vector<Ref<BeadModel>> internalBeads;
  bool isLocked = false;
  bool isOpened = false;
  /// It is in the middle of the tray.
  bool isTriggered = false;
  Tween lidTween;
  Tween scaleTween;
};

/// Builds the row of boxes.
class BeadsBoxesController : public Component {
 public:
  Ref<BeadsBox> boxTemplate;
  /// Lays its children out in a line.
  Ref<Widget> boxesContainer;
  std::vector<Ref<BeadsBox>> beadsBoxes;

  void Initiallize(const std::vector<Ref<Node>>& beadsToUse, const std::vector<Ref<BeadsPoint>>& targetPoints);
  void ClearBoxContainer();
  void SetContainerWidth(float x);
};

}  // namespace salon
