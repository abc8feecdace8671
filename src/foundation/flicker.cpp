/*
 * Steps an image's alpha through fixed values as a coroutine, suspended between beats.
 */
#include "foundation/flicker.h"

#include "engine/ui/image.h"

namespace salon {

Routine Flicker(Ref<Image> flash, Callback<> halfway) {
  constexpr float kBeatSeconds = 0.05f;
  flash->Owner()->SetActive(true);
  // The first beat shows whatever alpha the image already had.
  co_await Seconds(kBeatSeconds);
  flash->SetAlpha(0.75f);
  co_await Seconds(kBeatSeconds);
  halfway();
  flash->SetAlpha(0.25f);
  co_await Seconds(kBeatSeconds);
  flash->SetAlpha(0.55f);
  co_await Seconds(kBeatSeconds);
  flash->Owner()->SetActive(false);
}

}  // namespace salon
