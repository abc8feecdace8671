/*
 * Repeats the polish step for a series of stickers, painting through the hole of each.
 * `currentStencil` selects both the hole and the wished colour, so whatever depends on the old
 * sticker must run before it moves on. `LoadDesign` builds the picture to paint and the target to
 * measure from three textures loaded in turn. `StepCompleted` adds up a score for each sticker,
 * then either finishes or starts `ChangeStencilStep`, which swaps the stickers while colour taps
 * are refused.
 */
#include "tools/nails/nail_polish_stencil.h"

#include "character/character_nail_refs.h"
#include "core/level_data.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "gameplay/hud/gameplay_view.h"

namespace salon {

const StencilSetData& NailPolishStencil::Design() const {
  // `nailStencil` counts from 1, so 3 picks index 2; 0 falls back to the first set.
  return m_NailLevelsRefs->GetStencilData(std::max(Level().nailStencil - 1, 0));
}

void NailPolishStencil::LoadLevel(const LevelData& /*level*/) {
  if (!m_IsToolInUse) return;
  ToolCompleted = isAllSet = m_IsToolReady = refusesColours = false;
  currentStencil = 0;
  LoadBareNail([this](TexturePtr bare) {
    // The sticker is made first, because the next call moves `bare` away and `Prepare` reaches
    // `ClearMakeUp`, which needs the sticker.
    _stencilStickerOfNailShape =
        TextureHelper::GetUnionTextureAlphaFromMasked(m_NailLevelsRefs->NailStencilBaseTexture, bare);
    ShowBareNail(std::move(bare));
    Prepare(TotalStencils());
  });
}

void NailPolishStencil::ClearMakeUp() {
  NailPolishSplit::ClearMakeUp();
  // The sticker shares the rig's mask with the nail, so one stroke smears both.
  StencilStickerMaterial->SetTexture(_stencilStickerOfNailShape)
      .SetTexture(ShaderProperty::Mask1, m_Stroke.rig->Mask());
}

void NailPolishStencil::ResetTool() {
  NailPolishSplit::ResetTool();
  // The design holds what earlier stickers had painted.
  if (IsRunning() && m_IsToolReady && !ToolCompleted) SetCurrentTexture(currentNailPolish);
}

void NailPolishStencil::OnToolStatusChanged(bool status) {
  if (status && Level().HasTool(ToolType::Tool23_NailPolish)) {
    // It is still there, because this tool is enabled only after it has been switched on.
    const TexturePtr polished = m_NailPolishMaterial->GetTexture(ShaderProperty::Details1Texture);
    // The polished nail becomes the default too, so a reset returns to it and not to the bare
    // nail. This precedes the base call, which starts composing the first design on it.
    if (polished) m_DefaultNailTexture = m_NewSkinTexture = polished;
  }
  NailPolishSplit::OnToolStatusChanged(status);
  if (status) {
    tween::DelayedCall(this, 0.5f, [this] { LayCleanSticker(); }).Unscaled();
  } else {
    _stencilStickerOfNailShape = nullptr;
  }
}

void NailPolishStencil::LoadDesign(Done done) {
  m_NailLevelsRefs->GetNailPolishTexture(currentNailPolish, this, [this, done](TexturePtr polish) {
    currentNailPolishTexture = polish;
    StencilStickerMaterial->SetTexture(ShaderProperty::Details1Texture, polish);
    m_NailLevelsRefs->GetStencilMaskedWithNailShape(
        polish, Nails()->nailStyleIndex, this, [this, done](TexturePtr cut) {
          Hole().LoadAsset(this, [this, done, cut](TexturePtr hole) {
            // The design is the current nail with polish inside the hole. The target is just the
            // part of the hole that lies on the nail, so 0.87 means that much of the hole, not of
            // the whole nail.
            ShowDesign(TextureHelper::AddWatermark(m_NewSkinTexture, TextureHelper::GetMaskedWithStencil(cut, hole)),
                       TextureHelper::MaskStencilWithNailShape(hole, m_DefaultNailTexture));
            done();
          });
        });
  });
}

void NailPolishStencil::SetCurrentDesignOnNail() {
  if (!HasPainted()) return;
  const TexturePtr sticker = StencilStickerMaterial->GetTexture();
  // The smear must not make the sticker larger.
  StencilStickerMaterial->SetTexture(
      Painted(sticker, TextureHelper::GetMaskedWithStencil(currentNailPolishTexture, sticker)));
  Bake();
}

void NailPolishStencil::StepCompleted(bool autoComplete) {
  // The sum is averaged after the last sticker: right, wrong, right gives (1 + 0.3333 + 1) / 3,
  // about 0.78.
  m_Satisfaction += ColorScore();
  Hud()->MoveToNextStep(false);
  RequiredSelection(true);
  PlayExpression();

  if (currentStencil + 1 == TotalStencils()) {
    m_Satisfaction /= static_cast<float>(TotalStencils());
    PeelSticker();
    return Finish(autoComplete);
  }
  SetCurrentDesignOnNail();
  // Coverage of the finished hole must not count towards the next one.
  previousProgress = 0;
  // `SetCurrentTexture` follows this because `LoadDesign` reads the hole through `currentStencil`.
  ++currentStencil;
  SetCurrentTexture(0);
  m_toolSelectionView->Show(false);
  Start(ChangeStencilStep());
}

void NailPolishStencil::LayCleanSticker() const {
  StencilStickerMaterial->SetTexture(_stencilStickerOfNailShape);
  Hole().SetMaterialTexture(ShaderProperty::Stencil, StencilStickerMaterial);
  Nails()->MoveInNailPolishStencil();
}

void NailPolishStencil::PeelSticker() {
  SoundsController::PlaySound(SoundType::WaxStripRemoval);
  Nails()->MoveOutNailPolishStencil();
}

Routine NailPolishStencil::ChangeStencilStep() {
  refusesColours = true;
  PeelSticker();
  HapticsController.SoftImpact();
  // The old sticker gets a second to leave before its material is cleaned and moved in again.
  co_await Seconds(1);
  m_Tool->SetLocalRotation(kNoRotation);
  LayCleanSticker();
  co_await Seconds(0.6f);
  // The tray is filled again because its hint depends on the new sticker's wished colour.
  PopulateColorsLayer();
  RequiredSelection(true);
  refusesColours = false;
}

}  // namespace salon
