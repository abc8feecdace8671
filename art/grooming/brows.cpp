// Brows to be trimmed, in the head bone's space. Only her left one is worked on, so every piece of it that can be cut
// carries its twin on the right.

#include <fmt/format.h>

#include "grooming/grooming.h"
#include "heads/face_plan.h"
#include "heads/skull.h"
#include "kit/noise.h"
#include "kit/solids.h"
#include "kit/uv.h"

namespace art {
namespace {

/// The picture's left half is a sparse brow and its right half a groomed one. Single hairs take this solid spot.
constexpr Vec2 kSolidSpot{0.25f, 0.97f};
constexpr float kBrowHeightInPicture = 0.88f;

struct BrowStyle {
  /// By the share of the way from head to tail, in head units.
  Ramp height;
  Ramp half_width;

  Vec2 At(float along, float across) const {
    return {glm::mix(0.14f, 0.65f, along), height(glm::clamp(along, 0.f, 1.f)) + across * HalfWidth(along)};
  }
  float HalfWidth(float along) const { return half_width(glm::clamp(along, 0.f, 1.f)); }
  /// The way that hair lies: up at the head, and then along the brow.
  Vec2 Grain(float along) const {
    const Vec2 tangent = glm::normalize(At(along + 0.03f, 0) - At(along - 0.03f, 0));
    return glm::normalize(tangent + Vec2(0, 0.1f + 0.9f * Smooth(0.3f, 0, along)));
  }
};

const std::array<BrowStyle, 4> kStyles = {{
    {{{0, 0.28f}, {0.5f, 0.33f}, {1, 0.25f}}, {{0, 0.008f}, {0.04f, 0.026f}, {0.5f, 0.028f}, {1, 0.003f}}},
    {{{0, 0.268f}, {0.35f, 0.318f}, {0.64f, 0.338f}, {1, 0.25f}},
     {{0, 0.01f}, {0.035f, 0.03f}, {0.14f, 0.037f}, {0.62f, 0.031f}, {1, 0.003f}}},
    {{{0, 0.285f}, {0.66f, 0.312f}, {1, 0.265f}},
     {{0, 0.014f}, {0.03f, 0.033f}, {0.12f, 0.04f}, {0.68f, 0.036f}, {1, 0.004f}}},
    {{{0, 0.255f}, {0.3f, 0.298f}, {0.68f, 0.352f}, {0.8f, 0.33f}, {1, 0.265f}},
     {{0, 0.018f}, {0.025f, 0.036f}, {0.1f, 0.04f}, {0.68f, 0.033f}, {1, 0.002f}}},
}};

Vec3 OverSkin(Vec2 place, float rise) {
  static const Skull kSkull;
  const Vec3 point = kSkull.Front(place);
  return point + kSkull.NormalAt(point) * rise;
}

Mesh WholeBrow(const BrowStyle& style) {
  Mesh brow = Surface(28, 6, [&](Vec2 uv) {
    const float along = glm::pow(uv.x, 1.4f);
    const float across = 2 * uv.y - 1;
    return OverSkin(style.At(along, across), 0.006f + 0.18f * style.HalfWidth(along) * Arch(across, 0.5f));
  });
  return ToBoneSpace(FitUvs(brow, {0.01f, 0.02f}, {0.49f, kBrowHeightInPicture}));
}

/// Lies on the skin of the +x half, from `root` to `root` + `reach`.
Mesh BrowHair(Vec2 root, Vec2 reach, float bend, float radius, float rise) {
  const Vec2 aside{-reach.y, reach.x};
  Mesh hair = Strand(Trace(6,
                           [&](float share) {
                             return OverSkin(root + reach * share + aside * bend * share * share,
                                             rise + 0.008f * glm::sin(share * 2));
                           }),
                     radius, 4);
  return ToBoneSpace(MapUvs(hair, [](Vec3) { return kSolidSpot; }));
}

/// Adds hairs of the +x half with their mirror image, as a node that stands amid the left ones.
void AddPair(Node& parent, const std::string& name, Mesh right) {
  const Vec3 middle = right.GetBounds().Center() * Vec3(-1, 1, 1);
  parent.Add(name, right.AddMirrored().Move(-middle)).At(middle);
}

/// Tufts that give the wanted shape its body.
void AddTufts(Node& parent, const BrowStyle& style, Dice& dice) {
  constexpr int kTufts = 14;
  for (int tuft = 0; tuft < kTufts; ++tuft) {
    Mesh hairs;
    for (const float across : {-0.72f, -0.4f, -0.08f, 0.25f}) {
      const float along = 0.02f + 0.85f * (static_cast<float>(tuft) + dice.Between(0, 1)) / kTufts;
      const float length = glm::mix(0.036f, 0.062f, Smooth(0, 0.3f, along));
      hairs.Add(BrowHair(style.At(along, across), style.Grain(along) * length, -0.12f, 0.0058f, 0.012f)
                    .Tint(Color(Vec3(dice.Between(0.7f, 1)), 1)));
    }
    AddPair(parent, fmt::format("Tuft{}", tuft), hairs);
  }
}

/// Unruly hair above and below the brow, past its tail, and across the bridge of the nose.
void AddUntidyHairs(Node& parent, const BrowStyle& style, Dice& dice) {
  constexpr int kHairsEachSide = 38;
  constexpr int kHairsOnBridge = 14;
  const auto add = [&](Vec2 root, Vec2 direction) {
    const Vec2 reach = glm::normalize(direction) * dice.Between(0.05f, 0.085f);
    AddPair(parent, fmt::format("Hair{}", parent.children.size()),
            BrowHair(root, reach, dice.Between(-0.35f, 0.35f), dice.Between(0.0042f, 0.006f), 0.005f)
                .Tint(Color(Vec3(dice.Between(0.7f, 1)), 1)));
  };
  for (const float side : {1.f, -1.f}) {
    for (int i = 0; i < kHairsEachSide; ++i) {
      const float along = 0.98f * (static_cast<float>(i) + dice.Between(0, 1)) / kHairsEachSide;
      const float clearance = i % 2 == 0 ? dice.Between(0.004f, 0.02f) : dice.Between(0.025f, 0.06f);
      add(style.At(along, side) + Vec2(0, side * clearance),
          {dice.Between(0.3f, 1) - 0.6f * Smooth(0.8f, 1, along), side * dice.Between(0.55f, 1)});
    }
  }
  for (int i = 0; i < kHairsOnBridge; ++i) {
    const float x = 0.012f + 0.095f * static_cast<float>(i) / kHairsOnBridge;
    add({x, 0.17f + 0.3f * x + 0.035f * static_cast<float>(i % 3)}, {dice.Between(0, 4 * x), 1});
  }
}

Image BrowPicture() {
  return Image(512, 64, [](Vec2 uv) {
    if (uv.y > kBrowHeightInPicture + 0.03f) return kWhite;
    const bool groomed = uv.x > 0.5f;
    const float along = glm::fract(2 * uv.x);
    const float streak = Noise(Vec2(along * 30 - uv.y * 9, uv.y * 2.5f));
    const float shade = groomed ? 0.8f + 0.16f * streak : 1;
    const float cover = groomed ? glm::mix(0.7f, 1.f, Smooth(0, 0.25f, along)) : 0.76f + 0.18f * streak;
    return Color(Vec3(shade), cover);
  });
}

Model Brows(int number) {
  const BrowStyle& style = kStyles.at(number);
  Dice dice(number + 1);
  Model model({Matte("Brow", Rgb(0x4a2c22)).Textured(Texture("Grooming/Brow"), Alpha::Blend)});
  Node& wanted = model.Add("Final");
  wanted.Add("Left", WholeBrow(style).MirrorX());
  wanted.Add("Right", WholeBrow(style));
  AddTufts(wanted, style, dice);
  AddUntidyHairs(model.Add("Raw"), style, dice);
  return model;
}

}  // namespace

void AddBrows(Workshop& workshop) {
  workshop.Add("Grooming/Brow", BrowPicture);
  for (int number = 0; number < std::ssize(kStyles); ++number) {
    workshop.Add(fmt::format("Models/Grooming/Brows{}", number), [number] { return Brows(number); });
  }
}

}  // namespace art
