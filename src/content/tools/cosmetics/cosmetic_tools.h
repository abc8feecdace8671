#pragma once

namespace salon {

struct ToolScene;

void BuildEyeMakeUp(const ToolScene& scene);
void BuildEyeLiner(const ToolScene& scene);
void BuildLayeredEyeMakeUp(const ToolScene& scene);
void BuildMakeUpRemover(const ToolScene& scene);
void BuildEyeStencil(const ToolScene& scene);
void BuildLashLifting(const ToolScene& scene);

}  // namespace salon
