/*
 * Assembles the gameplay scene by running one builder after another over a shared bundle of root
 * node, interface and game manager. The interface comes first because the manager borrows its
 * camera and money and heart animations. After that the order is a dependency: the hub, for one,
 * reads the world that hangs on the manager's `m_Gameplay`, so it cannot move ahead of the step
 * that sets it.
 */
#include "content/gameplay_scene.h"

#include "content/character/customer_content.h"
#include "content/debug/debug_menu.h"
#include "content/foundation/foundation_content.h"
#include "content/gameplay/gameplay_content.h"
#include "content/hub/hub.h"
#include "content/level_end/level_end.h"
#include "content/meta/meta_content.h"
#include "content/salon/salon_content.h"
#include "content/splash/splash_scene.h"
#include "content/tools/all_tools.h"
#include "core/game_data_controller.h"
#include "core/game_start.h"
#include "services/services.h"

namespace salon {
namespace {

// The manager, its data and the start logic share one node, and the manager and the start logic
// point at each other.
Ref<GameManager> BuildGameManager(Ref<Node> root, const InterfaceRoot& ui) {
  const Ref<Node> node = root->AddChild("Game");
  const Ref<GameManager> game = node->Add<GameManager>();
  game->m_GameData = node->Add<GameDataController>();
  game->m_GameData->m_CustomerCells = services::Config().customer;
  game->m_CashAnimation = ui.cash;
  game->m_HeartAnimation = ui.hearts;

  const Ref<GameStart> start = node->Add<GameStart>();
  start->m_GameManager = game;
  start->m_UICamera = ui.camera;
  // The rules switch this off for good when the first level starts, so it holds nothing.
  start->m_Environment = root->AddChild("Environment");
  start->m_Flash = kit::Shape(ui.overlay, "ShopFlash", kCanvasSize, kWhite).Hidden();
  game->m_GameStart = start;
  return game;
}

void BuildReloadCover(const GameplayScene& scene) {
  scene.game->m_LoadingScreen = kit::Layer(scene.ui.overlay, "Reloading").Hidden();
  AddTitleCard(scene.game->m_LoadingScreen);
}

}  // namespace

void BuildGameplayScene(Ref<Node> root) {
  const InterfaceRoot ui = BuildInterfaceRoot(root);
  const GameplayScene scene{root, ui, BuildGameManager(root, ui)};

  BuildSoundAndStamps(root, scene.game);
  BuildGameplay(scene);
  BuildCustomers(scene);
  BuildTools(scene);
  BuildHub(scene);
  BuildLevelEndScreens(scene);
  BuildSalon(scene);
  BuildMeta(scene);
  BuildDebugMenu(scene);
  // This goes last so that the cover is the newest child of the overlay and lies above what the
  // other builders put there.
  BuildReloadCover(scene);
}

}  // namespace salon
