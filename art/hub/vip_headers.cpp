// The gilded headers of the banner that a VIP arrives with.

#include <fstream>
#include <iterator>

#include "kit/canvas.h"
#include "kit/workshop.h"

namespace art {
namespace {

// Outlines and lettering edges on the gilt parts share this brown; the plum edges the white
// captions and the nail.
const Color kGoldInk = Rgb(0x8a4306);
const Color kPlum = Rgb(0x5b2a63);

// Runs from orange at the bottom to pale yellow at the top. The two heights are in the units of
// the current placement, so a caller passes the extent of what it fills, such as -1 and 1 for the
// medallion.
Ink Gilt(float bottom, float top) {
  return Ink::Linear({0, bottom}, {0, top}, {Rgb(0xf7941a), Rgb(0xffcb36), Rgb(0xfff7c0)});
}

// The path is relative to the working directory, and the file is read again on each call. The
// picture is made at 320 by 320 and then fitted into a square with sides of 2 * radius.
void DrawIcon(Canvas& canvas, const std::string& name, Vec2 center, float radius) {
  std::ifstream file("assets/icons/" + name + ".svg");
  const std::string svg(std::istreambuf_iterator<char>(file), {});
  canvas.Draw(DrawSvg(svg, 320, 320), center - radius, center + radius);
}

/// Thick letters with an outline and a lower edge, made by stamping the text around circles.
void DrawLettering(Canvas& canvas, const std::string& text, Vec2 center, float size, const Ink& face, Color edge) {
  // `around` is in canvas units, but `radius` is a share of the letter size, so the outline keeps
  // its proportions at any size. The 24 stamps lie 15 degrees apart.
  const auto stamp = [&](Vec2 around, float radius, const Ink& ink) {
    constexpr int kStamps = 24;
    for (int i = 0; i < kStamps; ++i) {
      const float angle = glm::radians(360.0f * static_cast<float>(i) / kStamps);
      canvas.Text(text, around + Vec2{std::cos(angle), std::sin(angle)} * radius * size, size, ink);
    }
  };
  // Later stamps cover earlier ones, so the order must stay lower edge, outline, face. The outline
  // shows for 0.105 - 0.04 = 0.065 of the size around the face, and the lowered ring adds another
  // 0.05 underneath.
  stamp(center - Vec2{0, 0.05f * size}, 0.105f, edge);
  stamp(center, 0.105f, edge);
  stamp(center, 0.04f, face);
}

/// A crowned "VIP", 0.42 wide at a scale of 1.
void DrawCrownedVip(Canvas& canvas, Vec2 center, float scale) {
  canvas.Placed(center, 0, scale, [&] {
    // The crown spans heights from 0.142 - 0.085 = 0.057 to 0.227. It is drawn before the letters,
    // so they cover it where the two meet.
    canvas.Placed({0, 0.142f}, 0, 1, [&] { DrawIcon(canvas, "Crown", {0, 0}, 0.085f); });
    DrawLettering(canvas, "VIP", {0, 0}, 0.22f, Gilt(-0.08f, 0.08f), kGoldInk);
  });
}

Image Logo() {
  Canvas canvas(512, 512);
  DrawCrownedVip(canvas, {0.5f, 0.42f}, 2.1f);
  return canvas.ToImage();
}

/// A medallion with a picture of the treatment, beside the logo and a caption. `picture` draws inside the unit circle.
Image Header(const std::string& caption, Color tint, const std::function<void(Canvas&)>& picture) {
  Canvas canvas(840, 420);
  // One unit in here is 0.2 outside, so the star's tips reach 1.06 * 0.2 = 0.212 and end at x =
  // 0.482. The logo, 0.42 * 0.95 = 0.4 wide about 0.7, begins at 0.5 and just clears them.
  canvas.Placed({0.27f, 0.24f}, 0, 0.2f, [&] {
    canvas.Fill(Contour::Star({0, 0}, 1.06f, 0.95f, 20), Gilt(-1, 1));
    canvas.Stroke(Contour::Star({0, 0}, 1.06f, 0.95f, 20), kGoldInk, 0.035f);
    canvas.Fill(Contour::Circle({0, 0}, 0.84f), Ink::Radial({0, 0.2f}, 1, {Rgb(0xffffff), tint}));
    canvas.Stroke(Contour::Circle({0, 0}, 0.84f), kGoldInk, 0.035f);
    // Drawn last, over the disc and its ring. Nothing clips it here, so a picture that outgrows
    // the disc must clip itself.
    picture(canvas);
  });
  DrawCrownedVip(canvas, {0.7f, 0.255f}, 0.95f);
  DrawLettering(canvas, caption, {0.7f, 0.1f}, 0.068f, Rgb(0xffffff), kPlum);
  return canvas.ToImage();
}

Image ToolHeader(const std::string& caption, Color tint, const std::string& tool) {
  return Header(caption, tint, [&](Canvas& canvas) { DrawIcon(canvas, "Tools/" + tool, {0, 0}, 0.7f); });
}

/// A polished toe nail that wears `motif`.
Image StencilHeader(const std::string& caption, Color polish, const std::vector<Contour>& motif) {
  return Header(caption, glm::mix(polish, Color{1}, 0.55f), [&](Canvas& canvas) {
    // The toe reaches down to -1.6, far outside the disc of radius 0.84, so it is cut off just
    // within the ring. The nail needs no clipping, as its corners stay within 0.68 of the middle.
    canvas.Clipped(Contour::Circle({0, 0}, 0.825f), [&] {
      const Contour toe = Contour::Rectangle({-0.53f, -1.6f}, {0.53f, 0.66f}, 0.5f);
      canvas.Fill(toe, Ink::Linear({-0.5f, 0}, {0.5f, 0}, {Rgb(0xffe2cf), Rgb(0xfbbd9c)}));
      canvas.Stroke(toe, Rgb(0xb2604f), 0.04f);
    });
    const Contour nail = Contour::Rectangle({-0.39f, -0.34f}, {0.39f, 0.55f}, 0.3f);
    canvas.Fill(nail, Ink::Linear({0, 0.55f}, {0, -0.34f}, {glm::mix(polish, Color{1}, 0.3f), polish}));
    canvas.Stroke(nail, kPlum, 0.035f);
    canvas.Stroke(Contour::Curve({{-0.3f, 0.2f}, {-0.27f, 0.36f}, {-0.17f, 0.45f}}), Color{1, 1, 1, 0.8f}, 0.05f);
    // At a scale of 0.25 the nail's half width of 0.39 leaves room for motifs up to 0.39 / 0.25 =
    // 1.56 wide on either side; the widest one in use reaches 1.2.
    canvas.Placed({0, 0.08f}, 0, 0.25f, [&] {
      for (const Contour& shape : motif) canvas.Fill(shape, Rgb(0xffffff));
    });
  });
}

// A fixed middle disc, then `count` discs around it, the first straight above. Five at 0.66 with
// radius 0.36 nearly touch and read as a flower; six at 0.9 with radius 0.22 stay apart as dots.
std::vector<Contour> Discs(int count, float distance, float radius) {
  std::vector<Contour> discs{Contour::Circle({0, 0}, 0.22f)};
  for (int i = 0; i < count; ++i) {
    const float angle = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(count));
    discs.push_back(Contour::Circle(Vec2{std::sin(angle), std::cos(angle)} * distance, radius));
  }
  return discs;
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  using namespace art;
  Workshop workshop;
  workshop.Add("Icons/Hub/VipLogo", Logo);
  workshop.Add("Icons/Hub/VipHeader0", [] { return ToolHeader("FISH SPA", Rgb(0x8ff0dc), "FishPedicure"); });
  workshop.Add("Icons/Hub/VipHeader1", [] { return ToolHeader("SILKY LEGS", Rgb(0xffc2da), "LegWaxing"); });
  workshop.Add("Icons/Hub/VipHeader2", [] { return ToolHeader("PURE SHINE", Rgb(0xd7bfff), "NailBuff"); });
  workshop.Add("Icons/Hub/VipHeader3", [] {
    return StencilHeader("NAIL ART", Rgb(0xf03a85), {Contour::Heart({0, 0}, 1)});
  });
  workshop.Add("Icons/Hub/VipHeader4", [] {
    return StencilHeader("STAR TOES", Rgb(0x7d4be0), {Contour::Star({0, 0}, 1.1f, 0.5f)});
  });
  workshop.Add("Icons/Hub/VipHeader5", [] { return StencilHeader("IN BLOOM", Rgb(0xff7a4d), Discs(5, 0.66f, 0.36f)); });
  workshop.Add("Icons/Hub/VipHeader6", [] { return StencilHeader("POLKA POP", Rgb(0x1fb5a8), Discs(6, 0.9f, 0.22f)); });
  workshop.Add("Icons/Hub/VipHeader7", [] {
    return StencilHeader("DAZZLE", Rgb(0x2f7de1), {Contour::Star({0, 0}, 1.2f, 0.35f, 4)});
  });
  return workshop.Run(argc, argv);
}
