#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace salon {

struct LevelData;
struct NailLevelsRefs;

/// The toe on the wish card: it wears the shape, the polish and the stickers that the customer wants.
class CustomerRequirementNailRefs : public Component {
 public:
  Ref<MeshRenderer> m_NailRenderer;
  /// Copied for each level.
  MaterialPtr m_NailMaterial;
  Ref<MeshRenderer> m_LegRenderer;
  /// The nail looks different now.
  Event<> OnChanged;

  /// Starts afresh for the current customer, and drops whatever was still loading for the last one.
  void InitializeNailMateirals();
  /// `nailStyle` counts from 0.
  void SetNailShapeModel(int nailStyle);
  void SetBaseNailPolish(int nailPolish);
  /// After 3 s, stacks the stickers of a set (counted from 1) on the nail as it is then.
  void SetStencils(int stencilId);
  /// Without the wait, and only the last sticker, on the polish `nailPolish`.
  void SetStencils_(int nailPolish, int stencilId);

 private:
  Routine SettingStencil(int stencilId);
  Routine StackStickers(int stencilId, bool last_only);
  /// A callback that shows its texture, unless a later one has been asked for since.
  std::function<void(TexturePtr)> NextBase();
  void ShowTexture(TexturePtr texture);

  std::shared_ptr<NailLevelsRefs> m_NailRefs;
  int currentNailStyle = 0;
  int bases_asked_ = 0;
  int base_shown_ = 0;
};

/// Films the wished nail for the HUD's card.
class CustomerRequirementController : public Component {
 public:
  Ref<CustomerRequirementNailRefs> NailRefs;
  /// Draws into a texture of 512 x 512, and only on demand.
  Ref<engine::Camera> Camera;

  void SetupWithLevelData(const LevelData& levelData);
  void SetForTool(const LevelData& levelData, ToolType toolType);
  /// A new sprite of the card. It stays up to date as polish and stickers arrive.
  SpritePtr GetSprite();

  void OnCreate() override;

 private:
  void Film();
};

}  // namespace salon
