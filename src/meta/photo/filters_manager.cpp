/*
 * Keeps the selected filter and paints the camera's picture through it on every late update. A
 * click sets `m_filters` and the overlay, which the next OnLateUpdate and GetMergedTexture read.
 */
#include "meta/photo/filters_manager.h"

#include "engine/ui/image.h"
#include "meta/photo/filter.h"

namespace salon {

void FiltersManager::OnFilterButtonClicked(Ref<Filter> filter) {
  // Off comes before on, so clicking the selected filter again leaves its indicator lit.
  if (m_currentFilter) m_currentFilter->m_selectionIndicator->SetActive(false);
  m_currentFilter = filter;
  filter->m_selectionIndicator->SetActive(true);

  m_filters = filter->m_overlay ? PhotoAdjustments{} : filter->m_parameters;
  m_overlay->sprite = filter->m_overlay;
  m_overlay->Owner()->SetActive(filter->m_overlay != nullptr);
}

void FiltersManager::OnLateUpdate() {
  if (!m_adjustedTexture) {
    // Made once, at the camera texture's size, and painted over from then on, so the preview needs
    // to be given it just once.
    m_adjustedTexture =
        RenderTexture::Create(m_renderTexture->Width(), m_renderTexture->Height(), RenderTexture::Use::Mask);
    m_previewImage->SetTexture(m_adjustedTexture);
  }
  AdjustPhoto(m_renderTexture, m_filters, *m_adjustedTexture);
}

TexturePtr FiltersManager::GetMergedTexture() const {
  if (!m_adjustedTexture) return nullptr;
  // AddWaterMark edits pixels in place, so it gets a copy and not the live texture.
  const TexturePtr still = m_adjustedTexture->Copy();
  return m_overlay->Owner()->ActiveSelf() ? AddWaterMark(still, *m_overlay->sprite->texture) : still;
}

TexturePtr FiltersManager::AddWaterMark(TexturePtr texture, const Texture& watermarkTexture) {
  const int left = texture->Width() - watermarkTexture.Width();
  const int bottom = texture->Height() - watermarkTexture.Height();
  const std::span<Color32> pixels = texture->EditPixels();
  // A mark 200 wide on a photo 1000 wide starts at x = 800. One 1200 wide gives left = -200, so
  // the loop starts at 0 and reads the mark from its column 200.
  for (int y = std::max(0, bottom); y < texture->Height(); ++y) {
    for (int x = std::max(0, left); x < texture->Width(); ++x) {
      const Color mark = ToColor(watermarkTexture.Pixel(x - left, y - bottom));
      Color32& pixel = pixels[static_cast<size_t>(y) * texture->Width() + x];
      // The colours are summed, not blended, so a black mark pixel leaves the photo's colour as it
      // was.
      pixel = ToColor32(ToColor(pixel) + WithAlpha(mark, mark.a * 0.5f));
    }
  }
  return texture;
}

Routine FiltersManager::_updateFilters() {
  co_await Seconds(0.1f);
  for (const Ref<Filter>& filter : m_filterComponents) filter->UpdateFilters();
}

}  // namespace salon
