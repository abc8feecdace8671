/*
 * Keeps nodes moving in endless loops. One component advances a phase from 0 to 1 and passes it
 * each update to a pose function, which writes the node's rotation, scale or position. `Spin`,
 * `Pulse` and `Bob` attach it with one pose each, while `Sparkles` scatters icons that twinkle out
 * of step.
 */
#include "content/kit/kit.h"

namespace salon::kit {
namespace {

/// Moves its node round and round by the clock, also while the game is paused.
class IdleMotion : public Component {
 public:
  /// `turn` runs from 0 to 1 in each period.
  using Pose = void (*)(Node& node, const IdleMotion& motion, float turn);

  IdleMotion(Pose pose, float period, float amount, float phase = 0)
      : amount{amount}, pose_{pose}, period_{period}, phase_{phase} {}

  // The rest pose is taken here and not in the constructor. A scale or height set later is
  // overwritten by `Pulsing` or `Bobbing`.
  void OnStart() override {
    rest_scale = Owner()->LocalScale();
    rest_height = Owner()->LocalPosition().y;
  }
  void OnUpdate() override {
    // The wrap keeps the remainder, so the pace stays even: phase 0.95 with a period of 2 s and a
    // step of 0.2 s becomes 1.05, then 0.05. The period must not be zero.
    phase_ = Repeat(phase_ + Time.UnscaledDelta() / period_, 1);
    pose_(*Owner(), *this, phase_);
  }

  float amount;
  Vec3 rest_scale{1};
  float rest_height = 0;

 private:
  Pose pose_;
  float period_;
  float phase_;
};

float Wave(float turn) { return std::sin(2 * kPi * turn); }

void Spinning(Node& node, const IdleMotion&, float turn) { node.SetLocalEuler({0, 0, -360 * turn}); }

void Pulsing(Node& node, const IdleMotion& motion, float turn) {
  node.SetLocalScale(motion.rest_scale * (1 + motion.amount * Wave(turn)));
}

// Only y is replaced, so the node can still be moved sideways meanwhile.
void Bobbing(Node& node, const IdleMotion& motion, float turn) {
  node.SetLocalPosition(WithY(node.LocalPosition(), motion.rest_height + motion.amount * Wave(turn)));
}

// The scale peaks at 0.7 + 0.3 = 1 and would sink to -0.4. Clamping it at zero keeps the star from
// showing inverted and leaves it out of sight for about a third of the period.
void Twinkling(Node& node, const IdleMotion&, float turn) {
  node.SetLocalScale(std::max(0.0f, 0.7f * Wave(turn) + 0.3f));
}

}  // namespace

void Spin(Ref<Node> node, float seconds_per_turn) { node->Add<IdleMotion>(Spinning, seconds_per_turn, 0.0f); }
void Pulse(Ref<Node> node, float amount, float seconds) { node->Add<IdleMotion>(Pulsing, seconds, amount); }
void Bob(Ref<Node> node, float height, float seconds) { node->Add<IdleMotion>(Bobbing, seconds, height); }

Placed<Widget> Sparkles(Ref<Node> parent, Vec2 area, int count) {
  const auto field = Box(parent, "Sparkles", area);
  // The seed comes from the arguments, so the same call gives the same stars: 280 x 240 with 6
  // stars gives 526. Adding or reordering draws below changes the layout.
  RandomSource scatter{static_cast<uint64_t>(area.x + area.y) + count};
  for (int i = 0; i < count; ++i) {
    // Each star stays in its own slice of the circle. With 6 stars a slice is 60 degrees, and the
    // 0.2 to 0.8 range keeps neighbours at least 24 degrees apart before `area` stretches the
    // ring.
    const float angle = 2 * kPi * (i + scatter.Float(0.2f, 0.8f)) / count;
    const Vec2 place = Vec2{std::cos(angle), std::sin(angle)} * area * scatter.Float(0.4f, 0.55f);
    const float period = scatter.Float(1.4f, 2.2f);
    const auto star = Icon(field, "Effects/Sparkle", scatter.Float(22, 44)).At(place.x, place.y);
    star.Root()->Add<IdleMotion>(Twinkling, period, 0.0f, scatter.Float());
  }
  return field;
}

}  // namespace salon::kit
