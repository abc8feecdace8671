/*
 * Each expression is a table row of peak weights and timings, which Play turns into a sequence:
 * attack, hold, snapshot, release. The constructor looks up the face's shape indexes once, and
 * every later read or write of a weight goes through them. The callbacks carry a copy of the
 * controls, so the object that started an animation need not outlive it.
 */
#include "character/expression_controls.h"

#include <memory>
#include <vector>

#include "core/game_const.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/sounds_controller.h"

namespace salon {
namespace {

using Expression = CharacterExpressionType;
using Shape = CharacterBlendShapeType;

/// In the order of `CharacterBlendShapeType`.
constexpr std::array<const char*, ExpressionControls::kShapeCount> kKeys{
    GameConstants::BlinkKey,   GameConstants::EyeOpenKey, GameConstants::EyeBrowUpKey, GameConstants::EyeBrowDownKey,
    GameConstants::SmileKey,   GameConstants::LaughKey,   GameConstants::PoutKey,      GameConstants::SadKey,
    GameConstants::DisgustKey, GameConstants::JawOpenKey};

// A marker for the hold time and not a duration: Play leaves out the release when it finds it.
constexpr float kStays = -1;
constexpr float kReleaseSeconds = 0.2f;

struct ShapeWeight {
  Shape shape;
  float weight;
};

// What an expression looks like at its height, and how it gets there and back. A Mix without peaks
// means that there is nothing to animate.
struct Mix {
  float attack_seconds = 0;
  float hold_seconds = 0;
  std::vector<ShapeWeight> peaks;
  Ease attack_ease = Ease::Linear;
  Ease release_ease = Ease::Linear;
};

Mix MixOf(Expression type) {
  using enum CharacterBlendShapeType;
  switch (type) {
    case Expression::Smile:
      return {0.2f, 0.75f, {{EyeOpen, 15}, {EyeBrowUp, 25}, {Smile, 77}, {Pout, 28}, {Disgust, 20}}};
    case Expression::Happy:
      return {0.2f, 1, {{EyeOpen, 10}, {Smile, 60}, {Laugh, 25}, {JawOpen, 22}}};
    case Expression::Kiss:
      return {0.2f, 1, {{Blink, 100}, {Smile, 53}, {Pout, 95}}};
    case Expression::Shocked:
      return {0.2f, 0.75f, {{JawOpen, 100}, {EyeOpen, 80}, {EyeBrowUp, 70}, {Pout, 50}}};
    case Expression::Angry:
      return {0.2f, 1, {{EyeBrowDown, 100}, {EyeOpen, 70}, {Pout, 37}, {Sad, 28}}};
    case Expression::Sad:
      return {0.1f, kStays, {{Blink, 11}, {EyeBrowUp, 40}, {Pout, 40}, {Sad, 65}}};
    case Expression::Gasp:
      return {0.1f, 0.3f, {{EyeOpen, 76}, {EyeBrowUp, 55}, {Pout, 30}, {JawOpen, 80}}};
    case Expression::Blink:
      // The hold is drawn anew for each blink, so that blinks differ in length.
      return {0.2f, Random.Float(0.1f, 0.2f), {{Blink, 100}}, Ease::InBack, Ease::OutBack};
    default:
      return {};
  }
}

// Expressions that are not listed, Blink among them, make no sound.
void PlayVoice(Expression type) {
  switch (type) {
    case Expression::Smile:
    case Expression::Happy:
      return SoundsController::PlayHappySound(false);
    case Expression::Sad:
    case Expression::Angry:
      return SoundsController::PlayAngrySound(false);
    case Expression::Gasp:
    case Expression::Shocked:
      return SoundsController::PlayOwSound();
    case Expression::Kiss:
      return SoundsController::PlayKissSound();
    default:
      return;
  }
}

}  // namespace

ExpressionControls::ExpressionControls(Ref<SkinnedMeshRenderer> face) : _renderer{face} {
  // The indexes stay 0 here, which does no harm because the weight methods check the renderer
  // first.
  if (!face) return;
  const std::string first = face->BlendShapeCount() > 0 ? face->mesh->BlendShapes()[0].name : "";
  // If shape 0 is called "Head.Blink", the prefix is "Head" and the next lookup is for "Head."
  // plus each key. A name without a dot is taken whole.
  const std::string prefix = first.substr(0, first.find('.'));
  for (int shape = 0; shape < kShapeCount; ++shape) {
    indexes_[shape] = face->BlendShapeIndex(prefix + '.' + kKeys[shape]);
    if (indexes_[shape] < 0) LogWarning("{} has no blend shape {}.{}", face->Describe(), prefix, kKeys[shape]);
  }
}

Sequence ExpressionControls::PlayExpression(CharacterExpressionType type) const {
  PlayVoice(type);
  return PlayExpressionWithoutSounds(type);
}

Sequence ExpressionControls::PlayExpressionWithoutSounds(CharacterExpressionType type) const {
  // Shapes that the new expression doesn't use would otherwise keep their old weights, such as
  // those that Sad leaves behind.
  ResetBlendShapes();
  return Play(type);
}

Sequence ExpressionControls::Play(CharacterExpressionType type) const {
  if (!_renderer) return tween::NewSequence({});
  const Ref<Node> face = _renderer->Owner();
  const Sequence sequence = tween::NewSequence(face);
  const Mix mix = MixOf(type);
  // A type without a row in the table ends here with an empty sequence, so callers can still chain
  // on the result.
  if (mix.peaks.empty()) return sequence;

  // Both callbacks share this one list, so what the snapshot writes is what the release fades. The
  // mix itself is gone by the time they run.
  const auto weights = std::make_shared<std::vector<ShapeWeight>>(mix.peaks);
  // Scales all peaks by one share: halfway through a linear attack, a Smile peak of 77 is set to
  // 38.5.
  const auto show = [controls = *this, weights](float share) {
    for (const auto& [shape, weight] : *weights) controls.SetBlendWeight(shape, weight * share);
  };
  sequence.Append(tween::Value(face, 0.0f, 1.0f, mix.attack_seconds, show).Ease(mix.attack_ease));
  if (mix.hold_seconds == kStays) return sequence;

  // Another expression may have come between, so the release starts from what the face shows by then.
  const auto take_snapshot = [controls = *this, weights] {
    for (auto& [shape, weight] : *weights) weight = controls.GetBlendWeight(shape);
  };
  // If the Smile shape has dropped from 77 to 30 by the end of the hold, the snapshot stores 30
  // and the release runs from 30 to 0, without a jump back to 77.
  return sequence.AppendInterval(mix.hold_seconds)
      .AppendCallback(take_snapshot)
      .Append(tween::Value(face, 1.0f, 0.0f, kReleaseSeconds, show).Ease(mix.release_ease));
}

void ExpressionControls::ResetBlendShapes() const {
  for (int shape = 0; shape < kShapeCount; ++shape) SetBlendWeight(static_cast<Shape>(shape), 0);
}

void ExpressionControls::SetBlendWeight(CharacterBlendShapeType shape, float weight) const {
  if (_renderer) _renderer->SetBlendWeight(indexes_.at(static_cast<size_t>(shape)), weight);
}

float ExpressionControls::GetBlendWeight(CharacterBlendShapeType shape) const {
  return _renderer ? _renderer->BlendWeight(indexes_.at(static_cast<size_t>(shape))) : 0;
}

}  // namespace salon
