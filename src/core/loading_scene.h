#pragma once

#include "foundation/prelude.h"

namespace engine {
class Image;
class WidgetGroup;
}  // namespace engine

namespace salon {

/// The plain splash loader: swaps the splash scene for the gameplay scene behind a filling bar, then fades away.
class LoadingScene : public Component {
 public:
  Ref<Image> loadingBar;
  /// The cover. It outlives the splash scene, so it lies below the loader's node.
  Ref<WidgetGroup> m_LoadingCanvasGroup;

  void OnStart() override;

 protected:
  virtual Routine Load();
  /// Whether the bar may go on to its next phase.
  virtual bool MayProceed() const { return true; }

  Routine SwapScenes();
  void CloseLoadingView();

 private:
  /// Moves the bar from `start` over `span` as `progress` goes from 0 to 1, at no more than its top speed.
  Routine FollowProgress(float start, float span, float (*progress)());
};

}  // namespace salon
