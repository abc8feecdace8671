/*
 * Assembles the interface of the gameplay scene and wires its widgets into the components that run
 * it. `BuildInterfaceRoot` makes the canvas and its layers first, then the counters in the top
 * bar, and last the consent screen and a separate canvas for advertisements; what is added later
 * lies in front. The burst templates stand apart from that tree: they are built under
 * `Templates()` on first request and found there by name afterwards.
 */
#include "content/kit/interface_root.h"

#include "content/kit/service_screens.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/burst_effects.h"
#include "foundation/cash_animation.h"
#include "foundation/heart_animation.h"
#include "foundation/ui_manager.h"

namespace salon {
namespace {

using namespace kit;

/// Coins in a flight, and banknotes or hearts in a burst.
constexpr int kPieces = 10;

struct Counter {
  Ref<Node> bar;
  Ref<Node> icon;
  Ref<Text> amount;
};

/// A pill with an icon over its left end. `right` is the gap to the screen's right edge.
Counter AddCounter(Ref<Node> top_bar, const std::string& icon, float width, float right) {
  // A pill is placed by its centre, so half its width is added to the gap. The cash pill covers 16
  // to 156 from the right edge and the diamonds 192 to 296. The coin sticks out 29 - 6 = 23 to the
  // left of its pill, which the space between them must hold.
  const auto pill = Card(top_bar, icon + "Bar", {width, 44}, kRound).At(anchor::kTopRight, -right - width / 2, -44);
  const auto amount = Label(pill, "0", 27, width - 56).At(14, 1).Named(icon + "Count");
  amount->weight = 0.028f;
  return {pill, Icon(pill, icon, 58).At(anchor::kLeft, 6, 1), amount};
}

std::vector<Ref<Node>> AddPieces(Ref<Node> parent, const std::string& icon, float size, float most_turn) {
  std::vector<Ref<Node>> pieces;
  pieces.reserve(kPieces);
  // The sine gives each piece a fixed tilt that looks random: with `most_turn` at 28 the first
  // three stand at 0, 19 and -28 degrees.
  for (int i = 0; i < kPieces; ++i)
    pieces.push_back(Icon(parent, icon, size).Turned(most_turn * std::sin(2.4f * i)).Hidden());
  return pieces;
}

Ref<CashAnimation> AddCashCounters(Ref<Node> top_bar) {
  const Ref<CashAnimation> counters = top_bar->Add<CashAnimation>();
  const Counter cash = AddCounter(top_bar, "Coin", 140, 16);
  counters->m_CashBar = cash.bar;
  counters->m_CashIcon = cash.icon;
  counters->m_CashText = cash.amount;
  const Counter diamonds = AddCounter(top_bar, "Diamond", 104, 192);
  counters->m_DiamondBar = diamonds.bar;
  counters->m_DiamondIcon = diamonds.icon;
  counters->m_DiamondsText = diamonds.amount;
  // Made after both counters, so that the coins fly in front of them.
  counters->m_CoinsContainer = Box(top_bar, "FlyingCoins");
  // They fly at scale 0.4.
  AddPieces(counters->m_CoinsContainer, "Coin", 120, 15);
  return counters;
}

// `pieces` names the vector in `Burst` that receives the icons, which lets one body serve both
// kinds of burst. The node's name is the only key, so an icon must belong to a single `Burst`
// type; otherwise the lookup would ask a node for a component it was not built with.
template <class Burst>
Ref<Burst> BurstTemplate(const std::string& icon, float size, std::vector<Ref<Node>> Burst::*pieces) {
  const std::string name = icon + "Burst";
  for (const Ref<Node>& known : Templates()->Children()) {
    if (known->Name() == name) return known->Get<Burst>();
  }
  const Ref<Node> node = Templates()->AddChild(name)->OnLayer(kInterfaceLayer);
  const Ref<Burst> burst = node->Add<Burst>();
  (*burst).*pieces = AddPieces(node, icon, size, 28);
  return burst;
}

}  // namespace

InterfaceRoot BuildInterfaceRoot(Ref<Node> scene) {
  const Ref<Node> root = scene->AddChild("Interface");
  const Ref<Node> canvas = AddScreenCanvas(root, "Canvas")->Owner();
  // Initialisers run in the order written, so the layers join the canvas from back to front.
  // Reordering the fields changes what covers what.
  InterfaceRoot ui{.camera = AddInterfaceCamera(root),
                   .screens = Layer(canvas, "Screens"),
                   .top_bar = Layer(canvas, "TopBar"),
                   .effects = Layer(canvas, "Effects"),
                   .overlay = Layer(canvas, "Overlay")};

  const Ref<UIManager> manager = root->Add<UIManager>();
  manager->MainUIContainer = ui.effects;
  manager->UICamera = ui.camera;

  // The hearts take the place of the cash during a visit.
  const Counter hearts = AddCounter(ui.top_bar, "Heart", 112, 16);
  // This component sits on the heart bar itself and so is inactive along with it, whereas
  // `CashAnimation` sits on the top bar.
  ui.hearts = hearts.bar->Hidden()->Add<HeartAnimation>();
  ui.hearts->m_HeartIcon = hearts.icon;
  ui.hearts->m_HeartCount = hearts.amount;
  ui.cash = AddCashCounters(ui.top_bar);

  // It joins the canvas after the four layers, and so covers even the overlay.
  AddConsentScreen(canvas);
  // An advertisement stops the game's time, so it must also cover the confetti that hangs in the air meanwhile.
  constexpr int kAboveTheConfetti = 20;
  const Ref<Canvas> advertisements = AddScreenCanvas(root, "Advertisements");
  advertisements->sorting_order = kAboveTheConfetti;
  AddAdScreen(advertisements->Owner());
  return ui;
}

Ref<CashBurstAndCollectAnimationController> CashBurstTemplate() {
  return BurstTemplate("Banknote", 78, &CashBurstAndCollectAnimationController::Cash);
}

Ref<HeartAddAnimationController> HeartBurstTemplate() {
  return BurstTemplate("Heart", 44, &HeartAddAnimationController::Hearts);
}

}  // namespace salon
