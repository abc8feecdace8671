#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/run_global.h"
#include "engine/render/draw_list.h"
#include "engine/render/posed_mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shown_part.h"
#include "engine/render/simplified_mesh.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

const BendModifier* ActiveBend(const Node& node) {
  const BendModifier* bend = node.Get<BendModifier>().Pointer();
  return bend && bend->Enabled() ? bend : nullptr;
}

/// A plain see-through look whose colour is faded out altogether leaves every pixel as it was.
bool IsFadedOut(const MaterialState& look) {
  const auto alpha = [&](std::string_view slot) { return look.ValueOr(slot, Vec4(1.0f)).a; };
  return look.blend == Blend::Alpha && look.surface == "plain" && !look.always_writes_depth &&
         alpha("_Color") * alpha("_TintColor") <= 0.0f;
}

Bounds Padded(const Bounds& bounds, float margin) {
  return bounds.Empty() ? bounds : Bounds{bounds.min - margin, bounds.max + margin};
}

/// The copies with fewer triangles that views which see a mesh small draw in its place. They belong to the mesh, so
/// that every renderer of it, such as each clone of a customer, draws the same copies, made once for each power of two
/// of the error allowed.
class SimplifiedCopies {
 public:
  /// The coarsest copy made so far that strays from `whole` by at most 2 to the power `detail`, or `whole`. A detail
  /// that views keep asking for is made beside the frame, and a later frame gets it.
  MeshPtr For(const MeshPtr& whole, int detail) {
    const std::int64_t now = Time.Frame();
    const auto [found, first] = copies_.try_emplace(whole);
    Copies& copies = found->second;
    if (copies.revision != whole->Revision()) {
      copies = {.revision = whole->Revision(), .changed = now - (first ? kSettledFrames : 0)};
    }
    if (detail > copies.useless_from) Ask(whole, copies, detail);

    const MeshPtr* best = &whole;
    int best_detail = std::numeric_limits<int>::min();
    for (Copy& copy : copies.copies) {
      if (copy.detail > detail || !*copy.made || copy.detail <= best_detail) continue;
      best = copy.made.get();
      best_detail = copy.detail;
      copy.used = now;
    }
    return *best;
  }

 private:
  struct Copy {
    int detail = 0;
    std::shared_ptr<MeshPtr> made;  ///< Holds null until its job reports.
    bool making = false;
    std::int64_t asked_since = 0;  ///< The first of the frames in a row that asked for it.
    std::int64_t used = 0;         ///< The last frame that asked for it or drew it.
  };
  struct Copies {
    std::uint64_t revision = 0;
    std::int64_t changed = 0;  ///< The frame in which it was first seen with this revision, after another.
    std::vector<Copy> copies;
    /// A copy of this detail, or any finer one, saves too few triangles to be drawn.
    int useless_from = std::numeric_limits<int>::min();
  };

  /// A head's meshes take some 20 ms each, so a few are simplified at a time beside the frame.
  static constexpr int kMostAtOnce = 3;
  /// A moving camera asks for each detail only for a few frames, and a copy made then would come too late.
  static constexpr std::int64_t kSteadyFrames = 2;
  /// A mesh that was just changed may be changed again soon, as a stroke goes on.
  static constexpr std::int64_t kSettledFrames = 15;
  /// Of the details of one mesh, such as those of two views.
  static constexpr size_t kMostKept = 4;

