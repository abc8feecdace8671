/*
 * Pushes the vertices of a nail's edge back while the player holds the file at each filing point.
 * `MoveToPoint` places the file by a vertex of the mesh copy; holding then raises the progress,
 * which drives both the file's advance and the end of the point. `NailCollisionDetector` gathers
 * the contacts, from which `OnUpdate` picks the vertices to push. Lifting the finger lets the file
 * slide back but keeps the progress. After the last point the step finishes.
 */
#include "tools/nails/nail_filer.h"

#include <set>

#include "character/character_nail_refs.h"
#include "core/level_data.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "foundation/events_manager.h"
#include "foundation/sounds_controller.h"
#include "foundation/tags.h"
#include "foundation/utils.h"
#include "gameplay/hud/choice_selection_view.h"
#include "meta/skin_option.h"

namespace salon {
namespace {

constexpr float kDone = 100;

bool IsOverInterface() { return Utils::IsPointerOverUIObject(Input.PointerPosition()); }

}  // namespace

void NailCollisionDetector::OnContactStay(const Contact& contact) {
  if (contact.other->Tag() == tags::kNail) m_CanMove = false;
  if (contact.other->Tag() != tags::kFilerTrigger) return;
  IsNailInRange = true;
  m_ContactPoints = contact.points;
}

void NailCollisionDetector::OnContactEnd(const Contact& contact) {
  IsNailInRange = false;
  if (contact.other->Tag() == tags::kNail) m_CanMove = true;
}

void NailFiler::LoadLevel(const LevelData& level) {
  if (m_IsToolInUse) LoadShaping(level.HasTool(ToolType::Tool21_NailCutter) ? 1 : 2);
}

void NailFiler::InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) {
  NailShapingTool::InstantiateToolSkin(index, pos, rot, scale, parent);
  m_nailFileAnimation = m_ToolSkin->Get<SkinOption>()->ToolAnimation;
  // A skin put on in mid-stroke takes up the sawing, since `SetSawing` has only told the previous
  // one.
  m_nailFileAnimation->SetBool("Saw", m_isFiling && m_IsAtPoint);
}

void NailFiler::OnToolStatusChanged(bool status) {
  if (!status) {
    m_toolSelectionView->Hide();
    return EventsManager.DoFireShowNailRequirementIconEvent(false);
  }
  FrameTheNail();
  ResetFilling();
  Nails()->HideNailCutterTipMesh();
  if (Level().HasTool(ToolType::Tool21_NailCutter)) {
    StartShaping();
    EventsManager.DoFireShowNailRequirementIconEvent(false);
  } else {
    OfferShapes();
  }
  m_NailFilerHaptics->Initialize(0.2f, 0.5f, 1, 0, 0.15f, 0.25f);
}

void NailFiler::ResetFilling() {
  SetSawing(false);
  m_IsAtPoint = m_isFiling = false;
  m_PointIndex = -1;
  m_NailBlendValue = m_MoveBackValue = 0;
}

void NailFiler::OnShapeSettled() {
  // A copy, so that pushing vertices leaves the mesh it came from unchanged.
  m_fileableNailMesh = Nails()->GetNailFilerMesh()->Copy();
  Nails()->UpdateNailFilingMesh(m_fileableNailMesh);
}

// Spreads the points backwards over the vertex list, rounding the division down before
// multiplying. For 5 points and 42 vertices the step is 42 / 4 = 10, so points 0 to 4 give 40, 29,
// 19, 9 and 0. `point` must be below `points`, or the index turns negative.
int NailFiler::VertexOfPoint(int point, int points, int vertices) {
  const int last = points - 1;
  if (point == 0) return vertices - 2;
  return point == last ? 0 : vertices / last * (last - point) - 1;
}

void NailFiler::MoveToPoint() {
  m_nailCollisionDetector->m_CanMove = true;
  m_NailBlendValue = m_MoveBackValue = 0;
  SetSawing(false);
  const NailFilingData filing = Nails()->GetCurrentNailFilingData();
  if (m_PointIndex >= filing.filingIterations) {
    m_isFiling = false;
    Nails()->HideNailFilerTipMesh();
    return FinishShaping("nail_filer");
  }

  const std::vector<Vec3>& vertices = m_fileableNailMesh->Positions();
  const Vec3 vertex =
      vertices.at(VertexOfPoint(m_PointIndex, filing.filingIterations, m_fileableNailMesh->VertexCount()));
  // Runs from 0 at the first point to 1 at the last. The second of five gives 0.25, so the file
  // stands off by 0.004 and turns a quarter of the way from `maxAngle` to `minAngle`.
  const float along = InverseLerp(0, static_cast<float>(filing.filingIterations - 1), static_cast<float>(m_PointIndex));
  m_toolStartPosition =
      Nails()->GetNailTransform()->PointToWorld(vertex) - m_Tool->Forward() * Lerp(0.005f, 0.001f, along);
  TravelTo(m_toolStartPosition, Lerp(Euler(-15, filing.maxAngle, 175), Euler(-15, filing.minAngle, 175), along));
}

