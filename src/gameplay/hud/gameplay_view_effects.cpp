// What pops up, flashes and floats over the HUD.

#include "core/game_const.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/events_manager.h"
#include "foundation/flicker.h"
#include "foundation/sounds_controller.h"
#include "gameplay/hud/gameplay_view.h"

namespace salon {
namespace {

// Shorter than the two seconds a floater lives, so its tweens end before the copy is destroyed.
constexpr float kFloatSeconds = 1.5f;

/// Hides `part` now, and appends its entrance.
void AppendReveal(const Sequence& sequence, Ref<Node> part, float punch, float seconds) {
  // Runs while the sequence is being built, so the later parts are already hidden while the
  // earlier ones make their entrance.
  part->SetActive(false);
  sequence.AppendCallback([part] { part->SetActive(true); });
  sequence.Append(tween::PunchScale(part, Vec3{punch}, seconds, {.vibrato = 4}).Ease(Ease::OutBack));
}

}  // namespace

void GameplayView::ShowRetryDialogue() {
  // A second call while the dialogue is open would hide its parts again and restart the reveal.
  if (m_RetryDailogueObject->ActiveInHierarchy()) return;
  m_RetryDailogueObject->SetActive(true);
  const Sequence reveal = tween::NewSequence(this);
  AppendReveal(reveal, m_RetryDailogueOuchText, 1, 0.2f);
  AppendReveal(reveal, m_RetryDailogueAngryIcon, 0.1f, 0.2f);
  // The text enters at 0 s and the icon at 0.2 s. This pause runs from 0.4 to 0.7 s, so the retry
  // button comes last and cannot be pressed before then.
  reveal.AppendInterval(0.3f);
  AppendReveal(reveal, m_RetryDailogueButton->Owner(), 0.05f, 0.1f);
}

void GameplayView::HideRetryDialogue() { m_RetryDailogueObject->SetActive(false); }

void GameplayView::SetHudCharacterStatus(bool status) {
  _hudCharacterCamera->SetActive(status);
  _hudCharacter->SetActive(status);
  tween::PunchScale(_hudCharacter, Vec3{0.2f}, 0.5f, {.vibrato = 3});
}

void GameplayView::ShowFlash() {
  // While the HUD is hidden, both the shutter sound and the flash are skipped.
  if (!Owner()->ActiveInHierarchy()) return;
  SoundsController::PlaySound(SoundType::ImageCapture);
  Start(Flicker(m_Flash));
}

Ref<Node> GameplayView::SpawnFloater(Ref<Node> floater, Vec3 position) {
  constexpr float kDepth = -200;
  constexpr float kLifeSeconds = 2;
  const Ref<Node> copy = Clone(floater, position, kNoRotation, Owner());
  // The world position places the copy; only its local depth is then replaced, so it stays in
  // front whatever depth the caller passed.
  copy->SetLocalPosition(WithZ(copy->LocalPosition(), kDepth));
  Destroy(copy, kLifeSeconds);
  return copy;
}

bool GameplayView::TimerToShowText(bool force) {
  // A forced emoticon ignores the wait but still starts a new one, which holds back the unforced
  // ones after it. A refused call leaves the timer running as it was.
  if (timerToShowExpressions > 0 && !force) return false;
  timerToShowExpressions =
      static_cast<float>(Random.Int(GameConst.EmoticonsRandomTimeMin, GameConst.EmoticonsRandomTimeMax));

  const Vec3 finger = EventsManager.DoFireGetUICameraEvent()->ScreenToWorldPoint({Input.PointerPosition(), 0});
  const Ref<Node> emoticon = SpawnFloater(Random.Pick(expressionTextsAndEmoticons), finger);
  tween::MoveY(emoticon, 0.5f, kFloatSeconds).Ease(Ease::OutSine);
  tween::Fade(emoticon->Get<Image>(), 0.2f, kFloatSeconds).Ease(Ease::OutSine);
  return true;
}

void GameplayView::ShowPerfectPlacement(int RewardValue, Vec3 position) {
  constexpr float kRise = 100;
  const Ref<Node> reward = SpawnFloater(amountText, position + kUp);
  const Ref<Text> label = reward->Get<Text>();
  label->text = fmt::format("£\t{}+", RewardValue);
  // The target is a height and not a distance, so the current one is added: a reward at 40 rises
  // to 140.
  tween::MoveLocalY(reward, reward->LocalPosition().y + kRise, kFloatSeconds).Ease(Ease::OutSine);
  tween::Fade(label, 0, kFloatSeconds).Ease(Ease::OutSine);
  SoundsController::PlayMultiSound(SoundType::CoinCollect);
}

void GameplayView::PlayHitSound(const AudioClipPtr& clip) {
  // The sound gets a node of its own, which is destroyed once the clip's length has passed. The
  // clip must not be null, since its length is read here.
  const Ref<AudioSource> source = Node::Create("HitSound")->Add<AudioSource>();
  source->clip = clip;
  source->Play();
  Destroy(source->Owner(), clip->Length());
}

}  // namespace salon
