#pragma once

#include <array>

#include "character/character_types.h"
#include "foundation/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace salon {

/// Turns an expression into a short animation of a face's ten blend shapes. It is a cheap value: the animations carry
/// copies of it, and end with the face. Without a face, everything does nothing.
class ExpressionControls {
 public:
  static constexpr int kShapeCount = 10;

  ExpressionControls() = default;
  /// The shapes are named "prefix.key", where the prefix is that of shape 0. A missing one is logged and skipped.
  explicit ExpressionControls(Ref<SkinnedMeshRenderer> face);

  /// Resets the face and plays the expression, perhaps with her voice. One that is still running goes on too.
  Sequence PlayExpression(CharacterExpressionType type) const;
  Sequence PlayExpressionWithoutSounds(CharacterExpressionType type) const;
  /// Plays the expression over whatever the face shows. `Sad` stays until the next reset.
  Sequence Play(CharacterExpressionType type) const;

  void ResetBlendShapes() const;
  /// Weights run from 0 to 100.
  void SetBlendWeight(CharacterBlendShapeType shape, float weight) const;
  float GetBlendWeight(CharacterBlendShapeType shape) const;

 private:
  Ref<SkinnedMeshRenderer> _renderer;
  std::array<int, kShapeCount> indexes_{};
};

}  // namespace salon
