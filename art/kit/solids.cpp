/*
 * Builds meshes by laying out rows of vertices and joining them. Outlines and profiles are first
 * rid of repeated points and turned anticlockwise, then `Shade` gives each point its normal, mitre
 * and share of the length; `Lathe`, `Sweep` and `Extrude` place those points in rows, and
 * `JoinRows` fills in the triangles. `JoinRows` takes every vertex of its mesh as part of the
 * grid, so caps and faces may be added only after it has run. The everyday solids mostly feed a
 * profile to `Lathe` or a path to `Tube`, which rests on `Sweep`.
 */
#include "kit/solids.h"

#include <algorithm>
#include <numeric>

#include "kit/uv.h"

namespace art {
namespace {

/// Sides that meet at less than about 40 degrees are shaded as one curve.
constexpr float kSmoothCosine = 0.75f;

// Positive when `b` points anticlockwise of `a`, zero when they are parallel. The winding and ear
// tests below all rest on this sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Sums the cross products of neighbouring points, which is twice the area and positive for an
// anticlockwise outline. The unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, hence
// an area of 1.
float SignedArea(const Outline& outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

// A repeated point would make a side of no length, whose normal cannot be worked out in `Shade`.
// In a closed figure the last point counts as a neighbour of the first, so a start listed again at
// the end goes too.
template <class Point>
std::vector<Point> WithoutRepeats(std::vector<Point> points, bool closed) {
  const auto same = [](Point a, Point b) { return glm::distance(a, b) < 1e-7f; };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
  return points;
}

// `Shade` takes the right-hand side of travel as the outside, which holds only for anticlockwise
// figures.
Outline Anticlockwise(const Outline& outline) {
  Outline result = WithoutRepeats(outline, true);
  if (SignedArea(result) < 0) std::ranges::reverse(result);
  return result;
}

/// A point of a profile, as the surface made from it needs it.
struct ProfilePoint {
  Vec2 position;
  // Of length 1 and pointing out of the figure, to the right of the direction of travel.
  Vec2 normal;
  /// How the point moves when the profile's sides move outwards by 1.
  Vec2 mitre;
  /// Share of the profile's length.
  float along;
};

/// Works out the normals of an anticlockwise profile. A crisp corner is listed twice, as is a closed profile's start.
std::vector<ProfilePoint> Shade(const Outline& points, bool closed) {
  const size_t count = points.size();
  std::vector<ProfilePoint> shaded;
  float length = 0;
  // `closed` adds one more round, which visits the start again with the full length behind it.
  // Textures need that second copy, since the start must carry both 0 and 1.
  for (size_t i = 0; i < count + closed; ++i) {
    const Vec2 point = points[i % count];
    Vec2 in = point - points[(i + count - 1) % count];
    Vec2 out = points[(i + 1) % count] - point;
    // The ends of an open profile have one side only; it stands in for the missing one, so they
    // always count as smooth.
    if (!closed && i == 0) in = out;
    if (!closed && i + 1 == count) out = in;
    // A closed profile's first `in` is its last side, which is counted when the start comes round
    // again.
    if (i > 0) length += glm::length(in);
    const Vec2 before = glm::normalize(Vec2(in.y, -in.x));
    const Vec2 after = glm::normalize(Vec2(out.y, -out.x));
    // Shifts the point so that both of its sides move out by exactly 1: normals (0,-1) and (1,0)
    // give (1,-1) / 1. The floor of 0.4 takes over once the sides turn by more than about 127
    // degrees, and keeps needle-sharp corners from shooting far away.
    const Vec2 mitre = (before + after) / glm::max(1 + glm::dot(before, after), 0.4f);
    if (glm::dot(before, after) > kSmoothCosine) {
      // The longer side decides, so that a flat face stays flat right up to its bevel.
      shaded.push_back({point, glm::normalize(before * glm::length(in) + after * glm::length(out)), mitre, length});
      continue;
    }
    // A crisp corner gets one copy for each side. At a closed profile's start the first visit adds
    // only the copy for the side after it and the last visit only the one for the side before, so
    // a square gives 1 + 3 * 2 + 1 = 8 points.
    if (i > 0) shaded.push_back({point, before, mitre, length});
    if (i < count) shaded.push_back({point, after, mitre, length});
  }
  for (ProfilePoint& point : shaded) point.along /= length;
  return shaded;
}

/// Joins the mesh's vertices, which lie in rows of `row_length`, leaving out triangles with no area.
void JoinRows(Mesh& mesh, uint32_t row_length) {
  // Measured against the size of the whole mesh, so that tiny and huge models lose the same
  // triangles.
  const float tiny = glm::length(mesh.GetBounds().Size()) * 1e-6f;
  const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
    const auto apart = [&](uint32_t i, uint32_t j) {
      return glm::distance(mesh.positions[i], mesh.positions[j]) > tiny;
    };
    // Quads shrink to a triangle at a pole and to nothing between the two copies of a crisp
    // corner.
    if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.AddTriangle(a, b, c);
  };
  for (uint32_t i = 0; i + row_length < mesh.VertexCount(); ++i) {
    // The last vertex of a row has no neighbour to its right: `i + 1` already belongs to the next
    // row.
    if ((i + 1) % row_length == 0) continue;
    add(i, i + 1, i + 1 + row_length);
    add(i, i + 1 + row_length, i + row_length);
  }
}

/// Cuts an anticlockwise figure into triangles, always clipping the ear with the shortest base.
Mesh Triangulate(const Outline& outline) {
  Mesh mesh;
  // Vertex i is point i of the outline, and `Sweep` relies on that when it moves a cap into place.
  for (Vec2 point : outline) mesh.AddVertex({point, 0}, {}, kForward);
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  while (left.size() >= 3) {
    const size_t count = left.size();
    // If no corner passes the tests, `best` stays 0 and that corner is clipped regardless, so each
    // round removes a point and the loop ends.
    size_t best = 0;
    float best_base = 1e30f;
    for (size_t i = 0; i < count; ++i) {
      const Vec2 a = outline[left[(i + count - 1) % count]];
      const Vec2 b = outline[left[i]];
      const Vec2 c = outline[left[(i + 1) % count]];
      // Corners that are straight or bend inwards are no ears. Short bases go first, which avoids
      // long slivers.
      if (Cross(b - a, c - b) <= 0 || glm::distance(a, c) >= best_base) continue;
      const auto inside = [&](uint32_t index) {
        const Vec2 p = outline[index];
        // Points are compared by place and not by index, so another point lying exactly on a
        // corner of the ear does not block it.
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
      };
      if (std::ranges::any_of(left, inside)) continue;
      best = i;
      best_base = glm::distance(a, c);
    }
    mesh.AddTriangle(left[(best + count - 1) % count], left[best], left[(best + 1) % count]);
    left.erase(left.begin() + best);
  }
  return mesh;
}

/// The orientation of the section at each point of a path, with z along the path.
std::vector<Quat> FramesAlong(const Path& path, const SweepOptions& options) {
  const size_t count = path.size();
  std::vector<Quat> frames;
  // Each frame passes its own y on as the next one's hint, so the section turns no more than the
  // path makes it.
  Vec3 up = options.up;
  for (size_t i = 0; i < count; ++i) {
    // A closed path arrives with its first point repeated at the end, so the start's neighbour is
    // the last but one. At an open end the point is its own neighbour, and that side adds no
    // length.
    const Vec3 before = i > 0 ? path[i - 1] : path[options.closed ? count - 2 : 0];
    const Vec3 after = i + 1 < count ? path[i + 1] : path[options.closed ? 1 : i];
    // The sum of two directions of equal length halves the bend, so the section sits in the corner
    // like a mitre joint.
    const Vec3 forward = Direction(Direction(path[i] - before, {}) + Direction(after - path[i], {}));
    frames.push_back(LookRotation(forward, options.up_at ? options.up_at(path[i]) : up));
    up = frames.back() * kUp;
  }
  if (options.closed) {
    // A loop that leaves its plane comes back turned; spread the difference over its length.
    const Vec3 wanted = glm::inverse(frames.back()) * (frames.front() * kUp);
    // Turning y by an angle t about z gives (-sin t, cos t), so this reads t back: a wanted y of
    // (-1, 0) means a quarter turn. The first frame then gets none of it and the last gets all,
    // which makes the two agree.
    const float turn = glm::atan(-wanted.x, wanted.y);
    for (size_t i = 0; i < count; ++i) frames[i] *= glm::angleAxis(turn * i / (count - 1), kForward);
  }
  return frames;
}

// Sides of length 1 and 3 give the shares 0, 0.25 and 1. The path needs some length, since
// everything is divided by it.
std::vector<float> SharesAlong(const Path& path) {
  std::vector<float> shares{0};
  for (size_t i = 1; i < path.size(); ++i) shares.push_back(shares.back() + glm::distance(path[i - 1], path[i]));
  const float length = shares.back();
  for (float& share : shares) share /= length;
  return shares;
}

}  // namespace

Mesh Surface(int columns, int rows, const std::function<Vec3(Vec2)>& point_at) {
  Mesh mesh;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      // Both edges are included, so there are `columns + 1` vertices in a row and `uv` runs from 0
      // to 1 exactly.
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      mesh.AddVertex(point_at(uv), uv);
    }
  }
  JoinRows(mesh, columns + 1);
  return mesh.SmoothNormals();
}

