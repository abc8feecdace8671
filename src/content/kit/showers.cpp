/*
 * Turns particle descriptions into systems hung under a given parent and returns each system for
 * the caller to play. The two showers share one looping, downward description and change only what
 * sets them apart, while the star burst is described in one piece. Confetti is a small tree of
 * three systems: the returned one, at the left, owns the right-hand stream and the opening burst,
 * so moving or hiding its node affects the others too.
 */
#include "content/kit/showers.h"

#include "engine/assets/resources.h"

namespace salon::kit {
namespace {

// Lies 40 above the upper edge of a centred canvas, so pieces enter from out of sight.
constexpr Vec3 kAboveTheScreen{0, kCanvasSize.y / 2 + 40, 0};

ParticleEffect Falling() {
  return {.loop = true,
          .box = {kCanvasSize.x, 0, 0},
          .direction = {0, -1, 0},
          .cone = 10,
          .speed = {150, 280},
          .sway = 18,
          .lifetime = 4.5f,
          .rotation = {-30, 30},
          .spin = {-60, 60}};
}

}  // namespace

Ref<ParticleSystem> ConfettiShower(Ref<Node> parent) {
  // It keeps falling at the sides only, clear of the face or prize in the middle.
  constexpr float kStreamWidth = 130;
  // Puts a stream's outer edge on the canvas edge: on a canvas 720 wide, (720 - 130) / 2 = 295, so
  // the stream covers 230 to 360.
  constexpr Vec3 kToSide{(kCanvasSize.x - kStreamWidth) / 2, 0, 0};
  ParticleEffect confetti = Falling();
  confetti.box.x = kStreamWidth;
  confetti.cone = 5;
  confetti.rate = 6;
  confetti.size = {9, 14};
  confetti.spin = {-220, 220};
  confetti.tumble = 1.3f;
  confetti.shape = ParticleShape::Square;
  confetti.aspect = 1.6f;
  confetti.colors = {palette::kRose.main, palette::kGold.light, palette::kMint.main, palette::kLilac.main, kWhite};
  const Ref<ParticleSystem> trickle = AddParticles(parent, "Confetti", confetti);
  trickle->Owner()->At(kAboveTheScreen - kToSide);
  // Placed from the left stream, not from the screen: -kToSide + 2 * kToSide ends at +kToSide.
  AddParticles(trickle->Owner(), "OtherSide", confetti)->Owner()->At(2.0f * kToSide);

  confetti.box.x = kCanvasSize.x;
  confetti.loop = false;
  confetti.rate = 0;
  confetti.burst = 70;
  confetti.speed = {260, 680};
  confetti.lifetime = {2, 3.5f};
  // Reuses the description as a single burst across the full width; +kToSide cancels the parent's
  // offset and centres it.
  AddParticles(trickle->Owner(), "FirstHandful", confetti)->Owner()->At(kToSide);
  return trickle;
}

Ref<ParticleSystem> IconShower(Ref<Node> parent, const std::string& icon) {
  ParticleEffect icons = Falling();
  icons.rate = 4;
  icons.size = {34, 52};
  icons.texture = LoadTexture("Icons/" + icon);
  const Ref<ParticleSystem> shower = AddParticles(parent, "Shower", icons);
  shower->Owner()->At(kAboveTheScreen);
  return shower;
}

Ref<ParticleSystem> StarBurst(Ref<Node> parent) {
  return AddParticles(parent, "Stars",
                      {.burst = 22,
                       .speed = {220, 420},
                       .drag = 3,
                       .lifetime = {0.7f, 1.1f},
                       .size = {18, 34},
                       .end_size = 0.3f,
                       .rotation = {0, 360},
                       .spin = {-200, 200},
                       .texture = LoadTexture("Icons/Star")});
}

}  // namespace salon::kit
