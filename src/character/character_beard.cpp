#include "character/character_beard.h"

#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace salon {
namespace {

Vec3 RandomInCube(float reach) {
  return {Random.Float(-reach, reach), Random.Float(-reach, reach), Random.Float(-reach, reach)};
}

template <class T>
T MeanOfCorners(const std::vector<T>& values, const int* corners) {
  return (values.at(corners[0]) + values.at(corners[1]) + values.at(corners[2])) / 3.0f;
}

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
  initialThrow = Normalized(Owner()->Position()) * (1 - data.length);
  for (const Ref<BoxCollider>& box : Owner()->GetAllInChildren<BoxCollider>()) box->SetEnabled(false);
}

void BeardHairMono::UpdateTransform(float gravity, float diameter, float length) {
  constexpr float kUnitWidth = 0.0005f;
  constexpr float kUnitLength = 0.015f;
  const Vec3 direction = Owner()->Parent()->DirectionToWorld(Lerp(HairData.normal, -kUp, gravity));
  Owner()->SetRotation(FromToRotation(direction + gravityOffset, -kUp));

  const float width = HairData.diameter * kUnitWidth * diameter;
  const float height = HairData.length * kUnitLength * length;
  for (const Ref<Node>& strand : Owner()->Children()) {
    strand->Scaled({width, height, width})->At(WithY(strand->LocalPosition(), -height / 2));
  }
}

void BeardHairMono::SetFalling() {
  isfalling = true;
  Owner()->SetParent({});
  Destroy(Owner(), kFallSeconds);
}

void BeardHairMono::OnUpdate() {
  constexpr Vec3 kGravity{0, -9.81f, 0};
  constexpr float kSpinFactor = 5;
  if (!isfalling) return;
  Owner()->SetPosition(Owner()->Position() + initialThrow * Time.Delta() + gravitationForce);
  Owner()->SetEuler(Owner()->Euler() + fallingRotation * kSpinFactor);
  gravitationForce += kGravity * 0.5f * Time.Delta() * Time.Delta();
}

void CharacterBeard::GenerateBeard(const std::vector<BeardHair>& hairs) {
  m_BeardContainer = Owner()->AddChild("Trimmer Beard");
  for (const BeardHair& hair : hairs) CreateBeardHair(hair, m_BeardContainer);
}

void CharacterBeard::CreateBeardHair(const BeardHair& hairData, Ref<Node> parent) {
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
    if (length <= kShortest || std::ranges::find(taken, root) != taken.end()) continue;
    taken.push_back(root);
    hairs.push_back({.position = Owner()->PointToLocal(mask.PointToWorld(root)),
                     .normal = mask.DirectionToWorld(Normalized(MeanOfCorners(mesh.Normals(), corners))),
                     .length = length});
  }
  return hairs;
}

}  // namespace salon
