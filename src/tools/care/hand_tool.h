#pragma once

#include "character/character_types.h"
#include "engine/render/material.h"
#include "gameplay/abstract_tool.h"

namespace salon {

/// A small tool in the player's hand, such as a tweezer or a trimmer: it follows a held finger and points at its look
/// target. `m_Tool` carries its rigid body.
class HandTool : public AbstractTool {
 public:
  /// The model's pivot, whose +z turns to `m_LookTarget`.
  Ref<Node> m_ToolModel;
  /// Its main texture is the skin won from gifts.
  MaterialPtr m_SkinMaterial;

  /// Where `m_Tool` waits, in its parent, before a trimmer or the ear-wax gun flies in.
  static constexpr Vec2 kParkingPlace{-2, -2.203f};

  void OnTapHoldStart() override { holdingTap = true; }
  void OnTapHoldEnd() override;

  void OnEnable() override;

 protected:
  /// This step's share of the pending drag.
  Vec3 TakeStep();
  /// One physics step of following the finger. A VIP's tool leaves its golden trail, if it has one.
  void FollowFinger(float tiltRate = 10);
  void Park(Vec2 place = kParkingPlace);
  void LoadSkin();
  /// For the switch-off of a brow tool: her eyes open, and she turns back once the tool has gone.
  void LeaveBrow() const;
  /// Pops a small face near the tool.
  static void ShowEmoticon(FaceType face, Vec3 position);
  /// The same, above the tool and to its left.
  void ShowEmoticon(FaceType face) const { ShowEmoticon(face, m_Tool->Position() + Vec3{-0.06f, 0.06f, 0}); }
  /// Reports the step as done, under its analytics name.
  void Complete(std::string_view name);

  bool holdingTap = false;
};

}  // namespace salon
