#include "content/meta/meta_content.h"

namespace salon {

void BuildMeta(const GameplayScene& scene) { BuildGiftScreen(scene); }

}  // namespace salon
