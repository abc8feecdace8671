/*
 * Checks the leg and foot shapes at many sample points. The first test walks over the visible skin
 * in small steps and watches how the picture coordinates change; the second measures the gap
 * between the nail plate and the foot at each nail seat.
 */
#include <gtest/gtest.h>

#include "leg/leg_shape.h"

namespace art {
namespace {

// Strokes are filled in straight lines across the picture, so a seam or a fold in view would smear them.
TEST(WorkingLeg, ItsPictureRunsOnWithoutABreakFromInstepToKnee) {
  constexpr float kStep = 0.002f;
  const Shape leg = WorkingLeg();
  const Vec3 view = Euler(25, 180, 0) * kForward;
  // The ray starts 0.3 before the point, against the direction of view, and so meets the side of
  // the leg that is seen.
  const auto uv_at = [&](float x, float y) { return LegUv(leg.Hit(Vec3(x, y, 0) - view * 0.3f, view)); };
  for (float y = -0.025f; y < 0.42f; y += kStep) {
    for (float x : {-0.012f, 0.002f, 0.018f}) {
      const Vec2 here = uv_at(x, y);
      const Vec2 up = uv_at(x, y + kStep) - here;
      // The view is turned by 180 degrees, so a step to the right in the picture goes towards
      // negative x.
      const Vec2 right = uv_at(x - kStep, y) - here;
      ASSERT_GT(up.y, 0) << x << ", " << y;
      ASSERT_GT(right.x, 0) << x << ", " << y;
      // The signs above catch a fold, where the picture would run backwards. This limit catches a
      // seam, where it would jump within one step of 0.002.
      ASSERT_LT(glm::length(up) + glm::length(right), 0.03f) << x << ", " << y;
    }
  }
}

TEST(WorkingLeg, EveryNailLiesJustAboveItsBed) {
  const Mesh plate = NailPlate(4);
  for (NailFold nail_fold : {NailFold::With, NailFold::Without}) {
    const Shape foot = Foot(nail_fold);
    for (const NailSeat& seat : NailSeats()) {
      for (Vec3 point : plate.positions) {
        // Leaves out the rim of the plate and what lies beyond the outline, so that the clearance
        // is measured on the nail proper.
        if (NailOutlineDistance({point.x, point.z}) > -0.002f) continue;
        const float clearance = foot(seat.position + seat.rotation * point * seat.scale);
        ASSERT_GT(clearance, 0) << "toe of scale " << seat.scale;
        ASSERT_LT(clearance, 0.003f) << "toe of scale " << seat.scale;
      }
    }
  }
}

}  // namespace
}  // namespace art