  void Ask(const MeshPtr& whole, Copies& copies, int detail) {
    const std::int64_t now = Time.Frame();
    auto copy = std::ranges::find(copies.copies, detail, &Copy::detail);
    if (copy == copies.copies.end()) {
      if (copies.copies.size() >= kMostKept) {
        copies.copies.erase(std::ranges::min_element(copies.copies, {}, &Copy::used));
      }
      Forget();
      copy = copies.copies.insert(copies.copies.end(),
                                  {.detail = detail, .made = std::make_shared<MeshPtr>(), .asked_since = now});
    } else if (copy->used < now - 1) {
      copy->asked_since = now;
    }
    copy->used = now;
    if (copy->making || *copy->made || making_ >= kMostAtOnce || now - copy->asked_since < kSteadyFrames ||
        now - copies.changed < kSettledFrames) {
      return;
    }
    copy->making = true;
    ++making_;
    const auto result = std::make_shared<MeshPtr>();
    RunJob([copy = whole->Copy(), error = std::ldexp(1.0f, detail), result] { *result = Simplified(*copy, error); },
           [this, whole = std::weak_ptr<const Mesh>(whole), revision = whole->Revision(),
            triangles = whole->Triangles().size(), detail, made = copy->made, result] {
             --making_;
             const auto found = copies_.find(whole);
             if (found == copies_.end() || found->second.revision != revision) return;
             // Fewer than a tenth fewer triangles are not worth a copy of its own.
             if ((*result)->Triangles().size() * 10 > triangles * 9) {
               found->second.useless_from = std::max(found->second.useless_from, detail);
               std::erase_if(found->second.copies, [&](const Copy& copy) { return copy.detail <= detail; });
               return;
             }
             *made = std::move(*result);
           });
  }

  /// Drops the copies of meshes that are gone.
  void Forget() {
    std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
  }

  std::map<std::weak_ptr<const Mesh>, Copies, std::owner_less<>> copies_;
  int making_ = 0;
};
RunGlobal<SimplifiedCopies> simplified_copies;

}  // namespace

const MaterialPtr& MeshRenderer::SharedMaterial(int index) const { return materials.at(index); }

void MeshRenderer::SetMaterial(MaterialPtr material, int index) {
  if (index >= static_cast<int>(materials.size())) materials.resize(index + 1);
  materials.at(index) = std::move(material);
}

MaterialPtr MeshRenderer::FindMaterial(std::string_view name_part) const {
  const auto same_letter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  if (name_part.empty()) return nullptr;
  for (const MaterialPtr& material : materials) {
    if (!material) continue;
    const std::string& name = material->name;
    if (std::search(name.begin(), name.end(), name_part.begin(), name_part.end(), same_letter) != name.end()) {
      return material;
    }
  }
  return nullptr;
}

const MaterialPtr& MeshRenderer::OwnMaterial(int index) {
  MaterialPtr& material = materials.at(index);
  if (!material) throw Fault(fmt::format("{} has no material {}", Describe(), index));
  private_.materials.resize(materials.size());
  if (private_.materials[index].lock() != material) private_.materials[index] = material = material->Copy();
  return material;
}

const std::vector<MaterialPtr>& MeshRenderer::OwnMaterials() {
  for (size_t index = 0; index < materials.size(); ++index) {
    if (materials[index]) OwnMaterial(static_cast<int>(index));
  }
  return materials;
}

const MeshPtr& MeshRenderer::OwnMesh() {
  if (!mesh) throw Fault(fmt::format("{} has no mesh", Describe()));
  if (private_.mesh.lock() != mesh) private_.mesh = mesh = mesh->Copy();
  return mesh;
}

MeshPtr MeshRenderer::Bake() const {
  if (!mesh) throw Fault(fmt::format("{} has no mesh", Describe()));
  MeshPtr baked = mesh->Copy();
  Deform(*mesh, CurrentPose(), *baked);
  std::vector<Vec3> normals = baked->Normals();
  for (Vec3& normal : normals) normal = Normalized(normal);
  baked->SetNormals(std::move(normals));
  baked->SetBlendShapes({});
  baked->SetSkin({});
  return baked;
}

MeshPose MeshRenderer::CurrentPose() const {
  MeshPose pose;
  if (const BendModifier* bend = ActiveBend(*Owner())) pose.fold = static_cast<const Fold&>(*bend);
  return pose;
}

