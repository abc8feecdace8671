#pragma once

// What the builders of the tools for the skin of the face share.

#include "content/tools/tool_builder.h"

namespace salon {

class FacePainter;
class PeelOffStrip;

/// The whole face, and the places of a tool that paints its mask sheet.
inline constexpr ToolView kFaceMaskView{.focus = {0, -1.42f, -0.7f}, .size = 1.9f};
inline const ToolPlaces kFaceMaskPlaces{
    .start = {0.3f, -2.6f, -1.5f}, .reach = {{-0.85f, -2.7f, -1.5f}, {0.85f, -0.75f, -1.5f}}, .look = Vec3{0, 4, 30}};

/// Gives such a tool its stroke, ring, hint hand and golden trail.
void EquipFacePainter(const ToolScene& scene, FacePainter& tool);

/// The name of her head's files, such as "Mia".
std::string HeadName(const CharacterControls& customer);

/// A hidden hand for `ShowPullHint`, which draws it from `start` to the upper right.
Ref<Node> AddPullHand(Ref<Node> parent, Vec3 start);

/// Gives the tool its template, from the node "Strip" of a model, with materials of its own.
void AddStripTemplate(const ToolScene& scene, PeelOffStrip& tool, std::string_view model);
/// The same for a paper strip, with that picture on its sticky side.
void AddPaperTemplate(const ToolScene& scene, PeelOffStrip& tool, std::string_view model, std::string_view underside);

/// Says what to do with a paper strip, before it is on and after.
void AddStripHints(const Step& step, Ref<PeelOffStrip> strip);

struct StripPlace {
  Ref<Node> container;
  Ref<Node> guide;
};
/// Hangs a model of a place on her head. The guide is hidden.
StripPlace AddStripPlace(CharacterControls& customer, std::string_view model);

}  // namespace salon
