#pragma once

#include "tools/care/blackheads_remover.h"
#include "tools/care/blackheads_wax_strip.h"

namespace salon {

/// The blackhead step: a nose strip takes the small ones, and then the tweezer comes out for the major ones.
class BlackheadsTweezer : public BlackheadsRemover {
 public:
  Ref<BlackheadsWaxStrip> m_MaskStrip;
  /// Where the strip waits, in the space of its container: she may still be turning back from another step.
  Vec3 m_StripStartPoint{0};

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;
  void OnToolDrag(Vec2 delta) override;
  void OnTapHoldStart() override;
  void OnTapHoldEnd() override;

 private:
  const char* AnalyticsName() const override { return "blackhead_tweezer"; }
  void ReactToPluck() override;
  void OnStripSnapped();
  void OnStripCompleted();

  bool showPain = false;
};

}  // namespace salon
