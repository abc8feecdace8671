/*
 * Paints nail pictures on a canvas with the nail's proportions and squeezes them into square
 * images, and runs the program: `main` fills one workshop with the assets, then hands it the
 * arguments and returns its result as the exit code.
 */
#include "nails/nails.h"

namespace art {

Image Design(Color background, const std::function<void(Canvas&)>& draw) {
  Canvas canvas(kNailPixels, static_cast<int>(kNailPixels * kDesignHeight), background);
  draw(canvas);
  return canvas.ToImage().Resized(kNailPixels, kNailPixels);
}

Image Design(const std::function<Color(Vec2)>& color_at) {
  return Image(kNailPixels, kNailPixels, [&](Vec2 uv) { return color_at({uv.x, uv.y * kDesignHeight}); });
}

void DrawPetals(Canvas& canvas, int count, const Ink& ink) {
  // Leaves gaps between the petals at any count: at radius 0.78 half a petal's share of the circle
  // is about 2.45 / count, and the petal takes 1.55 / count.
  const float half_width = 1.55f / count;
  const Contour petal = Contour::Blob({{0, 0.1f},
                                       {half_width * 0.75f, 0.45f},
                                       {half_width, 0.78f},
                                       {0, 1},
                                       {-half_width, 0.78f},
                                       {-half_width * 0.75f, 0.45f}});
  for (int i = 0; i < count; ++i) canvas.Placed({0, 0}, 360.f * i / count, 1, [&] { canvas.Fill(petal, ink); });
}

}  // namespace art

int main(int argc, char** argv) {
  art::Workshop workshop;
  workshop.Add("Models/Nails/Towel", art::Towel);
  art::AddShapes(workshop);
  art::AddPolishes(workshop);
  art::AddStencils(workshop);
  art::AddNailTools(workshop);
  return workshop.Run(argc, argv);
}