Mesh Lathe(const Outline& profile, int sides) {
  Outline points = WithoutRepeats(profile, false);
  Outline with_axis = points;
  // Closing the profile through the axis gives it an area, whose sign tells whether it was listed
  // upwards or downwards.
  with_axis.insert(with_axis.end(), {{0, points.back().y}, {0, points.front().y}});
  if (SignedArea(with_axis) < 0) std::ranges::reverse(points);

  Mesh mesh;
  for (const ProfilePoint& point : Shade(points, false)) {
    // Where a flat or domed end meets the axis, all vertices share one vertical normal; tilted
    // ones would show as a star. A pointed tip has a flatter normal and keeps its slanted shading.
    const bool is_pole = glm::abs(point.position.x) < 1e-6f && glm::abs(point.normal.y) > kSmoothCosine;
    const Vec2 normal = is_pole ? Vec2(0, glm::sign(point.normal.y)) : point.normal;
    // The seam is placed twice, with u at 0 and at 1. The remainder makes both copies use the same
    // angle, so they coincide exactly.
    for (int side = 0; side <= sides; ++side) {
      const float angle = 2 * kPi * (side % sides) / sides;
      const Vec3 outward(glm::sin(angle), 0, -glm::cos(angle));
      // The normals point inwards here, to agree with the inside-out triangles until `Flip` turns
      // both.
      mesh.AddVertex(outward * point.position.x + kUp * point.position.y,
                     {static_cast<float>(side) / sides, point.along}, -(outward * normal.x + kUp * normal.y));
    }
  }
  // For pictures to read unmirrored, u runs the way that builds the surface inside out.
  JoinRows(mesh, sides + 1);
  return mesh.Flip();
}

