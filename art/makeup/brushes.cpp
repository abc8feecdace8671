// The make-up tools, in world units. Each touches the work at its origin, and its handle runs up along +y.
#include <fmt/format.h>

#include <array>

#include "kit/canvas.h"
#include "kit/noise.h"
#include "kit/snapshot.h"
#include "kit/solids.h"
#include "makeup/makeup.h"

namespace art {
namespace {

// Lacquer gives 0, 1 and 2 their own patterns, and any higher number falls to the golden one.
constexpr int kSkinCount = 4;
constexpr Color kRoseGold = Rgb(0xffc0a0);

/// A handle's lacquer: plain, candy-striped, starry or golden. v runs along the handle.
Image Lacquer(Color own, int skin) {
  return Image(128, 256, [=](Vec2 uv) {
    const NoiseCell cell = CellAt(uv * Vec2(9, 26), skin);
    switch (skin) {
      case 0:
        return Mix(own, Lighter(own, 0.45f), Smooth(0.2f, 1, uv.y));
      case 1:
        // The factor of u is a whole number, so the stripes meet where the texture closes round
        // the handle.
        return Mix(own, Rgb(0xfff8f1), Smooth(-0.08f, 0.08f, glm::sin(2 * kPi * (2 * uv.x + 8 * uv.y))));
      case 2:
        // Each cell's star has its own size: a pick of 0.5 is white out to 0.05 and gone by 0.16.
        // The extra 0.01 keeps the two edges apart when the pick is 0.
        return Mix(Mix(Rgb(0x221858), Darker(own, 0.15f), 0.3f + 0.7f * TilingNoise(uv, {2, 5})), kWhite,
                   Smooth(0.3f * cell.pick + 0.01f, 0.1f * cell.pick, cell.distance));
      default:
        return Mix(Mix(Rgb(0xf0a828), Rgb(0xffe488), cell.pick), Rgb(0xfffbe8), Smooth(0.08f, 0.02f, cell.edge));
    }
  });
}

/// Fine hairs that change colour towards their ends, at v = 0.
Material Bristles(Color tips, Color roots) {
  return Cloth("Bristles").Textured(Image(256, 64, [=](Vec2 uv) {
    const float hair = TilingNoise(uv, {60, 2}, 2);
    // The hair noise shifts v before the colours are mixed, so the border between tips and roots
    // is ragged instead of a straight ring.
    return Darker(Mix(tips, roots, Smooth(0.25f, 0.75f, uv.y + 0.15f * hair)), 0.07f + 0.14f * hair);
  }));
}

Mesh Turned(const Outline& profile, const std::string& material, int sides = 28) {
  // Profile points are (radius, height). The material's name has to match one that Tool puts in
  // the model.
  return Lathe(Spline(profile, 5), sides).Material(material);
}

/// A metal sleeve with two crimps.
Mesh Ferrule(float from, float to, float low_radius, float high_radius) {
  Mesh sleeve = Cone(low_radius, high_radius, to - from, 0.003f, 28).Move({0, (from + to) / 2, 0});
  // The crimps are measured down from the upper end, so a sleeve needs more than 0.028 of length.
  // The shortest, on the liner pen, has 0.04.
  for (const float back : {0.012f, 0.028f})
    sleeve.Add(Torus(high_radius - 0.0015f, 0.003f, 28, 6).Move({0, to - back, 0}));
  return sleeve.Material("Metal");
}

/// Swells a little, then tapers to a round end.
Mesh Handle(float from, float length, float radius) {
  Outline profile{{0.95f, 0}, {1.12f, 0.16f}, {1.02f, 0.45f}, {0.72f, 0.85f}, {0.58f, 0.97f}, {0, 1}};
  // The profile is in shares of the radius and length, and becomes world units here.
  for (Vec2& point : profile) point = {point.x * radius, from + point.y * length};
  return Turned(profile, "Handle");
}

/// A deformation of the first `length` of a brush, which `change` gets a share of: 1 at the tip and 0 at the ferrule.
Deformation OfBristles(float length, std::function<Vec3(Vec3, float)> change) {
  // Halfway up the bristles the share is 0.5. A tip that dips below y = 0 gets slightly more than
  // 1, and everything above `length` gets 0, so `change` must leave a point alone at 0.
  return [=](Vec3 point) { return change(point, glm::max(1 - point.y / length, 0.f)); };
}

Mesh& AddPressedShape(Mesh& brush, float length) {
  return brush.AddShape("Pressed", OfBristles(length, [=](Vec3 point, float free) {
                          // The bend uses the square of the share, so it starts gently at the
                          // ferrule. At a share of 1 and a length of 0.14, the bristles spread to
                          // 1.5 times their width and shift by 0.017 in x and 0.014 in y.
                          return point * Vec3(1 + 0.5f * free, 1, 1 - 0.2f * free) +
                                 Vec3(0.12f, 0.1f, 0) * length * free * free;
                        }));
}

/// `tuft` is the profile of the bristles, whose last point lies in the ferrule.
Mesh Brush(const Outline& tuft, float handle_radius) {
  // The last profile point gives both the sleeve's radius and its height, so a longer tuft pushes
  // the ferrule and handle up by itself. For the shadow brush, the root at 0.14 puts the sleeve
  // from 0.132 to 0.27 and the handle from 0.268; these overlaps hide the joins.
  const Vec2 root = tuft.back();
  const float sleeve_end = root.y + 0.13f;
  Mesh brush = Turned(tuft, "Bristles", 40);
  brush.Add(Ferrule(root.y - 0.008f, sleeve_end, root.x + 0.003f, handle_radius + 0.001f));
  brush.Add(Handle(sleeve_end - 0.002f, 0.5f, handle_radius));
  // The shape is added last, with the whole brush in the mesh; the parts above the root have a
  // share of 0 and stay put.
  return AddPressedShape(brush, root.y);
}

Model Tool(Mesh mesh, Material tip, const Texture& lacquer, Color metal) {
  // "Metal" and "Handle" are fixed names that every recipe's parts use. The tip's material brings
  // its own name, which the working end of the mesh must carry.
  return Model("Tool", std::move(mesh), {std::move(tip), Metal("Metal", metal), Glossy("Handle").Textured(lacquer)});
}

Model ShadowBrush(const Texture& lacquer) {
  const Outline tuft{{0, -0.012f}, {0.028f, 0}, {0.048f, 0.04f}, {0.044f, 0.09f}, {0.027f, 0.14f}};
  return Tool(Brush(tuft, 0.029f), Bristles(Rgb(0xf578b8), Rgb(0xfff0e4)), lacquer, Rgb(0xffcf6b));
}

Model LayerBrush(const Texture& lacquer) {
  // Has to be the height of the tuft's last point, so that the shapes fade out where the bristles
  // enter the ferrule.
  constexpr float kLength = 0.15f;
  Mesh brush = Brush({{0, -0.012f}, {0.034f, 0}, {0.054f, 0.04f}, {0.048f, 0.095f}, {0.029f, kLength}}, 0.03f);
  brush.AddShape("Flat", OfBristles(kLength, [](Vec3 point, float free) {
                   return point * Vec3(1 + 0.25f * free, 1, 1 - 0.55f * free);
                 }));
  // Tilts the end: x times the share lifts one side and lowers the other. A point at x = 0.03 with
  // a share of 1 rises by 0.021.
  brush.AddShape("Angled", OfBristles(kLength, [](Vec3 point, float free) {
                   return point * Vec3(1, 1, 1 - 0.4f * free) + kUp * (0.7f * point.x * free);
                 }));
  brush.AddShape("Pointed", OfBristles(kLength, [](Vec3 point, float free) {
                   return point * Vec3(1 - 0.55f * free, 1, 1 - 0.55f * free);
                 }));
  return Tool(brush, Bristles(Rgb(0x9a6cf0), Rgb(0xfff4fa)), lacquer, kRoseGold);
}

/// Short and cut flat, for dabbing.
Model StencilBrush(const Texture& lacquer) {
  // The first two points differ by only 0.001 in height over a radius of 0.036, which makes the
  // end nearly flat.
  const Outline tuft{{0, -0.004f}, {0.036f, -0.003f}, {0.047f, 0.008f}, {0.043f, 0.05f}, {0.034f, 0.095f}};
  return Tool(Brush(tuft, 0.034f), Bristles(Rgb(0xfff6ea), Rgb(0x6a4438)), lacquer, Rgb(0xdfe3ec));
}

Model LinerPen(const Texture& lacquer) {
  Mesh pen = Turned({{0, 0}, {0.004f, 0.012f}, {0.0095f, 0.045f}, {0.0095f, 0.07f}}, "Nib");
  // Starts 0.004 below the top of the fine point and slightly wider, so it closes round it.
  pen.Add(Turned({{0.0105f, 0.066f}, {0.014f, 0.09f}, {0.021f, 0.13f}, {0.022f, 0.17f}}, "Nib"));
  pen.Add(Ferrule(0.165f, 0.205f, 0.024f, 0.025f));
  // Spans 0.202 to 0.542, so both ends are hidden inside the ferrules.
  pen.Add(Cylinder(0.0245f, 0.34f, 0.004f, 28).Move({0, 0.372f, 0}).Material("Handle"));
  pen.Add(Ferrule(0.535f, 0.585f, 0.025f, 0.025f));
  return Tool(pen, Glossy("Nib", Rgb(0x241828)), lacquer, Rgb(0xffcf6b));
}

Model GlueBrush(const Texture& lacquer) {
  constexpr float kLength = 0.085f;
  Mesh brush = Turned({{0, -0.006f}, {0.016f, 0.004f}, {0.024f, 0.035f}, {0.011f, kLength}}, "Glue");
  // The rod runs from 0.08, inside the glue tip, to 0.24, inside the ferrule.
  brush.Add(Cylinder(0.011f, 0.16f, 0.003f).Move({0, 0.16f, 0}).Material("Metal"));
  brush.Add(Ferrule(0.235f, 0.28f, 0.04f, 0.04f));
  brush.Add(Turned({{0.038f, 0.278f}, {0.038f, 0.36f}, {0.031f, 0.5f}, {0.024f, 0.535f}, {0, 0.545f}}, "Handle"));
  // The shape's length is the glue tip's alone, so pressing leaves the ferrule and handle still.
  return Tool(AddPressedShape(brush, kLength), Glossy("Glue", Rgb(0x8fe6f0)), lacquer, Rgb(0xdfe3ec));
}

/// A little rake, whose teeth hook under the lashes.
Model LashComb(const Texture& lacquer) {
  Mesh comb = RoundedBox({0.125f, 0.026f, 0.014f}, 0.006f, 3).Move({0, 0.045f, 0});
  // Nine teeth, the outermost at 0.054 either side, which keeps them within the bar's half width
  // of 0.0625.
  for (int tooth = -4; tooth <= 4; ++tooth) {
    const float x = 0.0135f * static_cast<float>(tooth);
    comb.Add(
        Tube(Spline(Path{{x, 0.04f, 0}, {x, 0.012f, 0}, {x, -0.012f, 0.008f}}, 3), {{0, 0.0042f}, {1, 0.0024f}}, 6));
  }
  // Names the bar and teeth before the metal is added, or the neck would become "Comb" too.
  comb.Material("Comb").Add(Turned({{0.02f, 0.05f}, {0.009f, 0.08f}, {0.009f, 0.15f}, {0.02f, 0.19f}}, "Metal"));
  comb.Add(Ferrule(0.185f, 0.23f, 0.022f, 0.024f)).Add(Handle(0.228f, 0.42f, 0.023f));
  return Tool(comb, Glossy("Comb", Rgb(0x48d8c4)), lacquer, Rgb(0xdfe3ec));
}

/// A plump, quilted cotton pad in a holder. It faces the player, with the handle behind its upper edge.
Model CleansingPad(const Texture& lacquer) {
  constexpr float kRadius = 0.105f;
  const Image quilting(256, 256, [](Vec2 uv) {
    // The sum and difference of u and v turn the grid by 45 degrees. The larger part of `cell` is
    // near 0 in the middle of a diamond and 0.5 on a seam.
    const Vec2 cell = glm::abs(glm::fract(Vec2(uv.x + uv.y, uv.x - uv.y) * 4.5f) - 0.5f);
    const float rim = 2 * glm::distance(uv, Vec2(0.5f));
    // The diagonal seams fade out between 0.76 and 0.8 of the way to the rim, where a stitched
    // ring takes over.
    const float seam =
        glm::max(Smooth(0.36f, 0.5f, glm::max(cell.x, cell.y)) * Smooth(0.8f, 0.76f, rim), Bell(rim, 0.8f, 0.035f));
    return Mix(kWhite, Rgb(0xd4cce8), 0.8f * seam + 0.08f * Noise(uv * 90.f));
  });
  Mesh pad = Extrude(EllipseOutline(Vec2(kRadius), 40), 0.04f, 0.018f, 4).Material("Cotton");
  pad.Add(Extrude(HeartOutline(0.075f), 0.02f, 0.008f).Rotate(0, 0, 180).Move({0, 0.075f, -0.024f}).Material("Metal"));
  pad.Add(Ferrule(0.09f, 0.17f, 0.015f, 0.025f).Move({0, 0, -0.02f}))
      .Add(Handle(0.168f, 0.4f, 0.025f).Move({0, 0, -0.02f}));
  pad.AddShape("Pressed", [](Vec3 point) {
    // This pad is centred on its origin, so the squash goes by height instead of by OfBristles:
    // full below 0.02 and none above 0.1, which leaves the handle in place.
    const float squash = Smooth(0.1f, 0.02f, point.y);
    return point * Vec3(1 + 0.1f * squash, 1 + 0.06f * squash, 1 - 0.3f * squash);
  });
  return Tool(pad, Cloth("Cotton").Textured(quilting), lacquer, kRoseGold);
}

Model Lipstick(const Texture& lacquer) {
  constexpr float kRadius = 0.042f;
  Mesh stick = Turned({{0, -0.02f}, {0.026f, -0.014f}, {0.039f, 0.015f}, {kRadius, 0.06f}, {kRadius, 0.14f}}, "Colour");
  // Cuts the slant into the mesh itself rather than adding a shape. It runs before the ferrule is
  // added, so only the stick is slanted, and it ends at 0.13, inside the sleeve.
  stick.Deform(OfBristles(0.13f, [](Vec3 point, float free) { return point + kUp * (0.8f * point.x * free); }));
  stick.Add(Ferrule(0.125f, 0.25f, 0.048f, 0.048f)).Add(Torus(0.055f, 0.008f).Move({0, 0.255f, 0}).Material("Metal"));
  stick.Add(Cylinder(0.059f, 0.21f, 0.014f, 32).Move({0, 0.362f, 0}).Material("Handle"));
  return Tool(stick, Glossy("Colour", Rgb(0xe01448)), lacquer, Rgb(0xffcf6b));
}

/// As tall as a head, and upright under its nozzle, which sprays along +z.
Model SprayCan(const Texture& lacquer) {
  Mesh can = Cylinder(0.075f, 0.15f, 0.025f).Material("Colour");
  can.Add(Cylinder(0.03f, 0.03f, 0.008f).Rotate(90, 0, 0).Move({0, 0.015f, 0.075f}).Material("Metal"));
  can.Add(Turned({{0.235f, -0.3f}, {0.2f, -0.2f}, {0.11f, -0.125f}, {0.095f, -0.075f}, {0, -0.07f}}, "Metal"));
  // The rings sit on the two ends of the body, which is 1.05 long and centred at -0.825.
  for (const float y : {-0.3f, -1.35f}) can.Add(Torus(0.232f, 0.018f).Move({0, y, 0}).Material("Metal"));
  can.Add(Cylinder(0.235f, 1.05f, 0.01f, 32).Move({0, -0.825f, 0}).Material("Handle"));
  // Stands 0.004 proud of the body, so the two surfaces don't flicker through each other. It
  // shares "Colour" with the top, and one material change tints both.
  can.Add(Cylinder(0.239f, 0.5f, 0.004f, 32).Move({0, -0.8f, 0}).Material("Colour"));
  can.Add(Extrude(StarOutline(5, 0.15f, 0.07f), 0.03f, 0.008f).Move({0, -0.8f, -0.235f}).Material("Metal"));
  return Tool(can, Glossy("Colour"), lacquer, Rgb(0xdfe3ec));
}

using Recipe = Model (*)(const Texture&);

void AddTool(Workshop& workshop, const std::string& name, Recipe recipe, Color own, int skins = 1) {
  // Copies what it captures, so the job doesn't depend on this call's arguments.
  workshop.Add(name, [=](Output& output) {
    for (int skin = 0; skin < skins; ++skin) {
      const Texture lacquer(fmt::format("MakeUp/Skins/{}{}", name, skin), Lacquer(own, skin));
      // Rebuilt for each skin because the icon needs the lacquer on it. Only skin 0 saves its
      // model; four skins give four textures, four icons and one model.
      const Model model = recipe(lacquer);
      output.Save(lacquer);
      if (skin == 0) output.Save("Models/MakeUp/" + name, model);
      output.Save(fmt::format("Icons/MakeUp/{}{}", name, skin), Snapshot(model, {.roll = -135}));
    }
  });
}

}  // namespace

void AddBrushes(Workshop& workshop) {
  // The name becomes part of the model, texture and icon paths, so renaming a tool moves its
  // output.
  AddTool(workshop, "LayerBrush", LayerBrush, Rgb(0x9868f0), kSkinCount);
  AddTool(workshop, "StencilBrush", StencilBrush, Rgb(0x28c4b4), kSkinCount);
  AddTool(workshop, "LinerPen", LinerPen, Rgb(0xd02c84), kSkinCount);
  AddTool(workshop, "ShadowBrush", ShadowBrush, Rgb(0xf8559a));
  AddTool(workshop, "GlueBrush", GlueBrush, Rgb(0x48b8f0));
  AddTool(workshop, "LashComb", LashComb, Rgb(0x9868f0));
  AddTool(workshop, "Lipstick", Lipstick, Rgb(0x4a2458));
  AddTool(workshop, "SprayCan", SprayCan, Rgb(0xf4ecff));
  AddTool(workshop, "CleansingPad", CleansingPad, Rgb(0x35cdb8));
}

}  // namespace art
