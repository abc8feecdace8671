// The shared lists of art. The tools' builders add their own rows to them.

#include "content/gameplay/gameplay_content.h"
#include "content/gameplay/tool_icons.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/icon_refs.h"
#include "meta/tool_skin_view.h"

namespace salon {
namespace {

/// Each icon's file in assets/icons/Tools.
constexpr std::pair<ToolIcon IconRefs::*, const char*> kIconFiles[] = {
    {&IconRefs::toolFishPedicure, "FishPedicure"},
    {&IconRefs::toolScrubber, "Scrubber"},
    {&IconRefs::toolLegWaxing, "LegWaxing"},
    {&IconRefs::toolDisinfectantSpray, "DisinfectantSpray"},
    {&IconRefs::toolTweezer, "Tweezer"},
    {&IconRefs::toolNailBuff, "NailBuff"},
    {&IconRefs::toolNailCleaner, "NailCleaner"},
    {&IconRefs::toolNailCutter, "NailCutter"},
    {&IconRefs::toolNailFiler, "NailFiler"},
    {&IconRefs::toolNailPolish, "NailPolish"},
    {&IconRefs::toolNailStencil, "NailStencil"},
    {&IconRefs::toolEarMarker, "Marker"},
    {&IconRefs::toolNeedle, "Needle"},
    {&IconRefs::toolCurvyNeedle, "CurvyNeedle"},
    {&IconRefs::toolGun, "Gun"},
    {&IconRefs::toolEyeBeadsPlacer, "Beads"},
    {&IconRefs::toolEyeMakeup, "EyeMakeup"},
    {&IconRefs::toolEyeLiner, "EyeLiner"},
    {&IconRefs::toolEyeStencil, "EyeStencil"},
    {&IconRefs::toolEyeMakeupRemover, "MakeupRemover"},
    {&IconRefs::toolEyelashLifting, "EyelashLifting"},
    {&IconRefs::toolTweezerEyebrow, "TweezerEyebrow"},
    {&IconRefs::toolTrimmerEyebrow, "TrimmerEyebrow"},
    {&IconRefs::toolTrimmerBeared, "TrimmerBeard"},
    {&IconRefs::toolEarWaxStick, "EarWax"},
    {&IconRefs::toolBlackHeadTweezer, "BlackheadTweezer"},
    {&IconRefs::toolWaxStrip, "WaxStrip"},
    {&IconRefs::eyebrowHairPluck, "BrowPluck"},
    {&IconRefs::Beared, "Beard"},
    {&IconRefs::NoseBlackHeads, "NoseBlackheads"},
    {&IconRefs::UpperLipsWax, "LipWax"},
};

}  // namespace

// Puts both registry components on one node. The last two assignments follow `game`, `m_Gameplay`
// and `m_GameplayWorldRefs` without a check, so those must be set before this runs. An icon that
// fails to load throws out of here and ends the build of the scene.
void BuildRegistries(const GameplayScene& scene) {
  const Ref<Node> root = scene.root->AddChild("Registries");
  const Ref<IconRefs> icons = root->Add<IconRefs>();
  // A row holds a pointer to a member, so the loop needs no code per icon: the row {toolEarMarker,
  // "Marker"} loads Marker and its grey twin into `icons->toolEarMarker`. The file name need not
  // match the field's, and a field without a row is left as it was constructed.
  for (const auto& [field, file] : kIconFiles) (*icons).*field = LoadToolIcon(file);
  // These two fields keep just the coloured sprite. The loader still asks for both, so Ear and
  // TwoEars need a grey twin too, or the load throws.
  icons->ear = LoadToolIcon("Ear").colored;
  icons->twoEars = LoadToolIcon("TwoEars").colored;

  scene.game->m_toolSkinView = root->Add<ToolSkinView>();
  // The set starts as a fresh object. Code that fills it has to run after this line, since a later
  // call would replace the object and drop its rows.
  scene.game->m_Gameplay->m_GameplayWorldRefs->m_EyebrowLevelsRefs = std::make_shared<EyebrowLevelsRefs>();
}

}  // namespace salon
