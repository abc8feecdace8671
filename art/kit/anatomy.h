#pragma once

#include <vector>

#include "kit/shape.h"

/// Sculpting of limbs and trunks, which are long, oval and detailed at their ends.
namespace art {

/// An oval slice at a height: its front (+z) and back edges, and its reach to either side of `x`.
struct Slice {
  float y;
  float half_width;
  float front;
  float back;
  float x = 0;
};

/// A smooth upright form through the slices, listed from the bottom up, with its two ends rounded off by `rounding`.
Shape Loft(const std::vector<Slice>& slices, float rounding);

/// A place that is seen from near.
struct CloseUp {
  Vec3 center;
  float radius;
  float zoom;
};

/// Like Shape::ToMesh, but around each close-up the cells are `zoom` times finer and far more triangles are kept.
Mesh MeshWithCloseUps(const Shape& shape, int triangles, float cell, const std::vector<CloseUp>& close_ups);

/// Darkens the vertex colours of a shape's mesh in clefts up to about `reach` wide. Unlike occlusion found by rays it
/// is free of grain, which long thin triangles would draw out into streaks.
Mesh& ShadeClefts(Mesh& mesh, const Shape& shape, float reach, float strength);

}  // namespace art
