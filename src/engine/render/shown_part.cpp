#include "engine/render/shown_part.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Cells of the picture's square, each marked when any pixel in it or in a neighbouring cell has alpha. The cells of a
/// repeating picture neighbour across its edges.
class Coverage {
 public:
  static constexpr int kCells = 64;

  explicit Coverage(const Texture& picture) : repeats_(picture.wrap == Texture::Wrap::Repeat) {
    std::vector<bool> filled(kCells * kCells);
    std::vector<int> columns(picture.Width());
    for (int x = 0; x < picture.Width(); ++x) columns[x] = CellOf(x, picture.Width());
    const Color32* pixel = picture.Pixels().data();
    for (int y = 0; y < picture.Height(); ++y) {
      const int row = CellOf(y, picture.Height()) * kCells;
      for (int x = 0; x < picture.Width(); ++x, ++pixel) {
        if (pixel->a > 0) filled[row + columns[x]] = true;
      }
    }
    for (int y = 0; y < kCells; ++y) {
      for (int x = 0; x < kCells; ++x) {
        if (!filled[y * kCells + x]) continue;
        for (int near_y = y - 1; near_y <= y + 1; ++near_y) {
          for (int near_x = x - 1; near_x <= x + 1; ++near_x) near_[Wrapped(near_y) * kCells + Wrapped(near_x)] = true;
        }
      }
    }
  }

  /// Whether the box from `low` to `high`, in texture coordinates, touches a marked cell.
  bool Touches(Vec2 low, Vec2 high) const {
    const glm::ivec2 first{Cell(low.x), Cell(low.y)};
    // A repeating picture is met once in every cell that a box a whole picture wide crosses.
    const glm::ivec2 last = glm::min(glm::ivec2{Cell(high.x), Cell(high.y)}, first + (kCells - 1));
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        if (near_[Wrapped(y) * kCells + Wrapped(x)]) return true;
      }
    }
    return false;
  }

 private:
  static int CellOf(int pixel, int size) { return static_cast<int>(static_cast<long>(pixel) * kCells / size); }
  /// Unwrapped for a repeating picture; clamped, as the picture is, for another.
  int Cell(float uv) const {
    constexpr float kFar = 1e6f;
    if (std::isnan(uv)) return 0;
    const int cell = static_cast<int>(std::floor(std::clamp(uv, -kFar, kFar) * kCells));
    return repeats_ ? cell : std::clamp(cell, 0, kCells - 1);
  }
  int Wrapped(int cell) const { return repeats_ ? (cell % kCells + kCells) % kCells : std::clamp(cell, 0, kCells - 1); }

  bool repeats_;
  std::vector<bool> near_ = std::vector<bool>(kCells * kCells);
};

}  // namespace

MeshPtr PartShownBy(const Mesh& mesh, int sub_mesh, const Texture& picture, Vec4 placing) {
  const Coverage coverage(picture);
  const std::vector<Vec2>& uvs = mesh.Uvs();
  const std::span<const int> triangles = mesh.SubMesh(sub_mesh);
  std::vector<int> kept;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (size_t corner = i; corner < i + 3; ++corner) {
      const Vec2 uv = uvs.empty() ? Vec2(0.0f) : uvs[triangles[corner]] * Vec2(placing) + Vec2(placing.z, placing.w);
      low = glm::min(low, uv);
      high = glm::max(high, uv);
    }
    if (coverage.Touches(low, high)) {
      kept.insert(kept.end(), triangles.begin() + static_cast<long>(i), triangles.begin() + static_cast<long>(i) + 3);
    }
  }
  MeshPtr part = mesh.Copy();
  part->SetBlendShapes({});
  part->SetSkin({});
  part->SetTriangles(std::move(kept));
  return part;
}

}  // namespace engine
