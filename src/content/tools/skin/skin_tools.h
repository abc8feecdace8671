/*
 * Declares the builders of the skin tools, which take the scene by reference, so a forward
 * declaration of ToolScene will do.
 */
#pragma once

namespace salon {

struct ToolScene;

void BuildLipWax(const ToolScene& scene);
void BuildBlackheads(const ToolScene& scene);
void BuildFaceMask(const ToolScene& scene);
void BuildFaceReshaping(const ToolScene& scene);
void BuildLipFiller(const ToolScene& scene);

}  // namespace salon
