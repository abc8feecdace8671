// Tweens of a node's pose.

#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/time/tween_state.h"

namespace engine::tween {
namespace {

using engine::internal::NewTween;

/// One property of a node.
template <class T>
struct Access {
  // A getter and setter pair as data, so that one builder below serves position, scale and their
  // local forms alike.
  T (Node::*get)() const;
  void (Node::*set)(T);

  T Get(const Ref<Node>& node) const { return (*node.*get)(); }
  void Set(const Ref<Node>& node, T value) const { (*node.*set)(value); }
};

constexpr Access<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Access<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Access<Vec3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Access<Quat> kRotation{&Node::Rotation, &Node::SetRotation};
constexpr Access<Quat> kLocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};

// An empty node is reported where the tween is made, not a frame later.
Ref<Object> TargetOf(const Ref<Node>& node) { return &*node; }

Tween Vector(Ref<Node> node, Access<Vec3> access, Vec3 to, float seconds) {
  return Property(
      TargetOf(node), [=] { return access.Get(node); }, [=](Vec3 value) { access.Set(node, value); }, to, seconds);
}

// Tweens one component. The setter reads the whole vector afresh on each call and replaces only
// `axis`, so an X tween and a Y tween can run on one node without undoing each other.
Tween Axis(Ref<Node> node, Access<Vec3> access, int axis, float to, float seconds) {
  const auto set = [=](float value) {
    Vec3 vector = access.Get(node);
    vector[axis] = value;
    access.Set(node, vector);
  };
  return Property(
      TargetOf(node), [=] { return access.Get(node)[axis]; }, set, to, seconds);
}

Vec3 ShortestTurn(Vec3 from, Vec3 to) {
  return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

// Every rotation has two sets of Euler angles; a tween starts from the one nearer to its end, or it would tumble.
Vec3 AnglesNear(Quat rotation, Vec3 to) {
  const Vec3 usual = EulerAngles(rotation);
  // The second set gives the same rotation: (10, 0, 0) becomes (170, 180, 180).
  const Vec3 other{180 - usual.x, usual.y + 180, usual.z + 180};
  // The effort is the sum of the three turns, whatever their direction.
  const auto effort = [to](Vec3 from) { return glm::dot(glm::abs(ShortestTurn(from, to)), Vec3{1}); };
  // The margin of one degree keeps the usual set on a near tie, so rounding does not decide.
  return effort(other) + 1 < effort(usual) ? other : usual;
}

// Turns a node by Euler angles. `begin` reads the pose when the tween starts and `apply` works
// from that each time, so rounding does not pile up from frame to frame.
Tween Angles(Ref<Node> node, Access<Quat> access, Vec3 degrees, float seconds, Turn turn) {
  struct Span {
    Quat start;
    Vec3 from, change;
  };
  // Shared, because `begin` fills it and `apply` reads it, and each closure holds its own copy of
  // what it captures.
  const auto span = std::make_shared<Span>();
  const auto state = NewTween(TargetOf(node), seconds);
  state->begin = [=](bool relative) {
    span->start = access.Get(node);
    span->from = turn == Turn::Shortest && !relative ? AnglesNear(span->start, degrees) : EulerAngles(span->start);
    span->change = degrees;
    // A relative tween takes `degrees` as the change itself. Otherwise the change is the way to
    // the end: plainly subtracted, 350 to 10 is -340, the long way round.
    if (!relative) span->change = turn == Turn::Shortest ? ShortestTurn(span->from, degrees) : degrees - span->from;
  };
  state->apply = [=](float share) {
    // On the right, the turn goes about the node's own axes; on the left, as below, about the axes
    // of the space `access` works in. Scaling the angles before making the quaternion keeps whole
    // turns: 720 degrees at half share is one full turn.
    if (turn == Turn::AddLocal) return access.Set(node, span->start * Euler(degrees * share));
    if (turn == Turn::AddWorld) return access.Set(node, Euler(degrees * share) * span->start);
    access.Set(node, Euler(span->from + span->change * share));
  };
  return Tween{state};
}

// Turns straight from one rotation to another along the arc between them, without going through
// Euler angles. `to` is the end even when the tween is relative, as `begin` ignores its flag.
Tween Arc(Ref<Node> node, Access<Quat> access, Quat to, float seconds) {
  const auto from = std::make_shared<Quat>();
  const auto state = NewTween(TargetOf(node), seconds);
  state->begin = [=](bool) { *from = access.Get(node); };
  // At the end `to` itself is set, so the node rests on the exact value and not on a rounded one.
  state->apply = [=](float share) { access.Set(node, share == 1 ? to : glm::slerp(*from, to, share)); };
  return Tween{state};
}

/// A Catmull-Rom curve, sampled finely enough to be walked at even speed.
class Spline {
 public:
  // Samples the curve through `points`, of which there must be at least one. The slope at a point
  // is half the way between its two neighbours; at either end the missing neighbour is replaced by
  // the end point itself.
  void Through(const std::vector<Vec3>& points) {
    constexpr int kSamplesPerSpan = 16;
    const int last = static_cast<int>(points.size()) - 1;
    Add(points.front());
    for (int i = 0; i < last; ++i) {
      const Vec3 a = points[i], b = points[i + 1];
      const Vec3 leaving = (b - points[std::max(i - 1, 0)]) * 0.5f;
      const Vec3 arriving = (points[std::min(i + 2, last)] - a) * 0.5f;
      // The inner samples stop short of the span's end, and `b` is added as given, so the curve
      // meets each point exactly and holds it once.
      for (int sample = 1; sample < kSamplesPerSpan; ++sample) {
        const float t = static_cast<float>(sample) / kSamplesPerSpan;
        // The cubic Hermite form: a smooth blend of the two points plus the pull of both slopes,
        // which fades to nothing at `t` 0 and 1.
        Add(glm::mix(a, b, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
      }
      Add(b);
    }
  }

  // Finds the place by distance walked, not by span, which gives the even speed. With distances 0,
  // 2 and 6, share 0.5 means 3, a quarter of the way from the second sample to the third.
  Vec3 At(float share) const {
    const float distance = share * distances_.back();
    // The first sample strictly farther along, so the stretch used below has a length above zero
    // even where points coincide.
    const size_t next = std::upper_bound(distances_.begin(), distances_.end(), distance) - distances_.begin();
    // Shares below 0 or from 1 up stay on the first or last sample, so an overshooting ease does
    // not leave the path.
    if (next == 0) return samples_.front();
    if (next == samples_.size()) return samples_.back();
    return Lerp(samples_[next - 1], samples_[next], InverseLerp(distances_[next - 1], distances_[next], distance));
  }

 private:
  void Add(Vec3 sample) {
    // The running length of the polyline up to this sample; it never falls, as the binary search
    // needs.
    distances_.push_back(samples_.empty() ? 0 : distances_.back() + glm::distance(samples_.back(), sample));
    samples_.push_back(sample);
  }

  std::vector<Vec3> samples_;
  std::vector<float> distances_;
};

Tween Along(Ref<Node> node, Access<Vec3> access, std::vector<Vec3> points, float seconds) {
  const auto spline = std::make_shared<Spline>();
  const auto state = NewTween(TargetOf(node), seconds);
  // `mutable`, because `begin` shifts and extends its own copy of the points.
  state->begin = [=](bool relative) mutable {
    const Vec3 start = access.Get(node);
    for (Vec3& point : points) point += relative ? start : Vec3{0};
    // The path has to start where the node is. This also covers an empty list, which leaves the
    // node at its start.
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    spline->Through(points);
  };
  state->apply = [=](float share) { access.Set(node, spline->At(share)); };
  return Tween{state};
}

/// Moves a node from one offset to the next, leaving alone whatever else has moved it meanwhile.
using Nudge = void (*)(Node& node, Vec3 from, Vec3 to);

// Only the difference is added: going from offset 0.2 to 0.5 moves the node by 0.3 from wherever
// it is now.
void NudgePosition(Node& node, Vec3 from, Vec3 to) { node.SetLocalPosition(node.LocalPosition() - from + to); }
void NudgeScale(Node& node, Vec3 from, Vec3 to) { node.SetLocalScale(node.LocalScale() - from + to); }
void NudgeRotation(Node& node, Vec3 from, Vec3 to) {
  // The old offset is taken off on the right, the side on which it was put, before the new one
  // goes on.
  node.SetLocalRotation(node.LocalRotation() * glm::conjugate(Euler(from)) * Euler(to));
}

/// Swings through `offsets`, from rest to rest.
Tween Swing(Ref<Node> node, Nudge nudge, std::vector<Vec3> offsets, float seconds) {
  offsets.insert(offsets.begin(), Vec3{0});
  offsets.emplace_back(0);
  // The offset now on the node, shared by `apply` and `undo`, so that either can take off exactly
  // what is there.
  const auto applied = std::make_shared<Vec3>(0);
  const auto move_to = [=](Vec3 offset) { nudge(*node, std::exchange(*applied, offset), offset); };
  const auto state = NewTween(TargetOf(node), seconds);
  // Each leg is eased by itself below; another curve over the whole would distort their timing.
  state->ease = Ease::Linear;
  state->undo = [=] { move_to(Vec3{0}); };
  state->apply = [=](float share) {
    // Three offsets make five with the rests, so four legs: share 0.6 gives place 2.4, which is
    // 0.4 into leg 2.
    const float place = Clamp01(share) * static_cast<float>(offsets.size() - 1);
    // At share 1 the place is the last offset, which starts no leg; the limit keeps it at the end
    // of the last one.
    const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
    move_to(Lerp(offsets[index], offsets[index + 1], Eased(Ease::OutQuad, place - static_cast<float>(index))));
  };
  return Tween{state};
}

// One less than the legs wanted, as the way back to rest adds one: vibrato 10 over 1 s gives 9
// offsets and 10 legs. Short tweens still get one offset.
int SwingCount(int vibrato, float seconds) {
  return std::max(1, static_cast<int>(static_cast<float>(vibrato) * seconds) - 1);
}

// Swings to and fro along `amount`, losing height evenly. Three offsets at elasticity 0.5 are 1,
// -0.375 and 0.5 times `amount`; at elasticity 0 the backward ones stay at rest.
std::vector<Vec3> PunchOffsets(Vec3 amount, float seconds, Punch punch) {
  std::vector<Vec3> offsets(SwingCount(punch.vibrato, seconds));
  for (size_t i = 0; i < offsets.size(); ++i) {
    const float left = 1 - static_cast<float>(i) / static_cast<float>(offsets.size() + 1);
    offsets[i] = amount * left * (i % 2 == 0 ? 1 : -Clamp01(punch.elasticity));
  }
  return offsets;
}

// Draws random offsets when the tween is made, not when it starts.
std::vector<Vec3> ShakeOffsets(Vec3 strength, float seconds, Shake shake) {
  std::vector<Vec3> offsets(SwingCount(shake.vibrato, seconds));
  float heading = Random.Float(0, 360);
  for (size_t i = 0; i < offsets.size(); ++i) {
    // Half a turn and a random bit more, so that each offset lies roughly across from the last;
    // with no randomness it goes straight back and forth.
    heading += 180 + Random.Float(-shake.randomness, shake.randomness);
    const Quat tilt = AngleAxis(Random.Float(-shake.randomness, shake.randomness), kUp);
    // Without the fade all offsets keep full strength, and only the last leg brings the node to
    // rest.
    const float left = shake.fade ? 1 - static_cast<float>(i) / static_cast<float>(offsets.size() + 1) : 1;
    // The direction is multiplied by `strength` axis by axis, so an axis with strength 0 is not
    // shaken.
    offsets[i] = (tilt * AngleAxis(heading, kForward) * kRight) * strength * left;
  }
  return offsets;
}

}  // namespace

Tween Move(Ref<Node> node, Vec3 to, float seconds) { return Vector(node, kPosition, to, seconds); }
Tween MoveX(Ref<Node> node, float to, float seconds) { return Axis(node, kPosition, 0, to, seconds); }
Tween MoveY(Ref<Node> node, float to, float seconds) { return Axis(node, kPosition, 1, to, seconds); }
Tween MoveZ(Ref<Node> node, float to, float seconds) { return Axis(node, kPosition, 2, to, seconds); }
Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds) { return Vector(node, kLocalPosition, to, seconds); }
Tween MoveLocalX(Ref<Node> node, float to, float seconds) { return Axis(node, kLocalPosition, 0, to, seconds); }
Tween MoveLocalY(Ref<Node> node, float to, float seconds) { return Axis(node, kLocalPosition, 1, to, seconds); }
Tween MoveLocalZ(Ref<Node> node, float to, float seconds) { return Axis(node, kLocalPosition, 2, to, seconds); }
Tween Scale(Ref<Node> node, Vec3 to, float seconds) { return Vector(node, kScale, to, seconds); }
// One number for all three axes.
Tween Scale(Ref<Node> node, float to, float seconds) { return Vector(node, kScale, Vec3{to}, seconds); }
Tween ScaleX(Ref<Node> node, float to, float seconds) { return Axis(node, kScale, 0, to, seconds); }
Tween ScaleY(Ref<Node> node, float to, float seconds) { return Axis(node, kScale, 1, to, seconds); }
Tween ScaleZ(Ref<Node> node, float to, float seconds) { return Axis(node, kScale, 2, to, seconds); }

Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn) {
  return Angles(node, kRotation, degrees, seconds, turn);
}
Tween RotateLocal(Ref<Node> node, Vec3 degrees, float seconds, Turn turn) {
  return Angles(node, kLocalRotation, degrees, seconds, turn);
}
Tween RotateTo(Ref<Node> node, Quat to, float seconds) { return Arc(node, kRotation, to, seconds); }
Tween RotateLocalTo(Ref<Node> node, Quat to, float seconds) { return Arc(node, kLocalRotation, to, seconds); }

// The node's place at the start is put before the points if it is not the first of them already.
Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds) {
  return Along(node, kPosition, std::move(points), seconds);
}
Tween PathLocal(Ref<Node> node, std::vector<Vec3> points, float seconds) {
  return Along(node, kLocalPosition, std::move(points), seconds);
}

