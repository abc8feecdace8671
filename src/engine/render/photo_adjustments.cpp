/*
 * Packs the adjustments into the slots of a new unlit material and blits the photo through its
 * "photo" surface; no state is kept between calls.
 */
#include "engine/render/photo_adjustments.h"

#include "engine/render/material.h"

namespace engine {

void AdjustPhoto(const TexturePtr& source, const PhotoAdjustments& adjustments, RenderTexture& destination) {
  const PhotoAdjustments& by = adjustments;
  const MaterialPtr material = Material::CreateUnlit("Photo");
  // The lookup table's height gives its number of squares: 16 squares of 16 x 16 make a picture 16
  // high. Without a table, 1 is sent.
  material->SetSurface("photo")
      .SetVector("_Hsl", {glm::radians(by.hue), by.saturation, by.lightness, by.greyscale})
      .SetVector("_Tone", {by.brightness, by.contrast, by.gamma, by.lookup_table ? by.lookup_table->Height() : 1})
      .SetVector("_Levels", {by.input_black, by.input_white, by.output_black, by.output_white})
      .SetColor("_Overlay", by.overlay)
      .SetTexture("_Scatter", by.scatter)
      .SetVector("_ScatterCells", Vec4(by.scatter_cells))
      .SetTexture("_LookupTable", by.lookup_table);
  destination.Blit(source, material);
}

}  // namespace engine
