#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "foundation/tool_haptics.h"
#include "tools/nails/nail_shaping_tool.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

/// On the file's box: what it touches.
class NailCollisionDetector : public Component {
 public:
  /// It touches the edge that is filed, at these points of the world.
  bool IsNailInRange = false;
  std::vector<Vec3> m_ContactPoints;
  /// False while it touches the nail itself.
  bool m_CanMove = false;

  void OnContactBegin(const Contact& contact) override { OnContactStay(contact); }
  void OnContactStay(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
};

/// Files the ragged edge back. At each of its points the player holds a finger down until the file moves on.
class NailFiler : public NailShapingTool {
 public:
  Ref<ParticleSystem> m_nailFileParticles;
  /// Progress for a second of holding; a point is done at 100.
  float m_NailBlendSpeed = 70;
  /// How far a touched vertex is pushed in a frame, in hundred-thousandths of the mesh's unit.
  float m_NailFileSpeed = 5;
  /// How far the file advances in a frame at full progress.
  float m_FilerMovementSpeed = 0.0005f;
  Ref<NailCollisionDetector> m_nailCollisionDetector;
  Ref<NailFilerHaptics> m_NailFilerHaptics;

  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override;
  bool ReturnsToStartOnReset() const override { return false; }
  /// Its `ToolAnimation` saws for as long as the bool "Saw" is set.
  void InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) override;
  void ResetFilling();

  /// The vertex at which the file rests for a point, counted from 0, of `points`.
  static int VertexOfPoint(int point, int points, int vertices);
  /// Measures in the x-z plane. It finds the nearest vertex only if the point lies on it: each vertex that is less than
  /// five times as far as the last pick is picked.
  static std::optional<int> GetNearestVertex(std::span<const Vec3> vertices, Vec3 point);

  void OnUpdate() override;

 private:
  void OnShapeSettled() override;
  void MoveToPoint() override;
  void OnPointReached() override;
  void SetSawing(bool sawing);
  void FileByCollision();
  void MoveBack();

  Ref<Animator> m_nailFileAnimation;
  /// A finger is down.
  bool m_isFiling = false;
  /// Progress at this point, and how much of its advance the file may keep after the finger has lifted; both to 100.
  float m_NailBlendValue = 0;
  float m_MoveBackValue = 0;
  Vec3 m_toolStartPosition{0};
  MeshPtr m_fileableNailMesh;
};

}  // namespace salon