void MeshRenderer::Draw(DrawList& list, DrawStage stage) {
  if (!mesh || mesh->Triangles().empty()) return;
  std::shared_ptr<const MeshPose> pose;
  for (size_t index = 0; index < materials.size(); ++index) {
    if (!materials[index]) continue;
    const MaterialState& look = materials[index]->State();
    if (stage != (look.IsTransparent() || !look.depth_test ? DrawStage::Transparent : DrawStage::Opaque)) continue;
    if (IsFadedOut(look)) continue;

    DrawItem item{.material = materials[index]->Snapshot(),
                  .depth_test = look.depth_test,
                  .mesh = mesh,
                  .sub_mesh = std::min(static_cast<int>(index), mesh->SubMeshCount() - 1),
                  .world = Owner()->WorldMatrix()};
    if (!pose) pose = std::make_shared<MeshPose>(CurrentPose());
    item.mesh = SimplifiedFor(pose->IsRest() ? RestingMeshFor(list.View()) : mesh, list.View());
    if (!pose->IsRest()) {
      // A view that sees it small deforms a copy of its own, so that views of both kinds do not take turns.
      std::shared_ptr<PosedMesh>& posed = item.mesh == mesh ? private_.posed : private_.posed_copy;
      if (!posed) posed = std::make_shared<PosedMesh>();
      item.posed = posed;
      item.pose = pose;
    } else if (const MeshPtr& part = PartShown(index, look, item.sub_mesh)) {
      if (part->Triangles().empty()) continue;
      item.mesh = part;
      item.sub_mesh = 0;
    }
    if (casts_shadow && stage == DrawStage::Opaque) item.shadow_bounds = WorldBounds();
    list.AddMesh(std::move(item));
  }
}

const MeshPtr& MeshRenderer::RestingMeshFor(const ViewSetup& view) const {
  if (!coarse_mesh || coarse_detail <= 0.0f || coarse_mesh->SubMeshCount() != mesh->SubMeshCount()) return mesh;
  const float pixels = PixelsPerUnit(view);
  return pixels > 0.0f && coarse_detail * pixels < kCoarsePixels ? coarse_mesh : mesh;
}

float MeshRenderer::PixelsPerUnit(const ViewSetup& view) const {
  const Mat4& world = Owner()->WorldMatrix();
  const Vec4 clip = view.projection * view.view * world * Vec4(mesh->LocalBounds().Center(), 1.0f);
  if (clip.w <= 0.0f) return 0.0f;
  const float longest =
      std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
  // Half the view's height is 1 / projection[1][1] at the distance w.
  return longest * std::abs(view.projection[1][1]) * 0.5f * view.pixel_height / clip.w;
}

MeshPtr MeshRenderer::SimplifiedFor(const MeshPtr& whole, const ViewSetup& view) const {
  // Fewer are not worth the work: the hairs of a beard, a nail. What cannot bend, such as furniture, stands still and
  // is painted once and kept, and its shading may rest on its fine folds.
  constexpr size_t kFewestTriangles = 2500;
  const bool bends = whole->GetSkin() || whole->BlendShapeCount() > 0;
  if (view.model_error <= 0.0f || !bends || whole->Triangles().size() < kFewestTriangles * 3) return whole;
  const float pixels = PixelsPerUnit(view);
  if (pixels <= 0.0f) return whole;
  // By powers of two, so that a model that comes a little nearer is not simplified again.
  return simplified_copies.For(whole, static_cast<int>(std::floor(std::log2(view.model_error / pixels))));
}

