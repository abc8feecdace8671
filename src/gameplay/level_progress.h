#pragma once

namespace salon {

/// How far the face treatments of a level have come, each from 0 to 1.
struct LevelProgress {
  float m_TrimmerProgress = 0;
  float m_EyeMakeupProgress = 0;
  float m_EyeLinerProgress = 0;
  float m_FaceMaskProgress = 0;
  /// Has no weight, and outlasts a reset.
  float m_FaceFixProgress = 0;

  float CalculateLevelProgress() const {
    constexpr float kTrimmerWeight = 0.9f;
    constexpr float kOtherWeight = 0.05f;
    return kTrimmerWeight * m_TrimmerProgress +
           kOtherWeight * (m_EyeMakeupProgress + m_EyeLinerProgress + m_FaceMaskProgress);
  }
  void Reset() { *this = {.m_FaceFixProgress = m_FaceFixProgress}; }
};

}  // namespace salon
