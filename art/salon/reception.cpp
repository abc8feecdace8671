/*
 * Furnishes the reception corner: an arch with the lit name on the back wall, the desk before it,
 * and the mat that marks the customer's place. Each piece is built about its own origin, and only
 * `AddReception` ties it to the floor plan. Parts meant to glow or stay clear of baked shade go in
 * as bright meshes or pictures, the rest into the shaded body. Flat layers are set apart by small
 * steps towards the viewer, and that order must be kept.
 */
#include "kit/canvas.h"
#include "salon/salon.h"

namespace art::salon {
namespace {

// The canvas has the same proportions as the sheet that shows it, 192 / 512 = 0.375, so the
// letters are not stretched.
Image NeonName() {
  const auto lettering = [](Color ink) {
    return Canvas(512, 192).Text("Tip to Toe", {0.5f, 0.19f}, 0.185f, ink).ToImage();
  };
  const Image glow = lettering(Rgb(0xff2f8e)).Blurred(7);
  // The wide glow is laid down twice to strengthen it, then a tighter one, and the sharp white
  // letters last, since anything laid over them would dull them.
  return Image(glow).Overlay(glow).Overlay(lettering(Rgb(0xff3d97)).Blurred(2)).Overlay(lettering(kWhite));
}

/// A painted arch behind the receptionist, with the salon's name in lights.
Piece Alcove() {
  constexpr Vec2 kSize{1.3f, 2.42f};
  const Outline arch = ArchOutline(kSize.x, kSize.y);
  Piece alcove;
  alcove.AddPicture(Fill(arch).Move(kForward * -0.026f), Image(64, 128, [](Vec2 uv) {
                      const Color paint = Mix(Rgb(0xffc2d6), Rgb(0xff8dba), Smooth(0.35f, 0.95f, uv.y));
                      // Deepens the colour by up to 0.45 over the outer 0.12 of the width on each
                      // side, so that the flat arch looks hollow.
                      return Mix(paint, Rgb(0xf271aa), 0.45f * Smooth(0.38f, 0.5f, glm::abs(uv.x - 0.5f)));
                    }));
  alcove.Add(Lacquer(Beading(arch, 0.036f, 8).Move(kForward * -0.03f), kWhite));
  alcove.AddBright(Brass(Beading(ArchOutline(kSize.x - 0.14f, kSize.y - 0.07f), 0.007f).Move(kForward * -0.03f)));
  alcove.AddPicture(Sheet({1, 0.375f}).Move({0.03f, 1.76f, -0.05f}), NeonName(), Alpha::Blend);
  alcove.AddBright(Unshaded(Beading(HeartOutline(0.22f), 0.008f).Move({0, 2.08f, -0.05f}), kWhite));
  alcove.AddBright(Halo({0, 2.08f, -0.04f}, 0.3f, WithAlpha(kWhite, 0.7f)));

  for (const float side : {-1.f, 1.f}) {
    for (int row = 0; row < 2; ++row) {
      // Three cosmetics span 0.184 between the outer centres and four bottles 0.186, so either row
      // fits the 0.3 shelf. The first index differs by side to keep the two from matching.
      Mesh goods = row == 0 ? CosmeticRow(3, side < 0 ? 0 : 3) : PolishRow(4, side < 0 ? 4 : 1);
      alcove.Add(Shelf(0.3f).Add(goods.Move(kForward * -0.075f)).Move({side * 0.41f, 1.02f + 0.29f * row, -0.026f}));
    }
  }
  return alcove;
}

Piece Desk() {
  constexpr Vec2 kTop{1.16f, 0.44f};
  // A slab with rounded ends, its underside at `bottom`. The corner radius shrinks by the same
  // `inset` as the plan, so stacked slabs stay parallel. The 0.001 keeps the radius just under
  // half the depth.
  const auto slab = [&](float inset, float height, float bottom) {
    const Outline plan = RectOutline(kTop - 2 * inset, kTop.y / 2 - inset - 0.001f, 7);
    return Lying(Extrude(plan, height, glm::min(0.014f, height / 3), 2), bottom + height / 2);
  };
  Piece desk;
  desk.Add(Brass(slab(0.04f, 0.07f, 0))).Add(Lacquer(slab(0, 0.05f, kDeskHeight - 0.05f), kWhite));

  constexpr int kFlutes = 44;
  Path rim = ToPath(RectOutline(kTop - 0.11f, kTop.y / 2 - 0.056f, 7));
  // Repeating the first point closes the path. The loop below stops short of the full length, so
  // no two flutes share the seam.
  rim.push_back(rim.front());
  for (int i = 0; i < kFlutes; ++i) {
    const Vec3 foot = PointAlong(rim, static_cast<float>(i) / kFlutes);
    // The outline's y becomes the desk's z. Flutes along the back edge, at about 0.165, are left
    // out because the cameras cannot see them.
    if (foot.y > 0.14f) continue;
    // The extra ring at 0.4 changes no shape: colours are held at the vertices, and without it
    // there would be none near the tint's peak at 0.42.
    Mesh flute = Lathe({{0.02f, 0.06f}, {0.032f, 0.08f}, {0.032f, 0.4f}, {0.032f, kDeskHeight - 0.05f}}, 8);
    desk.AddBright(Lacquer(flute.Move({foot.x, 0, foot.y}), kWhite).Tint([](Vec3 point) {
      return Mix(Rgb(0x7fe6cf), Rgb(0xb0f7e4), Bell(point.y, 0.42f, 0.3f));
    }));
  }
  // Closes the gaps between the flutes and forms the plain back. It runs from 0.06 to 0.76, and so
  // reaches into both the base and the top.
  desk.Add(Chalk(slab(0.06f, kDeskHeight - 0.1f, 0.06f), kTeal));
  desk.AddBright(Lacquer(Cylinder(0.13f, 0.02f, 0.008f).Rotate(90, 0, 0).Move({0.08f, 0.45f, -0.2f}), kWhite));
  desk.AddBright(Brass(Beading(EllipseOutline(Vec2(0.13f)), 0.009f).Move({0.08f, 0.45f, -0.21f})));
  desk.AddBright(Lacquer(PuffyHeart(0.15f, 0.03f).Move({0.08f, 0.445f, -0.215f}), kBerry));

  Mesh till = Lacquer(Block({0.2f, 0.14f, 0.016f}, {}, 0.007f), kLilac);
  till.Add(Lacquer(PuffyHeart(0.045f, 0.008f).Move(kForward * -0.009f), kWhite)).Rotate(-14, 0, 0).Move(kUp * 0.11f);
  // Added after the screen has been tilted and raised, so the stand itself stays upright.
  till.Add(Brass(Drum(0.045f, 0.01f, {}, 12).Add(Drum(0.008f, 0.08f, {0, 0, 0.015f}, 6))));
  desk.Add(till.Rotate(0, -20, 0).Move({-0.17f, kDeskHeight, -0.04f}));
  const Mesh bell = Turned({{0.042f, 0}, {0.036f, 0.022f}, {0.008f, 0.042f}, {0.01f, 0.055f}, {0, 0.06f}}, 12);
  desk.Add(Brass(bell).Move({0.2f, kDeskHeight, -0.12f}));
  return desk.Add(Posy(kWhite, kBerry).Scale(1.15f).Move({0.42f, kDeskHeight, -0.02f}));
}

/// Where the next customer stands.
Piece WelcomeMat() {
  const Outline edge = ScallopOutline(0.52f, 16, 0.06f);
  Piece mat;
  mat.AddBright(Velvet(Lying(Beading(edge, 0.008f, 4), kFloorLevel), kCream));
  // The three discs lie at -0.004, -0.003 and -0.002: above the floor at -0.008, below the feet at
  // 0, and apart so that they do not flicker. Each is smaller than the one beneath, which leaves
  // rings of colour.
  mat.AddBright(Unshaded(Lying(Fill(edge), -0.004f), kCream));
  mat.AddBright(Unshaded(Lying(Fill(EllipseOutline(Vec2(0.43f), 48)), -0.003f), Rgb(0xffb3cf)));
  return mat.AddBright(Unshaded(Lying(Fill(EllipseOutline(Vec2(0.39f), 48)), -0.002f), Rgb(0xffd0e0)));
}

}  // namespace

void AddReception(Model& room) {
  Install(room, "Alcove", Alcove(), {kDeskPlace.x + 0.05f, 0, kBackWall}, Mount::Wall);
  Install(room, "Desk", Desk(), kDeskPlace, Mount::Floor);
  Install(room, "WelcomeMat", WelcomeMat(), kCustomerPlace, Mount::Free);
}

}  // namespace art::salon
