/*
 * Gathers stateless helpers for the rest of the game: screen and device queries, download paths,
 * integer lists, walks over a node tree, and mesh and curve geometry. The functions keep nothing
 * between calls; what they read comes from their arguments, engine globals or the device service.
 * The curve helpers at the top serve only the line smoothing further down, which guarantees them a
 * valid segment.
 */
#include "foundation/utils.h"

#include "core/game_const.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/storage.h"
#include "engine/ui/interface.h"
#include "foundation/extension_methods.h"
#include "services/services.h"

namespace salon::Utils {
namespace {

// Falls back to the data folder when the platform names no cache folder.
const std::filesystem::path& DownloadFolder() { return Folders.cache.empty() ? Folders.data : Folders.cache; }

/// The slope of the curve at a point; at the ends, that of the only segment.
Vec3 Tangent(std::span<const Vec3> points, std::size_t index) {
  const std::size_t before = index == 0 ? 0 : index - 1;
  const std::size_t after = std::min(index + 1, points.size() - 1);
  // The divisor is 2 inside the line and 1 at its ends. On one axis, points 0, 1 and 4 give (4 -
  // 0) / 2 = 2 in the middle. Needs at least two points, or the divisor is 0.
  return (points[after] - points[before]) / static_cast<float>(after - before);
}

// Cubic Hermite blend of two neighbouring points and their tangents. At t = 0 it yields the first
// point and at t = 1 the second, and neighbouring segments share a tangent, so the line has no
// kink where they meet.
Vec3 CurvePoint(std::span<const Vec3> points, std::size_t segment, float t) {
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * points[segment] + t * Tangent(points, segment)) +
         t * t * ((1 + 2 * rest) * points[segment + 1] - rest * Tangent(points, segment + 1));
}

}  // namespace

bool IsPointerOverUIObject(Vec2 currentPosition) { return !ui::HitTest(currentPosition).empty(); }

bool PointerEnabled() { return GameConst.DisablePointer == 1; }

float DeviceAspectRatio() { return kScreenSize.y / kScreenSize.x; }

bool IsiPhoneX() { return kScreenSize == Vec2(1125, 2436) || kScreenSize == Vec2(828, 1792); }

bool IsInternetAvailable() { return services::Device().network_reachable; }

std::filesystem::path GetPathForDownloadMeta() { return DownloadFolder() / "metaData.csv"; }

std::filesystem::path GetPathForDownloadedLanguageFile() { return DownloadFolder() / "LanguageFile.csv"; }

// Options go in first so that they keep their place when duplicates are dropped: count 4 with
// options 2, 5 gives 2, 5, 0, 1, 3. An option at or above the count stays in.
std::vector<int> GetOrderedList(int count, const std::vector<int>& options) {
  std::vector<int> list = options;
  for (int number = 0; number < count; ++number) list.push_back(number);
  return ToUniqueList(list);
}

int RandomNumberExcept(int start, int end, const std::vector<int>& excludedNumbers) {
  std::vector<int> candidates;
  for (int number = start; number < end; ++number) {
    if (std::ranges::count(excludedNumbers, number) == 0) candidates.push_back(number);
  }
  return Random.Pick(candidates);
}

void CreateMaterialInstances(Ref<Node> node) {
  for (const Ref<MeshRenderer>& renderer : node->GetAllInChildren<MeshRenderer>()) renderer->OwnMaterials();
}

void RunOnChildrenRecursive(Ref<Node> node, const std::function<void(Ref<Node>)>& action) {
  if (!node) return;
  action(node);
  for (const Ref<Node>& child : node->Children()) RunOnChildrenRecursive(child, action);
}

// Sums the signed tetrahedra between the origin and each triangle. Parts outside the mesh cancel
// out, wherever the origin lies, provided that the surface is closed and wound consistently; the
// final absolute value makes the winding direction irrelevant.
float VolumeOfMesh(const Mesh& mesh) {
  const auto corner = [&mesh](std::size_t index) { return mesh.Positions().at(mesh.Triangles()[index]); };
  float volume = 0;
  for (std::size_t i = 0; i + 2 < mesh.Triangles().size(); i += 3) {
    volume += SignedVolumeOfTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  return std::abs(volume);
}

float SignedVolumeOfTriangle(Vec3 p1, Vec3 p2, Vec3 p3) { return glm::dot(p1, glm::cross(p2, p3)) / 6; }

std::vector<Vec3> SmoothLine(std::span<const Vec3> inputPoints, float segmentSize) {
  std::vector<Vec3> line;
  for (std::size_t i = 0; i < inputPoints.size(); ++i) {
    line.push_back(inputPoints[i]);
    if (i + 1 == inputPoints.size()) break;
    // A gap of 1 with a segment size of 0.25 makes 4 pieces, hence 3 added points at t = 0.25, 0.5
    // and 0.75. A gap shorter than two segments gets none. The size must be above 0.
    const float pieces = std::floor(glm::distance(inputPoints[i], inputPoints[i + 1]) / segmentSize);
    for (float piece = 1; piece < pieces; ++piece) line.push_back(CurvePoint(inputPoints, i, piece / pieces));
  }
  return line;
}

void SetPoseNo() { Settings.SetInt(GameConst.IDLE_POSE, GetPoseNo() + 1); }

}  // namespace salon::Utils
