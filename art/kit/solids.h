#pragma once

#include <functional>

#include "kit/curve.h"
#include "kit/mesh.h"

/// Hard things: turned, swept and extruded forms and the everyday solids. All come with normals and texture
/// coordinates and no material. For soft, blended things see kit/shape.h.
namespace art {

/// A sheet of `columns` x `rows` quads; `point_at` gets the texture coordinate. The outside is where
/// cross(along u, along v) points, and edges that meet are shaded as one.
Mesh Surface(int columns, int rows, const std::function<Vec3(Vec2)>& point_at);

/// Turns a profile of (radius, height) points about the y axis. List it from the bottom's middle outwards, up and
/// back in. Corners sharper than about 40 degrees stay crisp: soften them with RoundCorners or Spline.
/// u goes round, with its seam at the back (-z); v runs along the profile.
Mesh Lathe(const Outline& profile, int sides = 24);

struct SweepOptions {
  /// The section's size, by share of the path's length. Ending at 0 makes a point.
  Ramp radius = 1;
  /// Scales the section's y alone: below 1 gives a ribbon, a blade or a lock of hair.
  Ramp flatten = 1;
  /// Degrees about the path.
  Ramp twist = 0;
  /// A closed figure, multiplied by `radius`. Empty means a unit circle of `sides` points.
  Outline section = {};
  int sides = 10;
  /// Where the section's y points at the start; from there it follows the path without twisting.
  Vec3 up = kUp;
  /// If set, says where the section's y points at every point of the path instead.
  std::function<Vec3(Vec3)> up_at = nullptr;
  /// Joins the end to the start. An open sweep is shut with flat caps.
  bool closed = false;
};

/// Draws a section along a path. u goes round, v along.
Mesh Sweep(const Path& path, const SweepOptions& options);
/// A round wire with domed ends.
Mesh Tube(const Path& path, const Ramp& radius, int sides = 10);

/// A closed figure in the x-y plane (concave is fine, holes are not), `depth` thick and centred in z, with its
/// edges rounded by `bevel`. Texture coordinates span the figure's box, upright and unmirrored seen from -z.
Mesh Extrude(const Outline& outline, float depth, float bevel = 0, int bevel_steps = 3);
/// The flat figure alone, facing -z.
Mesh Fill(const Outline& outline);

/// These are centred on the origin, with y as their axis.
Mesh Sphere(float radius, int sides = 20);
Mesh Ellipsoid(Vec3 radii, int sides = 20);
Mesh Cylinder(float radius, float height, float bevel = 0, int sides = 24);
Mesh Cone(float bottom_radius, float top_radius, float height, float bevel = 0, int sides = 24);
Mesh Torus(float radius, float thickness_radius, int sides = 32, int thickness_sides = 10);
/// Every face carries the whole picture. A radius of 0 gives a plain box of 12 triangles.
Mesh RoundedBox(Vec3 size, float radius, int corner_steps = 2);
/// A faceted stone with its table up and its girdle at y = 0.
Mesh Gem(float radius, int facets = 8);
/// A flat sheet in the x-y plane, facing -z, where the game's camera stands.
Mesh Sheet(Vec2 size, int columns = 1, int rows = 1);
/// A square sheet with the picture laid as on `Sheet`, cut down to a polygon around its middle, for a round picture
/// that is wholly clear beyond `clear_from` (below 0.49) of its width from the centre. Its corners would only cost
/// pixels.
Mesh RoundSheet(float size, float clear_from);

Mesh Capsule(Vec3 from, Vec3 to, float radius, int sides = 12);

}  // namespace art
