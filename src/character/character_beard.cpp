/*
 * Grows a beard of separate hair nodes but draws the attached ones as joined meshes, and bakes
 * hair lists from a mask mesh and a height map. `GenerateBeard` clones and places the hairs, then
 * `Batch` groups them and `Join` merges their meshes and switches their own renderers off.
 * `SetFalling` switches a hair's renderers on again and detaches it; `OnLateUpdate` then notices
 * the loss and rebuilds only the batch concerned. Hair nodes thus stay the source of truth, and
 * the batch meshes are derived from them.
 */
#include "character/character_beard.h"

#include <algorithm>
#include <optional>

#include "engine/math/normal_matrix.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace salon {
namespace {

/// The length of a hair of length 1 from a beard of length 1, in the beard's space.
constexpr float kUnitLength = 0.015f;

Vec3 RandomInCube(float reach) {
  return {Random.Float(-reach, reach), Random.Float(-reach, reach), Random.Float(-reach, reach)};
}

template <class T>
T MeanOfCorners(const std::vector<T>& values, const int* corners) {
  return (values.at(corners[0]) + values.at(corners[1]) + values.at(corners[2])) / 3.0f;
}

// Takes the cell that holds the point, without blending: in a row of 4, u = 0.6 gives 2.4 and so
// cell 2. A coordinate of exactly 1 would index one past the end, so it gives no height, like an
// empty map.
std::optional<float> HeightAt(const std::vector<std::vector<float>>& map, Vec2 uv) {
  const auto cell = [](float share, size_t count) { return static_cast<size_t>(share * static_cast<float>(count)); };
  if (map.empty() || uv.x < 0 || uv.y < 0 || uv.x >= 1 || uv.y >= 1) return std::nullopt;
  const std::vector<float>& row = map.at(cell(uv.y, map.size()));
  return row.at(cell(uv.x, row.size()));
}

}  // namespace

void BeardHairMono::Init(const BeardHair& data, float gravity, float diameter, float length) {
  constexpr float kSpinDegrees = 2;
  constexpr float kJitter = 0.1f;
  HairData = data;
  gravitationForce = Vec3{0};
  fallingRotation = RandomInCube(kSpinDegrees);
  gravityOffset = RandomInCube(kJitter);
  UpdateTransform(gravity, diameter, length);
  // Reads the world position, so the hair must be in place before `Init`. The throw is a speed
  // that shrinks with length: a hair of length 0.25 gets 0.75 units a second, one of length 1 gets
  // none.
  initialThrow = Normalized(Owner()->Position()) * (1 - data.length);
  for (const Ref<BoxCollider>& box : Owner()->GetAllInChildren<BoxCollider>()) box->SetEnabled(false);
}

void BeardHairMono::UpdateTransform(float gravity, float diameter, float length) {
  constexpr float kUnitWidth = 0.0005f;
  // A `gravity` of 0 keeps the hair's own direction and 1 makes it hang straight down. The random
  // offset keeps neighbours from lying exactly parallel.
  const Vec3 direction = Owner()->Parent()->DirectionToWorld(Lerp(HairData.normal, -kUp, gravity));
  Owner()->SetRotation(FromToRotation(direction + gravityOffset, -kUp));

  const float width = HairData.diameter * kUnitWidth * diameter;
  const float height = HairData.length * kUnitLength * length;
  for (const Ref<Node>& strand : Owner()->Children()) {
    // The mesh is centred, so it moves down by half its height to keep its top at the root. A
    // height of 0.015 puts the centre at -0.0075 and the top at 0.
    strand->Scaled({width, height, width})->At(WithY(strand->LocalPosition(), -height / 2));
  }
}

void BeardHairMono::SetFalling() {
  isfalling = true;
  // `Join` switched these off when the hair entered a batch; left off, the falling hair would be
  // invisible.
  for (const Ref<MeshRenderer>& renderer : Owner()->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    renderer->SetEnabled(true);
  }
  Owner()->SetParent({});
  Destroy(Owner(), kFallSeconds);
}

