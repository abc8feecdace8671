#pragma once

#include <vector>

#include "engine/render/photo_adjustments.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace salon {

class Filter;

/// Shows the phone's live photo through the selected filter.
class FiltersManager : public Component {
 public:
  /// What the phone's camera draws into.
  RenderTexturePtr m_renderTexture;
  /// The big photo, and the picture that some filters lay over it.
  Ref<Image> m_previewImage;
  Ref<Image> m_overlay;
  std::vector<Ref<Filter>> m_filterComponents;

  void OnFilterButtonClicked(Ref<Filter> filter);
  Ref<Filter> CurrentFilter() const { return m_currentFilter; }

  /// The live filtered photo; null until the phone has been up.
  TexturePtr GetActiveTexture() const { return m_adjustedTexture; }
  /// A still of it, with the overlay if one is shown.
  TexturePtr GetMergedTexture() const;
  /// Adds the watermark's light to the top right corner of the texture, which it returns.
  static TexturePtr AddWaterMark(TexturePtr texture, const Texture& watermarkTexture);
  /// Makes all thumbnails anew, a tenth of a second from now.
  Routine _updateFilters();

  void OnLateUpdate() override;

 private:
  PhotoAdjustments m_filters;
  RenderTexturePtr m_adjustedTexture;
  Ref<Filter> m_currentFilter;
};

}  // namespace salon
