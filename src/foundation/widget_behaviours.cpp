/*
 * Implements independent widget components that handle press feedback, hit areas, animation
 * position, scaling and row layout, and that pass requests on to the advertising and consent
 * services. They share no state: each works on its owner node or on references set from outside.
 * Listeners and one-off settings are put in place at creation or start, while sizes and animation
 * positions are refreshed in every frame.
 */
#include "foundation/widget_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/ads_manager.h"
#include "services/consent.h"

namespace salon {

void ButtonPressEffect::OnCreate() {
  Owner()->Get<Button>()->OnClick.Add(this, [this] {
    // The listener stays attached while the component is not running, so the check is made at each
    // click.
    if (IsRunning()) tween::ShakeScale(Owner(), Vec3(0.15f), 0.05f);
  });
}

void AlphaHitButton::OnStart() { Owner()->Get<Image>()->min_hit_alpha = m_MinAlphaForHit; }

void AnimationTransition::SetProgress(float progress) {
  constexpr float kSmallestChange = 1e-6f;
  currentProgress = progress;
  if (!anim) {
    anim = Owner()->Get<Animator>();
    // With the speed at 0 the clip cannot advance by itself; only the explicit position given to
    // Play moves it.
    anim->speed = 0;
  }
  // The update hook repeats this call with an unchanged value in every frame; the threshold keeps
  // that from restarting the state each time.
  if (std::abs(currentProgress - lastProgress) > kSmallestChange) anim->Play(stateName, layer, currentProgress);
  lastProgress = currentProgress;
}

void AnimationEventOnStart::ShowCrossPromo() {
  AdsManager::Instance()->ShowCrossPromo();
  AdsManager::Instance()->ShowBanner();
}

void AnimationEventOnStart::OnClipEvent(std::string_view name) {
  if (name == "ShowCrossPromo") ShowCrossPromo();
}

// A screen 540 wide against the reference of 1080 gives a scale of 0.5. Height plays no part.
void BackroundScaler::OnUpdate() { Owner()->SetLocalScale(kScreenSize.x / m_ReferenceResolution.x); }

Vec2 ContentSizeFitterExt::ChildrenExtent() const {
  Vec2 low(Owner()->LocalPosition());
  Vec2 high = low;
  for (const Ref<Node>& child : Owner()->Children()) {
    const Vec2 centre(child->LocalPosition());
    const Vec2 half = WidgetOf(child)->Size() * 0.5f;
    low = glm::min(low, centre - half);
    high = glm::max(high, centre + half);
  }
  return high - low;
}

void ContentSizeFitterExt::OnLateUpdate() {
  constexpr int kMostCentredChildren = 3;
  constexpr float kCentredPadding = 10;
  constexpr Vec2 kLeftEdge{0, 0.5f};
  // Closes a share of the gap in each frame: at speed 5 and a step of 0.02 s, a tenth of it. The
  // size therefore eases towards the children's extent instead of jumping.
  _rect->SetSize(Lerp(_rect->Size(), ChildrenExtent(), _scaleSpeed * Time.Delta()));

  // A longer row is pinned to its left edge at once, and the return skips the centring below,
  // which would otherwise pull it back in the same frame.
  if (Owner()->ChildCount() > kMostCentredChildren) {
    _rect->SetPivot(kLeftEdge);
    _rect->SetAnchor(kLeftEdge);
    _layout->padding.left = 0;
    return;
  }
  // Moves at one unit a second, so a pivot coming from the left edge at 0 reaches the centre at
  // 0.5 after about half a second.
  const auto towardsCentre = [](Vec2 point) {
    return Vec2(MoveTowards(Vec3(point, 0), Vec3(0.5f, 0.5f, 0), Time.Delta()));
  };
  _rect->SetPivot(towardsCentre(_rect->Pivot()));
  _rect->SetAnchors(towardsCentre(_rect->AnchorMin()), towardsCentre(_rect->AnchorMax()));
  _layout->padding.left = std::round(MoveTowards(_layout->padding.left, kCentredPadding, Time.Delta()));
}

Routine PrivacyLinkController::AddLinks() {
  co_await NextFrame();
  for (const std::string& link : LinksToAdd) services::Consent.AddPrivacyLink(link);
}

}  // namespace salon
