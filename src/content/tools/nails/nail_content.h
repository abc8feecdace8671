#pragma once

#include "content/tools/tool_builder.h"
#include "tools/nails/nail_levels_refs.h"

namespace salon {

/// Where the top of the big toe's nail is while she is treated.
inline constexpr Vec3 kWorkingNailPlace{-0.055f, -11.272f, -5.39f};

/// Provides the registry of shapes, polishes and stencils. Call it before any customer is made.
void ProvideNailArt();

/// The buffer, the cleaner, the cutter, the file, the polish and the stencils.
void BuildNailTools(const ToolScene& scene);

/// Gives each customer's nail its crust, cutting and filing places, and a sticker of this material.
void FitWorkingNails(const ToolScene& scene, MaterialPtr sticker);

/// The model of a nail shape, by its index in the registry.
std::string NailModelPath(int shape);

}  // namespace salon
