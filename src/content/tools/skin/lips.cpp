// The wax strip for the upper lip, and the lip filler.

#include "character/character_controls.h"
#include "content/tools/skin/face_stage.h"
#include "content/tools/skin/skin_tools.h"
#include "engine/assets/resources.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "tools/care/lip_botox.h"
#include "tools/care/wax_strip.h"

namespace salon {
namespace {

// Shared by the wax strip and the filler, so both steps frame the mouth alike.
constexpr ToolView kLipsView{.focus = {0, -1.85f, -0.7f}, .size = 1.85f};
const ToolPlaces kPlaces{.start = {0, -2.95f, -1.1f}, .reach = {{-0.6f, -3.2f, -1.1f}, {0.6f, -1.2f, -1.1f}}};

}  // namespace

// Uses the paper template, which has a picture on its underside, and the hints for placing and
// peeling. The filler below takes the plain template and a pull hand instead.
void BuildLipWax(const ToolScene& scene) {
  constexpr char kModel[] = "Models/SkinCare/LipStrip";
  const Step step = AddStep(scene, ToolType::Tool4_WaxStrip, "WaxStrip", kLipsView);
  const Ref<WaxStrip> tool = step.AddTool<WaxStrip>("WaxStrip", kPlaces);
  AddPaperTemplate(scene, *tool, kModel, "SkinCare/LipUnderside");
  AddStripHints(step, tool);
  AddTextureSkins(scene, *tool, {"Wax strip", kModel, "Strip", "SkinCare/LipStrip", "Icons/SkinCare/LipStrip"});

  // The list keeps the order of the file numbers, so index 0 holds FaceHair1.
  for (const int pattern : {1, 2, 3}) {
    scene.art->FaceHairs.push_back(LoadTexture(fmt::format("SkinCare/FaceHair{}", pattern)));
  }
  scene.FitCustomers([](CharacterControls& customer) {
    // Container and guide come from one model on the head bone, so they keep their places to each
    // other when the head moves.
    const StripPlace place = AddStripPlace(customer, "Models/SkinCare/LipStripPlace");
    customer.waxStripContainer = place.container;
    customer.WaxStripGuide = place.guide;
  });
}

void BuildLipFiller(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool9_LipBotox, "LipBotox", kLipsView);
  const Ref<LipBotox> tool = step.AddTool<LipBotox>("LipBotox", kPlaces);
  AddStripTemplate(scene, *tool, "Models/SkinCare/LipCup");
  // The hand starts at the lower left, within the tool's reach in x and y, and at z -2 instead of
  // the tool's -1.1.
  tool->m_Hand = AddPullHand(tool->Owner(), {-0.45f, -2.5f, -2});

  scene.FitCustomers([](CharacterControls& customer) {
    // The filler has its own container and guide fields, so a customer can carry this place and
    // the wax strip's at once.
    const StripPlace place = AddStripPlace(customer, "Models/SkinCare/LipCupPlace");
    customer.lipBotoxContainer = place.container;
    customer.lipBotoxGuide = place.guide;
  });
}

}  // namespace salon
