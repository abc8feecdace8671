// Anklets and toe rings, in metres. Each lies round the y axis of its anchor on the leg, as the node "Jewel".

#include "kit/solids.h"
#include "leg/leg_shape.h"
#include "prizes/prizes.h"

namespace art {
namespace {

/// These face -z, with their hook at the top.
Mesh Heart(float width) { return Extrude(HeartOutline(width), 0.36f * width, 0.16f * width); }

// The sizes are shares of the radius, so a star keeps its proportions at any scale.
Mesh Star(float radius) {
  return Extrude(RoundCorners(StarOutline(5, radius, 0.5f * radius), 0.15f * radius, 2, true), 0.4f * radius,
                 0.15f * radius, 2);
}

Mesh Flower(float radius, int petal_count, const std::string& petal, const std::string& middle) {
  // Fewer petals are made wider to fill the circle: 0.35 of the radius for five, about 0.22 for
  // eight.
  const float width = 1.75f / static_cast<float>(petal_count);
  // The petal reaches from 0.14 to 1.02 of the radius. The flower is laid out flat round y, and
  // the last rotation turns it to face -z.
  Mesh flower = Ellipsoid(Vec3(width, 0.18f, 0.44f) * radius, 10).Move({0, 0, 0.58f * radius});
  flower.RepeatAround(petal_count).Material(petal);
  return flower.Add(Sphere(0.3f * radius, 12).Move({0, 0.08f * radius, 0}).Material(middle)).Rotate(-90, 0, 0);
}

Mesh Stone(float radius, const std::string& material) {
  Mesh stone = Gem(radius).Material(material);
  return stone.Add(Torus(radius, 0.16f * radius, 16, 6).Material("Setting")).Rotate(-90, 0, 0);
}

/// A line round the ankle, a little clear of the skin, that dips over the instep.
class AnkleLine {
 public:
  // Works in a frame that leans by 12 degrees and casts one ray at the leg for each step. The path
  // it stores is relative to kAnkletCenter, with the lean taken out again.
  explicit AnkleLine(float dip) {
    const Shape leg = WorkingLeg();
    const Quat lean = Euler(-12, 0, 0);
    path_ = Trace(kSteps, [&](float share) {
      // The trace starts at the back, passes the front at a share of 0.5 and ends at the back.
      // Threaded relies on this.
      const Vec3 out = Euler(0, 360 * share - 180, 0) * kForward;
      // The square keeps the dip to the front: all of it there, a quarter at the sides and none at
      // the back.
      const Vec3 axis = kAnkletCenter + lean * kUp * (-dip * glm::pow(0.5f + 0.5f * out.z, 2.f));
      // The ray starts 0.08 out from the axis and runs inwards, to meet the skin from outside.
      const Vec3 skin = leg.Hit(axis + lean * out * 0.08f, lean * -out);
      return glm::inverse(lean) * (skin - kAnkletCenter) + out * 0.003f;
    });
  }

  /// `count` copies, evenly spaced and facing outwards. One is at the front, unless `phase` shifts them.
  Mesh Threaded(const Mesh& piece, int count, float phase = 0) const {
    Mesh all;
    for (int i = 0; i < count; ++i) {
      // The first copy goes to share 0.5, the front, and fract wraps the later ones past the back.
      // With seven copies the next is at 0.643; a phase of 0.5 starts at 0.571, halfway between
      // them.
      const Vec3 place =
          PointAlong(path_, glm::fract(0.5f + (static_cast<float>(i) + phase) / static_cast<float>(count)));
      // The leg widens downwards, most of all over the instep, so what hangs there leans out.
      const Vec3 out = Direction({place.x, 0, place.z});
      // 8 degrees at the sides and the back, rising to 32 at the front.
      const Quat lean = Euler(8 + 24 * glm::max(0.f, out.z), 0, 0);
      // Rotate changes the mesh it is called on, so each place gets a fresh copy. The lean is
      // applied first, then the turn that points the piece's -z face outwards.
      all.Add(Mesh(piece).Rotate(LookRotation(-out) * lean).Move(place));
    }
    return all;
  }

  Mesh Chain() const {
    constexpr int kPairs = 24;
    const Mesh link = Torus(0.0019f, 0.0007f, 10, 5).Scale({1.45f, 1, 1}).Material("Setting");
    // Every second link is turned a quarter about its length, as in a real chain: 24 pairs make 48
    // links.
    return Threaded(Mesh(link).Rotate(90, 0, 0), kPairs).Add(Threaded(link, kPairs, 0.5f));
  }

