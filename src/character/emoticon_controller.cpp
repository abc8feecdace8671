/*
 * Plays one face at a time: the node's active flag doubles as the busy flag, set at the start and
 * cleared when the last beat ends.
 */
#include "character/emoticon_controller.h"

#include "engine/render/sprite_renderer.h"

namespace salon {

void EmoticonController::ShowEmoticon(FaceType faceType, Vec3 positionIcon, float finalScale, float delay,
                                      float duration) {
  constexpr float kBeforeTheFace = -5;
  const Ref<Node> node = Owner();
  if (node->ActiveSelf()) return;

  // Tweens left from a showing that was cut short would otherwise disturb the new one.
  tween::Kill(node);
  node->SetPosition(WithZ(positionIcon, kBeforeTheFace));
  node->SetActive(true);
  node->SetLocalScale(0);
  spriteRenderer->sprite = Random.Pick(faceType == FaceType::Angry  ? angryFace
                                       : faceType == FaceType::Cool ? coolFace
                                                                    : painFace);

  // With a delay of 0.5 the beats start at 0, 0.5, 1 and so on to 2.5. After the loop, `beat` is
  // the shrinking one, so hiding waits for it.
  Tween beat;
  float start = 0;
  for (const float share : {1.0f, 0.8f, 1.0f, 0.8f, 1.0f, 0.0f}) {
    beat = tween::Scale(node, finalScale * share, duration).Ease(Ease::Linear).Delay(start);
    start += delay;
  }
  beat.OnComplete([node] { node->SetActive(false); });
}

}  // namespace salon
