/*
 * Builds the cards of the option tray as templates, one for each CardKind, from a table of sizes.
 * CardTemplate is the way in: it registers a builder under the card's name when none is there yet,
 * then hands out the template's OptionCard. BuildCard makes a root that takes up room in the row
 * and, inside it, a Body with all that is seen. The clips scale Body alone, so the root keeps its
 * size in the row while a card moves.
 */
#include "content/gameplay/option_cards.h"

#include "content/gameplay/hud_parts.h"
#include "content/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "foundation/layers.h"
#include "gameplay/hud/option_card.h"

namespace salon {
namespace {

using namespace kit;

// The visible size is kept apart from the room in the row. At a spacing of -10, nail cards of
// pitch 111 stand 101 apart, so faces 92 wide leave gaps of 9.
struct CardLayout {
  const char* name;
  Vec2 size;
  /// The room that the card takes in its row.
  float pitch;
  /// Down from the middle of the row, which the rules put higher for nails than for skins.
  float drop;
  bool has_tag;
};

/// Five nail cards fit across the screen, with a margin, at the rows' spacing of -10.
constexpr CardLayout kLayouts[] = {
    {"ToolSkinCard", {108, 126}, 116, 0, true},
    {"NailShapeCard", {92, 122}, 111, 25, true},
    {"NailPolishCard", {88, 108}, 111, 25, false},
};

// Keys pair a time with a scale. In and both click clips end at 1, so they leave the card at full
// size, while Out ends at 0. OutBack overshoots 1 before it settles.
std::shared_ptr<AnimatorGraph> CardMotion() {
  const auto scale = [](const char* name, float seconds, const std::vector<Key<float>>& keys) {
    return AnimatorState{.name = name, .clip = ClipBuilder{seconds}.Scale("Body", keys).Build()};
  };
  auto graph = std::make_shared<AnimatorGraph>();
  graph->layers.push_back({.states = {
                               scale("In", 0.4f, {{0, 0.3f}, {0.4f, 1, Ease::OutBack}}),
                               scale("Out", 0.2f, {{0, 1}, {0.2f, 0, Ease::InBack}}),
                               scale("Click", 0.36f, {{0, 1}, {0.08f, 0.88f}, {0.22f, 1.08f}, {0.36f, 1}}),
                               scale("ClickOther", 0.24f, {{0, 1}, {0.1f, 0.95f}, {0.24f, 1}}),
                           }});
  return graph;
}

void AddHint(OptionCard& card, Ref<Node> body) {
  const auto badge = Shape(body, "Hint", {74, 28}, kWhite, kRound).At(anchor::kTop, 0, 0);
  badge->gradient = {palette::kRose.light, palette::kRose.main};
  badge->rim_width = 2.5f;
  Icon(badge, "Heart", 34).At(-27, 1).Turned(12);
  card.HeartsText = Headline(badge, "+0", 17, 46, palette::kRose.ink).At(11, 0);
  card.m_Hint = badge;
  Pulse(badge, 0.08f, 0.9f);
}

void AddPremiumTrimmings(OptionCard& card, Ref<Node> body, Vec2 size) {
  const auto frame = Shape(body, "Premium", size, kTransparent, 20);
  frame->rim_width = 3;
  frame->rim_color = palette::kGold.main;
  card.m_PremiumObjectContainer = frame;
  card.m_RvIcon = Icon(body, "Video", 40).At(anchor::kRight, -14, -4);
  card.particleSystem = AddGlitter(body, size);
  card.m_MainBgSelectionColor = Rgb(0xfff0b8);
  card.m_SelectionBgSelectionColor = palette::kGold.light;
}

// The root is taller than the card by twice the drop, so lowering Body by the drop sets it flush
// with the root's lower edge. For NailShapeCard the root is 122 + 2 * 25 = 172 high and Body spans
// -86 to 36 about its middle.
Ref<Node> BuildCard(Ref<Node> shelf, const CardLayout& layout) {
  const Ref<Node> root =
      Box(shelf, layout.name, {layout.pitch, layout.size.y + 2 * layout.drop}).Root()->OnLayer(layers::kInterface);
  const Ref<OptionCard> card = root->Add<OptionCard>();
  card->m_Button = root->Add<Button>();
  card->m_Animator = root->Add<Animator>(CardMotion());
  card->m_SelectedScale = 1.07f;

  const Ref<Node> body = Box(root, "Body", layout.size).At(0, -layout.drop);
  card->m_SelectionBg = Shape(body, "Selection", layout.size + 11.0f, palette::kGreen.main, 25);
  card->m_MainBg = Card(body, "Face", layout.size);
  card->m_Picture = Icon(body, "", layout.size.x - 12).At(0, layout.has_tag ? 9 : 0);
  card->handle = Shape(body, "Handle", {26, 5}, palette::kBlush, kRound).At(anchor::kTop, 0, -9);
  if (layout.has_tag) {
    card->m_NameTag =
        Shape(body, "NameTag", {layout.size.x - 14, 22}, palette::kHollow, kRound).At(anchor::kBottom, 0, 18);
    card->m_NameTagText = Label(card->m_NameTag, "", 14, layout.size.x - 26);
  }
  AddPremiumTrimmings(*card, body, layout.size);
  AddHint(*card, body);
  return root;
}

}  // namespace

// At 4 stars a second, living 0.7 to 1.1 s, about three or four show at once.
Ref<ParticleSystem> AddGlitter(Ref<Node> body, Vec2 size) {
  return AddParticles(body, "Glitter",
                      {.play_on_enable = true,
                       .loop = true,
                       .rate = 4,
                       .box = {size, 0},
                       .speed = 6,
                       .follows_node = true,
                       .lifetime = {0.7f, 1.1f},
                       .size = {14, 24},
                       .grow_in = 0.4f,
                       .shape = ParticleShape::Sparkle});
}

Ref<OptionCard> CardTemplate(CardKind kind) {
  // The enum's value is the index, so CardKind and kLayouts must keep the same order.
  const CardLayout& layout = kLayouts[static_cast<int>(kind)];
  const std::string path = fmt::format("Templates/{}", layout.name);
  // The builder can hold layout by reference because kLayouts lives as long as the program.
  if (!LoadTemplate(path)) ProvideTemplate(path, [&layout](Ref<Node> shelf) { return BuildCard(shelf, layout); });
  return LoadTemplate(path)->Get<OptionCard>();
}

}  // namespace salon
