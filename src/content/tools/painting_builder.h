#pragma once

// What the builders of painting tools share.

#include "gameplay/abstract_tool.h"
#include "tools/painting/mask_rig.h"

namespace salon {

struct MaskSetup {
  /// One of the game manager's three. Only the polish pool's stamps have relief.
  Ref<ToolBurshObjectPool> pool;
  /// The mask's side in pixels, and so that of every target.
  int side = 256;
  StampStyle stamp;
  /// What the mask holds where there is no stamp. A tool that erases has white here, and black stamps.
  Color clear = kBlack;
  /// The same for the normal mask, which exists if the stamps have relief.
  Color flat{0.5f, 0.5f, 1, 1};
};

/// A rig under the tool's own node, out of the sight of every other. It is active while the tool is.
Ref<MaskRig> AddMaskRig(const AbstractTool& tool, const MaskSetup& setup);

/// A hidden ring of that diameter in the world, which shows where a tool touches. It lies across the +z of `tip`, and
/// on top of the work.
Ref<Node> AddAimRing(Ref<Node> tip, float diameter);

/// A hidden, nearly upright hand of that width in the world, with its fingertip at the origin of `track`. A tool moves
/// it along one of the track's axes.
Ref<Node> AddHintHand(Ref<Node> track, float width);

}  // namespace salon
