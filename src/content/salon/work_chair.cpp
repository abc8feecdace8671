/*
 * Creates the work chairs, one hidden look for each shop level, and slides their common parent in
 * and out. Each frame the position of the current customer's hips decides where the chair should
 * be.
 */
#include "character/character_controls.h"
#include "content/character/customer_content.h"
#include "content/character/figure.h"
#include "content/gameplay/gameplay_content.h"
#include "content/salon/salon_content.h"
#include "core/game_const.h"

namespace salon {
namespace {

constexpr int kShopLevels = 9;

/// Customers walk through the very spot where they sit. The chair waits behind that lane, and slides in under a
/// customer as her hips come down.
class ChairUsher : public Component {
 public:
  void OnLateUpdate() override {
    constexpr float kPulledBack = 3.3f;
    constexpr float kUnitsPerSecond = 14;
    const float wanted = IsCustomerSitting() ? 0 : kPulledBack;
    // At 14 units a second the full 3.3 takes about 0.24 s.
    Owner()->SetLocalPosition({0, 0, MoveTowards(Owner()->LocalPosition().z, wanted, kUnitsPerSecond * Time.Delta())});
  }

 private:
  bool IsCustomerSitting() {
    constexpr float kStandingHipHeight = 7;
    constexpr float kSeatHalfWidth = 2;
    if (!GameConst.CurrentCharacter) return false;
    // The node found is kept between frames and looked up again once it no longer belongs to the
    // current customer.
    if (!hips_ || !hips_->IsUnder(GameConst.CurrentCharacter->characterTransform)) {
      hips_ = CustomerPart(*GameConst.CurrentCharacter, "Hips");
    }
    const Vec3 hips = hips_->Position();
    // Both tests are needed: a customer walking through is near x = 0 too, but her hips are
    // higher.
    return std::abs(hips.x) < kSeatHalfWidth && hips.y < kFloorHeight + kStandingHipHeight;
  }

  Ref<Node> hips_;
};

}  // namespace

std::vector<Ref<Node>> AddWorkChairs(Ref<Node> chairs) {
  chairs->Add<ChairUsher>();
  std::vector<Ref<Node>> looks;
  looks.reserve(kShopLevels);
  for (int level = 0; level < kShopLevels; ++level) {
    // Scaled here because these chairs don't hang under a floor plan node. Levels run from Chair0
    // to Chair8.
    looks.push_back(AddLook(chairs, fmt::format("Models/Salon/Shop/Chair{}", level))->Scaled(kFigureScale));
  }
  return looks;
}

}  // namespace salon