// `seconds` goes in twice: it sets the number of swings as well as the length, so a longer punch
// swings more often, not more slowly.
Tween PunchPosition(Ref<Node> node, Vec3 amount, float seconds, Punch punch) {
  return Swing(node, NudgePosition, PunchOffsets(amount, seconds, punch), seconds);
}
// The offsets are Euler angles in degrees, which `NudgeRotation` turns into rotations.
Tween PunchRotation(Ref<Node> node, Vec3 degrees, float seconds, Punch punch) {
  return Swing(node, NudgeRotation, PunchOffsets(degrees, seconds, punch), seconds);
}
Tween PunchScale(Ref<Node> node, Vec3 amount, float seconds, Punch punch) {
  return Swing(node, NudgeScale, PunchOffsets(amount, seconds, punch), seconds);
}
Tween ShakePosition(Ref<Node> node, Vec3 strength, float seconds, Shake shake) {
  return Swing(node, NudgePosition, ShakeOffsets(strength, seconds, shake), seconds);
}
// As with the punch, each random offset is read as three Euler angles, so `degrees` limits the
// tilt on each axis.
Tween ShakeRotation(Ref<Node> node, Vec3 degrees, float seconds, Shake shake) {
  return Swing(node, NudgeRotation, ShakeOffsets(degrees, seconds, shake), seconds);
}
Tween ShakeScale(Ref<Node> node, Vec3 strength, float seconds, Shake shake) {
  return Swing(node, NudgeScale, ShakeOffsets(strength, seconds, shake), seconds);
}

}  // namespace engine::tween
