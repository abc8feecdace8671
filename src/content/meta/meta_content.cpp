/*
 * Builds the collecting screens by running seven builders in turn on the same scene.
 */
#include "content/meta/meta_content.h"

namespace salon {

void BuildMeta(const GameplayScene& scene) {
  BuildGiftScreen(scene);
  BuildAccessoryOffer(scene);
  BuildInfluencerList(scene);
  BuildSkinOffer(scene);
  BuildPortraitStudio(scene);
  BuildPhone(scene);
  BuildGallery(scene);
}

}  // namespace salon
