#pragma once

// The leg and foot spa.

#include "content/tools/tool_builder.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

void BuildFishPedicure(const ToolScene& scene);
void BuildScrubber(const ToolScene& scene);
void BuildBubbles(const ToolScene& scene);
void BuildLegWaxing(const ToolScene& scene);
void BuildDisinfectantSpray(const ToolScene& scene);

/// The earlier forms of the disinfectant step, which the game does not use. Either takes the spray's place when it is
/// called after the face mask's builder.
void BuildDisinfectantFaceSpray(const ToolScene& scene);
void BuildDisinfectantFaceBrush(const ToolScene& scene);

/// A fine spray from `nozzle` to the origin of `tool`.
Ref<ParticleSystem> AddSprayMist(Ref<Node> tool, Vec3 nozzle);

}  // namespace salon
