#pragma once

#include "kit/canvas.h"
#include "kit/workshop.h"
#include "leg/nail_shape.h"

/// Everything for the nail tools. Nails are in the nail's own space (leg/nail_shape.h), tools in world units.
namespace art {

/// The side of every picture that the game paints on a nail.
inline constexpr int kNailPixels = 512;
inline constexpr float kMillimetre = 0.001f;

/// A shape that a customer can wish for. Angles are headings on the ground: 0 is the free edge, 90 is +x.
struct NailShape {
  std::string name;
  /// In millimetres, from the middle of the +x side round the tip to the -x side.
  Outline free_edge;
  std::vector<float> cut_angles;
  /// The file works at `filing_points` even steps from the first of these angles to the second.
  Vec2 filing_angles;
  int filing_points;
};

/// Closed, and in the order that `NailPlate` wants.
Outline OutlineOf(const NailShape& shape);
/// Adds what the cutter, the file and the buffer take off a nail, and where the first two do it.
void AddOvergrowth(Model& model, const NailShape& shape);
Material OvergrownMaterial();
Material CrustMaterial();

/// A picture for the nail, drawn without distortion: the canvas is 1 wide and `kDesignHeight` high, and the part that
/// every shape has lies round `kDesignCenter`.
inline constexpr float kDesignHeight = kNailPictureSpan.y / kNailPictureSpan.x;
inline constexpr Vec2 kDesignCenter{0.5f, 0.98f};
Image Design(Color background, const std::function<void(Canvas&)>& draw);
/// The same from a colour for each point of that canvas.
Image Design(const std::function<Color(Vec2)>& color_at);
/// Petals round the canvas's origin, out to a radius of 1.
void DrawPetals(Canvas& canvas, int count, const Ink& ink);

Model Towel();

void AddShapes(Workshop& workshop);
void AddPolishes(Workshop& workshop);
void AddStencils(Workshop& workshop);
void AddNailTools(Workshop& workshop);

}  // namespace art
