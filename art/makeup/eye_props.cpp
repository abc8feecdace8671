// What lies on the customer's left eye, in the head bone's space: the stencil, the pads and the long lashes.
#include <fmt/format.h>

#include "heads/face_plan.h"
#include "heads/face_pose.h"
#include "heads/skull.h"
#include "kit/solids.h"
#include "makeup/eye_paint.h"
#include "makeup/makeup.h"

namespace art {
namespace {

// The shape and anchor names are numbered from this count, from 0 to 3.
constexpr int kLashLayers = 4;

/// A sheet over the shut left eye. `spot_at` gives its texture coordinate, and its height over the skin in head units.
Mesh OnEye(int columns, int rows, const std::function<Vec3(Vec2)>& spot_at) {
  // A default skull, so the stencil and the pads have one fit for all heads.
  const Skull skull;
  Mesh sheet = Surface(columns, rows, [&](Vec2 grid) {
    const Vec3 spot = spot_at(grid);
    const Vec3 skin = skull.Front(kEyeLayout.Point(spot));
    // Lifts the sheet halfway between straight forward and the skin's normal, which keeps its rim
    // from splaying where the face turns away.
    return skin + glm::mix(kForward, skull.NormalAt(skin), 0.5f) * spot.z;
  });
  // The sheet's grid coordinates become eye coordinates, so a picture drawn in eye space lands in
  // the right place. `spot_at` is called twice for a vertex and must give the same answer.
  for (Vec2& uv : sheet.uvs) uv = spot_at(uv);
  return ToBoneSpace(sheet.MirrorX());
}

constexpr Vec2 kStencilCenter{0.54f, 0.47f};
constexpr Vec2 kStencilRadii{0.445f, 0.42f};

/// 1 on the edge of a square with very round corners.
float Squircle(Vec2 point) {
  // At (0.8, 0.8) this gives 0.92, where a plain square would give 0.8 and a circle 1.13.
  return glm::pow(glm::pow(glm::abs(point.x), 5.f) + glm::pow(glm::abs(point.y), 5.f), 0.2f);
}

Model Stencil() {
  const Image print(512, 512, [](Vec2 uv) {
    const float out = Squircle((uv - kStencilCenter) / kStencilRadii);
    const Vec2 cell = glm::fract(Vec2(uv.x + uv.y, uv.x - uv.y) * 11.f) - 0.5f;
    Color color = Mix(Rgb(0xd9c6ff, 0.86f), Rgb(0xbfeaf5, 0.86f), uv.y);
    color = Mix(color, Rgb(0xffffff, 0.9f), 0.55f * Smooth(0.14f, 0.1f, glm::length(cell)));
    return Mix(color, kWhite, Smooth(0.95f, 0.958f, out));
  });
  const Mesh sheet = OnEye(28, 28, [](Vec2 grid) {
    Vec2 point = 2.f * grid - 1.f;
    // Pulls the square grid into the rounded shape: a corner at (1, 1) moves to about (0.87,
    // 0.87), and the middles of the sides stay. The small minimum avoids 0 / 0 in the centre.
    point *= glm::max(glm::abs(point.x), glm::abs(point.y)) / glm::max(Squircle(point), 1e-6f);
    return Vec3(kStencilCenter + point * kStencilRadii, 0.026f);
  });
  return Model("Stencil", sheet, {Plastic("Stencil").Textured(print, Alpha::Blend)});
}

/// The point of a pad, from the nose to the temple in x and from its lower edge to its upper in y.
Vec2 PadPoint(Side side, Vec2 grid) {
  // Spaces the columns closer together near the two corners of the eye, where the outline turns
  // most.
  const float across = -glm::cos(kPi * grid.x);
  // Both pads start from this one line, so they meet without a gap.
  const Vec2 root =
      glm::mix(OverLashes(0) - Vec2(0.035f, -0.02f), OverLashes(1) + Vec2(0.06f, 0.05f), (across + 1) / 2) -
      Vec2(0, 0.14f * Arch(across, 0.9f));
  // The upper pad leaves the shared line at y = 0 and rises by up to 0.37. The lower one hangs by
  // up to 0.22 and reaches the line at y = 1.
  const float height = side == Side::Upper ? 0.37f * grid.y : -0.22f * (1 - grid.y);
  return root + Vec2(0, height * Arch(across, 0.45f));
}

Mesh Pad(Side side) {
  const float dome = side == Side::Upper ? 0.04f : 0.012f;
  return OnEye(28, 12, [=](Vec2 grid) {
    grid.y = Smooth(0, 1, grid.y);
    // The base of 0.01 keeps even the rim off the skin.
    return Vec3(PadPoint(side, grid),
                0.01f + dome * Arch(2 * grid.y - 1, 0.4f) * glm::sqrt(glm::abs(glm::sin(kPi * grid.x))));
  });
}

Contour PadArea(Side side, float margin) {
  Outline edge;
  for (int step = 0; step < 48; ++step) {
    // Steps 0 to 23 go out along the lower edge and 24 to 47 come back along the upper one, so the
    // polygon doesn't cross itself. A margin of 0.08 keeps x between 0.112 and 0.888.
    const float share = static_cast<float>(step < 24 ? step : 47 - step) / 23;
    edge.push_back(
        PadPoint(side, {glm::mix(1.4f * margin, 1 - 1.4f * margin, share), step < 24 ? margin : 1 - margin}));
  }
  return Contour::Polygon(edge);
}

Model Pads() {
  Canvas picture(512, 512, Rgb(0xffffff));
  // The stroke carries the pink a little past the outline, so the white background doesn't show at
  // the pad's edge.
  picture.Fill(PadArea(Side::Upper, 0), Rgb(0xff78b4)).Stroke(PadArea(Side::Upper, 0), Rgb(0xff78b4), 0.008f);
  picture.Fill(PadArea(Side::Upper, 0.08f), Rgb(0xff9cc8)).Fill(PadArea(Side::Lower, 0.1f), Rgb(0xefe6ff));
  for (int groove = 3; groove < 14; ++groove) {
    const float along = static_cast<float>(groove) / 16;
    picture.Stroke(Contour::Line({PadPoint(Side::Upper, {along, 0.15f}), PadPoint(Side::Upper, {along, 0.8f})}),
                   Rgb(0xffc0de), 0.005f);
  }
  // Both pads take their colours from one picture, as their texture coordinates are places on the
  // same eye. They stay separate parts, so each can move alone.
  Model model({Glossy("Pad").Textured(picture.ToImage())});
  model.Add("Top", Pad(Side::Upper));
  model.Add("Bottom", Pad(Side::Lower));
  return model;
}

Image GlueTarget() {
  Canvas target(kDesignSide, kDesignSide);
  // Uses the pads' own areas, so the mask lines up with them on the eye. The margins keep the glue
  // off their rims.
  return target.Fill(PadArea(Side::Upper, 0.04f), kWhite).Fill(PadArea(Side::Lower, 0.1f), kWhite).ToImage();
}

Image GlueBlob() {
  Canvas blob(64, 64);
  return blob
      .Fill(Contour::Blob({{0.1f, 0.5f}, {0.25f, 0.85f}, {0.6f, 0.92f}, {0.92f, 0.62f}, {0.8f, 0.2f}, {0.38f, 0.08f}}),
            kWhite)
      .ToImage()
      .Blurred(1.5f);
}

/// How the lashes lie: every layer in its lasting curl, but for one that may be hanging or lying on the pad.
struct LashPose {
  FacePose face;
  // -1 matches no layer, so by default every layer is curled.
  int straight = -1;
  int lifted = -1;
};

// With four layers the middles are 0.21, 0.43, 0.65 and 0.87.
float LayerMiddle(int layer) { return glm::mix(0.1f, 0.98f, (static_cast<float>(layer) + 0.5f) / kLashLayers); }

Mesh LongLashes(const Skull& skull, const LashPose& pose) {
  constexpr int kPerLayer = 7;
  Mesh lashes;
  for (int i = 0; i < kLashLayers * kPerLayer; ++i) {
    const int layer = i / kPerLayer;
    // Runs from -3 to 3 in each layer. Lash 9 is in layer 1 at -1, which puts it at 0.43 - 0.03 =
    // 0.40 along the lid.
    const int from_middle = i % kPerLayer - kPerLayer / 2;
    const float along = LayerMiddle(layer) + 0.03f * static_cast<float>(from_middle);
    // Negative towards the nose and positive towards the temple, so the lashes spread apart.
    const float fan = 2 * along - 0.7f;
    Vec3 out = glm::mix(Vec3(0.07f * fan, 0.062f - 0.045f * along * along, 0.05f), Vec3(0.035f * fan, -0.085f, 0.07f),
                        pose.face.blink);
    Vec3 curl = glm::mix(Vec3(-0.005f, 0.05f, 0), Vec3(0.035f * fan, 0.025f, 0.02f), pose.face.blink);
    // Replaces the blended direction for this one layer, whatever the blink is.
    if (layer == pose.straight) out = {0.035f * fan, -0.125f, 0.05f}, curl = {0, 0, -0.01f};
    if (layer == pose.lifted) out = {0.02f * fan, 0.09f, 0.2f}, curl = {0.03f * fan, 0.1f, -0.1f};
    const float size = (0.55f + 0.5f * Smooth(0, 0.7f, along)) * (i % 2 == 0 ? 1 : 0.82f);
    const Vec3 root = skull.Front(LidEdge(skull.Look(), pose.face, Side::Upper, along)) + Vec3(0, 0.004f, 0.018f);
    // `out` grows with the share and `curl` with its square, so a lash leaves the lid straight and
    // bends more towards its tip.
    const Path path = Trace(6, [&](float share) { return root + (out + curl * share) * share * size; });
    lashes.Add(Sweep(path, {.radius = {{0, 0.007f}, {0.5f, 0.005f}, {1, 0}}, .sides = 4, .up = kRight}));
  }
  return ToBoneSpace(lashes.AddMirrored());
}

Model Lashes(const HeadLook& look) {
  constexpr FacePose kShut{.blink = 1};
  const Skull skull(look);
  // Every pose gives the same vertices in the same order. The shapes and the subtraction below
  // rely on that, so a pose may move lashes but not add or drop any.
  const Mesh open = LongLashes(skull, {});
  const Mesh shut = LongLashes(skull, {kShut});
  Mesh lashes = open;
  const std::pair<const char*, FacePose> kLidShapes[] = {{"Blink", kShut},
                                                         {"Eye_Open", {.eyes_wide = 1}},
                                                         {"Eb_Down", {.brows_down = 1}},
                                                         {"Laugh", {.laugh = 1}},
                                                         {"Sad", {.sad = 1}}};
  for (const auto& [name, pose] : kLidShapes) lashes.AddShape(std::string("Face.") + name, LongLashes(skull, {pose}));

  // These shapes are added to the shut eye's.
  const auto add_from_shut = [&](const std::string& name, const LashPose& pose) {
    Mesh target = LongLashes(skull, pose);
    // With "Blink" fully on, the mesh has already moved by shut - open. Adding open - shut here
    // makes this shape's own offset target - shut, and the two together land on the target.
    for (size_t i = 0; i < target.VertexCount(); ++i) target.positions[i] += open.positions[i] - shut.positions[i];
    lashes.AddShape(name, target);
  };
  for (int layer = 0; layer < kLashLayers; ++layer) {
    add_from_shut(fmt::format("Straight{}", layer), {.face = kShut, .straight = layer});
    add_from_shut(fmt::format("Lifted{}", layer), {.face = kShut, .lifted = layer});
  }

  Model model("Lashes", lashes, {Matte("LongLash", Rgb(0x22121c))});
  for (int layer = 0; layer < kLashLayers; ++layer) {
    const Vec3 middle = skull.Front(ShutLidLine(LayerMiddle(layer)) - Vec2(0, 0.05f));
    // Marks the middle of each layer a little below the shut lid. Turning x round puts it on the
    // left eye.
    model.Add(fmt::format("Layer{}", layer)).At(ToBoneSpace(middle * Vec3(-1, 1, 1)));
  }
  return model;
}

}  // namespace

void AddEyeProps(Workshop& workshop) {
  workshop.Add("Models/MakeUp/Stencil", Stencil);
  workshop.Add("Models/MakeUp/Pads", Pads);
  workshop.Add("MakeUp/GlueTarget", GlueTarget);
  workshop.Add("MakeUp/GlueBlob", GlueBlob);
  for (const HeadLook& look : HeadLooks()) {
    // The job keeps a reference to the look, so the list behind HeadLooks has to outlive it.
    workshop.Add("Models/MakeUp/Lashes/" + look.name, [&look] { return Lashes(look); });
  }
}

}  // namespace art
