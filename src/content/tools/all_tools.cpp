#include "content/tools/all_tools.h"

#include "content/tools/tool_builder.h"
#include "foundation/layers.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/icon_refs.h"

namespace salon {

void BuildTools(const GameplayScene& gameplay) {
  const Ref<GameplayWorldRefs> world = gameplay.game->m_Gameplay->m_GameplayWorldRefs;
  const Ref<Node> tools = gameplay.root->AddChild("Tools")->OnLayer(layers::kProcedure);
  [[maybe_unused]] const ToolScene scene{
      .game = gameplay.game,
      .world = world,
      .hud = gameplay.game->m_GamePlayView,
      .icons = gameplay.root->GetInChildren<IconRefs>(),
      .art = world->m_EyebrowLevelsRefs,
      .tools = tools,
      .shelf = tools->AddChild("Templates")->Hidden(),
  };

  // The leg and foot spa.

  // Nails.

  // Hair, ears and skin.

  // Make-up.

  // The piercing studio.

  // Treatments that no level asks for.
}

}  // namespace salon
