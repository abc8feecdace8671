/*
 * Animates one slot through its three looks: waiting, current and finished. Show resets the slot
 * at once, while Activate and DeActivate run a pulse and swap the pictures at its peak, when the
 * frame is largest. The looks share the m_Pulse handle, so a new one stops the one before it.
 */
#include "gameplay/hud/tool_progress_icon_view.h"

#include "engine/ui/image.h"
#include "gameplay/icon_refs.h"

namespace salon {
namespace {

constexpr float kSmallIconScale = 1.2f;
constexpr float kCurrentIconScale = 1.8f;
/// Scales of the frame.
constexpr float kWaitingScale = 1.4f;
constexpr float kPeakScale = 1.76f;
constexpr float kCurrentScale = 1.52f;
constexpr float kFinishedScale = 1.45f;

}  // namespace

void ToolProgressIconView::Show(ToolTypeUI toolType) {
  _toolType = toolType;
  m_Pulse.Kill();
  m_Pulse = tween::Scale(container, kWaitingScale, 0.4f);
  innerBg->color = waitingColor;
  tick->Owner()->SetActive(false);
  icon->Owner()->SetLocalScale(kSmallIconScale);
  icon->Owner()->SetActive(toolType != ToolTypeUI::EarRing);
  // GetTool has no entry for the ear and would fall back to the eyebrow trimmer, so the ear is
  // picked here.
  icon->sprite = toolType == ToolTypeUI::Ear ? IconRefs::Instance()->ear : IconRefs::Instance()->GetTool(toolType);
  Owner()->SetActive(true);
}

void ToolProgressIconView::Activate() {
  Pulse(kCurrentIconScale, kCurrentScale, [this] {
    icon->sprite = IconRefs::Instance()->GetColoredTool(_toolType);
    tick->Owner()->SetActive(false);
  });
}

void ToolProgressIconView::DeActivate() {
  Pulse(kSmallIconScale, kFinishedScale, [this] {
    // The hidden icon goes back to its waiting picture; only Show makes it visible again.
    icon->Owner()->SetActive(false);
    icon->sprite = IconRefs::Instance()->GetTool(_toolType);
    tick->Owner()->SetActive(true);
    innerBg->color = activeColor;
  });
}

void ToolProgressIconView::Pulse(float iconScale, float settledScale, std::function<void()> atPeak) {
  constexpr float kSwellSeconds = 0.5f;
  constexpr float kHoldSeconds = 0.25f;
  // It settles in as many seconds as its scale says.
  const float settleSeconds = settledScale;
  // A pulse that is killed before its peak never runs its atPeak, so each callback sets all that
  // its own look needs.
  m_Pulse.Kill();
  // For the current tool this takes 0.5 + 0.25 + 1.52 = 2.27 seconds, with the pictures changing
  // after 0.5.
  m_Pulse = tween::NewSequence(this)
                .Append(tween::Scale(container, kPeakScale, kSwellSeconds))
                .Join(tween::Scale(icon->Owner(), iconScale, kSwellSeconds))
                .AppendCallback(std::move(atPeak))
                .AppendInterval(kHoldSeconds)
                .Append(tween::Scale(container, settledScale, settleSeconds));
}

}  // namespace salon
