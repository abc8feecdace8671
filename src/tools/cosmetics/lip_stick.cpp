/*
 * Paints lipstick through a mask on the face's lips material. Trigger contacts set `canPaint`, and
 * OnUpdate paints only while the finger works, the stroke's ray hits and the tool touches the
 * lips. Readings return through OnProgressUpdateRecieved, which compares them with a threshold per
 * character type and completes the tool. OnToolStatusChanged puts the material on the face;
 * OnEnable and OnDisable switch the guide and the lips' collider.
 */
#include "tools/cosmetics/lip_stick.h"

#include "character/character_controls.h"
#include "character/character_face_skin.h"
#include "core/game_manager.h"
#include "engine/assets/model.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/analytics_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/subscribtion_methods.h"
#include "foundation/tags.h"
#include "gameplay/gameplay_controller.h"
#include "tools/cosmetics/face_guide.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr char kMask[] = "_Mask";
constexpr char kDeformAmount[] = "_DeformAmount";

float CompletionThreshold(CharacterType type) {
  switch (type) {
    case CharacterType::Caucasian:
      return 0.8f;
    case CharacterType::Asian:
      return 0.76f;
    case CharacterType::African:
      return 0.73f;
    default:
      return 0.75f;
  }
}

}  // namespace

void LipStick::Initialize() {
  m_Stroke.rig->SetTarget(m_DefaultUVTexture);
  m_Stroke.rig->OnCoverage.Add(this, &LipStick::OnProgressUpdateRecieved);
  // Builds both listeners from one piece: enter gets true and exit false, and other colliders
  // leave the flag alone.
  const auto touch = [this](bool touching) {
    return [this, touching](Collider& other) {
      if (other.Tag() == tags::kLips) canPaint = touching;
    };
  };
  AddOnTriggerEnterListener(m_ToolRigidbody, this, touch(true));
  AddOnTriggerExitListener(m_ToolRigidbody, this, touch(false));
}

void LipStick::ResetTool() {
  if (!m_IsToolInUse) return;
  m_Stroke.rig->Clear();
  currentProgress = 0;
  m_DragMovement = Vec3{0};
  // This reopens OnUpdate for painting, together with an empty mask.
  isApplyLipStickCompleted = false;
}

void LipStick::OnToolStatusChanged(bool status) {
  m_Tool->SetActive(status);
  if (!status) return;
  m_GoldenTrailParticle->SetActive(false);
  Circle->SetActive(false);
  SetTransparent(ToolMaterials, 1);
  WearLipstickMaterial();
  // An eye step leaves her turned aside.
  Customer()->ResetRotation();
}

void LipStick::WearLipstickMaterial() const {
  const Ref<MeshRenderer> face = Customer()->m_Face->m_FaceRenderer;
  // Read before the swap below, while the face still has its own lips colour to hand over.
  m_LipStickMaterial->SetColor("_BareColor", face->FindMaterial("Lips")->GetColor());
  m_LipStickMaterial->SetTexture(kMask, m_Stroke.rig->Mask());
  ReplaceMaterial(face->Owner(), "Lips", m_LipStickMaterial);
}

void LipStick::OnEnable() {
  ShowFaceGuide(m_LipsGuide, m_DefaultUVTexture);
  m_DragMovement = Vec3{0};
  Customer()->SetLipsCollider(true);
}

void LipStick::OnDisable() {
  HideFaceGuide(m_LipsGuide);
  m_Tool->SetLocalRotation(kNoRotation);
  m_LipStickMaterial->SetFloat(kDeformAmount, 0);
  // An overlap that is switched off reports no end.
  canPaint = false;
  if (Customer()) Customer()->SetLipsCollider(false);
}

void LipStick::OnToolDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.003f;
  AddDrag(delta, kUnitsPerPixel);
}

void LipStick::OnUpdate() {
  if (!isApplyLipStickCompleted && IsFingerOnWork()) ApplyLipStick();
  if (!Input.Released()) return;
  // Lifting the finger takes the dent out of the lips at once.
  m_LipStickMaterial->SetFloat(kDeformAmount, 0);
  m_GoldenTrailParticle->SetActive(false);
}

void LipStick::ApplyLipStick() {
  constexpr float kDent = 0.008f;
  FollowDrag();
  TurnTowards(m_Tool, m_LookTarget->Position());
  m_GoldenTrailParticle->SetActive(GameManager::Instance()->isVIPLevel);
  // The ray tells where to paint and the trigger whether the tool is there; both are needed. The
  // dent follows the same hit point.
  if (const std::optional<RayHit> hit = m_Stroke.HitTest(); hit && canPaint) {
    m_LipStickMaterial->SetFloat(kDeformAmount, kDent).SetVector("_HitPosition", {hit->point, 0});
    m_Stroke.rig->Paint(hit->uv);
  }

  // Movement and paint run in each frame, but measuring, haptics and the fading of the tool wait
  // for a due reading.
  if (!m_Stroke.rig->IsReadingDue()) return;
  Circle->SetActive(true);
  SetTransparent(ToolMaterials, 0.3f);
  m_Stroke.rig->Measure();
  HapticsController.LowHapticImpact();
}

void LipStick::OnProgressUpdateRecieved(float coverage) {
  constexpr float kEnoughShare = 0.9f;
  if (Gameplay()->isToolComplete) return;
  const float threshold = CompletionThreshold(Customer()->type);
  currentProgress = coverage;
  isApplyLipStickCompleted = coverage >= threshold;
  // With a threshold of 0.8 the button comes at 0.72, and a coverage of 0.75 enables it without
  // finishing the tool.
  if (coverage >= kEnoughShare * threshold) Gameplay()->EnableNextButton();
  if (!isApplyLipStickCompleted) return;

  Customer()->PlayFaceMaskCompletionEffect();
  OnToolCompleted.Raise();
  AnalyticsManager::LogToolCompleteEvent("lip_stick", false);
  // WearLipstickMaterial binds the mask again when the tool is next switched on.
  m_LipStickMaterial->SetTexture(kMask, nullptr).SetFloat(kDeformAmount, 0);
}

}  // namespace salon