void BeardHairMono::OnUpdate() {
  constexpr Vec3 kGravity{0, -9.81f, 0};
  constexpr float kSpinFactor = 5;
  if (!isfalling) return;
  Owner()->SetPosition(Owner()->Position() + initialThrow * Time.Delta() + gravitationForce);
  Owner()->SetEuler(Owner()->Euler() + fallingRotation * kSpinFactor);
  // Grows after the move, so the first falling frame moves by the throw alone. The value is
  // already a distance for one frame, which is why the move above doesn't multiply it by the frame
  // time.
  gravitationForce += kGravity * 0.5f * Time.Delta() * Time.Delta();
}

void CharacterBeard::GenerateBeard(const std::vector<BeardHair>& hairs) {
  m_BeardContainer = Owner()->AddChild("Trimmer Beard");
  for (const BeardHair& hair : hairs) CreateBeardHair(hair, m_BeardContainer);
  Batch();
}

// Hairs skipped here keep their own renderers and are drawn singly. Only the last batch is open:
// 100 hairs of one material give batches of 48, 48 and 4, while materials in the order A, B, A
// give three batches.
void CharacterBeard::Batch() {
  m_Batches.clear();
  float heights = 0;
  int hairs = 0;
  for (const Ref<Node>& hair : m_BeardContainer->Children()) {
    const Ref<BeardHairMono> mono = hair->Get<BeardHairMono>();
    const std::vector<Ref<MeshRenderer>> renderers = hair->GetAllInChildren<MeshRenderer>(Inactive::Include);
    if (!mono || renderers.empty() || hair->Layer() != m_BeardContainer->Layer()) continue;
    // Each batch has one material.
    const MaterialPtr& material = renderers.front()->SharedMaterial();
    if (std::ranges::any_of(renderers, [&](const Ref<MeshRenderer>& each) {
          return each->materials.size() != 1 || each->SharedMaterial() != material;
        })) {
      continue;
    }
    if (m_Batches.empty() || m_Batches.back().hairs.size() >= kHairsPerBatch ||
        m_Batches.back().renderer->SharedMaterial() != material) {
      // On the beard's own node, whose children are all hairs.
      const Ref<MeshRenderer> renderer = m_BeardContainer->Add<MeshRenderer>();
      renderer->materials = {material};
      m_Batches.push_back({.renderer = renderer});
    }
    m_Batches.back().hairs.push_back(mono);
    heights += mono->HairData.length;
    ++hairs;
  }
  // Must be set before `Fill`, which passes it to the renderers as the size of the coarse mesh's
  // detail.
  m_HairHeight = hairs == 0 ? 0 : heights / static_cast<float>(hairs) * kUnitLength * m_Length;
  for (BeardBatch& batch : m_Batches) Fill(batch);
}

void CharacterBeard::Fill(BeardBatch& batch) const {
  batch.renderer->mesh = Join(batch, false);
  // One hair with a far mesh is enough; the others then lend their full mesh to the coarse one.
  const bool has_far = std::ranges::any_of(batch.hairs, [](const Ref<BeardHairMono>& hair) { return !!hair->farMesh; });
  batch.renderer->coarse_mesh = has_far ? Join(batch, true) : nullptr;
  batch.renderer->coarse_detail = m_HairHeight;
}

