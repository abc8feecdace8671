#pragma once

// What the builders of the tweezers and trimmers share.

#include "content/tools/tool_builder.h"
#include "engine/physics/collider.h"
#include "tools/care/tweezer.h"

namespace salon {

inline constexpr char kHairsModel[] = "Models/Grooming/Hairs";
inline constexpr int kHairShapes = 3;
/// The record of the tweezers' skins, which the brow and the ear tweezers share.
inline constexpr int kTweezerSkins = static_cast<int>(ToolType::Tool12_HairTweezer);

/// Places for a tool before the face, at that z, which points along `aim`. It may go anywhere that the strip leaves
/// free.
ToolPlaces PlacesBeforeFace(const ToolView& view, Vec2 start, float z, Vec3 aim);

/// Gives `m_Tool` a parent in which the local place `parked` is the tool's away point.
void ParkAtAwayPoint(HandTool& tool, Vec2 parked = HandTool::kParkingPlace);

/// Sets `m_ToolModel`, `lift` nearer the camera than the tool so that the model stays clear of the skin.
Ref<Node> AddModelPivot(HandTool& tool, float lift);
/// Lays a model of "Models/Grooming/", which stands on its tip, behind the tool's pivot.
Ref<Node> AddHeldModel(HandTool& tool, std::string_view name, float length, float lift);
/// The skins of that model, under the number of the tool's type.
void AddGiftSkins(const ToolScene& scene, HandTool& tool, std::string title, const std::string& model);

/// The trigger, which reaches `depth` along the line of sight on either side, and the burst of a plucked hair.
void FitTweezer(const ToolScene& scene, Tweezer& tool, float radius, float depth);
/// The same with the model and the trail, for a tweezer that works on the head.
void FitFaceTweezer(const ToolScene& scene, Tweezer& tool, float length, float depth);

/// A template of a hair to pluck: a part of `kHairsModel`, followed by its shape's number.
Ref<Node> AddHairTemplate(Ref<Node> shelf, std::string_view kind, int shape);
/// Lets a trigger find the mesh of this node.
void MakeTouchable(Ref<Node> node, std::string_view tag);
/// Dark enough to stand out on her skin.
Color BrowColor(const CharacterControls& customer);

}  // namespace salon