 private:
  static constexpr int kSteps = 48;
  Path path_;
};

/// Hangs a charm of that height on a little ring.
Mesh Hung(Mesh charm, float height) {
  // The charm must be centred on its origin, and `height` must be its real height, because its top
  // is put at -0.003, inside the ring. A height of 0.011 puts the centre at -0.0085.
  charm.Move({0, -0.003f - height / 2, -0.001f});
  return charm.Add(Torus(0.0018f, 0.0006f, 10, 5).Rotate(0, 0, 90).Move({0, -0.002f, 0}).Material("Setting"));
}

Model HeartAnklet() {
  const AnkleLine line(0.006f);
  Mesh anklet = line.Chain().Add(line.Threaded(Hung(Heart(0.014f).Material("Heart"), 0.011f), 7));
  // Half a step of phase sets the stones between the seven hearts.
  anklet.Add(line.Threaded(Stone(0.0032f, "Diamond").Move({0, 0, -0.0015f}), 7, 0.5f));
  return {"Jewel", anklet, {Gold("Setting"), Glossy("Heart", Rgb(0xff2f7d)), Jewel("Diamond")}};
}

Model PearlAnklet() {
  constexpr int kPearls = 28;
  const AnkleLine line(0.004f);
  Mesh anklet = line.Threaded(Sphere(0.0035f, 12).Material("Pearl"), kPearls);
  anklet.Add(line.Threaded(Sphere(0.0017f, 6).Material("Setting"), kPearls, 0.5f));
  // A count of 1 leaves a single drop, at the front. The height allows for the stretch: 0.0068 * 2
  // * 1.25 is 0.017, plus some setting.
  anklet.Add(line.Threaded(Hung(Stone(0.0068f, "Aqua").Scale({1, 1.25f, 0.8f}), 0.018f).Move({0, 0, -0.002f}), 1));
  return {"Jewel", anklet, {Gold("Setting"), Glossy("Pearl", Rgb(0xfff8ff)), Jewel("Aqua", Rgb(0x35d0e8))}};
}

Model DaisyAnklet() {
  const AnkleLine line(0.002f);
  Mesh anklet = line.Threaded(Sphere(0.0025f, 8).Material("Bead"), 42);
  anklet.Add(line.Threaded(Flower(0.0095f, 8, "Petal", "Pollen").Move({0, 0, -0.003f}), 4));
  anklet.Add(line.Threaded(Flower(0.007f, 5, "Pink", "Pollen").Move({0, 0, -0.003f}), 4, 0.5f));
  return {
      "Jewel",
      anklet,
      {Glossy("Bead", Rgb(0x35cdb8)), Glossy("Petal"), Glossy("Pink", Rgb(0xff5fa5)), Glossy("Pollen", Rgb(0xffc61f))}};
}

Model StarAnklet() {
  const AnkleLine line(0.007f);
  Mesh anklet = line.Chain().Add(line.Threaded(Hung(Star(0.008f).Material("Star"), 0.013f), 7));
  anklet.Add(line.Threaded(Hung(Stone(0.0034f, "Amethyst"), 0.007f), 7, 0.5f));
  return {"Jewel", anklet, {Metal("Setting"), Gold("Star"), Jewel("Amethyst", Rgb(0x9b4dff))}};
}

/// The top of the toe is towards -z.
constexpr float kToeRadius = 0.0092f;

// Stretching y widens the band along the toe without changing its circle.
Mesh ToeBand() { return Torus(kToeRadius, 0.0011f, 28, 8).Scale({0.95f, 1.7f, 1}).Material("Setting"); }

Model FlowerRing() {
  // The extra 0.002 lifts the flower clear of the band's middle line, on top of the toe.
  Mesh ring = ToeBand().Add(Flower(0.0085f, 5, "Petal", "Pearl").Move({0, 0, -kToeRadius - 0.002f}));
  return {"Jewel", ring, {Gold("Setting"), Glossy("Petal", Rgb(0xa35cff)), Glossy("Pearl", Rgb(0xffe066))}};
}

Model RubyRing() {
  Mesh head = Stone(0.0047f, "Ruby").Scale({1, 1, 0.8f});
  // The beads are spread round y first and then turned to face -z with the stone. Thirteen at this
  // radius are about 0.003 apart, so beads 0.0028 wide almost touch.
  head.Add(Sphere(0.0014f, 8).Move({0, 0, 0.0063f}).RepeatAround(13).Rotate(-90, 0, 0).Material("Pearl"));
  return {"Jewel",
          ToeBand().Add(head.Move({0, 0, -kToeRadius - 0.0025f})),
          {Gold("Setting"), Jewel("Ruby", Rgb(0xff1f5a)), Glossy("Pearl")}};
}

}  // namespace

// Only names and functions are passed on here; the leg is traced when an anklet's function is
// called.
void AddAccessories(Workshop& workshop) {
  workshop.Add("Models/Prizes/HeartAnklet", HeartAnklet);
  workshop.Add("Models/Prizes/PearlAnklet", PearlAnklet);
  workshop.Add("Models/Prizes/DaisyAnklet", DaisyAnklet);
  workshop.Add("Models/Prizes/StarAnklet", StarAnklet);
  workshop.Add("Models/Prizes/FlowerRing", FlowerRing);
  workshop.Add("Models/Prizes/RubyRing", RubyRing);
}

}  // namespace art
