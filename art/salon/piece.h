#pragma once

#include <string>
#include <vector>

#include "kit/model.h"
#include "kit/solids.h"
#include "salon/plan.h"

namespace art::salon {

/// Furniture is coloured at its vertices and shares these few finishes, so that a piece takes few draw calls.
Mesh Chalk(Mesh mesh, Color color);
Mesh Lacquer(Mesh mesh, Color color);
Mesh Velvet(Mesh mesh, Color color);
/// Seen from both sides: leaves, petals and flags.
Mesh Thin(Mesh mesh, Color color);
Mesh Brass(Mesh mesh);
/// Shows its colour as it is.
Mesh Unshaded(Mesh mesh, Color color);
/// The see-through glow about a lamp.
Mesh Halo(Vec3 center, float radius, Color color = Rgb(0xfff2c4, 0.75f));

/// What a piece drops its shadow on.
enum class Mount { Floor, Wall, Free };

/// A piece of the salon, facing -z. Its origin lies on the floor below it, or on the wall behind it.
struct Piece {
  /// Shaded where it is hemmed in, and casting the piece's shadow.
  Mesh body;
  /// Lamps, glass and pictures, which do neither.
  Mesh bright;
  std::vector<Material> materials;
  /// Stands in for a piece that is too large for its icon.
  Mesh sample;

  Piece& Add(const Mesh& mesh);
  Piece& AddBright(const Mesh& mesh);
  /// Adds a mesh that shows a picture of its own as it is.
  Piece& AddPicture(Mesh mesh, Image picture, Alpha alpha = Alpha::Opaque);
  /// Registers a material that is not one of the finishes, and returns `mesh` wearing it.
  Mesh Wearing(Mesh mesh, Material material);
};

/// Adds the piece to the model as a node at `place`, with its shading baked and its contact shadow under it.
Node& Install(Model& model, const std::string& name, Piece piece, Vec3 place, Mount mount);
/// Its picture for a card.
Image IconOf(Piece piece, Mount mount);

// Shorthand for the solids that furniture is made of.

Mesh Block(Vec3 size, Vec3 center, float radius = 0.01f);
/// An upright cylinder standing on `foot`.
Mesh Drum(float radius, float height, Vec3 foot = {}, int sides = 20);
Mesh Ball(float radius, Vec3 center, int sides = 10);
/// A smooth body turned from (radius, height) points.
Mesh Turned(const Outline& profile, int sides = 16);
/// A smooth wire through the points.
Mesh Wire(const Path& points, float radius);
/// A round beading along a closed figure of the x-y plane.
Mesh Beading(const Outline& figure, float radius, int sides = 6);
/// A figure of the x-y plane laid on the floor, its top away from the cameras.
Mesh Lying(Mesh mesh, float height = 0);

/// A doorway's outline, standing on y = 0.
Outline ArchOutline(float width, float height);
/// A disc whose rim bulges `count` times by `depth`.
Outline ScallopOutline(float radius, int count, float depth);

}  // namespace art::salon
