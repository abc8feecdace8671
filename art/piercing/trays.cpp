/*
 * Builds the jewellery tray, the bead box and the picture for the premium card. Slab and Piping
 * make a rounded plate and a rim from the same size and corner, so giving both the same numbers
 * lays the rim along the plate's edge. Plates are centred on their z, so a rim's z has to be
 * worked out from the plate's depth.
 */
#include "kit/solids.h"
#include "piercing/piercing.h"

namespace art {
namespace {

/// Velvet under a spotlight.
Image Velvet(Color lit, Color deep) {
  return {64, 64, [=](Vec2 uv) { return glm::mix(deep, lit, Bell(uv, Vec2(0.5f, 0.6f), Vec2(0.48f, 0.4f))); }};
}

Mesh Piping(Vec2 size, float corner, float radius, float z, const std::string& material) {
  const Path path = ToPath(RectOutline(size, corner), z);
  return Sweep(path, {.radius = radius, .sides = 8, .up = kForward, .closed = true}).Material(material);
}

Mesh Slab(Vec2 size, float corner, float depth, float z, const std::string& material) {
  return Extrude(RectOutline(size, corner), depth, depth * 0.4f).Move({0, 0, z}).Material(material);
}

}  // namespace

Image PremiumCard() {
  return Velvet(Rgb(0xff6fa0), Rgb(0xb01458)).Change([](Vec2 uv, Color color) {
    const Vec2 offset = (uv - Vec2(0.5f, 0.58f)) * Vec2(0.7f, 1);
    // Ten rays, at most a quarter gold. The count must be whole, or a seam would show where atan2
    // jumps from pi to -pi.
    return glm::mix(color, Rgb(0xffd66b), 0.25f * Smooth(-0.3f, 0.5f, std::sin(10 * std::atan2(offset.y, offset.x))));
  });
}

Model JewelleryTray() {
  constexpr Vec2 kBase{1.96f, 0.58f};
  constexpr Vec2 kCard{0.296f, 0.49f};
  Model model({Glossy("Lacquer", Rgb(0xfff3f6)), Gold("Gold"), Glossy("Button", Rgb(0x35cdb8)),
               Unlit("Velvet").Textured(Velvet(Rgb(0x9d74d6), Rgb(0x4d2680))),
               Material{"Flush", Rgb(0xff6f70, 0.6f), Shading::Skin, 0.4f}});
  // The slab is centred on 0.16 and 0.08 deep, so its front is at 0.12, where the piping runs.
  model.Add("Base", Slab(kBase, 0.1f, 0.08f, 0.16f, "Lacquer").Add(Piping(kBase, 0.1f, 0.016f, 0.12f, "Gold")));
  model.Add("Card", Slab(kCard, 0.06f, 0.03f, 0.11f, "Velvet").Add(Piping(kCard, 0.06f, 0.006f, 0.1f, "Gold")));

  Mesh arrow = Ellipsoid({0.11f, 0.11f, 0.04f}).Material("Button");
  arrow.Add(Torus(0.11f, 0.012f).Rotate(90, 0, 0).Material("Gold"));
  const Path chevron{{-0.018f, 0.048f, -0.04f}, {0.036f, 0, -0.04f}, {-0.018f, -0.048f, -0.04f}};
  model.Add("Arrow", arrow.Add(Tube(RoundCorners(chevron, 0.015f), 0.015f).Material("Lacquer")));
  model.Add("Swell", Ellipsoid({0.052f, 0.052f, 0.014f}).Material("Flush"));
  return model;
}

Model BeadBox() {
  constexpr Vec2 kSize{0.4f};
  constexpr float kCorner = 0.09f;
  constexpr float kDepth = 0.08f;
  Model model({Glossy("Shell", Rgb(0xff8fc0)), Gold("Gold"), Metal("Mirror", Rgb(0xb5dcff)),
               Unlit("Velvet").Textured(Velvet(Rgb(0x8a5fc7), Rgb(0x431f73)))});

  // The wall's section is 0.13 high and centred on 0.015, so its top is at 0.08, which is kDepth.
  // Change them together, as the rim and the lid's hinge use kDepth.
  const SweepOptions wall{.section = RectOutline({0.03f, 0.13f}, 0.012f, 2), .up = kForward, .closed = true};
  Mesh box = Sweep(ToPath(RectOutline(kSize, kCorner), 0.015f), wall).Material("Shell");
  box.Add(Slab(kSize, kCorner, 0.03f, -0.02f, "Velvet")).Add(Piping(kSize, kCorner, 0.016f, kDepth, "Gold"));
  model.Add("Box", box);
  // An empty node at the origin, with no mesh of its own.
  model.Add("Floor");

  // From the hinge to the middle of the lid: half the box's height down.
  const Vec3 middle{0, -kSize.y / 2, 0};
  Mesh lid = Slab(kSize + 0.035f, kCorner + 0.015f, 0.06f, 0.035f, "Shell");
  lid.Add(Slab(kSize - 0.09f, kCorner - 0.03f, 0.02f, 0.058f, "Velvet"));
  lid.Add(Piping(kSize - 0.09f, kCorner - 0.03f, 0.009f, 0.066f, "Gold"));
  lid.Add(Ellipsoid({0.15f, 0.15f, 0.04f}).Move({0, 0, 0.006f}).Material("Mirror"));
  lid.Add(Torus(0.15f, 0.009f).Rotate(90, 0, 0).Material("Gold"));
  lid.Add(Ellipsoid({0.04f, 0.02f, 0.026f}).Move(middle + Vec3{0, -0.016f, 0.012f}).Material("Gold"));
  // The lid's parts move down by half a box while its node goes up by as much, so the closed lid
  // covers the box and turns about its upper edge. "Display" is a child of the lid and swings with
  // it.
  model.Add("Lid", lid.Move(middle)).At(kForward * kDepth - middle).Add("Display").At(middle + kForward * 0.07f);
  return model;
}

}  // namespace art
