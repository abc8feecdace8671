#pragma once

namespace salon {

struct ToolScene;

void BuildEyeMakeUp(const ToolScene& scene);
void BuildEyeLiner(const ToolScene& scene);
void BuildLayeredEyeMakeUp(const ToolScene& scene);
void BuildMakeUpRemover(const ToolScene& scene);
void BuildEyeStencil(const ToolScene& scene);
void BuildLashLifting(const ToolScene& scene);
/// Stands in for the eye shadow while its switch is on, and shares its view.
void BuildDiyMakeUp(const ToolScene& scene);
void BuildLipstick(const ToolScene& scene);
void BuildHairColor(const ToolScene& scene);

}  // namespace salon