Mesh Sweep(const Path& path, const SweepOptions& options) {
  Path points = WithoutRepeats(path, options.closed);
  // Repeating the start lets the wall close like any other stretch and gives the seam a share of
  // 1. It has to follow the removal of repeats.
  if (options.closed) points.push_back(points.front());
  const std::vector<Quat> frames = FramesAlong(points, options);
  const std::vector<float> shares = SharesAlong(points);
  const bool is_round = options.section.empty();
  const Outline section = is_round ? EllipseOutline({1, 1}, options.sides) : Anticlockwise(options.section);
  std::vector<ProfilePoint> ring = Shade(section, true);
  // On a unit circle each point is its own normal. `Shade` would make crisp edges of few sides:
  // six meet at 60 degrees, whose cosine of 0.5 is below the limit. It also fixes the ring at
  // `sides + 1` points, which `Tube` counts on.
  if (is_round) {
    ring.clear();
    for (int side = 0; side <= options.sides; ++side) {
      const Vec2 point = section[side % options.sides];
      ring.push_back({point, point, point, static_cast<float>(side) / options.sides});
    }
  }

  const auto place = [&](size_t i, Vec2 point) {
    // Size and flattening come before the twist, so a ribbon's thin direction turns along with it.
    const Vec2 sized = point * options.radius(shares[i]) * Vec2(1, options.flatten(shares[i]));
    return points[i] + frames[i] * Euler(0, 0, options.twist(shares[i])) * Vec3(sized, 0);
  };
  const size_t last = points.size() - 1;
  Mesh mesh;
  for (size_t i = 0; i <= last; ++i) {
    // The last point of a closed path is the first one again, so its neighbours are found by
    // stepping past that copy.
    const size_t before = i > 0 ? i - 1 : (options.closed ? last - 1 : 0);
    const size_t after = i < last ? i + 1 : (options.closed ? 1 : last);
    const Quat frame = frames[i] * Euler(0, 0, options.twist(shares[i]));
    for (const ProfilePoint& point : ring) {
      const Vec3 around = frame * Vec3(-point.normal.y, point.normal.x * options.flatten(shares[i]), 0);
      // Measured between finished neighbouring rings, so that tapering and twisting tilt the
      // normals as well, and a tip of radius 0 still gets a direction.
      const Vec3 along = place(after, point.position) - place(before, point.position);
      mesh.AddVertex(place(i, point.position), {point.along, shares[i]}, Direction(glm::cross(around, along)));
    }
  }
  JoinRows(mesh, ring.size());

  for (size_t end : {size_t{0}, last}) {
    if (options.closed || options.radius(shares[end]) <= 0) continue;
    Mesh cap = Triangulate(section);
    for (size_t i = 0; i < cap.VertexCount(); ++i) {
      cap.positions[i] = place(end, section[i]);
      cap.normals[i] = frames[end] * kForward;
      cap.uvs[i] = {0.5f, shares[end]};
    }
    // A cap faces along the path, which is outwards at the end but inwards at the start.
    mesh.Add(end == 0 ? cap.Flip() : cap);
  }
  return mesh;
}

