#pragma once

// The leg and foot spa.

#include "content/tools/tool_builder.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

void BuildFishPedicure(const ToolScene& scene);
void BuildScrubber(const ToolScene& scene);
void BuildLegWaxing(const ToolScene& scene);
void BuildDisinfectantSpray(const ToolScene& scene);

/// A fine spray from `nozzle` to the origin of `tool`.
Ref<ParticleSystem> AddSprayMist(Ref<Node> tool, Vec3 nozzle);

}  // namespace salon
