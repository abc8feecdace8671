/*
 * Builds the popup that offers a new look for the scrubber, and the list of sponge skins behind
 * it. The skins go to a manager on the root node. The view on the same node gets the panel, the
 * blur, the two choice cards and the animator that it works with. The animator's clips reach the
 * widgets by the names "Offer" and "Scrim", so those names have to agree between the graph and the
 * panel.
 */
#include "content/level_end/level_end.h"
#include "content/meta/meta_content.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget_tweens.h"
#include "meta/skin_unlock_manager.h"
#include "meta/skin_unlock_view.h"
#include "meta/unlock_skin_listener.h"
#include "tools/care/scrubber.h"

namespace salon {
namespace {

using namespace kit;

/// The names and levels come from the table.
SkinUnlockData OfferSponges(Ref<Scrubber> scrubber) {
  constexpr int kSponges = 3;
  SkinUnlockData sponges{.m_name = "Scrubber", .m_toolType = scrubber->m_ToolType};
  for (int i = 0; i < kSponges; ++i) {
    // Titles count from 1 but assets from 0: i = 0 gives "Sponge 1" with the texture Spa/Sponge0.
    // That first sponge alone is the default and starts selected; the other two start as isRV.
    sponges.m_skins.push_back({.m_name = fmt::format("Sponge {}", i + 1),
                               .m_toolType = sponges.m_toolType,
                               .m_skin = LoadTexture(fmt::format("Spa/Sponge{}", i)),
                               .m_skinIcon = LoadSprite(fmt::format("Icons/Spa/Sponge{}", i)),
                               .m_skinState = i == 0 ? Skin::state::isSelected : Skin::state::isRV,
                               .m_isDefault = i == 0});
  }

  // The listener sits on the tool itself and carries the same tool type as the skin data, so the
  // two must stay equal.
  const Ref<UnlockSkinListener> listener = scrubber->m_Tool->Add<UnlockSkinListener>();
  listener->m_model = scrubber->m_ToolMesh;
  listener->m_toolType = sponges.m_toolType;
  listener->m_particleEffect = AddParticles(scrubber->m_Tool, "NewSkin",
                                            {.burst = 36,
                                             .radius = 0.1f,
                                             .speed = {0.3f, 1},
                                             .drag = 2,
                                             .lifetime = {0.8f, 1.4f},
                                             .size = {0.05f, 0.12f},
                                             .shape = ParticleShape::Sparkle,
                                             .colors = {palette::kGold.light, kWhite},
                                             .on_top = true});
  return sponges;
}

// Both cards get a green and a gold slab in the same spot. The choice keeps a handle to the gold
// one as m_RV, so showing or hiding that slab changes which of the two is seen.
Ref<SkinUnlockButton> AddChoice(Ref<Node> parent, std::string name, float x, const Tone& tone) {
  const auto card = Card(parent, std::move(name), {200, 276}, 28).At(x, -22);
  card->rim_color = tone.main;
  const Ref<SkinUnlockButton> choice = card.Root()->Add<SkinUnlockButton>();
  choice->m_button = MakeButton(card);
  const auto well = Well(card, "Well", {176, 160}, 20).At(0, 46).Tinted(kWhite);
  well->gradient = {tone.light, palette::kCream};
  choice->m_icon = Icon(well, "", 164);
  choice->m_text = Label(card, "", 24, 176).At(0, -54);

  constexpr Vec2 kPill{168, 54};
  Headline(Slab(card, "Keep", kPill, palette::kGreen).At(0, -100), "KEEP", 25, 130, palette::kGreen.ink).At(0, 3);
  choice->m_RV = Slab(card, "Video", kPill, palette::kGold).At(0, -100);
  Icon(choice->m_RV, "Video", 38).At(anchor::kLeft, 34, 2);
  Headline(choice->m_RV, "GET", 25, 90, palette::kGold.ink).At(18, 3);
  return choice;
}

std::shared_ptr<const AnimatorGraph> Sliding() {
  const auto slide = [](float from, float to, Ease ease) {
    // An offset of 0 marks the resting end of the slide, and the scrim is 0.4 opaque at that end
    // only. Sliding in runs from -800 to 0 and takes the scrim from 0 to 0.4; sliding out does the
    // reverse.
    return ClipBuilder{0.5f}
        .Number("Offer", widget_track::AnchoredY, {{0, from}, {0.5f, to, ease}})
        .Number("Scrim", widget_track::GraphicAlpha, {{0, from == 0 ? 0.4f : 0}, {0.5f, to == 0 ? 0.4f : 0}})
        .Build();
  };
  constexpr float kBelow = -800;
  // Each clip starts from the values where the other ends, which lets the states switch with no
  // cross-fade.
  const AnimatorLayer layer{
      .states = {
          {"In", slide(kBelow, 0, Ease::OutBack), 1, {{.to = "Out", .when = "in", .equals = 0, .fade_seconds = 0}}},
          {"Out", slide(0, kBelow, Ease::InBack), 1, {{.to = "In", .when = "in", .fade_seconds = 0}}}}};
  return std::make_shared<AnimatorGraph>(AnimatorGraph{.layers = {layer}});
}

}  // namespace

void BuildSkinOffer(const GameplayScene& scene) {
  const Ref<Node> root = Layer(scene.ui.screens, "SkinOffer");
  // The scrubber must already be under the scene's root, as its tool type is read here at once.
  // Inactive ones are searched too, because a tool may be put away at this point.
  root->Add<SkinUnlockManager>()->m_data.m_skinsData = {
      OfferSponges(scene.root->GetInChildren<Scrubber>(Inactive::Include))};

  const Ref<SkinUnlockView> view = root->Add<SkinUnlockView>();
  // Only this inner layer is hidden. The manager and the view stay on the outer node, which is
  // not.
  const Ref<Node> screen = view->m_skinsUnlockPanel = Layer(root, "Root").Hidden();
  Scrim(screen, 0);
  view->m_blur = AddScreenBlur(screen);
  // The blur was added after the scrim, so it is moved to the front of the sibling order to lie
  // beneath both the scrim and the panel.
  view->m_blur->Owner()->SetSiblingIndex(0);
  // With a group of its own the blur can fade apart from the panel. It starts fully transparent.
  view->m_blurCanvasGroup = view->m_blur->Owner()->Add<WidgetGroup>();
  view->m_blurCanvasGroup->alpha = 0;

  const auto panel = Panel(screen, "Offer", {476, 388});
  RibbonTitle(panel, "NEW LOOK!", 280, palette::kLilac).At(anchor::kTop, 0, -4);
  // The order counts: index 0 is the card to keep, index 1 the new one, which gets the sparkles
  // below. At 200 wide and 108 off centre, the cards leave a gap of 16.
  view->m_buttons = {AddChoice(panel, "KeepSkin", -108, palette::kLilac),
                     AddChoice(panel, "TakeSkin", 108, palette::kGold)};
  Sparkles(view->m_buttons[1]->m_icon->Owner(), {150, 130}, 5);
  view->m_anim = screen->Add<Animator>(Sliding());
}

}  // namespace salon