MeshPtr CharacterBeard::Join(const BeardBatch& batch, bool far) const {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color32> colors;
  std::vector<int> triangles;
  bool has_normals = true;
  bool has_colors = true;
  for (const Ref<BeardHairMono>& hair : batch.hairs) {
    for (const Ref<MeshRenderer>& renderer : hair->Owner()->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
      // Comes before the mesh check, so even a renderer without a mesh is switched off.
      renderer->SetEnabled(false);
      if (!renderer->mesh) continue;
      const Mesh& mesh = far && hair->farMesh ? *hair->farMesh : *renderer->mesh;
      // From the strand up to the beard, as the nodes compose their world matrices.
      Mat4 place{1.0f};
      for (Ref<Node> node = renderer->Owner(); node && node != m_BeardContainer; node = node->Parent()) {
        place = Compose(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * place;
      }
      // Strands are scaled unevenly, thin and long, so turning normals by the plain matrix would
      // tilt them.
      const glm::mat3 turn = NormalMatrix(glm::mat3(place));
      // Shifts the mesh's indices to its place in the joined list: after 24 vertices, its corner 5
      // becomes 29.
      const int first = static_cast<int>(positions.size());
      for (const Vec3& position : mesh.Positions()) positions.push_back(Vec3(place * Vec4(position, 1.0f)));
      // One mesh without a full set spoils the attribute for the whole batch, since the joined
      // list would no longer line up with the positions. It is then left out below.
      has_normals = has_normals && mesh.Normals().size() == mesh.Positions().size();
      has_colors = has_colors && mesh.Colors().size() == mesh.Positions().size();
      for (const Vec3& normal : mesh.Normals()) normals.push_back(Normalized(turn * normal));
      colors.insert(colors.end(), mesh.Colors().begin(), mesh.Colors().end());
      for (const int corner : mesh.Triangles()) triangles.push_back(first + corner);
    }
  }
  // A new mesh each time, for a clone of the customer may still draw the one before.
  const MeshPtr mesh = Mesh::Create(std::move(positions), std::move(triangles));
  mesh->name = "Beard";
  if (has_normals) mesh->SetNormals(std::move(normals));
  if (has_colors) mesh->SetColors(std::move(colors));
  return mesh;
}

void CharacterBeard::OnLateUpdate() {
  for (BeardBatch& batch : m_Batches) {
    if (!batch.renderer) continue;
    const size_t before = batch.hairs.size();
    // The lost hairs must go before `Fill`, because `Join` would switch a falling hair's renderers
    // off again.
    std::erase_if(batch.hairs, [&](const Ref<BeardHairMono>& hair) {
      return !hair || hair->isfalling || hair->Owner()->Parent() != m_BeardContainer;
    });
    if (batch.hairs.size() != before) Fill(batch);
  }
}

void CharacterBeard::CreateBeardHair(const BeardHair& hairData, Ref<Node> parent) {
  // Placed before `Init`, which derives the throw from the position.
  const Ref<Node> hair = Clone(Random.Pick(m_BeardHairPrefabs), parent)->At(hairData.position);
  hair->Get<BeardHairMono>()->Init(hairData, m_Gravity, m_Diameter, m_Length);
}

std::vector<BeardHair> CharacterBeard::GenerateBeardMask(const std::vector<std::vector<float>>& heightMap) const {
  constexpr float kShortest = 0.1f;
  const Mesh& mesh = *m_Mask->mesh;
  const Node& mask = *m_Mask->Owner();
  std::vector<Vec3> taken;
  std::vector<BeardHair> hairs;

  for (size_t first = 0; first + 2 < mesh.Triangles().size(); first += 3) {
    const int* corners = &mesh.Triangles()[first];
    const std::optional<float> height = HeightAt(heightMap, MeanOfCorners(mesh.Uvs(), corners));
    if (!height) continue;
    const float length = m_LengthCurve(*height);
    const Vec3 root = MeanOfCorners(mesh.Positions(), corners);
    // Triangles that share a centre, such as the two sides of a doubled face, grow one hair. The
    // comparison is exact, so nearly equal centres both count. A length of exactly 0.1 is still
    // too short.
    if (length <= kShortest || std::ranges::find(taken, root) != taken.end()) continue;
    taken.push_back(root);
    hairs.push_back({.position = Owner()->PointToLocal(mask.PointToWorld(root)),
                     .normal = mask.DirectionToWorld(Normalized(MeanOfCorners(mesh.Normals(), corners))),
                     .length = length});
  }
  return hairs;
}

}  // namespace salon
