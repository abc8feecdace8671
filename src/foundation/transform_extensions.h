/*
 * Reads a node's whole vector, replaces one component and writes the vector back. The adding
 * functions build on the setting ones, and world and local values have separate sets. The timed
 * versions hand the finished target angles to a tween instead of applying them at once.
 */
#pragma once

#include "foundation/prelude.h"

/// Changes one component of a node's position or angles (in degrees) and keeps the other two.
namespace salon {

inline void SetPositionX(Ref<Node> node, float x) { node->SetPosition(WithX(node->Position(), x)); }
inline void SetPositionY(Ref<Node> node, float y) { node->SetPosition(WithY(node->Position(), y)); }
inline void SetPositionZ(Ref<Node> node, float z) { node->SetPosition(WithZ(node->Position(), z)); }
// The sum uses one read of the position and the setter makes another, which supplies the two
// components that are kept.
inline void AddPositionX(Ref<Node> node, float x) { SetPositionX(node, node->Position().x + x); }
inline void AddPositionY(Ref<Node> node, float y) { SetPositionY(node, node->Position().y + y); }
inline void AddPositionZ(Ref<Node> node, float z) { SetPositionZ(node, node->Position().z + z); }

inline void SetLocalPositionX(Ref<Node> node, float x) { node->SetLocalPosition(WithX(node->LocalPosition(), x)); }
inline void SetLocalPositionY(Ref<Node> node, float y) { node->SetLocalPosition(WithY(node->LocalPosition(), y)); }
inline void SetLocalPositionZ(Ref<Node> node, float z) { node->SetLocalPosition(WithZ(node->LocalPosition(), z)); }
// The offset is in the parent's space, so it follows the parent's axes and not the world's.
inline void AddLocalPositionX(Ref<Node> node, float x) { SetLocalPositionX(node, node->LocalPosition().x + x); }
inline void AddLocalPositionY(Ref<Node> node, float y) { SetLocalPositionY(node, node->LocalPosition().y + y); }
inline void AddLocalPositionZ(Ref<Node> node, float z) { SetLocalPositionZ(node, node->LocalPosition().z + z); }

// The two angles that are kept are whatever `Euler` reports at this moment, and all three are
// written again.
inline void SetEularAngleX(Ref<Node> node, float x) { node->SetEuler(WithX(node->Euler(), x)); }
inline void SetEularAngleY(Ref<Node> node, float y) { node->SetEuler(WithY(node->Euler(), y)); }
inline void SetEularAngleZ(Ref<Node> node, float z) { node->SetEuler(WithZ(node->Euler(), z)); }

inline void SetLocalEularAngleX(Ref<Node> node, float x) { node->SetLocalEuler(WithX(node->LocalEuler(), x)); }
inline void SetLocalEularAngleY(Ref<Node> node, float y) { node->SetLocalEuler(WithY(node->LocalEuler(), y)); }
inline void SetLocalEularAngleZ(Ref<Node> node, float z) { node->SetLocalEuler(WithZ(node->LocalEuler(), z)); }

/// The same over `seconds`, the shortest way round.
inline Tween SetLocalEularAngleX(Ref<Node> node, float x, float seconds) {
  // The other two angles are read once, at the call, so the tween's goal holds the values they had
  // then.
  return tween::RotateLocal(node, WithX(node->LocalEuler(), x), seconds);
}
// Its goal is a full set of angles too. From (0, 0, 0), an X tween to 90 and a Y tween to 45
// started together aim at (90, 0, 0) and (0, 45, 0), so they do not add up to one turn.
inline Tween SetLocalEularAngleY(Ref<Node> node, float y, float seconds) {
  return tween::RotateLocal(node, WithY(node->LocalEuler(), y), seconds);
}

}  // namespace salon