Mesh Tube(const Path& path, const Ramp& radius, int sides) {
  const Path points = WithoutRepeats(path, false);
  const SweepOptions options{.radius = radius, .sides = sides};
  const std::vector<Quat> frames = FramesAlong(points, options);
  Mesh mesh = Sweep(points, options);
  // The flat caps come last; domes take their place.
  const uint32_t wall_vertices = points.size() * (sides + 1);
  std::erase_if(mesh.sub_meshes[0].indices, [&](uint32_t index) { return index >= wall_vertices; });
  mesh.Compact();
  const int steps = std::max(2, sides / 4);
  for (float end : {0.f, 1.f}) {
    if (radius(end) <= 0) continue;
    Mesh dome;
    for (Vec2 arc : Arc({0, 0}, 1, 0, 90, steps)) {
      for (Vec2 round : Arc({0, 0}, arc.x, 0, 360, sides)) {
        dome.AddVertex(Vec3(round, arc.y) * radius(end), {0.5f, end}, Vec3(round, arc.y));
      }
    }
    JoinRows(dome, sides + 1);
    // The frame's z runs along the path, so the first dome has to be mirrored to bulge backwards.
    if (end == 0) dome.Scale({1, 1, -1});
    mesh.Add(dome.Rotate(end == 0 ? frames.front() : frames.back()).Move(end == 0 ? points.front() : points.back()));
  }
  return mesh;
}

Mesh Extrude(const Outline& outline, float depth, float bevel, int bevel_steps) {
  const std::vector<ProfilePoint> ring = Shade(Anticlockwise(outline), true);
  // Two roundings deeper than half the thickness would cross. At a depth of 1, a bevel of 0.8
  // becomes 0.5 and no flat rim is left.
  bevel = glm::min(bevel, depth / 2);
  Mesh mesh;
  for (float side : {-1.f, 1.f}) {
    const Outline quarter = Arc({0, 0}, 1, side < 0 ? -90 : 0, side < 0 ? 0 : 90, bevel_steps);
    for (Vec2 turn : bevel > 0 ? quarter : Outline{{1, 0}}) {
      for (const ProfilePoint& point : ring) {
        // `turn.x` falls from 1 on the rim to 0 at the face, where the outline has shrunk by the
        // whole bevel. With a depth of 1 and a bevel of 0.2, the front quarter climbs from z = 0.3
        // to 0.5.
        mesh.AddVertex(
            {point.position - point.mitre * bevel * (1 - turn.x), side * (depth / 2 - bevel) + bevel * turn.y}, {},
            {point.normal * turn.x, turn.y});
      }
    }
  }
  JoinRows(mesh, ring.size());

  Outline inset;
  for (const ProfilePoint& point : ring) inset.push_back(point.position - point.mitre * bevel);
  // The faces start where the rounding ends. The second copies of crisp corners must go first,
  // since they would be corners without an angle.
  Mesh face = Triangulate(WithoutRepeats(inset, true)).Move({0, 0, depth / 2});
  mesh.Add(face);
  // `Scale` changes `face` itself, so the front has to be added before it is mirrored into the
  // back.
  mesh.Add(face.Scale({1, 1, -1}));
  return MapPlanar(mesh);
}

Mesh Fill(const Outline& outline) { return MapPlanar(Triangulate(Anticlockwise(outline)).Flip()); }

Mesh Sphere(float radius, int sides) {
  Mesh sphere = Lathe(Arc({0, 0}, 1, -90, 90, std::max(3, sides / 2)), sides);
  // The direction from the centre is the exact normal of a sphere, better than one averaged from
  // the sides of the profile.
  for (size_t i = 0; i < sphere.VertexCount(); ++i) sphere.normals[i] = glm::normalize(sphere.positions[i]);
  return sphere.Scale(radius);
}

Mesh Ellipsoid(Vec3 radii, int sides) { return Sphere(1, sides).Scale(radii); }

Mesh Cylinder(float radius, float height, float bevel, int sides) { return Cone(radius, radius, height, bevel, sides); }

Mesh Cone(float bottom_radius, float top_radius, float height, float bevel, int sides) {
  const Outline profile = {{0, -height / 2}, {bottom_radius, -height / 2}, {top_radius, height / 2}, {0, height / 2}};
  return Lathe(RoundCorners(profile, bevel, 3), sides);
}

