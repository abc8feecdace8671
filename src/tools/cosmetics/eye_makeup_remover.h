#pragma once

#include "tools/cosmetics/layered_make_up.h"

namespace engine {
class AudioSource;
class MeshRenderer;
}  // namespace engine

namespace salon {

/// Wipes off the smeared make-up that she arrives with. Its mask starts full, and its stamps rub it out.
class EyeMakeupRemover : public LayeredMakeUp {
 public:
  /// The pad, which soils as it wipes, and its clean colour.
  MaterialPtr _tipMaterial;
  Color _originalColor = kWhite;
  /// Holds the wiping sound.
  Ref<AudioSource> _audioSource;
  /// Reversed, the smear's shape is shown in white on `_skin`, an overlay of the customer in play.
  bool isReversed = false;
  Ref<MeshRenderer> _skin;

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;

  void OnUpdate() override;

 protected:
  void OnProgressUpdateRecieved(float coverage) override;
  void StepCompleted(bool autoComplete) override;
  void SetModelScale(float scale) override;
  void MoveBrush() override;
  void Stroke() override;

 private:
  void OnWipe();
  void MarkReversedAfter(float seconds);
  Routine CompleteAtEndOfFrame();

  Color _dirtColor = kWhite;
  /// The first reading of the step, against which the later ones count.
  std::optional<float> _perceivedProgress;
  Tween m_Reversal;
};

}  // namespace salon
