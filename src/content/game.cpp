/*
 * Hands the engine functions rather than results: the scene builders and InitializeServices run
 * later, when the engine calls them, not during installation.
 */
#include "content/game.h"

#include "content/foundation/foundation_content.h"
#include "content/gameplay_scene.h"
#include "content/splash/splash_scene.h"
#include "core/initializer.h"
#include "engine/scene/scenes.h"

namespace salon {

void InstallGame() {
  ProvideFoundationAssets();
  // In the order of core/scene_indexes.h.
  RegisterScene("Splash", BuildSplashScene);
  RegisterScene("Gameplay", BuildGameplayScene);
  BeforeFirstScene(InitializeServices);
}

}  // namespace salon
