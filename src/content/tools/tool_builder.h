#pragma once

// What every tool's builder is made of; see docs/adding-a-tool.md.

#include <functional>
#include <string>
#include <vector>

#include "content/gameplay/camera_rig.h"
#include "content/gameplay/option_cards.h"
#include "content/gameplay_scene.h"
#include "engine/render/material.h"
#include "gameplay/abstract_tool.h"
#include "gameplay/normal_procedure.h"

namespace salon {

class GameplayWorldRefs;
class IconRefs;

/// The parts of the gameplay scene that tools plug into.
struct ToolScene {
  Ref<GameManager> game;
  Ref<GameplayWorldRefs> world;
  Ref<GameplayView> hud;
  Ref<IconRefs> icons;
  /// The art that levels ask for by number.
  std::shared_ptr<EyebrowLevelsRefs> art;
  /// Parent of the procedures: at the origin, unturned and unscaled.
  Ref<Node> tools;
  /// An inactive parent for templates, on the tools' layer.
  Ref<Node> shelf;

  /// Makes the two parents under the scene's root.
  static ToolScene Under(Ref<Node> root, Ref<GameManager> game);

  /// Runs `fit` on each customer who comes to be served, before she is dressed or active. Her HUD portrait and the
  /// waiting customers go without.
  void FitCustomers(std::function<void(CharacterControls&)> fit) const;
  /// The same for parts that only `steps` show; their pictures are decoded ahead only for a level with one of them.
  void FitCustomers(std::vector<ToolType> steps, std::function<void(CharacterControls&)> fit) const;
};

/// How the main camera shows a step.
struct ToolView {
  /// The point of the world in the middle of the screen.
  Vec3 focus{0};
  /// Half the screen's height, in world units. A pixel is `size` / 960 long.
  float size = 2.2f;
  /// The camera's angles in the world; a pitch of 90 looks straight down, with +z up the screen.
  Vec3 angles{5, 0, 0};
  /// The size while the finger is down; 0 for no zoom.
  float held_size = 0;
};

/// Where a tool is, in the world.
struct ToolPlaces {
  Vec3 start{0};
  Vec3 start_angles{0};
  /// The drag box. Without one the tool keeps the default box about the origin.
  Bounds reach = {};
  /// Without one, it parks off the screen's lower right; and it looks at the view's focus.
  std::optional<Vec3> away = {};
  std::optional<Vec3> look = {};
};

/// A step under construction.
struct Step {
  Ref<AbstractProcedure> procedure;
  /// Its panel of the HUD, as large as the screen, which slides in when the step is presented.
  Ref<Node> panel;
  ToolView view;
  std::shared_ptr<EyebrowLevelsRefs> art;

  /// Adds procedure > `name` (the tool) > "Tool" (`m_Tool`, which waits at the away point), with the tool's points,
  /// drag box and camera controls. In a sequence of tools, `index` is its place.
  template <class Tool>
  Ref<Tool> AddTool(std::string name, const ToolPlaces& places, int index = 0) const {
    const Ref<Tool> tool = procedure->Owner()->AddChild(std::move(name))->template Add<Tool>();
    Install(tool, places, index);
    return tool;
  }

 private:
  void Install(Ref<AbstractTool> tool, const ToolPlaces& places, int index) const;
};

/// Enters a procedure in the play loop's list, with its camera preset and every customer's tool view.
Step RegisterStep(const ToolScene& scene, Ref<AbstractProcedure> procedure, ToolType type, const ToolView& view);

/// A new step. `name` is public: it is the step's analytics id and its advertisement placement.
template <class Procedure = NormalProcedure>
Step AddStep(const ToolScene& scene, ToolType type, std::string name, const ToolView& view) {
  return RegisterStep(scene, scene.tools->AddChild(std::move(name))->Hidden()->template Add<Procedure>(), type, view);
}

/// A model on the tools' layer that drops a soft shadow on the work.
Ref<Node> AddToolModel(Ref<Node> parent, std::string_view path);

/// Gives a tool its tray of skins, and puts skin 0 (the default, which is never offered) under `holder` as
/// `m_ToolSkin`. The templates belong on the shelf and share one pivot; pose the skin by posing `holder`.
void AddSkinCards(AbstractTool& tool, Ref<Node> holder, std::string header, std::vector<OptionModel> skins);

/// The textures that gifts unlock for a tool.
struct TextureSkins {
  /// As the gift screen calls it.
  std::string name;
  /// The tool's model, and its material whose main texture changes.
  std::string model;
  std::string material;
  /// Followed by 0, 1, ...: the paths of the textures, and of their icons. Gifts grant skins 1 to 3.
  std::string textures;
  std::string icons;
  int count = 4;
};
/// Records them under the number of the tool's type plus `id_offset`, which becomes its `ToolUnlockID`.
void AddTextureSkins(const ToolScene& scene, AbstractTool& tool, const TextureSkins& skins, int id_offset = 0);

/// Sets `m_GoldenTrailParticle`: hidden sparkles that `tip` leaves behind, sized for the tool's view.
void AddGoldenTrail(AbstractTool& tool, Ref<Node> tip);

}  // namespace salon
