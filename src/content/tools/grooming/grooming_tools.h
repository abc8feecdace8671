#pragma once

#include "content/tools/tool_builder.h"

namespace salon {

/// Brows for a woman, the beard for a man.
void BuildTrimmerStep(const ToolScene& scene);
void BuildEarHairTweezer(const ToolScene& scene);
void BuildEarWaxGun(const ToolScene& scene);
void BuildFootTweezer(const ToolScene& scene);

}  // namespace salon
