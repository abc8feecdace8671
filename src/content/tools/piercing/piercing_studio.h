#pragma once

#include "content/tools/tool_builder.h"
#include "engine/particles/particle_effect.h"

namespace salon {

class JewelleryTray;
class ToolProgressView;

/// The step of pen, needles, gun and earrings.
void BuildPiercingStudio(const ToolScene& scene);
/// The step of the face gems.
void BuildBeadsPlacer(const ToolScene& scene);

// Their parts.

/// The middle of the screen during a piercing. Every body part is brought there.
inline constexpr Vec3 kPiercingFocus{0, -1.68f, 0};

void AddPiercingSpots(CharacterControls& customer);
void BuildJewelleryCatalogue(const ToolScene& scene);
/// A tray that spans the bottom of the tool's view.
Ref<JewelleryTray> AddJewelleryTray(const ToolScene& scene, const AbstractTool& tool);
void BuildRequirementCards(ToolProgressView& strip);

/// Stars that wink on and off within a box about their node.
ParticleEffect Twinkles(Vec3 box, float size, float rate);

}  // namespace salon
