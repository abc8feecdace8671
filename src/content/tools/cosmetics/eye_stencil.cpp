/*
 * Builds the stencil step, in which the player picks a stencil from a strip of cards and then
 * brushes over it. BuildStrip lays out the strip with one template card, and the view is shared by
 * the tool and the HUD. BuildEyeStencil sets up the brush as for the layered make-up, prepares the
 * stencil's material, gives customers a hidden stencil on the head, and loads the designs.
 */
#include "character/character_controls.h"
#include "content/gameplay/hud_parts.h"
#include "content/kit/kit.h"
#include "content/tools/cosmetics/cosmetic_tools.h"
#include "content/tools/cosmetics/eye_stage.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/hud/gameplay_view.h"
#include "tools/cosmetics/eye_makeup_stencil.h"
#include "tools/cosmetics/stencil_selection_view.h"

namespace salon {
namespace {

using namespace kit;

constexpr char kStencilModel[] = "Models/MakeUp/Stencil";

Ref<StencilCard> BuildCard(Ref<Node> shelf) {
  constexpr Vec2 kSize{128};
  const Ref<Node> root = Box(shelf, "StencilCard", {StencilSelectionView::kCardWidth, kSize.y + 20});
  const Ref<StencilCard> card = root->Add<StencilCard>();
  card->b_Card = MakeButton(root);
  card->rvFlare = Glow(root, 190, palette::kGold.light).Hidden();
  // Stands out by 6.5 round the face, which leaves a visible rim. The flare is added before it and
  // the picture after it, so they lie behind and in front.
  card->i_cardBG = Shape(root, "Frame", kSize + 13.0f, kWhite, 26);
  card->c_selected = palette::kGreen.main;
  card->c_rv = Rgb(0xfff4dc);
  Card(root, "Face", kSize);
  card->i_Card = Icon(root, "", kSize.x - 12);
  card->i_Card->corner_radius = 15;
  card->rvCard = Icon(root, "Video", 44).At(44, -46).Hidden();
  card->p_stars = AddGlitter(root, kSize);
  card->p_stars->Owner()->Hidden();
  return card;
}

Ref<StencilSelectionView> BuildStrip(Ref<Node> panel) {
  constexpr float kHeight = 250;
  const Ref<StencilSelectionView> view = panel->Add<StencilSelectionView>();
  const Ref<Node> strip = view->scroller =
      Box(panel, "StencilStrip", {kCanvasSize.x, kHeight}).Pivot(anchor::kBottom).At(anchor::kBottom, 0, 0);
  TraySheet(strip, kHeight);
  // Four cards fit without scrolling.
  constexpr float kCardScale = 0.88f;
  // The area is made wider by the same factor by which it is then shrunk, so it still spans the
  // canvas: x / 0.88 * 0.88 = x.
  const auto cards =
      ScrollArea(strip, "Cards", {kCanvasSize.x / kCardScale, 190}, Axis::Horizontal, 0).At(0, 14).Scaled(kCardScale);
  view->cardsContiner = Placed<Widget>{cards->content}.Pivot(anchor::kCenter).At(0, 0);
  Headline(Slab(strip, "Header", {260, 44}, palette::kLilac).At(anchor::kTop, 0, 6), "PICK A STENCIL", 21, 228,
           palette::kLilac.ink)
      .At(0, 2);
  view->Confirm = RoundButton(strip, "Confirm", "Glyphs/Check", palette::kGreen, 92).At(anchor::kTopRight, -66, 60);
  // Only the box hides the template; the card itself stays active, so a copy placed on the shelf
  // shows without further ado.
  view->Stencil = BuildCard(Box(panel, "Templates").Hidden());
  return view;
}

}  // namespace

void BuildEyeStencil(const ToolScene& scene) {
  // She turns further once a stencil is picked, which takes her eye to the left.
  const ToolView view{.focus = kPresentedEye + Vec3{-0.4f, -0.06f, 0}, .size = 0.92f, .held_size = 0.84f};
  const Step step = AddStep(scene, ToolType::Tool16_EyeStencil, "EyeMakeUpStencil", view);
  const Ref<EyeMakeupStencil> tool = step.AddTool<EyeMakeupStencil>("StencilBrush", BrushPlaces(view));
  FitBrush(scene, *tool, {.stamp = {.color = WithAlpha(kWhite, 0.7f), .size = 0.18f}});
  FitStandingBrush(*tool, "StencilBrush");
  AddHandleSkins(scene, *tool, "Stencil brush", "StencilBrush");
  // Tool and HUD hold the same view, so a pick made in the strip is seen by both.
  tool->m_StencilSelectionView = scene.hud->m_StencilSelecView = BuildStrip(step.panel);

  // Taken from the loaded model and not from a customer's stencil, so what the tool does to it
  // shows on her only while AddModel draws with this same material.
  tool->inverter = LoadModel(kStencilModel)->MaterialNamed("Stencil");
  tool->inverter->SetSurface("stencil");
  scene.FitCustomers({ToolType::Tool16_EyeStencil}, [](CharacterControls& customer) {
    // Hangs from the head bone so that the stencil follows her when she turns, and stays hidden
    // until it is called for.
    customer.StencilModel = AddModel(customer.HeadBone, kStencilModel)->Hidden();
  });
  for (const std::string& folder : DesignFolders("MakeUp/Stencils")) {
    const std::vector<TexturePtr> steps = LoadTextures(folder);
    // There is one powder colour for each step, in the same order. The cards lie in a folder of
    // their own and so are not taken for steps.
    scene.art->EyemakeupStencils.push_back({steps, PowderColors(steps), LoadSprites(folder + "/Cards")});
  }
}

}  // namespace salon
