// What comes off a nail: the long tip, the ragged edge and the crust.

#include <fmt/format.h>

#include <algorithm>

#include "kit/noise.h"
#include "kit/uv.h"
#include "nails/nails.h"

namespace art {
namespace {

/// How far the ragged edge stands out along +z, the way back that the file pushes it.
constexpr float kRaggedLength = 0.0032f;
// `LongTipOutline` has one list of ends for each variant and does not check the index, so a higher
// count needs another list there.
constexpr int kTipVariants = 2;

Vec2 Heading(float degrees) { return {glm::sin(glm::radians(degrees)), glm::cos(glm::radians(degrees))}; }
Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

/// Overgrowth has a longer picture than the nail.
constexpr Vec2 kPictureSpan{0.032f, 0.056f};
constexpr Vec2 kPictureCenter{0, 0.011f};
// Both axes flip: more x gives less u, more z gives less v. The picture runs from z = 0.039 at v =
// 0 to z = -0.017 at v = 1, so a 36 mm tip still fits. `PictureMillimetres` is the inverse and has
// to change with it.
Vec2 PictureUv(Vec3 point) { return 0.5f - (Ground(point) - kPictureCenter) / kPictureSpan; }
Vec2 PictureMillimetres(Vec2 uv) { return ((0.5f - uv) * kPictureSpan + kPictureCenter) / kMillimetre; }

/// The index of the point that lies farthest along a heading; of a straight side, the middle one.
size_t Outermost(const Outline& points, float degrees) {
  const Vec2 heading = Heading(degrees);
  // The reach in metres, less a penalty for lying off the line that leaves (0, 6 mm) along the
  // heading. A point 10 mm aside loses 5 * 0.01 * 0.01 = 0.0005, half a millimetre: enough to
  // settle ties on a straight side.
  const auto reach = [heading](Vec2 point) {
    const float aside = glm::dot(point - Vec2(0, 0.006f), Vec2(heading.y, -heading.x));
    return glm::dot(point, heading) - 5 * aside * aside;
  };
  return std::ranges::max_element(points, {}, reach) - points.begin();
}

// Depends on nothing but the shape, so `FilerEdge` and `AddOvergrowth` can each call it and get
// the same points. The shape's edge is in millimetres, the result in metres.
Outline RaggedEdge(const NailShape& shape) {
  constexpr int kPoints = 60;
  Outline edge;
  for (const Vec3 point : Resample(ToPath(shape.free_edge), kPoints - 1)) {
    const float along = static_cast<float>(edge.size());
    const float ragged = 1 + 0.26f * Noise(Vec2(along * 0.42f, 0.5f), 5) + 0.12f * Noise(Vec2(along * 1.1f, 2.5f), 6);
    // The fringe fades in between z = 2 mm and 7 mm, so that at the sides it starts flush with the
    // plate.
    edge.push_back(Vec2(point) * kMillimetre + Vec2(0, kRaggedLength * ragged * Smooth(2, 7, point.y)));
  }
  return edge;
}

/// Goes round by +x. The second one is split.
Outline LongTipOutline(int variant) {
  const Outline ends[] = {
      {{-13.2, 30}, {-10, 34.2}, {-5.5, 35.2}, {-3.6, 33.6}, {-1.5, 36}, {4, 36.2}, {7.4, 34}, {9.6, 34.4}, {13, 29}},
      {{-13, 28}, {-11.4, 33}, {-7, 34}, {-3, 36.4}, {2.2, 36.2}, {3.8, 32.8}, {5.8, 35.4}, {10.8, 34}, {13.3, 30}}};
  Outline corners{{-8, 4}, {-12.3, 5}, {-12.5, 11}, {-12.9, 17}, {-13.3, 24}};
  corners.insert(corners.end(), ends[variant].begin(), ends[variant].end());
  corners.insert(corners.end(), {{13.3, 24}, {12.9, 17}, {12.5, 11}, {12.3, 5}, {8, 4}, {3, 4}, {-3, 4}});
  Outline outline = RoundCorners(corners, 1.1f, 2, true);
  for (Vec2& point : outline) point *= kMillimetre;
  return outline;
}

/// Closed, so that it can be sliced. It lies under the plate and the ragged edge.
Mesh LongTip(int variant) {
  constexpr Vec2 kMiddle{0, 0.02f};
  constexpr float kTop = -0.00055f;
  constexpr float kBottom = -0.0018f;
  // Each ring's share of the way out, and its height.
  constexpr Vec2 kRings[] = {{0.2f, kTop},   {0.4f, kTop},        {0.6f, kTop},     {0.8f, kTop},    {0.92f, kTop},
                             {0.975f, kTop}, {1, kTop - 0.0005f}, {0.98f, kBottom}, {0.7f, kBottom}, {0.35f, kBottom}};
  const Outline outline = LongTipOutline(variant);
  const auto sides = static_cast<uint32_t>(outline.size());
  Mesh tip;
  // Vertex `side` of ring r gets the index r * sides + side. The rings go out along the top, over
  // the rim and back in below, so one grid covers top, rim and underside.
  for (const Vec2 ring : kRings) {
    for (const Vec2 point : outline) tip.AddVertex(NailSurface(glm::mix(kMiddle, point, ring.x)) + kUp * ring.y);
  }
  const uint32_t top = tip.AddVertex(NailSurface(kMiddle) + kUp * kTop);
  const uint32_t bottom = tip.AddVertex(NailSurface(kMiddle) + kUp * kBottom);
  // With ten rings `top` is 10 * sides, which ends the loop over the rings, and the last ring
  // starts at `top - sides`. The bottom fan takes `next` before `side` to face the other way.
  for (uint32_t side = 0; side < sides; ++side) {
    const uint32_t next = (side + 1) % sides;
    tip.AddTriangle(top, side, next);
    for (uint32_t ring = sides; ring < top; ring += sides) {
      tip.AddQuad(ring - sides + side, ring + side, ring + next, ring - sides + next);
    }
    tip.AddTriangle(bottom, top - sides + next, top - sides + side);
  }
  return MapUvs(tip.SmoothNormals(), PictureUv).Material("Overgrown");
}

// Both ends are included: 56 to -56 in four points gives 56, 18.7, -18.7 and -56. It divides by
// the steps between the points, so a shape needs at least two points.
float FilingAngle(const NailShape& shape, int point) {
  return glm::mix(shape.filing_angles.x, shape.filing_angles.y, 1.f * point / (shape.filing_points - 1));
}

// Trades two vertices' places in the arrays and renumbers the triangles to match, so the surface
// stays as it was. It renumbers just the first sub-mesh, so it has to run while the mesh has no
// other. With equal indexes nothing changes.
void SwapVertices(Mesh& mesh, uint32_t a, uint32_t b) {
  std::swap(mesh.positions[a], mesh.positions[b]);
  std::swap(mesh.normals[a], mesh.normals[b]);
  std::swap(mesh.uvs[a], mesh.uvs[b]);
  for (uint32_t& index : mesh.sub_meshes[0].indices) index = index == a ? b : index == b ? a : index;
}

/// A strip from under the plate out to the ragged edge. The file finds its places by vertex index, so the vertices
/// that face its angles are moved to those indexes.
Mesh FilerEdge(const NailShape& shape) {
  const Outline edge = RaggedEdge(shape);
  const Path plate_edge = Resample(ToPath(shape.free_edge), static_cast<int>(edge.size()) - 1);
  const auto on_nail = [](Vec2 ground) { return NailSurface(ground) - kUp * 0.0003f; };
  Mesh strip;
  for (uint32_t i = 0; i < edge.size(); ++i) {
    // Outer vertices get even indexes and inner ones odd. The inner ones lie 3 mm back from the
    // plate's edge and 4% closer to the middle line, to hide under the plate.
    const uint32_t outer = strip.AddVertex(on_nail(edge[i]));
    strip.AddVertex(on_nail((Vec2(plate_edge[i]) * Vec2(0.96f, 1) - Vec2(0, 3)) * kMillimetre));
    if (i > 0) strip.AddQuad(outer - 2, outer - 1, outer + 1, outer);
  }
  // Normals and uvs must be there before the swaps, which move them along with the positions.
  MapUvs(strip.SmoothNormals(), PictureUv);

  const int count = static_cast<int>(strip.VertexCount());
  const int last = shape.filing_points - 1;
  for (int point = 0; point <= last; ++point) {
    // Repeats the calculation that placed the vertex, so that the exact comparison in `find`
    // succeeds.
    const Vec3 wanted = on_nail(edge[Outermost(edge, FilingAngle(shape, point))]);
    // With 120 vertices and four filing points the indexes are 118, 79, 39 and 0. Another number
    // of points on the ragged edge would shift them.
    const int index = point == 0 ? count - 2 : point == last ? 0 : count / last * (last - point) - 1;
    SwapVertices(strip, index, std::ranges::find(strip.positions, wanted) - strip.positions.begin());
  }
  return strip.Material("Overgrown");
}

/// Where a line across the nail enters and leaves the figures.
Vec2 SpanAt(const std::vector<Outline>& figures, float z) {
  // Starts inside out, so that the first crossing replaces both ends. A line that crosses nothing
  // gives back {1, -1}.
  Vec2 span{1, -1};
  for (const Outline& figure : figures) {
    for (size_t i = 0; i < figure.size(); ++i) {
      const Vec2 from = figure[i];
      const Vec2 to = figure[(i + 1) % figure.size()];
      // Skips sides that do not cross the line, and with them the level ones, which would divide
      // by zero below.
      if ((from.y < z) == (to.y < z)) continue;
      const float x = glm::mix(from.x, to.x, (z - from.y) / (to.y - from.y));
      span = {glm::min(span.x, x), glm::max(span.y, x)};
    }
  }
  return span;
}

/// Uneven flakes over the figures. Every point is within the buffer's reach of a corner.
Mesh Crust(const std::vector<Outline>& figures) {
  constexpr Vec2 kFlake{0.0024f, 0.0021f};
  constexpr float kHeight = 0.0006f;
  float end = 0;
  for (const Outline& figure : figures) end = glm::max(end, std::ranges::max(figure, {}, &Vec2::y).y);

  Mesh crust;
  Dice dice(7);
  const int rows = static_cast<int>(glm::ceil((end - kNailRootZ) / kFlake.y));
  uint32_t row_before = 0;
  for (int row = 0; row <= rows; ++row) {
    // Stays a little inside both ends, where a line could miss the figures.
    const float z = glm::mix(kNailRootZ + 0.0002f, end - 0.0004f, 1.f * row / rows);
    const Vec2 span = SpanAt(figures, z) + Vec2(-0.0002f, 0.0002f);
    // Odd rows get one flake more, so that corners do not line up from row to row. A span of 25.4
    // mm gives 11 flakes in an even row and 12 in an odd one.
    const int flakes = static_cast<int>(glm::ceil((span.y - span.x) / kFlake.x)) + row % 2;
    const auto row_start = static_cast<uint32_t>(crust.VertexCount());
    for (int corner = 0; corner <= flakes; ++corner) {
      // Rim corners stay in place and low, at 0.24 mm. Inner ones stray by up to 0.27 of a flake
      // and stand 0.48 to 0.78 mm high.
      const bool on_rim = row == 0 || row == rows || corner == 0 || corner == flakes;
      const Vec2 stray = on_rim ? Vec2(0) : Vec2(dice.Between(-0.27f, 0.27f), dice.Between(-0.27f, 0.27f)) * kFlake;
      const Vec2 ground = Vec2(glm::mix(span.x, span.y, 1.f * corner / flakes), z) + stray;
      crust.AddVertex(NailSurface(ground) + kUp * kHeight * (on_rim ? 0.4f : dice.Between(0.8f, 1.3f)));
    }
    // Joins the two rows, always going on in the one that lags.
    const auto row_last = static_cast<uint32_t>(crust.VertexCount()) - 1;
    for (uint32_t back = row_before, front = row_start; row > 0 && (back + 1 < row_start || front < row_last);) {
      // Once the front row is used up the back one has to go on. The order of the tests matters:
      // each row's end is checked before its next position is read.
      const bool back_lags =
          front == row_last || (back + 1 < row_start && crust.positions[back + 1].x < crust.positions[front + 1].x);
      crust.AddTriangle(back, front, back_lags ? back + 1 : front + 1);
      ++(back_lags ? back : front);
    }
    row_before = row_start;
  }
  return MapUvs(crust.SmoothNormals(), PictureUv).Material("Crust");
}

/// Its +z points at the nail.
void AddToolPlace(Node& group, Vec2 ground, float degrees) {
  // The count is taken before the child is added, so names start at 0, as in Cuts0. The extra 180
  // degrees turn +z from along the heading to against it.
  group.Add(fmt::format("{}{}", group.name, group.children.size())).At(NailSurface(ground)).Turned(0, 180 + degrees, 0);
}

}  // namespace

Material OvergrownMaterial() {
  static const Image picture(256, 512, [](Vec2 uv) {
    const Vec2 at = PictureMillimetres(uv);
    // Bends the bands of colour: 10 mm off the middle line counts as 3 mm farther out.
    const float age = at.y + 0.03f * at.x * at.x;
    Color color = Mix(Rgb(0xfff0cc), Rgb(0xf8da8c), Smooth(14, 32, age + 3 * Noise(at * 0.2f, 1)));
    color = Mix(color, Rgb(0xb98f4e), 0.55f * Smooth(30, 39, age + 4 * FractalNoise(at * 0.35f, 3, 2)));
    color = Mix(color, Rgb(0xc7a05c), 0.3f * Smooth(0, 0.7f, Noise(at * Vec2(1.1f, 0.05f), 3)));
    return Lighter(color, 0.22f * Smooth(0.2f, 0.7f, Noise(Vec2(at.x * 0.05f, age * 0.55f), 4)));
  });
  return Plastic("Overgrown").Textured({"Nails/Overgrown", picture});
}

Material CrustMaterial() {
  static const Image picture(384, 640, [](Vec2 uv) {
    const Vec2 at = PictureMillimetres(uv);
    const NoiseCell flake = CellAt((at + 0.6f * Noise(at * 0.7f, 1)) * Vec2(0.26f, 0.2f), 2);
    Color color = Mix(Rgb(0xffeeaa), Rgb(0xeccb74), 0.45f * flake.pick + 0.5f * FractalNoise(at * 0.16f, 3, 3) + 0.15f);
    color = Mix(color, Rgb(0xc9c56c), 0.55f * Smooth(0.1f, 0.55f, FractalNoise(at * 0.13f, 3, 4)));
    color = Mix(color, Rgb(0xfff3c4), 0.3f * Smooth(0.1f, 0.6f, Noise(at * Vec2(1.3f, 0.12f), 5)));
    // The ranges run backwards, so the tint is strongest where `edge` is 0: first a wide tan
    // margin, then a narrow dark line.
    color = Mix(color, Rgb(0xd9a95a), 0.4f * Smooth(0.25f, 0, flake.edge));
    return Mix(color, Rgb(0xa9763a), 0.85f * Smooth(0.06f, 0.015f, flake.edge));
  });
  return Matte("Crust").Textured({"Nails/Crust", picture});
}

void AddOvergrowth(Model& model, const NailShape& shape) {
  const Outline plate = OutlineOf(shape);
  const Outline edge = RaggedEdge(shape);
  model.Add("FilerEdge", FilerEdge(shape));
  Node& tips = model.Add("Tips");
  for (int variant = 0; variant < kTipVariants; ++variant) tips.Add(fmt::format("Tip{}", variant), LongTip(variant));

  Node& crusts = model.Add("Crusts");
  crusts.Add("PlainCrust", Crust({plate}));
  crusts.Add("RaggedCrust", Crust({plate, edge}));
  crusts.Add("LongCrust", Crust({plate, LongTipOutline(0)}));

  Node& cuts = model.Add("Cuts");
  for (const float angle : shape.cut_angles) AddToolPlace(cuts, edge[Outermost(edge, angle)], angle);
  Node& filings = model.Add("Filings");
  // Uses the same angles and edge points as `FilerEdge`, so each place lies over the vertex that
  // was moved for its filing point.
  for (int point = 0; point < shape.filing_points; ++point) {
    const float angle = FilingAngle(shape, point);
    AddToolPlace(filings, edge[Outermost(edge, angle)], angle);
  }
}

}  // namespace art
