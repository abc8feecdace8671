#pragma once

#include "foundation/prelude.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace salon {

/// A progress slider over a scrolling pattern.
class LoadingView : public Component {
 public:
  Ref<Slider> m_ProgressSlider;
  /// It needs a material.
  Ref<Image> m_Pattern;

  void SetProgress(float value);
  void AnimatePatternHorizontal() { AnimatePattern({0, 0}, {3, 0}); }
  void AnimatePatternVertical() { AnimatePattern({0, 0}, {0, 1}); }
  void AnimatePatternDiagonal() { AnimatePattern({1, 0}, {0, 1}); }

  void OnCreate() override { AnimatePatternHorizontal(); }

 private:
  /// Scrolls the pattern between two texture offsets, for ever.
  void AnimatePattern(Vec2 start, Vec2 end);
};

/// The simplest splash loader: half of its view's slider is loading and half is unloading.
class LoadingController : public Component {
 public:
  Ref<LoadingView> m_LoadingView;

  Routine LoadGameplay();
};

}  // namespace salon