const MeshPtr& MeshRenderer::PartShown(size_t index, const MaterialState& look, int sub_mesh) {
  static const MeshPtr kWhole;
  if (look.shown_by.empty() || !look.IsTransparent() || look.always_writes_depth) return kWhole;
  const MaterialState::Slot* slot = look.Find(look.shown_by);
  const TexturePtr picture = slot ? slot->texture : nullptr;
  // A render texture would have to be read back.
  if (!picture || dynamic_cast<const RenderTexture*>(picture.get())) return kWhole;
  if (private_.shown.size() <= index) private_.shown.resize(index + 1);
  ShownPart& shown = private_.shown[index];
  if (shown.whole.lock() != mesh || shown.whole_revision != mesh->Revision() || shown.sub_mesh != sub_mesh ||
      shown.picture.lock() != picture || shown.picture_revision != picture->Revision() || shown.wrap != picture->wrap ||
      shown.placing != slot->value) {
    shown = {.whole = mesh,
             .whole_revision = mesh->Revision(),
             .sub_mesh = sub_mesh,
             .picture = picture,
             .picture_revision = picture->Revision(),
             .wrap = picture->wrap,
             .placing = slot->value,
             .part = PartShownBy(*mesh, sub_mesh, *picture, slot->value)};
  }
  return shown.part;
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
  if (!mesh) return Bounds{};
  const Bounds& flat = mesh->LocalBounds();
  return Padded(flat, ActiveBend(*Owner()) ? glm::length(flat.Size()) : 0.0f).Transformed(Owner()->WorldMatrix());
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
  return mesh ? mesh->BlendShapeIndex(name) : -1;
}

int SkinnedMeshRenderer::BlendShapeCount() const { return mesh ? mesh->BlendShapeCount() : 0; }

float SkinnedMeshRenderer::BlendWeight(int index) const {
  return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendWeight(int index, float weight) {
  if (index < 0 || index >= BlendShapeCount()) return;
  weights_.resize(BlendShapeCount());
  weights_[index] = weight;
}

bool SkinnedMeshRenderer::FollowsBones() const {
  const Skin* skin = mesh ? mesh->GetSkin() : nullptr;
  return skin && bones.size() == skin->bind_poses.size() &&
         std::ranges::all_of(bones, [](const Ref<Node>& bone) { return static_cast<bool>(bone); });
}

MeshPose SkinnedMeshRenderer::CurrentPose() const {
  MeshPose pose = MeshRenderer::CurrentPose();
  if (std::ranges::any_of(weights_, [](float weight) { return weight != 0.0f; })) pose.weights = weights_;
  const Mat4& world = Owner()->WorldMatrix();
  if (!FollowsBones() || !std::isnormal(glm::determinant(world))) return pose;

  const Mat4 to_local = glm::inverse(world);
  pose.bones.reserve(bones.size());
  for (size_t bone = 0; bone < bones.size(); ++bone) {
    pose.bones.push_back(to_local * bones[bone]->WorldMatrix() * mesh->GetSkin()->bind_poses[bone]);
  }
  return pose;
}

std::optional<Bounds> SkinnedMeshRenderer::WorldBounds() const {
  if (!mesh || ActiveBend(*Owner())) return MeshRenderer::WorldBounds();
  float margin = 0.0f;
  for (int shape = 0; shape < BlendShapeCount(); ++shape) {
    margin += mesh->BlendShapes()[shape].reach * std::abs(BlendWeight(shape)) / 100.0f;
  }
  if (!FollowsBones()) return Padded(mesh->LocalBounds(), margin).Transformed(Owner()->WorldMatrix());

  const Skin& skin = *mesh->GetSkin();
  Bounds bounds;
  for (size_t bone = 0; bone < bones.size(); ++bone) {
    if (skin.reach[bone].Empty()) continue;
    bounds.Add(Padded(skin.reach[bone], margin).Transformed(bones[bone]->WorldMatrix() * skin.bind_poses[bone]));
  }
  return bounds;
}

Ref<MeshRenderer> AddMesh(Ref<Node> node, MeshPtr mesh, MaterialPtr material) {
  const Ref<MeshRenderer> renderer = node->Add<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->materials = {std::move(material)};
  return renderer;
}

}  // namespace engine
