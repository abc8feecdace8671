#include "engine/render/shown_part.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Cells of the picture's square, each marked when any pixel in it or in a neighbouring cell has alpha.
class Coverage {
 public:
  static constexpr int kCells = 64;

  explicit Coverage(const Texture& picture) {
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
        for (int near_y = std::max(y - 1, 0); near_y <= std::min(y + 1, kCells - 1); ++near_y) {
          for (int near_x = std::max(x - 1, 0); near_x <= std::min(x + 1, kCells - 1); ++near_x) {
            near_[near_y * kCells + near_x] = true;
          }
        }
      }
    }
  }

  /// Whether the box from `low` to `high`, in texture coordinates, touches a marked cell.
  bool Touches(Vec2 low, Vec2 high) const {
    const int x0 = Cell(low.x);
    const int x1 = Cell(high.x);
    const int y0 = Cell(low.y);
    const int y1 = Cell(high.y);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (near_[y * kCells + x]) return true;
      }
    }
    return false;
  }

 private:
  static int CellOf(int pixel, int size) { return static_cast<int>(static_cast<long>(pixel) * kCells / size); }
  static int Cell(float uv) {
    // Clamped, as the picture is.
    if (std::isnan(uv)) return 0;
    return std::clamp(static_cast<int>(std::floor(uv * kCells)), 0, kCells - 1);
  }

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
