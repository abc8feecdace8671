/*
 * Paints the nail in one colour at a time, chosen from a tray. Opening the tray subscribes to its
 * choices and loads the first colour; a later choice bakes what is painted and then swaps the
 * picture behind the mask. Switching the tool off unsubscribes it.
 */
#include "tools/nails/nail_polish.h"

#include "core/level_data.h"
#include "foundation/events_manager.h"

namespace salon {

void NailPolish::LoadLayers() {
  m_Brush.Lift();
  // Until the first colour has arrived.
  m_Stroke.rig->SetTarget(m_DefaultNailTexture);
  LayersReady();
}

void NailPolish::ClearMakeUp() {
  RevealTool::ClearMakeUp();
  StencilMaterial->SetTexture(ShaderProperty::Mask1, m_Stroke.rig->Mask());
}

void NailPolish::OnToolStatusChanged(bool status) {
  RevealTool::OnToolStatusChanged(status);
  if (!status) EventsManager.OnChoiceOptionSelected.Remove(this, &NailPolish::SetCurrentTexture);
}

void NailPolish::OpenTray() {
  EventsManager.OnChoiceOptionSelected.Add(this, &NailPolish::SetCurrentTexture);
  SetCurrentTexture(0);
  m_NailPolishMaterial->SetTexture(m_NewSkinTexture)
      .SetTexture(ShaderProperty::Mask1, m_Stroke.rig->Mask())
      .SetTexture(ShaderProperty::NormalMap, m_Stroke.rig->NormalMask());
  m_toolSelectionView->Populate(m_Brush.Offer(*m_NailLevelsRefs, Level(), Level().nailPolish, {}));
  m_toolSelectionView->Show(true);
}

void NailPolish::SetCurrentTexture(int index) {
  if (ToolCompleted) return;
  // Must precede the swap, because `Bake` reads the mask together with the former
  // `m_DefaultUVTexture`.
  if (currentProgress > 0) Bake();
  // The texture may arrive in a later frame; until then the brush goes on with the former picture.
  m_NailLevelsRefs->GetNailPolishTexture(index, Level().nailType - 1, this, [this, index](TexturePtr design) {
    m_DefaultUVTexture = design;
    m_Stroke.rig->SetTarget(design);
    m_NailPolishMaterial->SetTexture(ShaderProperty::Details1Texture, design);
    m_Brush.ToolTip->SetColor(m_NailLevelsRefs->GetNailPolishColor(index));
  });
}

}  // namespace salon