void NailFiler::OnPointReached() {
  if (m_isFiling) SetSawing(true);
}

void NailFiler::SetSawing(bool sawing) {
  if (m_nailFileAnimation) m_nailFileAnimation->SetBool("Saw", sawing);
  if (sawing) {
    m_nailFileParticles->Play();
    SoundsController::StartToolSound(m_ToolType);
  } else {
    m_nailFileParticles->Stop();
    SoundsController::StopToolSound(m_ToolType);
    m_NailFilerHaptics->StopHaptic();
  }
}

void NailFiler::OnTapHoldStart() {
  if (IsOverInterface()) return;
  // Set even while the file travels, so that `OnPointReached` can start the saw on arrival without
  // a new press.
  m_isFiling = true;
  if (!m_IsAtPoint) return;
  MoveChoiceMenuDown(true);
  SetSawing(true);
}

void NailFiler::OnTapHoldEnd() {
  if (!IsOverInterface() && !ToolCompleted) MoveChoiceMenuDown(false);
  m_isFiling = false;
  if (m_IsAtPoint) SetSawing(false);
}

void NailFiler::OnUpdate() {
  if (!m_IsAtPoint) return;
  if (!m_isFiling) return MoveBack();

  // At the default 70 a second, a point takes about 1.4 seconds of holding, which may be split
  // over several presses.
  m_NailBlendValue += m_NailBlendSpeed * Time.Delta();
  m_MoveBackValue = m_NailBlendValue;
  FileByCollision();
  if (m_nailCollisionDetector->m_CanMove) {
    // A step for each frame, whatever its length: at progress 50 it is half of
    // `m_FilerMovementSpeed`, 0.00025 by default.
    m_Tool->SetPosition(m_Tool->Position() +
                        m_Tool->Forward() * (m_FilerMovementSpeed * Clamp01(m_NailBlendValue / kDone)));
  }
  if (m_NailBlendValue < kDone) return m_NailFilerHaptics->PlayHaptic();

  m_NailFilerHaptics->ChangeImpactValue(0.5f, 0.15f);
  MoveToNextPoint();
  React();
}

// Each idle frame keeps only a share of the distance from the start: a value of 50 keeps half, and
// the next frame takes a smaller share of what is left. The value drains by 100 a second.
void NailFiler::MoveBack() {
  m_Tool->SetPosition(Lerp(m_toolStartPosition, m_Tool->Position(), m_MoveBackValue / kDone));
  m_MoveBackValue -= kDone * Time.Delta();
}

std::optional<int> NailFiler::GetNearestVertex(std::span<const Vec3> vertices, Vec3 point) {
  constexpr float kTolerance = 5;
  const auto distance_to = [point](Vec3 vertex) { return glm::length(WithY(vertex - point, 0)); };
  std::optional<int> pick;
  float reference = vertices.empty() ? 0 : distance_to(vertices.front());
  for (int i = 0; i < std::ssize(vertices); ++i) {
    if (distance_to(vertices[i]) >= kTolerance * reference) continue;
    pick = i;
    reference = distance_to(vertices[i]);
  }
  return pick;
}

void NailFiler::FileByCollision() {
  constexpr float kPushUnit = 0.00001f;
  if (!m_nailCollisionDetector->IsNailInRange) return;
  const Ref<Node> edge = Nails()->GetNailTransform();
  std::vector<Vec3> vertices = m_fileableNailMesh->Positions();
  // A set, because several contact points may pick the same vertex, which is then pushed once a
  // frame.
  std::set<int> touched;
  for (const Vec3& point : m_nailCollisionDetector->m_ContactPoints) {
    if (const std::optional<int> vertex = GetNearestVertex(vertices, edge->PointToLocal(point)))
      touched.insert(*vertex);
  }
  for (const int vertex : touched) vertices[vertex].z -= m_NailFileSpeed * kPushUnit;
  m_fileableNailMesh->SetPositions(std::move(vertices));
  // Normals follow from the positions, so they are recalculated after these are set and before the
  // nail gets the mesh.
  m_fileableNailMesh->RecalculateNormals();
  Nails()->UpdateNailFilingMesh(m_fileableNailMesh);
}

}  // namespace salon
