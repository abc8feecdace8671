#pragma once

#include "engine/render/material.h"
#include "gameplay/hud/choice_selection_view.h"

namespace salon {

struct LevelData;
struct NailLevelsRefs;

/// Bends a soft tip against the way that its tool moves, through the floats "RightLeft" and "UpDown".
class TipSway {
 public:
  /// Call it in each physics step in which the tool has moved.
  void Follow(Vec3 toolPosition, bool onNail);
  /// Call it every frame. The animator may be empty.
  void Relax(Ref<Animator> animator);

 private:
  /// Each from -1 to 1.
  Vec2 lean{0};
  Vec3 m_toolLastPosition{0};
};

/// The brush of both polish tools, and its tray of colours.
struct PolishBrush {
  /// Tilts about x.
  Ref<Node> m_NailPolishBrush;
  Ref<Animator> _toolAnimator;
  /// Takes the polish's colour.
  MaterialPtr ToolTip;
  Ref<OptionCard> m_NailPolishOptionCard;
  TipSway sway;

  void Lift() const;
  /// Call it every frame.
  void Animate(bool onNail);
  /// Every polish, those of `first` before the others.
  TrayOffer Offer(const NailLevelsRefs& art, const LevelData& level, int wished, const std::vector<int>& first) const;
};

}  // namespace salon
