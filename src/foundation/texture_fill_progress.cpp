/*
 * Measures coverage in two steps: the target's visible pixels are stored once as index runs, and
 * later a mask's red channel is counted along those runs. A target has to be set before a
 * measurement is asked for. The request and the poll share the due mask and its frame number, and
 * setting a new target or resetting drops a request that is still waiting.
 */
#include "foundation/texture_fill_progress.h"

#include "engine/render/render_texture.h"

namespace salon {

void TextureFillProgress::UpdateLevelTexture(const TexturePtr& texture) {
  if (!texture) throw Fault("the coverage target is missing");
  const std::vector<Color32>& pixels = texture->Pixels();
  m_DueMask = nullptr;
  m_LevelPixelCount = pixels.size();
  m_TargetRuns.clear();
  m_TargetPixelCount = 0;
  for (std::uint32_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i].a == 0) continue;
    // A run ends one past its last pixel, so a pixel at exactly that index extends it: alpha at 3,
    // 4 and 7 gives (3, 5) and (7, 8).
    if (m_TargetRuns.empty() || m_TargetRuns.back().second != i) m_TargetRuns.emplace_back(i, i);
    ++m_TargetRuns.back().second;
    ++m_TargetPixelCount;
  }
  m_TargetRuns.shrink_to_fit();
  if (m_TargetRuns.empty()) LogError("The coverage target \"{}\" is empty, so it counts as complete", texture->name);
}

void TextureFillProgress::UpdateProgress(const TexturePtr& mask) {
  if (m_LevelPixelCount == 0) throw Fault("coverage is measured before a target was set");
  // The runs index the mask directly, so a mask with fewer pixels would be read past its end.
  if (!mask || static_cast<std::size_t>(mask->Width()) * static_cast<std::size_t>(mask->Height()) < m_LevelPixelCount) {
    throw Fault("the mask is smaller than the coverage target");
  }
  if (m_DueMask) return;
  m_DueMask = mask;
  m_RequestFrame = Time.Frame();
}

void TextureFillProgress::PollProgress() {
  if (!m_DueMask || Time.Frame() == m_RequestFrame) return;
  // The request is cleared before the callback runs, so the callback can already ask for the next
  // measurement.
  const TexturePtr mask = std::exchange(m_DueMask, nullptr);
  const std::vector<Color32>& pixels = mask->Pixels();
  std::size_t painted = 0;
  for (const auto& [first, end] : m_TargetRuns) {
    for (std::uint32_t i = first; i < end; ++i) painted += pixels[i].r != 0;
  }
  // The next poll comes after more was painted, so the pixels read now would only take up room meanwhile.
  if (const auto* target = dynamic_cast<const RenderTexture*>(mask.get())) target->ForgetPixels();
  Progress = m_TargetPixelCount == 0 ? 1 : static_cast<float>(painted) / static_cast<float>(m_TargetPixelCount);
  m_OnProgressUpdate();
}

void TextureFillProgress::ResetProgress() {
  Progress = 0;
  m_DueMask = nullptr;
}

}  // namespace salon
