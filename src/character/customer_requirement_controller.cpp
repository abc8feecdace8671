/*
 * Paints the nail that the customer wishes for and films it again whenever it changes.
 * SetupWithLevelData resets the nail, sets its shape and then goes through the level's tools for
 * polish and stickers. Textures arrive through callbacks; ShowTexture puts them on and raises
 * OnChanged, which makes the camera render. The counters bases_asked_ and base_shown_ tell late
 * textures from wanted ones and let stickers wait for their polish. InitializeNailMateirals must
 * run first, since the other steps use the registry it loads.
 */
#include "character/customer_requirement_controller.h"

#include <optional>

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/level_data.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/texture_helper.h"
#include "tools/nails/nail_levels_refs.h"

namespace salon {
namespace {

/// Lets a routine wait for a load, which may outlast the routine.
class Awaited {
 public:
  NailLevelsRefs::Done Receiver() const {
    // The callback shares ownership of the slot, so a texture that arrives after the routine has
    // ended still has somewhere to go.
    return [slot = slot_](TexturePtr texture) { *slot = std::move(texture); };
  }
  bool Arrived() const { return slot_->has_value(); }
  const TexturePtr& Get() const { return **slot_; }

 private:
  // The optional tells "nothing yet" from "arrived, but null", so a load that delivers null does
  // not leave the routine waiting.
  std::shared_ptr<std::optional<TexturePtr>> slot_ = std::make_shared<std::optional<TexturePtr>>();
};

}  // namespace

void CustomerRequirementNailRefs::InitializeNailMateirals() {
  StopRoutines();
  m_NailRefs = Load<NailLevelsRefs>(NailLevelsRefs::kPath);
  // The new number makes callbacks already handed out stale, and setting both counters alike says
  // that no base is awaited. From 4 asked, both become 5, and a texture with ticket 4 is dropped.
  base_shown_ = ++bases_asked_;
  m_NailRenderer->SetMaterial(m_NailMaterial->Copy());
  // The card shows the wish, so its leg stays as she came, whatever the tools paint on hers.
  m_LegRenderer->SetMaterial(
      GameConst.CurrentCharacter->RestingMaterial(GameConst.CurrentCharacter->m_dummyLegMaterial));
  OnChanged.Raise();
}

std::function<void(TexturePtr)> CustomerRequirementNailRefs::NextBase() {
  return [this, ticket = ++bases_asked_](TexturePtr texture) {
    // Only the newest request may show. If the shape asked with ticket 6 and the polish with 7,
    // the plain nail is ignored however late it comes.
    if (ticket != bases_asked_) return;
    base_shown_ = ticket;
    ShowTexture(std::move(texture));
  };
}

void CustomerRequirementNailRefs::ShowTexture(TexturePtr texture) {
  m_NailRenderer->SharedMaterial()->SetTexture(std::move(texture)).SetTexture("_Mask1", m_NailRefs->BlackMaskForReveal);
  OnChanged.Raise();
}

void CustomerRequirementNailRefs::SetNailShapeModel(int nailStyle) {
  // Stored for SetBaseNailPolish, which picks the polish texture by it, so the shape has to be set
  // before the polish.
  currentNailStyle = nailStyle;
  const NailModel& model = m_NailRefs->GetNailModel(nailStyle);
  m_NailRenderer->mesh = model.NailBaseMesh;
  model.baseNailTextureRef.LoadAsset(this, NextBase());
}

void CustomerRequirementNailRefs::SetBaseNailPolish(int nailPolish) {
  m_NailRefs->GetNailPolishTexture(std::max(nailPolish, 0), currentNailStyle, this, NextBase());
}

void CustomerRequirementNailRefs::SetStencils(int stencilId) { Start(SettingStencil(stencilId)); }

void CustomerRequirementNailRefs::SetStencils_(int nailPolish, int stencilId) {
  // Asked for first, so that StackStickers finds the new request open and waits for this polish.
  SetBaseNailPolish(nailPolish);
  Start(StackStickers(stencilId, true));
}

Routine CustomerRequirementNailRefs::SettingStencil(int stencilId) {
  constexpr float kWaitSeconds = 3;
  co_await Seconds(kWaitSeconds);
  co_await StackStickers(stencilId, false);
}

Routine CustomerRequirementNailRefs::StackStickers(int stencilId, bool last_only) {
  co_await Until([this] { return base_shown_ == bases_asked_; });
  TexturePtr stack = m_NailRenderer->SharedMaterial()->GetTexture();
  const StencilSetData& set = m_NailRefs->GetStencilData(std::max(stencilId - 1, 0));
  const size_t steps = set.StencilTextureRefs.size();

  // For three steps, `last_only` starts at 2 instead of 0. In an empty set `steps - 1` wraps to
  // the largest size_t, which is not below 0 steps, so the loop is skipped, as it is when there is
  // no base texture.
  for (size_t step = last_only ? steps - 1 : 0; stack && step < steps; ++step) {
    const Awaited sticker;
    const Awaited polish;
    set.StencilTextureRefs[step].LoadAsset(this, sticker.Receiver());
    m_NailRefs->GetNailPolishTexture(set.NailPolishColors.at(step), this, polish.Receiver());
    // Waits for both textures before going on, so the stickers are laid in the order of the set,
    // whichever loads first.
    co_await Until([&] { return sticker.Arrived() && polish.Arrived(); });
    // A step that yields no layer is left out, and the stack so far is kept.
    if (const TexturePtr layer = NailLevelsRefs::GetUnionTextureWhereAlphaIsOne(polish.Get(), sticker.Get())) {
      stack = TextureHelper::AddWatermark(stack, layer);
    }
  }
  ShowTexture(stack);
}

void CustomerRequirementController::OnCreate() { NailRefs->OnChanged.Add(this, &CustomerRequirementController::Film); }

void CustomerRequirementController::Film() { Camera->Render(); }

void CustomerRequirementController::SetupWithLevelData(const LevelData& levelData) {
  NailRefs->InitializeNailMateirals();
  NailRefs->SetNailShapeModel(levelData.nailType - 1);
  for (const ToolType tool : levelData.m_Tools) SetForTool(levelData, tool);
}

void CustomerRequirementController::SetForTool(const LevelData& levelData, ToolType toolType) {
  if (toolType == ToolType::Tool23_NailPolish) NailRefs->SetBaseNailPolish(levelData.nailPolish);
  if (toolType == ToolType::Tool24_NailStencil) NailRefs->SetStencils(levelData.nailStencil);
}

SpritePtr CustomerRequirementController::GetSprite() { return Sprite::Create(Camera->target); }

}  // namespace salon
