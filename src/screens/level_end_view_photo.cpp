// The flash, the photo of the customer's feet, and the satisfaction meter.

#include "character/character_controls.h"
#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/burst_effects.h"
#include "foundation/events_manager.h"
#include "foundation/sounds_controller.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "screens/level_end_bonus_reward_view.h"
#include "screens/level_end_view.h"

namespace salon {
namespace {

// The emoji's travel, centred on its parent: from -200 at an empty meter to 200 at a full one.
constexpr float kMeterWidth = 400;
/// The emoji cheers up each time the meter passes one of these.
constexpr std::array kMoodThresholds{0.3f, 0.5f, 0.7f, 0.9f};
/// One flying heart, and one banknote, for every so many hearts collected.
constexpr int kHeartsPerPiece = 10;

int CollectedHearts() { return GameManager::Instance()->m_Gameplay->GetCollectedHearts(); }

}  // namespace

// The check keeps the routine from being started on a screen that is not showing.
void LevelEndView::ShowFlash() {
  if (Owner()->ActiveInHierarchy()) Start(Flash());
}

// Four steps of 0.05 seconds, 0.2 in all. The first shows the image with the alpha it already has,
// and the sound comes with the first flicker value.
Routine LevelEndView::Flash() {
  static constexpr std::array kFlicker{0.9f, 0.25f, 0.65f};
  constexpr float kFlickerSeconds = 0.05f;
  refs.m_Flash->Owner()->SetActive(true);
  co_await Seconds(kFlickerSeconds);
  SoundsController::PlaySound(SoundType::ImageCapture);
  for (const float alpha : kFlicker) {
    refs.m_Flash->SetAlpha(alpha);
    co_await Seconds(kFlickerSeconds);
  }
  refs.m_Flash->Owner()->SetActive(false);
}

// Needs `character_`, for the position of her foot. It takes the picture, shows it large while the
// likes count up, then shrinks it into a corner.
Routine LevelEndView::SetFeetViewAndCapture() {
  const Ref<CameraController> cameras = GameManager::Instance()->cameraController;
  cameras->UpdateFeetCamera(true, character_->RightFootTransform->Position());
  // The camera has to draw the feet from its new place before its target is shown.
  co_await NextFrame();
  // The camera is off until the next visit, so its target keeps the picture without a copy.
  refs.FeetImage->SetTexture(cameras->m_FeetCameraContainer->GetInChildren<Camera>()->target);
  co_await NextFrame();
  cameras->UpdateFeetCamera(false, Vec3{0});

  const Ref<Node> photo = refs.FeetImageContainer;
  const Ref<Widget> frame = WidgetOf(photo);
  // An earlier visit left the photo pinned at anchor {1, 1} and moved from its place, so anchor,
  // position and rotation are put back before it appears.
  frame->SetAnchor({0, 0});
  photo->SetLocalPosition(_frameDefaultPos);
  photo->SetLocalEuler(_frameDefaultRot);
  photo->SetActive(true);
  tween::Scale(photo, 1.0f, 0.2f).Ease(Ease::OutBack);
  refs.LikeText->text = "0";
  co_await Seconds(0.4f);

  // The count takes a second but the next wait is 0.4, so the number is still rising when the
  // photo begins to shrink.
  tween::Value(refs.LikeText, 0, CollectedHearts(), 1,
               [this](int likes) { refs.LikeText->text = std::to_string(likes); });
  co_await Seconds(0.4f);

  constexpr float kPinSeconds = 0.6f;
  _feetIdleSequence = tween::NewSequence(this)
                          .Append(tween::Scale(photo, 0.3f, kPinSeconds).Ease(Ease::OutCubic))
                          .Join(tween::Anchor(frame, {1, 1}, kPinSeconds).Ease(Ease::Linear))
                          .Join(tween::MoveAnchored(frame, {-75, -250}, kPinSeconds).Ease(Ease::Linear));
}

float LevelEndView::SatisfactionTransition() {
  // Read once, before `fly_hearts` calls `UpdateHearts(0, 0)`, so the meter does not depend on
  // what that leaves behind. The division drops the rest: 9 hearts give no piece.
  const int hearts = CollectedHearts();
  const int pieces = hearts / kHeartsPerPiece;
  const float fill_seconds = 0.7f + 0.08f * static_cast<float>(pieces);
  ShowSatisfaction(0);

  const auto fly_hearts = [this, pieces] {
    const Ref<GameManager> game = GameManager::Instance();
    game->UpdateHearts(0, 0);
    Clone(refs.HeartBurstAnimation, EventsManager.DoFireGetMainUIContainerEvent())
        ->AnimateAddHearts(game->GetHeartIconTransform()->Position(),
                           refs.SatisfactionFiller->Owner()->Position() + Vec3{2, 0, 0}, {-0.5f, -0.5f, 0}, pieces,
                           0.8f, 0.1f);
  };
  // The hearts fly once the meter has grown, and have half a second's start before it fills. A
  // hundred hearts make a share of 1. The emoji is pinned before the container shrinks to nothing,
  // because its copy starts from where the original then stands.
  tween::NewSequence(this)
      .Append(tween::Scale(refs.SatisfactionContainer, 0.6f, 0.3f))
      .AppendCallback(fly_hearts)
      .AppendInterval(0.5f)
      .Append(tween::Value(this, 0.0f, static_cast<float>(hearts) / 100, fill_seconds,
                           [this](float share) { ShowSatisfaction(share); })
                  .Ease(Ease::OutSine))
      .AppendCallback([this, pieces] { BurstCashFromEmoji(pieces); })
      .AppendInterval(0.5f)
      .AppendCallback([this] { PinEmoji(); })
      .Append(tween::Scale(refs.SatisfactionContainer, 0.0f, 0.3f));
  return fill_seconds + 1;
}

// At 0.75 the emoji stands at 400 * 0.25 = 100 and has passed three marks, so it shows picture 3.
// Four marks need five pictures in `Emojies`; `at` throws if one is missing. The share is not
// clamped here.
void LevelEndView::ShowSatisfaction(float share) {
  refs.SatisfactionFiller->fill = share;
  const Ref<Node> emoji = refs.Emoji->Owner();
  emoji->SetLocalPosition(WithX(emoji->LocalPosition(), kMeterWidth * (share - 0.5f)));
  refs.Emoji->sprite =
      refs.Emojies.at(std::ranges::count_if(kMoodThresholds, [=](float mark) { return share > mark; }));
}

// On a VIP level the notes fly to the earned cash text, otherwise to the bonus panel's landing
// point.
void LevelEndView::BurstCashFromEmoji(int banknotes) {
  const Vec3 target = GameManager::Instance()->isVIPLevel
                          ? refs.m_EarnedCashText->Owner()->Position() + Vec3{-1, 0.4f, 0}
                          : refs.m_BonusRewardView->CashLandingPoint();
  Clone(refs.CashBurstAnimation, EventsManager.DoFireGetMainUIContainerEvent())
      ->AnimateCash(refs.Emoji->Owner()->Position(), target, banknotes);
}

// A copy is pinned in the main UI container, because the original shrinks away with the meter.
void LevelEndView::PinEmoji() {
  constexpr float kPinSeconds = 0.3f;
  const Ref<Node> emoji = refs.Emoji->Owner();
  _instantiatedEmoji = Clone(emoji, emoji->Position(), kNoRotation, EventsManager.DoFireGetMainUIContainerEvent());
  const Ref<Widget> frame = WidgetOf(_instantiatedEmoji);
  tween::Scale(_instantiatedEmoji, 1.5f, kPinSeconds);
  tween::Anchor(frame, {1, 0.5f}, kPinSeconds).Ease(Ease::Linear);
  tween::MoveAnchored(frame, {-75, 100}, kPinSeconds).Ease(Ease::Linear);
}

}  // namespace salon
