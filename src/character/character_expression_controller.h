#pragma once

#include <functional>
#include <optional>

#include "character/expression_controls.h"

namespace salon {

/// Decides when a face shows an expression, in answer to the event hub. Single expressions and the blink loop play on
/// the HUD portrait; the events for the main character reach every other face.
class CharacterExpressionController : public Component {
 public:
  Ref<SkinnedMeshRenderer> _characterFace;

  /// Stops any loops and subscribes to the hub.
  void Initialize();
  void RegisterEvents();
  void UnregisterEvents();
  void Uninitialize() { UnregisterEvents(); }
  /// Stops the loops and restarts the blink loop. An expression that has begun runs to its end.
  void KillCurrentSequences();

  // On the HUD portrait. `None` lets her choose.

  void PlayHappy() { EnterMood(Mood::Happy); }
  void PlayAngry() { EnterMood(Mood::Angry); }
  /// Blinks at once, and then every few seconds.
  void BlinkSequence();
  /// Ignored while she is in a happy mood anyway.
  void PlayRandomHappy(CharacterExpressionType type);
  void PlayRandomAngry(CharacterExpressionType type);
  void PlayRandomGasp(CharacterExpressionType type);

  // On every face.

  void StopAllSequence();

  // On the other faces, silently.

  /// Shows `type` at once, and then blinks with the odd smile.
  void HappyBlinkSequence(CharacterExpressionType type);
  void AngrySequenceOnMainCharacter();
  void StopAllSequenceOnMainCharacter();

 private:
  enum class Mood { None, Happy, Angry };

  bool IsOnHud() const;
  void EnterMood(Mood mood);
  void PlaySingle(CharacterExpressionType type);
  /// Replaces the running loop with one that plays what `choose` gives, at once and then every `period` seconds.
  void StartLoop(float period, std::function<CharacterExpressionType()> choose);

  std::optional<ExpressionControls> _expression;
  /// A face runs at most one loop: the blink loop on the HUD, the happy or the angry one elsewhere.
  Tween loop_;
  Mood mood_ = Mood::None;
};

}  // namespace salon
