/*
 * Turns events from the hub into expressions on one face. Each instance subscribes to the same
 * events, and the handlers check the face's layer to decide whether the portrait or another face
 * answers. Repeating expressions go through `StartLoop`, which keeps the one loop handle; a single
 * one hands back to the blink loop when it completes. `mood_` starts no loop of its own.
 * `Initialize` must run before anything plays, since it builds `_expression`.
 */
#include "character/character_expression_controller.h"

#include "engine/render/mesh_renderer.h"
#include "foundation/events_manager.h"
#include "foundation/layers.h"

namespace salon {
namespace {

using Expression = CharacterExpressionType;

Expression DrawHappy() {
  // The thresholds are cumulative: a draw of 0.5 is past 0.2 but within 0.6, so it gives `Happy`.
  const float draw = Random.Float();
  return draw <= 0.2f ? Expression::Kiss : draw <= 0.6f ? Expression::Happy : Expression::Smile;
}

/// Eight blinks for every happy face and every smile.
Expression DrawIdle() {
  // The upper bound is exclusive, so 0 to 7 are the eight blinks.
  const int draw = Random.Int(0, 10);
  return draw == 9 ? Expression::Smile : draw == 8 ? Expression::Happy : Expression::Blink;
}

Expression DrawOneOf(const std::vector<Expression>& choices) { return Random.Pick(choices); }

}  // namespace

void CharacterExpressionController::Initialize() {
  loop_.Kill();
  // Built once, from the face set at the first call; later calls keep it.
  if (!_expression) _expression.emplace(_characterFace);
  RegisterEvents();
}

void CharacterExpressionController::RegisterEvents() {
  using Self = CharacterExpressionController;
  // Leaving first keeps a repeated call from subscribing the handlers twice.
  UnregisterEvents();
  EventsManager.OnPlayHappyExpressions.Add(this, &Self::PlayHappy);
  EventsManager.OnPlayAngryExpressions.Add(this, &Self::PlayAngry);
  EventsManager.OnPlayBlinkSequence.Add(this, &Self::BlinkSequence);
  EventsManager.OnPlaySingleHappyExpression.Add(this, &Self::PlayRandomHappy);
  EventsManager.OnPlaySingleAngryExpression.Add(this, &Self::PlayRandomAngry);
  EventsManager.OnPlaySingleGaspExpression.Add(this, &Self::PlayRandomGasp);
  EventsManager.OnStopExpressionSequences.Add(this, &Self::StopAllSequence);
  EventsManager.OnPlayHappyBlinkExpressionsOnMainCharacter.Add(this, &Self::HappyBlinkSequence);
  EventsManager.OnPlaySadExpressionsOnMainCharacter.Add(this, &Self::AngrySequenceOnMainCharacter);
  EventsManager.OnKillAllExpressionsOnMainCharacter.Add(this, &Self::StopAllSequenceOnMainCharacter);
}

void CharacterExpressionController::UnregisterEvents() {
  // The events differ in signature, hence the generic pack. An event added in `RegisterEvents`
  // must be listed below too, or its handler stays subscribed.
  const auto leave = [this](auto&... events) { (events.RemoveAll(this), ...); };
  leave(EventsManager.OnPlayHappyExpressions, EventsManager.OnPlayAngryExpressions, EventsManager.OnPlayBlinkSequence,
        EventsManager.OnPlaySingleHappyExpression, EventsManager.OnPlaySingleAngryExpression,
        EventsManager.OnPlaySingleGaspExpression, EventsManager.OnStopExpressionSequences,
        EventsManager.OnPlayHappyBlinkExpressionsOnMainCharacter, EventsManager.OnPlaySadExpressionsOnMainCharacter,
        EventsManager.OnKillAllExpressionsOnMainCharacter);
}

bool CharacterExpressionController::IsOnHud() const {
  return _characterFace && _characterFace->Owner()->Layer() == layers::kHudCharacter;
}

void CharacterExpressionController::StartLoop(float period, std::function<Expression()> choose) {
  loop_.Kill();
  // The callback precedes the interval, so the first expression shows at once. `choose` runs anew
  // on each round, but the period stays as drawn.
  loop_ =
      tween::NewSequence(this)
          .AppendCallback([this, choose = std::move(choose)] { _expression->PlayExpressionWithoutSounds(choose()); })
          .AppendInterval(period)
          .Loops(kForever);
}

void CharacterExpressionController::KillCurrentSequences() {
  loop_.Kill();
  // Off the HUD this does nothing, so the face is left without a loop.
  BlinkSequence();
}

void CharacterExpressionController::BlinkSequence() {
  if (IsOnHud()) StartLoop(Random.Float(3, 7), [] { return Expression::Blink; });
}

void CharacterExpressionController::EnterMood(Mood mood) {
  if (!IsOnHud() || mood_ == mood) return;
  mood_ = mood;
  KillCurrentSequences();
}

void CharacterExpressionController::PlayRandomHappy(Expression type) {
  if (IsOnHud() && mood_ != Mood::Happy) PlaySingle(type == Expression::None ? DrawHappy() : type);
}

void CharacterExpressionController::PlayRandomAngry(Expression type) {
  if (IsOnHud()) PlaySingle(type == Expression::None ? DrawOneOf({Expression::Sad, Expression::Angry}) : type);
}

void CharacterExpressionController::PlayRandomGasp(Expression type) {
  if (IsOnHud()) PlaySingle(type == Expression::None ? DrawOneOf({Expression::Shocked, Expression::Gasp}) : type);
}

void CharacterExpressionController::PlaySingle(Expression type) {
  if (mood_ != Mood::None) KillCurrentSequences();
  // Completion starts a new blink loop, so a blink follows directly and the next ones are timed
  // from there.
  _expression->PlayExpression(type).OnComplete(this, [this] { BlinkSequence(); });
}

void CharacterExpressionController::StopAllSequence() {
  mood_ = Mood::None;
  KillCurrentSequences();
}

void CharacterExpressionController::HappyBlinkSequence(Expression type) {
  if (IsOnHud()) return;
  // The shared pointer lets the request be used up: given `Kiss`, the first round shows it and
  // leaves `None`, so later rounds use `DrawIdle`.
  StartLoop(Random.Float(1, 4), [pending = std::make_shared<Expression>(type)] {
    const Expression asked = std::exchange(*pending, Expression::None);
    return asked == Expression::None ? DrawIdle() : asked;
  });
}

void CharacterExpressionController::AngrySequenceOnMainCharacter() {
  if (IsOnHud()) return;
  StartLoop(Random.Float(7, 10), [] { return DrawOneOf({Expression::Angry, Expression::Sad, Expression::Shocked}); });
}

void CharacterExpressionController::StopAllSequenceOnMainCharacter() {
  if (IsOnHud()) return;
  mood_ = Mood::None;
  loop_.Kill();
}

}  // namespace salon
