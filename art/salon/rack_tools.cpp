// The show pieces of the tool rack: chunky enough to be made out across the room.

#include "salon/salon.h"

namespace art::salon {
namespace {

Mesh WaxPot() {
  Mesh pot = Lacquer(Turned({{0.3f, 0}, {0.42f, 0.12f}, {0.42f, 0.45f}, {0.45f, 0.52f}}), kRose);
  pot.Add(Lacquer(Ellipsoid({0.43f, 0.09f, 0.43f}, 16).Move(kUp * 0.52f), Rgb(0xffc24d)));
  // A drip down the front. Its centre line lies about 0.43 from the axis, close to the pot's wall,
  // so half of it is sunk in.
  pot.Add(Lacquer(Capsule({-0.15f, 0.52f, -0.4f}, {-0.15f, 0.3f, -0.41f}, 0.06f, 8), Rgb(0xffc24d)));
  return pot.Add(
      Chalk(Extrude(RectOutline({0.16f, 0.7f}, 0.078f), 0.04f).Rotate(0, 0, -22).Move({0.14f, 0.72f, 0}), kOak));
}

Mesh Polish() {
  return Lacquer(Turned({{0.2f, 0}, {0.32f, 0.1f}, {0.3f, 0.38f}, {0.1f, 0.5f}}), kBerry)
      .Add(Brass(Cone(0.13f, 0.09f, 0.5f, 0.03f, 12).Move(kUp * 0.73f)));
}

Mesh Fish() {
  const Color scales = Rgb(0xff9550);
  Mesh fish = Lacquer(Ellipsoid({0.36f, 0.28f, 0.16f}, 14), scales);
  // The turn points the heart's lobes away from the body, and its tip is buried in it, which makes
  // a tail.
  fish.Add(Lacquer(PuffyHeart(0.46f, 0.06f).Rotate(0, 0, -90).Move(kRight * 0.42f), kPeach));
  fish.Add(Lacquer(Ellipsoid({0.17f, 0.12f, 0.03f}, 8).Move({0.04f, 0.27f, 0}), kPeach));
  // Only the side towards -z gets an eye, as that is the side that faces the room.
  return fish.Add(Lacquer(Ball(0.07f, {-0.18f, 0.06f, -0.1f}, 8), kWhite))
      .Add(Lacquer(Ball(0.04f, {-0.19f, 0.06f, -0.15f}, 6), kPlum));
}

Mesh Buffer() {
  Mesh block = Chalk(Block({0.14f, 1, 0.24f}, {}, 0.02f), kWhite);
  block.Add(Chalk(Block({0.12f, 1, 0.24f}, kRight * -0.12f, 0.024f), kViolet));
  return block.Add(Chalk(Block({0.12f, 1, 0.24f}, kRight * 0.12f, 0.024f), kTeal)).Rotate(0, 0, -35);
}

Mesh PaintedNail() {
  Mesh nail = Lacquer(Extrude(RoundCorners(ArchOutline(0.62f, 1), 0.2f, 3, true), 0.12f, 0.04f, 2), kViolet);
  return nail.Add(Blossom(0.21f, kWhite).Move({0, 0.6f, -0.07f}))
      .Add(Brass(PuffyStar(0.1f, 0.03f).Move({0.08f, 0.24f, -0.07f})));
}

/// A slim tool lying aslant: a handle with a gold collar, and `head` above it.
Mesh Wand(Color handle, const Mesh& head) {
  // The handle ends at y = 0 and the collar spans -0.02 to 0.08, so a head must be built upwards
  // from about y = 0 for the collar to cover the joint. The slant is applied last and takes the
  // head along.
  Mesh wand = Lacquer(Capsule(kUp * -0.6f, {}, 0.09f, 10), handle).Add(Brass(Drum(0.095f, 0.1f, kUp * -0.02f, 10)));
  return wand.Add(head).Rotate(0, 0, -38);
}

Mesh Liner() { return Wand(kPlum, Lacquer(Turned({{0.06f, 0.05f}, {0.065f, 0.25f}, {0, 0.55f}}, 8), kPlum)); }

Mesh EarCleaner() {
  Mesh head = Lacquer(Drum(0.03f, 0.3f, {}, 6), kWhite);
  return Wand(kTeal, head.Add(Velvet(Ellipsoid({0.11f, 0.18f, 0.11f}, 10).Move(kUp * 0.42f), kWhite)));
}

Mesh LashComb() {
  Mesh head = Drum(0.025f, 0.55f, {}, 6);
  for (int ring = 0; ring < 6; ++ring) {
    // Each ring is a disc with a sharp edge. Their radii shrink from 0.14 to 0.08 on the way up,
    // and the last lies at 0.545, just below the rod's end.
    head.Add(
        Lathe({{0.02f, -0.03f}, {0.14f - 0.012f * ring, 0}, {0.02f, 0.03f}}, 8).Move(kUp * (0.22f + 0.065f * ring)));
  }
  return Wand(kBerry, Chalk(head, kPlum));
}

Mesh Gems() {
  const auto stone = [](float radius, Vec2 at, Color color) {
    // Tips the stone's upper side towards the viewer, leaving 20 degrees of slant so that its
    // facets catch the light differently.
    return Lacquer(Gem(radius).Rotate(-70, 0, 0).Move(Vec3(at, 0)), color);
  };
  return Merge({stone(0.32f, {-0.12f, 0.12f}, kBerry), stone(0.2f, {0.33f, -0.12f}, kTeal),
                stone(0.15f, {-0.04f, -0.36f}, kViolet)});
}

}  // namespace

Model RackTools() {
  Model model;
  int index = 0;
  for (Mesh tool : {WaxPot(), Polish(), Fish(), Buffer(), PaintedNail(), Liner(), EarCleaner(), LashComb(), Gems()}) {
    const Bounds box = tool.GetBounds();
    // Centres the tool and fits its larger side to 1, so a tool 0.5 wide and 0.8 high is enlarged
    // by 1.25. Depth is not considered. The move comes first because the centre was measured at
    // the old size.
    tool.Move(-box.Center()).Scale(1 / glm::max(box.Size().x, box.Size().y));
    // The number in the name is the place in the list above, from "Tool0" to "Tool8", so inserting
    // or reordering tools renames those after them.
    Install(model, "Tool" + std::to_string(index++), Piece{}.Add(tool), {}, Mount::Free);
  }
  return model;
}

}  // namespace art::salon
