/*
 * Blinks a design over the face by tweening the overlay material's alpha until the guide is
 * hidden.
 */
#include "tools/cosmetics/face_guide.h"

#include "engine/render/render_tweens.h"

namespace salon {
namespace {

constexpr char kGuideMaterial[] = "guide-overlay";
constexpr char kTint[] = "_TintColor";

}  // namespace

void ShowFaceGuide(Ref<MeshRenderer> guide, TexturePtr design) {
  constexpr float kFadeSeconds = 0.3f;
  if (!guide) return;
  guide->Owner()->SetActive(true);
  const MaterialPtr material = guide->FindMaterial(kGuideMaterial);
  material->SetTexture(std::move(design)).SetColor(kTint, WithAlpha(kWhite, 0.5f));
  // The tween runs on the material but is filed under `guide`, which is how the Kill in
  // HideFaceGuide finds and ends it.
  tween::Fade(material.get(), 0, kFadeSeconds, kTint).Ease(Ease::Linear).Loops(kForever, Loop::Yoyo).Target(guide);
}

void HideFaceGuide(Ref<MeshRenderer> guide) {
  if (!guide) return;
  tween::Kill(guide);
  guide->Owner()->SetActive(false);
}

}  // namespace salon
