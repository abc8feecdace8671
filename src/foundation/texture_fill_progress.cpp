#include "foundation/texture_fill_progress.h"

namespace salon {

void TextureFillProgress::UpdateLevelTexture(const TexturePtr& texture) {
  if (!texture) throw Fault("the coverage target is missing");
  const std::vector<Color32>& pixels = texture->Pixels();
  m_DueMask = nullptr;
  m_LevelPixelCount = pixels.size();
  m_TargetPixels.clear();
  for (std::uint32_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i].a != 0) m_TargetPixels.push_back(i);
  }
  if (m_TargetPixels.empty()) LogError("The coverage target \"{}\" is empty, so it counts as complete", texture->name);
}

void TextureFillProgress::UpdateProgress(const TexturePtr& mask) {
  if (m_LevelPixelCount == 0) throw Fault("coverage is measured before a target was set");
  if (!mask || static_cast<std::size_t>(mask->Width()) * static_cast<std::size_t>(mask->Height()) < m_LevelPixelCount) {
    throw Fault("the mask is smaller than the coverage target");
  }
  if (m_DueMask) return;
  m_DueMask = mask;
  m_RequestFrame = Time.Frame();
}

void TextureFillProgress::PollProgress() {
  if (!m_DueMask || Time.Frame() == m_RequestFrame) return;
  const TexturePtr mask = std::exchange(m_DueMask, nullptr);
  const std::vector<Color32>& pixels = mask->Pixels();
  const auto painted = std::ranges::count_if(m_TargetPixels, [&](std::uint32_t i) { return pixels[i].r != 0; });
  Progress = m_TargetPixels.empty() ? 1 : static_cast<float>(painted) / static_cast<float>(m_TargetPixels.size());
  m_OnProgressUpdate();
}

void TextureFillProgress::ResetProgress() {
  Progress = 0;
  m_DueMask = nullptr;
}

}  // namespace salon
