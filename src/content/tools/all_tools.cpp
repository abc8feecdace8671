/*
 * Builds the game's tools one after another on a single ToolScene, made from the gameplay scene's
 * root and game. The builders hand nothing back and meet only through that scene, whose HUD, world
 * and art lists the make-up builders fill as they go.
 */
#include "content/tools/all_tools.h"

#include "content/tools/cosmetics/cosmetic_tools.h"
#include "content/tools/grooming/grooming_tools.h"
#include "content/tools/nails/nail_content.h"
#include "content/tools/piercing/piercing_studio.h"
#include "content/tools/skin/skin_tools.h"
#include "content/tools/spa/spa_tools.h"
#include "content/tools/tool_builder.h"

namespace salon {

void BuildTools(const GameplayScene& gameplay) {
  const ToolScene scene = ToolScene::Under(gameplay.root, gameplay.game);

  // The leg and foot spa.
  BuildFishPedicure(scene);
  BuildScrubber(scene);
  BuildLegWaxing(scene);
  BuildDisinfectantSpray(scene);

  // Nails.
  BuildNailTools(scene);

  // Hair, ears and skin.
  BuildTrimmerStep(scene);
  BuildEarHairTweezer(scene);
  BuildEarWaxGun(scene);
  BuildFootTweezer(scene);
  BuildLipWax(scene);
  BuildBlackheads(scene);

  // Make-up.
  BuildEyeMakeUp(scene);
  BuildEyeLiner(scene);
  BuildLayeredEyeMakeUp(scene);
  BuildEyeStencil(scene);
  BuildMakeUpRemover(scene);
  BuildLashLifting(scene);
  // Takes the menu entry of Tool1_EyeMakeup without adding one, so it has to follow
  // BuildEyeMakeUp, which adds the step of that type.
  BuildDiyMakeUp(scene);

  // The piercing studio.
  BuildPiercingStudio(scene);
  BuildBeadsPlacer(scene);

  // Treatments that no level asks for.
  BuildLipstick(scene);
  BuildHairColor(scene);
  BuildFaceMask(scene);
  BuildLipFiller(scene);
  BuildFaceReshaping(scene);
  BuildBubbles(scene);
}

}  // namespace salon
