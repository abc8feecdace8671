/*
 * Paints free-hand make-up onto a private copy of the customer's skin. OnEnable makes the copy and
 * has to run before any painting. A press off the interface starts the progress bar, and once it
 * is full each held frame advances the stroke, whose rig hands new stamps to Paint. At intervals
 * the fading stamps are rendered into a mask and blended into the copy by a background job, whose
 * result comes back through an event. Lifting the finger takes the brush out and reports the tool
 * as completed.
 */
#include "tools/cosmetics/diy_eye_make_up.h"

#include "character/character_controls.h"
#include "engine/input/input.h"
#include "engine/render/render_tweens.h"
#include "foundation/events_manager.h"
#include "foundation/extension_methods.h"
#include "foundation/haptics_controller.h"
#include "foundation/tool_bursh_object_pool.h"
#include "gameplay/gameplay_controller.h"
#include "tools/cosmetics/eye_make_up_blending.h"
#include "tools/cosmetics/face_guide.h"
#include "tools/cosmetics/sprite_progress_bar.h"
#include "tools/painting/tool_handling.h"

namespace salon {

void DiyEyeMakeUp::Initialize() {
  ParkOffScreen(m_Tool);
  m_ProgressBar->Owner()->SetActive(false);
  m_Stroke.rig->OnStamp.Add(this, &DiyEyeMakeUp::Paint);
  m_EyeMakeUpBlending->m_OnBlendingUpdate.Add(this,
                                              [this](const auto& result) { m_NewSkinTexture->SetPixels(result); });
  // A first shade and brush are set here, so that Paint has a sprite, a size and a colour even if
  // nobody touches the palette.
  SetMakeUpSprite(0);
  SetMakeupBrush(0);
}

void DiyEyeMakeUp::OnEnable() {
  // The customer's own picture is only read. It stays as the clean state to which ResetTool
  // returns, while the strokes go into the copy.
  m_DefaultSkinTexture = Customer()->GetCurrentSkinVariantTexture();
  m_NewSkinTexture = m_DefaultSkinTexture->Copy();
  m_CanvasBaseSkin->SetTexture(m_NewSkinTexture);
  m_DragMovement = Vec3{0};
  ShowFaceGuide(m_FaceGuide, m_DefaultUVTexture);
}

void DiyEyeMakeUp::OnDisable() {
  EventsManager.OnMakeupTakeOut.Raise();
  HideFaceGuide(m_FaceGuide);
}

void DiyEyeMakeUp::ResetTool() {
  if (!m_IsToolInUse || !m_NewSkinTexture) return;
  m_Stroke.rig->Clear();
  // Forget comes before the pixels are restored. A blend still under way began from the painted
  // picture, and its late result would otherwise bring the strokes back.
  m_EyeMakeUpBlending->Forget();
  m_NewSkinTexture->SetPixels(m_DefaultSkinTexture->Pixels());
}

void DiyEyeMakeUp::OnToolMenuChoice(int menu, int index) { menu == 0 ? SetMakeUpSprite(index) : SetMakeupBrush(index); }

void DiyEyeMakeUp::SetMakeUpSprite(int index) {
  // A thin layer of the palette's own colour would hardly show.
  constexpr float kRicher = 0.2f;
  m_brushColor = AddHSV(m_MakeUpData.m_MakeUpShades.at(index), 0, kRicher, -kRicher);
  m_MakeUpBrushTipMaterial->SetColor(m_brushColor);
}

void DiyEyeMakeUp::SetMakeupBrush(int index) {
  constexpr float kRingScale = 150;
  // Inactive meshes are included because all but the chosen one are switched off here. Without
  // them, a brush that was once hidden could not be found again.
  const auto models = m_ToolModel->GetAllInChildren<MeshRenderer>(Inactive::Include);
  for (int i = 0; i < std::ssize(models); ++i) models[i]->Owner()->SetActive(i == index);
  m_CurrentBrush = m_MakeBrushes.at(index);
  m_Stroke.rig->m_Stamp.size = m_Stroke.style.lag = m_CurrentBrush.brushSize;
  // Half a size between stamps makes neighbours overlap: a brush of 0.1 stamps every 0.05, and its
  // circle is scaled to 15.
  m_Stroke.style.spacing = m_CurrentBrush.brushSize / 2;
  Circle->SetLocalScale(m_CurrentBrush.brushSize * kRingScale);
}

void DiyEyeMakeUp::OnToolDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.0125f;
  AddDrag(delta, kUnitsPerPixel);
}

void DiyEyeMakeUp::OnUpdate() {
  if (Gameplay()->isToolComplete) return;
  if (Input.Pressed()) {
    // The place is judged at the press alone, so a finger that starts on the face and slides over
    // the interface goes on painting, and one that starts on the interface never does.
    isValidTouch = IsFingerOnWork();
    if (isValidTouch) TakeBrushIn();
  }
  if (Input.Released()) {
    isValidTouch = false;
    TakeBrushOut();
  }
  if (!Input.Held() || !isValidTouch) return;
  MoveBrush();
  if (isBrushReady) ApplyMakeUp();
}

