#pragma once

#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace salon {

/// Measures how much of a target area a tool has painted.
///
/// The mask is read and counted in the frame after it was asked for, so a measurement includes every stamp that had
/// been drawn by then, and a render texture can be passed as it is.
class TextureFillProgress {
 public:
  /// The share last measured, from 0 to 1. An empty target counts as complete.
  float Progress = 0;

  /// `onProgressUpdate` is called after each measurement.
  explicit TextureFillProgress(Callback<> onProgressUpdate = {}) : m_OnProgressUpdate(std::move(onProgressUpdate)) {}

  /// Every pixel with any alpha is target.
  void UpdateLevelTexture(const TexturePtr& texture);
  /// Asks for a measurement, unless one is due already. Every pixel with any red is painted. A mask smaller than the
  /// target throws a `Fault`.
  void UpdateProgress(const TexturePtr& mask);
  /// Call it late in every frame: it makes a measurement that was asked for in an earlier one.
  void PollProgress();
  /// Back to 0, and a measurement that is due is not made.
  void ResetProgress();

 private:
  Callback<> m_OnProgressUpdate;
  /// Each the first and one past the last index of a row of target pixels, ascending: a target is a few areas, and
  /// this keeps it in a small fraction of the memory that its indexes would take.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> m_TargetRuns;
  std::size_t m_TargetPixelCount = 0;
  std::size_t m_LevelPixelCount = 0;
  TexturePtr m_DueMask;
  std::int64_t m_RequestFrame = 0;
};

}  // namespace salon
