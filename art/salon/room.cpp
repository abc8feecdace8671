// What is never replaced: the ceiling, the window, the clock, the tool rack and the things about the work chair.

#include "kit/canvas.h"
#include "kit/noise.h"
#include "salon/salon.h"

namespace art::salon {
namespace {

// Window() and Pane() both draw their arch from this size, so the frame, the view and the glass
// stay congruent.
constexpr Vec2 kWindowSize{0.86f, 1.36f};
constexpr float kSillHeight = 0.86f;

// The level sheet spans from wall to wall and from the front edge to the back wall. AlongWalls
// calls the lambda for a wall's length, so the cornice needs no lengths of its own.
Piece Ceiling() {
  const Mesh sheet = Sheet({kRightWall - kLeftWall, kBackWall - kFrontEdge}).Rotate(-90, 0, 0);
  Piece ceiling;
  ceiling.AddBright(
      Unshaded(sheet, Rgb(0xf6e8fa)).Move({(kLeftWall + kRightWall) / 2, kCeiling, (kBackWall + kFrontEdge) / 2}));
  return ceiling.AddBright(AlongWalls([](float length) {
    return Lacquer(Block({length, 0.2f, 0.16f}, {0, kCeiling - 0.04f, 0}, 0.05f), kWhite)
        .Add(Lacquer(Block({length, 0.03f, 0.04f}, {0, kCeiling - 0.2f, 0}), kWhite));
  }));
}

// Paints from back to front: sky, sun, clouds, houses, then bushes. Each layer hides part of the
// one before, so the order of the fills matters. Heights grow upwards from 0, in units of the
// picture's width.
Image StreetView() {
  // The canvas has the window's proportions, 506 / 320 = 1.36 / 0.86 = 1.58, so the view isn't
  // stretched on the pane. Changing `kWindowSize` calls for a new canvas height.
  Canvas canvas(320, 506);
  canvas.Fill(Contour::Rectangle({0, 0}, {1, 2}),
              Ink::Linear({0, 0.2f}, {0, 1.5f}, {Rgb(0xfff6dc), Rgb(0xbdeaff), Rgb(0x7cc8ff)}));
  canvas.Fill(Contour::Circle({0.25f, 1.08f}, 0.3f),
              Ink::Radial({0.25f, 1.08f}, 0.3f, {Rgb(0xfffbe0), Rgb(0xfff6c8, 0.7f), Rgb(0xfff6c8, 0)}));
  for (const Vec2 cloud : {Vec2(0.72f, 1.2f), Vec2(0.2f, 0.8f), Vec2(0.85f, 0.85f)}) {
    canvas.Fill(Contour::Rectangle(cloud - Vec2(0.17f, 0.04f), cloud + Vec2(0.17f, 0.04f), 0.04f), kWhite);
    canvas.Fill(Contour::Circle(cloud + Vec2(-0.05f, 0.04f), 0.07f), kWhite);
    canvas.Fill(Contour::Circle(cloud + Vec2(0.05f, 0.03f), 0.05f), kWhite);
  }
  // The dice start from the same number in both calls of this function, so the clear view and the
  // blurred one in the frosted glass show the same street.
  Dice dice(2);
  for (int house = 0; house < 4; ++house) {
    // The houses start at -0.02, 0.24, 0.5 and 0.76 and are 0.24 wide, which leaves gaps of 0.02.
    // The roofs jut out by 0.02 on either side and close those gaps at the top.
    const float left = 0.26f * house - 0.02f;
    const float eaves = dice.Between(0.36f, 0.56f);
    const Color paint = Lighter(Candy(house + 4), 0.4f);
    canvas.Fill(Contour::Rectangle({left, 0}, {left + 0.24f, eaves}), paint);
    canvas.Fill(Contour::Polygon({{left - 0.02f, eaves}, {left + 0.26f, eaves}, {left + 0.12f, eaves + 0.11f}}),
                Mix(paint, kViolet, 0.45f));
    // Two columns by two rows: pane 3 has column 1 and row 1, so it lies 0.095 to the right of
    // pane 0 and 0.12 below it.
    for (int pane = 0; pane < 4; ++pane) {
      const int row = pane / 2;
      const Vec2 corner{left + 0.045f + 0.095f * (pane % 2), eaves - 0.11f - 0.12f * row};
      canvas.Fill(Contour::Rectangle(corner, corner + Vec2(0.055f, 0.075f), 0.015f), Rgb(0xfffdf2));
    }
  }
  // Each bush sits 0.01 lower than the last, from 0.16 down to 0.01, and is painted over it in a
  // deeper green. The later ones therefore read as nearer, and together they cover the feet of the
  // houses.
  for (int bush = 0; bush < 16; ++bush) {
    canvas.Fill(Contour::Circle({dice.Between(0, 1), 0.16f - 0.01f * bush}, dice.Between(0.08f, 0.13f)),
                Mix(Rgb(0xb4f0b0), Rgb(0x6fd6a0), bush / 15.f));
  }
  return canvas.ToImage();
}

Mesh Pane(float lift) { return Fill(ArchOutline(kWindowSize.x, kWindowSize.y)).Move({0, kSillHeight, -lift}); }

Piece Window() {
  // The height at which the straight sides end and the half circle begins: 1.36 - 0.43 = 0.93.
  const float spring = kWindowSize.y - kWindowSize.x / 2;
  Mesh frame = Beading(ArchOutline(kWindowSize.x, kWindowSize.y), 0.034f, 8);
  frame.Add(Block({0.024f, spring, 0.03f}, {0, spring / 2, 0}, 0.006f));
  for (const float y : {spring / 2, spring}) frame.Add(Block({kWindowSize.x, 0.024f, 0.03f}, {0, y, 0}, 0.006f));
  // The bars are centred 0.29 from the origin and 0.28 long, so they reach from the small arc at
  // 0.15 to the frame at 0.43. They must lean before they move up, or they would not fan out from
  // the middle of the arch.
  for (const float lean : {-45.f, 0.f, 45.f}) {
    frame.Add(Block({0.018f, 0.28f, 0.024f}, {0, 0.29f, 0}, 0.006f).Rotate(0, 0, lean).Move(kUp * spring));
  }
  frame.Add(Sweep(ToPath(Arc({0, spring}, 0.15f, 0, 180)), {.radius = 0.011f, .sides = 6}));
  frame.Add(Block({kWindowSize.x + 0.14f, 0.04f, 0.12f}, {0, -0.02f, -0.02f}));
  Piece window;
  window.Add(Lacquer(frame.Move({0, kSillHeight, -0.025f}), kWhite));
  return window.AddPicture(Pane(0.008f), StreetView());
}

// Adds two panes in the same plane, under separate names, so that either can be handled without
// the other.
void AddGlass(Model& room) {
  const Image gleam(64, 128, [](Vec2 uv) {
    // `slant` is constant along diagonal lines, so each bell becomes a slanting streak: a broad
    // one about 0.55 and a thin one about 0.76, over a faint haze of 0.06.
    const float slant = uv.y * 1.6f - uv.x;
    return WithAlpha(kWhite, 0.06f + 0.3f * Bell(slant, 0.55f, 0.1f) + 0.22f * Bell(slant, 0.76f, 0.03f));
  });
  Install(room, "Glass", Piece{}.AddPicture(Pane(0.012f), gleam, Alpha::Blend), kWindowPlace, Mount::Free);
  // The gleam goes on after the blur, so its streaks keep their shape while the street behind them
  // softens.
  Install(room, "FrostedGlass", Piece{}.AddPicture(Pane(0.012f), StreetView().Blurred(5).Overlay(gleam)), kWindowPlace,
          Mount::Free);
}

/// The window's light, lying aslant on the floor.
Piece Sunlight() {
  Canvas canvas(128, 128);
  for (int pane = 0; pane < 6; ++pane) {
    const int row = pane / 2;
    // Three rows of two panes. The rows begin at 0.08, 0.37 and 0.66 and the last ends at 0.92,
    // which leaves a margin for the blur to fade out in.
    const Vec2 corner{0.1f + 0.42f * (pane % 2), 0.08f + 0.29f * row};
    canvas.Fill(Contour::Rectangle(corner, corner + Vec2(0.38f, 0.26f)), kWhite);
  }
  // The patch lies 0.002 above the floor so that the two don't flicker. The shear moves a point
  // sideways by 0.22 of its z: the ends at z = 1.05 and -1.05 shift by 0.23 in opposite
  // directions.
  Mesh patch = Lying(Sheet({1, 2.1f}), 0.002f).Deform([](Vec3 point) { return point + kRight * point.z * 0.22f; });
  const Material light = Unlit("Sunlight", Rgb(0xfffbe6, 0.45f)).Textured(canvas.ToImage().Blurred(2), Alpha::Blend);
  Piece sunlight;
  return sunlight.AddBright(sunlight.Wearing(patch, light));
}

// Builds the fixed case and face as one piece, then hangs the three hands below a `Dial` node as
// nodes of their own, so that each can turn alone.
void AddClock(Model& room) {
  constexpr float kRadius = 0.135f;
  Piece clock;
  clock.Add(
      Lacquer(Extrude(ScallopOutline(kRadius + 0.05f, 12, 0.028f), 0.03f, 0.008f, 1).Move(kForward * -0.015f), kRose));
  clock.Add(Brass(Beading(EllipseOutline(Vec2(kRadius)), 0.008f).Move(kForward * -0.034f)));
  clock.AddBright(Unshaded(Fill(EllipseOutline(Vec2(kRadius))).Move(kForward * -0.032f), kCream));
  for (int hour = 0; hour < 12; ++hour) {
    // The mark is placed at twelve o'clock and then swung round the centre, 30 degrees an hour.
    // The quarters, at hours 0, 3, 6 and 9, get the larger dots.
    const Mesh mark = Fill(EllipseOutline(Vec2(hour % 3 == 0 ? 0.011f : 0.006f), 8)).Move({0, 0.108f, -0.034f});
    clock.AddBright(Unshaded(mark, hour % 3 == 0 ? kBerry : kViolet).Rotate(0, 0, 30.f * hour));
  }
  // The hub reaches from 0.034 to 0.058 off the wall, which takes in the hands at 0.038 to 0.042
  // and hides where they cross.
  clock.AddBright(Brass(Ball(0.012f, kForward * -0.046f)));

  // The hub's track of the day hangs over the wall higher up, and the widest mirror comes to x = -0.53.
  // The hands turn about the dial's y, which points into the wall: a negative angle then runs clockwise.
  Node& dial = Install(room, "Clock", clock, {-0.76f, 1.41f, kBackWall}, Mount::Wall).Add("Dial").Turned(90, 0, 0);
  // Raised by 0.002 before each hand is made, so the hands lie at 0.038, 0.040 and 0.042 and never
  // share a plane. The order of the calls below decides which is on top.
  float lift = 0.036f;
  const auto add_hand = [&](const char* name, Vec2 size, Color color) {
    // The hand reaches 0.012 past its pivot: the minute hand runs from -0.012 to 0.1, just short
    // of the marks at 0.108. The turn by -90 below cancels the dial's 90, so an unturned hand
    // points to twelve.
    const Mesh hand = Fill(RectOutline(size, size.x / 2, 2)).Move({0, size.y / 2 - 0.012f, -(lift += 0.002f)});
    dial.Add(name, Unshaded(hand, color).Rotate(-90, 0, 0));
  };
  add_hand("HourHand", {0.016f, 0.08f}, kPlum);
  add_hand("MinuteHand", {0.012f, 0.112f}, kPlum);
  add_hand("SecondHand", {0.005f, 0.12f}, kBerry);
}

/// A cabinet of nine pigeon-holes on a chest of drawers. `RackSlot0` to `8` are their middles, in reading order.
void AddToolRack(Model& room) {
  constexpr float kCell = 0.3f;
  constexpr float kMiddle = 1.25f;
  constexpr float kSide = 3 * kCell;
  constexpr Vec3 kPlace{1.95f, 0, kBackWall};
  Piece rack;
  // The board starts 0.04 below the pigeon-holes, at 0.76, and rises 1.46 to leave room for the
  // star above them. Being 0.03 thick and moved by half of that, it rests with its back on the
  // wall.
  rack.Add(Lacquer(Extrude(ArchOutline(kSide + 0.1f, kSide + 0.56f), 0.03f, 0.008f, 1)
                       .Move({0, kMiddle - kSide / 2 - 0.04f, -0.015f}),
                   kRose));
  rack.Add(Brass(PuffyStar(0.13f, 0.04f).Move({0, kMiddle + kSide / 2 + 0.23f, -0.05f})));
  // Four lines bound three cells, at -0.45, -0.15, 0.15 and 0.45 from the middle. The shelves
  // stand out 0.01 further than the uprights, so their front edges don't coincide.
  for (int line = 0; line <= 3; ++line) {
    const float offset = kCell * line - kSide / 2;
    rack.AddBright(Lacquer(Block({kSide + 0.03f, 0.022f, 0.13f}, {0, kMiddle + offset, -0.065f}, 0.008f), kCream));
    rack.AddBright(Lacquer(Block({0.022f, kSide, 0.12f}, {offset, kMiddle, -0.06f}, 0.008f), kCream));
  }
  std::vector<Vec3> slots;
  for (int slot = 0; slot < 9; ++slot) {
    const int row = slot / 3;
    // Columns run from left to right and rows from the top down: slot 0 is at (-0.3, 1.55) and
    // slot 5 at (0.3, 1.25). The z is that of the shelves' front edge.
    slots.emplace_back(kCell * (slot % 3 - 1), kMiddle - kCell * (row - 1), -0.13f);
    // The upper corners are tinted darker, which gives each hole a shadow under its shelf. As a
    // row has three holes, an odd number, the parity of `slot` alone makes a chequered pattern.
    const Mesh back = Sheet(Vec2(kCell)).Tint([](Vec3 corner) { return corner.y > 0 ? Rgb(0xdcc8ee) : kWhite; });
    rack.AddBright(
        Unshaded(back, slot % 2 == 0 ? Rgb(0xffe9f0) : Rgb(0xdffaf2)).Move({slots.back().x, slots.back().y, -0.033f}));
  }
  Node& node = Install(room, "ToolRack", rack, kPlace, Mount::Wall);
  // The slots are children of the rack's node, so their places are relative to it and follow when
  // the rack moves.
  for (size_t slot = 0; slot < slots.size(); ++slot) node.Add("RackSlot" + std::to_string(slot)).At(slots[slot]);

  Piece chest;
  chest.Add(Lacquer(Block({1, 0.46f, 0.34f}, {0, 0.35f, 0}, 0.03f), kMint));
  for (const float x : {-0.24f, 0.24f}) {
    chest.Add(Brass(Cone(0.012f, 0.022f, 0.14f, 0, 8).Move({x * 1.7f, 0.06f, -0.11f})));
    for (const float y : {0.25f, 0.45f}) {
      chest.Add(Lacquer(Block({0.43f, 0.17f, 0.02f}, {x, y, -0.172f}), kCream))
          .Add(Brass(Ball(0.018f, {x, y, -0.195f})));
    }
  }
  chest.Add(Towels(kRose).Move({-0.3f, 0.58f, -0.03f})).Add(CosmeticRow(4, 1).Move({0.22f, 0.58f, -0.05f}));
  // +z points into the wall, so taking 0.2 of `kForward` away brings the chest into the room. With
  // a depth of 0.34 its back stays 0.03 clear of the wall.
  Install(room, "Chest", chest, kPlace - kForward * 0.2f, Mount::Floor);
}

Piece Trolley() {
  constexpr Vec2 kTray{0.32f, 0.24f};
  Piece trolley;
  for (const float y : {0.16f, 0.46f}) {
    trolley.Add(Lacquer(Block({kTray.x, 0.04f, kTray.y}, {0, y, 0}, 0.015f), kMint));
  }
  // One bent rail makes two uprights and the handle. It is built in the plane x = 0, then moved to
  // the tray's edge at 0.16 and mirrored for the other side.
  Mesh side =
      Sweep(RoundCorners(Path{{0, 0.04f, -0.1f}, {0, 0.58f, -0.1f}, {0, 0.58f, 0.1f}, {0, 0.04f, 0.1f}}, 0.05f, 3),
            {.radius = 0.008f, .sides = 6, .up = kRight});
  side = Brass(side).Add(Lacquer(Ball(0.024f, {0, 0.02f, -0.1f}, 8).Add(Ball(0.024f, {0, 0.02f, 0.1f}, 8)), kRose));
  trolley.Add(side.Move(kRight * kTray.x / 2.f).AddMirrored());
  trolley.Add(Towels(kRose).Move({0, 0.18f, -0.02f}));
  trolley.Add(CosmeticRow(3, 0).Move({0, 0.48f, 0.05f})).Add(PolishRow(4, 3).Move({0, 0.48f, -0.06f}));
  // The turn comes last, so that trays, rails and goods turn together. Before it everything is
  // laid out square to the axes.
  trolley.body.Rotate(0, -14, 0);
  return trolley;
}

Piece PolishShelves() {
  Piece shelves;
  for (int row = 0; row < 2; ++row) {
    shelves.Add(
        Shelf(0.4f).Add(PolishRow(6, 2 * row).Move(kForward * -0.08f)).Move(kUp * 0.22f * static_cast<float>(row)));
  }
  return shelves;
}

}  // namespace

Model Room() {
  Model room;
  Install(room, "Ceiling", Ceiling(), {}, Mount::Free);
  Install(room, "Window", Window(), kWindowPlace, Mount::Wall);
  AddGlass(room);
  Install(room, "Sunlight", Sunlight(), {kWindowPlace.x - 0.35f, 0, 0.15f}, Mount::Free);
  AddReception(room);
  AddClock(room);
  AddToolRack(room);
  Install(room, "Trolley", Trolley(), {-0.56f, 0, 0.66f}, Mount::Floor);
  Install(room, "PolishShelves", PolishShelves(), {0.82f, 0.98f, kBackWall}, Mount::Wall);
  Install(room, "LeftPalm", Palm(), {kLeftWall + 0.3f, 0, 0.5f}, Mount::Floor);
  Install(room, "RightPalm", Palm(), {kRightWall - 0.3f, 0, 1.3f}, Mount::Floor);

  // These nodes carry no mesh, just a position. The last two are offsets from the sofa and the
  // desk, so they follow when that furniture is placed elsewhere.
  room.Add("CustomerPlace").At(kCustomerPlace);
  room.Add("WaitingPlace").At(kSofaPlace + kRight * 0.14f + kForward * 0.1f);
  room.Add("ReceptionistPlace").At(kDeskPlace + Vec3(0.1f, 0, 0.42f));
  return room;
}

}  // namespace art::salon