void DiyEyeMakeUp::TakeBrushIn() {
  constexpr float kFillDelay = 0.2f;
  constexpr float kFillSeconds = 0.75f;
  m_ProgressBar->Owner()->SetActive(true);
  Circle->SetActive(true);
  // An earlier fill is stopped first, so that two tweens don't drive one bar. From the press it
  // takes 0.2 + 0.75 = 0.95 seconds until the brush is ready, and lifting the finger sooner kills
  // the fill in TakeBrushOut.
  tween::Kill(m_ProgressBar);
  m_ProgressBar->SetCurrentValue(0);
  tween::Value(m_ProgressBar, 0.0f, 1.0f, kFillSeconds, [this](float value) { m_ProgressBar->SetCurrentValue(value); })
      .Delay(kFillDelay)
      .OnComplete(this, [this] {
        m_ProgressBar->Owner()->SetActive(false);
        m_Stroke.Advance();
        isBrushReady = true;
        HapticsController.MediumHapticImpact();
      });
  HapticsController.LowHapticImpact();
  Customer()->SetEyemakeupGuide(false, 0);
}

void DiyEyeMakeUp::TakeBrushOut() {
  constexpr float kStraightenSeconds = 0.5f;
  Circle->SetActive(false);
  isBrushReady = false;
  m_Stroke.Disarm();
  // The next tool may share the pool, and must not get this one's fading stamps.
  m_Stroke.rig->Clear();
  tween::Kill(m_ProgressBar);
  m_ProgressBar->Owner()->SetActive(false);
  tweenRot = tween::RotateTo(m_ToolModel, kNoRotation, kStraightenSeconds).Ease(Ease::Linear);
  SetTransparent(ToolMaterials, 1);
  EventsManager.OnMakeupTakeOut.Raise();
  Gameplay()->EnableNextButton();
  OnToolCompleted.Raise();
  HapticsController.LowHapticImpact();
  Customer()->SetEyemakeupGuide(true, maskIndex);
}

void DiyEyeMakeUp::MoveBrush() {
  FollowDrag();
  TurnTowards(m_ToolModel, m_LookTarget->Position());
  TurnFromCamera(m_Tool);
}

void DiyEyeMakeUp::ApplyMakeUp() {
  constexpr float kPrintDelay = 0.06f;
  EventsManager.OnMakeUpTool.Raise(m_Stroke.tip->Position());
  m_Stroke.Advance();
  // The stroke advances in every held frame, but rendering and blending the whole picture is
  // costly and waits for more than 0.06 seconds to pass. At 60 frames a second that is every
  // fourth frame.
  if (Time.Now() - lastPaintTime <= kPrintDelay) return;
  lastPaintTime = Time.Now();
  tweenRot.Kill();
  SetTransparent(ToolMaterials, 0.3f);
  m_Stroke.rig->Render();
  // The stamps still on the mask are laid on again with each blend, so colour builds up while they
  // fade. Two layers of alpha 0.5, for example, cover 1 - 0.5 * 0.5 = 0.75 of the skin.
  m_EyeMakeUpBlending->Blend(*m_NewSkinTexture, *m_Stroke.rig->Mask());
}

void DiyEyeMakeUp::Paint(Ref<SpriteRenderer> stamp) {
  const DiyMakeUpBrush& brush = m_CurrentBrush;
  stamp->sprite = brush.sprite;
  stamp->color =
      WithAlpha(brush.color ? *brush.color * Customer()->characterTone.skinColor : m_brushColor, brush.brushAlpha);
  // Over black, the soft rim of a stamp would darken the skin.
  m_Stroke.rig->m_MaskCamera->background = WithAlpha(stamp->color, 0);
  // A longer `strength` keeps the stamp in more blends and so stains more. Only when it has faded
  // out does it go back to the pool for reuse.
  tween::Fade(stamp, 0, brush.strength).Ease(Ease::Linear).OnComplete(this, [this, stamp] {
    m_Stroke.rig->m_brushPool->AddBrush(stamp);
  });
}

void DiyEyeMakeUp::UpdateSkinTexture() {
  m_Stroke.rig->Render();
  // This is a new texture object, so the material has to be given it again. Setting pixels on the
  // old one needs no such step.
  m_NewSkinTexture = m_Stroke.rig->Mask()->Copy();
  m_CanvasBaseSkin->SetTexture(m_NewSkinTexture).SetColor(kWhite);
}

bool DiyEyeMakeUp::PaintExist(Vec3 point) const {
  const Camera& camera = *m_Stroke.rig->m_MaskCamera;
  // The point goes from the container's space to the world and then to the mask camera's screen.
  // The depth is dropped, as the ray only needs the place on the screen.
  const Vec2 place{camera.WorldToScreenPoint(m_Stroke.rig->m_PaintContainer->PointToWorld(point))};
  return Raycast(camera.ScreenPointToRay(place), m_Stroke.style.ray_length).has_value();
}

}  // namespace salon