Mesh Torus(float radius, float thickness_radius, int sides, int thickness_sides) {
  // The profile starts and ends on the same inner point, where `Shade` knows one side only;
  // smoothing afterwards hides that ring.
  return Lathe(Arc({radius, 0}, thickness_radius, -180, 180, thickness_sides), sides).SmoothNormals();
}

Mesh RoundedBox(Vec3 size, float radius, int corner_steps) {
  const Vec3 half = size / 2.f;
  radius = std::min({radius, half.x, half.y, half.z});
  if (radius <= 0) corner_steps = 0;
  // Each face takes half of the rounding of its edges: grid lines as (which end, slope of the normal).
  std::vector<Vec2> lines;
  // Equal angles up to 45 degrees, where the next face takes over. Two steps give the slopes -1,
  // -0.41, 0 at the near end and 0, 0.41, 1 at the far one: six lines. No steps leave two lines, a
  // plain quad.
  for (int step = -corner_steps; step <= corner_steps; ++step) {
    const float slope = corner_steps > 0 ? glm::tan(kPi / 4 * step / corner_steps) : 0;
    if (step <= 0) lines.emplace_back(-1, slope);
    if (step >= 0) lines.emplace_back(1, slope);
  }
  Mesh box;
  for (Vec3 outward : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // The hint for up must not be parallel to the direction faced, hence another one for top and
    // bottom.
    const Quat frame = LookRotation(outward, outward.y == 0 ? kUp : kForward);
    // Rounding makes the axes exact, so that the edges of neighbouring faces meet without cracks.
    const Vec3 across = glm::round(frame * kRight);
    const Vec3 up = glm::round(frame * kUp);
    Mesh face;
    for (Vec2 row : lines) {
      for (Vec2 column : lines) {
        const Vec3 normal = glm::normalize(outward + across * column.y + up * row.y);
        // The corner of a box smaller by `radius` on every side, plus a step of `radius` along the
        // normal.
        const Vec3 position = (outward + across * column.x + up * row.x) * (half - radius) + normal * radius;
        face.AddVertex(position, 0.5f + Vec2(-glm::dot(position / size, across), glm::dot(position / size, up)),
                       normal);
      }
    }
    JoinRows(face, lines.size());
    box.Add(face);
  }
  return box;
}

Mesh Gem(float radius, int facets) {
  // Every other ring is turned by half a facet, which makes the kites and stars of a brilliant.
  const Outline rings = {{0, -0.85f}, {0.55f, -0.42f}, {1, 0}, {0.86f, 0.2f}, {0.56f, 0.36f}, {0, 0.36f}};
  Mesh gem;
  for (size_t ring = 0; ring < rings.size(); ++ring) {
    for (int facet = 0; facet <= facets; ++facet) {
      const float angle = 2 * kPi * (facet + 0.5f * ring) / facets;
      const Vec3 position(glm::sin(angle) * rings[ring].x, rings[ring].y, glm::cos(angle) * rings[ring].x);
      gem.AddVertex(position * radius, 0.5f + Vec2(position.x, position.z) / 2.f);
    }
  }
  for (uint32_t i = 0, above = facets + 1; above + 1 < gem.VertexCount(); ++i, ++above) {
    const size_t ring = i / (facets + 1);
    if ((i + 1) % (facets + 1) == 0) continue;
    // The first and last rings are single points, so one triangle of each quad there would have no
    // area. With 8 facets this leaves 64 triangles.
    if (ring > 0) gem.AddTriangle(i, i + 1, above);
    if (ring + 2 < rings.size()) gem.AddTriangle(i + 1, above + 1, above);
  }
  return gem.Facet();
}

Mesh Sheet(Vec2 size, int columns, int rows) {
  return Surface(columns, rows, [size](Vec2 uv) { return Vec3((uv - 0.5f) * size, 0); }).Flip();
}

Mesh RoundSheet(float size, float clear_from) {
  constexpr int kSides = 16;
  // The cosine makes the middles of the polygon's sides, its nearest points, lie at `clear_from`.
  // At 0.49 the corners reach 0.4996, still inside the square.
  Mesh sheet = Fill(EllipseOutline(Vec2(clear_from * size / glm::cos(kPi / kSides)), kSides));
  return MapUvs(sheet, [size](Vec3 point) { return Vec2(point.x, point.y) / size + 0.5f; });
}

// The domes reach beyond both points, so the whole is longer than their distance by twice the
// radius.
Mesh Capsule(Vec3 from, Vec3 to, float radius, int sides) { return Tube({from, to}, radius, sides); }

}  // namespace art
