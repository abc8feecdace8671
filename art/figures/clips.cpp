/*
 * Builds the animation clips of a figure of one sex from a small stock of poses. Pose makers start
 * from Standing or Seated and change only what differs, so an edit to either spreads to the clips
 * built on it. A clip is a function from time to pose: Idle keeps one pose alive, Play moves
 * between keyed poses, and others add waves or steps before Perform makes the Clip. These
 * functions refer to locals and temporaries, so they rely on Perform being done with them when it
 * returns.
 */
#include "figures/clips.h"

#include "figures/pose.h"
#include "kit/curve.h"

namespace art {
namespace {

constexpr ArmPose kHanging{{0.178f, 0.74f, 0.02f}, {0.25f, 0, -1}, {0.14f, -1, 0.12f}, {-1, 0, -0.25f}, 0.33f};
constexpr ArmPose kOnHip{{0.15f, 0.895f, -0.012f}, {1, 0, -0.45f}, {-0.42f, -0.6f, 0.7f}, {-1, -0.1f, -0.3f}, 0.25f};
constexpr ArmPose kInPocket{{0.125f, 0.795f, 0.035f}, {0.7f, 0, -1}, {-0.45f, -1, -0.05f}, {-0.7f, 0.3f, -0.7f}, 0};
constexpr ArmPose kClasped{{0.072f, 0.82f, 0.105f}, {1, 0, -0.6f}, {-0.72f, -0.65f, 0.2f}, {-0.15f, 0, -1}, 0.3f};
constexpr ArmPose kOnLap{{0.105f, 0.86f, 0.145f}, {0.55f, -0.2f, -1}, {-0.4f, -0.16f, 1}, {0, -1, 0}, 0.12f};
constexpr ArmPose kOnKnee{{0.05f, 0.895f, 0.17f}, {0.55f, -0.4f, -1}, {-0.7f, -0.2f, 0.75f}, {0, -1, 0}, 0.2f};
constexpr ArmPose kOnWaist{{0.15f, 0.93f, -0.005f}, {0.6f, 0, -1}, {-0.45f, -0.45f, 0.75f}, {-1, -0.1f, -0.3f}, 0.25f};
constexpr ArmPose kPresenting{{0.19f, 1.17f, 0.12f}, {0.1f, -1, 0.1f}, {0.3f, 0.85f, 0}, {-0.25f, 0.2f, 1}, 0.04f};
constexpr ArmPose kOnSeat{{0.18f, 0.76f, -0.015f}, {0.3f, 0, -1}, {0.5f, -0.7f, 0.5f}, {-0.4f, -0.8f, -0.3f}, 0.15f};
constexpr ArmPose kWithPhone{
    {0.1f, 0.99f, 0.2f}, {0.35f, -1, -0.3f}, {-0.75f, 0.3f, 0.55f}, {-0.3f, 0.5f, -0.8f}, 0.3f};
constexpr ArmPose kCheering{{0.26f, 1.52f, 0.06f}, {1, -0.4f, -0.1f}, {0.35f, 1, 0}, {-0.2f, 0, 1}, 0};
constexpr ArmPose kAtHeart{{0.07f, 1.06f, 0.155f}, {0.6f, -1, 0}, {-0.4f, 1, 0.15f}, {-1, -0.2f, -0.2f}, 0.6f};
constexpr ArmPose kShrugging{{0.25f, 0.98f, 0.15f}, {0.1f, -1, -0.6f}, {0.8f, 0.15f, 0.6f}, {0, 1, 0}, 0.05f};
constexpr ArmPose kWaving{{0.25f, 1.24f, 0.11f}, {0.5f, -1, 0}, {0.1f, 1, 0}, {-0.1f, 0, 1}, 0};

/// From -1 to 1 and back, once per `period`.
float Wave(float time, float period, float lag = 0) { return glm::sin(2 * kPi * (time / period - lag)); }

/// Makes the clips of one sex: women keep their feet closer and swing their hips further.
class Choreographer {
 public:
  explicit Choreographer(Sex sex) : is_woman_(sex == Sex::Woman), sway_(is_woman_ ? 1 : 0.4f) {}

  std::vector<Clip> All() const {
    // The clip end_idle_3 stops on Alive(Showing(), 0), not on plain Showing(), because the
    // delayed waves in Alive are not zero at the start: one turns the neck by 6 * sin(-0.2 pi),
    // about -3.5. Posing begins on that same pose, so the two join without a jerk.
    return {Idle("StandStill", Standing()),
            Idle("StandStill1", HandOnHip()),
            Idle("StandStill2", HandsClasped()),
            Idle("Idle", HandsClasped()),
            Greet(),
            Perform("Walk", kStrideSeconds, true, [this](float time) { return Walking(time); }),
            TurnToChair(),
            SitDown(),
            Idle("SitTight", AtEase()),
            Perform("sitFreeze", 1, true, [this](float) { return Seated(); }),
            OnThePhone(),
            Waiting(),
            Play("end_idle_3", {{0, AtEase()}, {0.5f, Alive(Showing(), 0)}}),
            WaveToCamera(),
            StandUpHappy(),
            StandUpPlain()};
  }

 private:
  static constexpr float kStrideSeconds = 0.66f;
  // The waves in Alive take 6 or 3 seconds, so they come round whole in a loop of 6 and in the 12
  // of OnThePhone. A loop that cut one short would jump at its seam.
  static constexpr float kIdleSeconds = 6;

  ArmPose Roomy(ArmPose arm) const {
    if (!is_woman_) arm.wrist += Vec3(0.016f, 0, 0.008f);
    return arm;
  }

  Pose Standing() const {
    const LegPose leg{{is_woman_ ? 0.055f : 0.085f, 0, -0.005f}, {0.1f, 0, 1}, {0, 7, 0}};
    return {.shift = {0, 0.005f, 0}, .arms = {Roomy(kHanging), Roomy(kHanging)}, .legs = {leg, leg}};
  }

  /// With the weight on one leg: `towards` is 1 for the right and -1 for the left.
  Pose Leaning(float towards) const {
    Pose pose = Standing();
    // The size of `towards` counts as well as its sign: HandsClasped passes -0.6, which moves a
    // woman's weight by 0.026 * -0.6 = -0.0156 and a man's by 0.4 of that. Spine and chest roll
    // against the hips to balance them.
    const float lean = towards * sway_;
    pose.shift = {0.026f * lean, -0.002f, 0};
    pose.hips = {0, -5 * lean, 5.5f * lean};
    pose.spine.z = -4 * lean;
    pose.chest = {-2, 4 * lean, -4.5f * lean};
    pose.neck.z = 6 * lean;
    // The free leg is replaced whole and not scaled, so a slight lean moves this foot as far as a
    // full one.
    pose.legs[towards > 0 ? kLeftSide : kRightSide] = {{0.085f, 0.008f, 0.05f}, {-0.05f, 0, 1}, {5, 20, 0}, 5};
    return pose;
  }

  Pose HandOnHip() const {
    Pose pose = Leaning(1);
    pose.arms[kRightSide] = is_woman_ ? kOnHip : kInPocket;
    return pose;
  }

  Pose HandsClasped() const {
    Pose pose = Leaning(-0.6f);
    if (!is_woman_) return pose;
    pose.arms = {kClasped, kClasped};
    // Without this the hands would sit at mirrored places; the left goes a little lower and in
    // front of the right.
    pose.arms[kLeftSide].wrist += Vec3(0, -0.006f, 0.02f);
    return pose;
  }

  Pose Seated() const {
    const LegPose leg = is_woman_ ? LegPose{{0.052f, 0, 0.33f}, {-0.06f, 1, 1}, {0, 3, 0}}
                                  : LegPose{{0.095f, 0, 0.33f}, {0.16f, 1, 1}, {0, 10, 0}};
    return {.shift = kSeatedShift, .arms = {Roomy(kOnLap), Roomy(kOnLap)}, .legs = {leg, leg}};
  }

  /// Seated off guard: a woman with her legs aslant and her hands folded, a man with one foot forward.
  Pose AtEase() const {
    Pose pose = Seated();
    pose.spine = {2, 0, 3 * sway_};
    pose.chest = {-2, -7 * sway_, 2 * sway_};
    pose.neck = {-1, 6 * sway_, -11 * sway_};
    if (!is_woman_) {
      pose.legs[kRightSide] = {{0.13f, 0, 0.39f}, {0.3f, 1, 1}, {0, 20, 0}};
      pose.legs[kLeftSide] = {{0.085f, 0, 0.27f}, {0.35f, 1, 1}, {0, 14, 0}};
      return pose;
    }
    pose.arms = {kOnKnee, kOnKnee};
    pose.arms[kLeftSide].wrist += Vec3(0.005f, -0.018f, 0);
    // Ankles are measured outward from the middle, so the left one's -0.055 lies on the right.
    // Both feet thus stand on that side, at 0.14 and 0.055, which slants the legs.
    pose.legs[kRightSide] = {{0.14f, 0.012f, 0.27f}, {-0.42f, 1, 1}, {12, 10, 0}, 12};
    pose.legs[kLeftSide] = {{-0.055f, 0, 0.32f}, {0.42f, 1, 1}, {0, -8, 0}};
    return pose;
  }

  /// Takes the feet from one pose to the other in two steps between `start` and `end`, so that neither slides.
  static Pose Stepping(Pose pose, const Pose& from, const Pose& to, float start, float end, float time) {
    constexpr float kStepHeight = 0.055f;
    const float middle = (start + end) / 2;
    for (Side side : {kRightSide, kLeftSide}) {
      const float done = side == kRightSide ? Smooth(start, middle, time) : Smooth(middle, end, time);
      pose.legs[side] = Blend(from, to, done).legs[side];
      // The lift is zero at both ends and full half way. A quarter of the way it is already 0.055
      // * sqrt(0.75), about 0.048, so the foot leaves the floor quickly. `done` must stay within 0
      // and 1, or the root is not a number.
      pose.legs[side].ankle.y += kStepHeight * glm::sqrt(4 * done * (1 - done));
    }
    return pose;
  }

  /// Half way between seat and feet.
  Pose Crouching() const {
    Pose pose = Blend(Standing(), Seated(), 0.55f);
    pose.hips.x = 16;
    pose.spine.x = 9;
    pose.neck.x = -14;
    pose.arms[kRightSide].wrist = pose.arms[kLeftSide].wrist = {0.15f, 0.8f, 0.19f};
    return pose;
  }

  /// Breath, a slow drift of the weight, and a glance around.
  static Pose Alive(Pose pose, float time) {
    const float breath = Wave(time, kIdleSeconds / 2);
    const float drift = Wave(time, kIdleSeconds);
    // The waves are added to the pose, which stays the middle of the movement. Shift, hips and
    // legs are left alone, so the feet keep their place.
    pose.spine += Vec3(0.5f * breath, 0, 0.9f * drift);
    pose.chest += Vec3(-1.3f * breath, 2 * drift, -0.5f * drift);
    pose.neck += Vec3(1.2f * Wave(time, kIdleSeconds / 2, 0.15f), 6 * Wave(time, kIdleSeconds, 0.1f), -2 * drift);
    for (ArmPose& arm : pose.arms) arm.curl += 0.05f * Wave(time, kIdleSeconds / 2, 0.3f);
    return pose;
  }

  static Clip Idle(const std::string& name, const Pose& pose) {
    return Perform(name, kIdleSeconds, true, [&](float time) { return Alive(pose, time); });
  }

  static Clip Play(const std::string& name, const Keys<Pose>& keys) {
    // The clip lasts until the latest key, so `keys` must not be empty and has to be sorted by
    // time.
    return Perform(name, keys.rbegin()->first, false, [&](float time) { return PoseAt(keys, time); });
  }

  // From share 0 to 0.5 the foot goes back by 1.1 * 0.32 = 0.352 in 0.33 seconds. The figure has
  // to be moved at about 1.07 a second to match, or its feet slide.
  Pose Walking(float time) const {
    // By the share of a stride since the heel came down.
    static const Ramp reach{{0, 0.17f}, {0.5f, -0.15f}, {0.62f, -0.2f}, {0.8f, -0.02f}, {0.95f, 0.172f}, {1, 0.17f}};
    // Like reach and pitch, this ends on the value it begins with, so the wrap from share 1 to 0
    // does not show.
    static const Ramp lift{{0, 0.008f},     {0.1f, 0},      {0.35f, 0}, {0.5f, 0.025f},
                           {0.64f, 0.085f}, {0.8f, 0.055f}, {1, 0.008f}};
    static const Ramp pitch{{0, -16}, {0.1f, 0}, {0.35f, 0}, {0.5f, 18}, {0.64f, 50}, {0.8f, 16}, {1, -16}};
    static const Ramp toes{{0.35f, 0}, {0.5f, 18}, {0.6f, 30}, {0.74f, 0}};
    // At time 0 right_ahead is 1 and over_right is 0; a quarter of a stride later over_right is at
    // its height and right_ahead is 0. Hips and chest turn opposite ways by the same 8.
    const float over_right = Wave(time, kStrideSeconds) * sway_;
    const float right_ahead = Wave(time, kStrideSeconds, -0.25f);
    Pose pose = Standing();
    pose.shift = {0.014f * over_right, -0.002f + 0.01f * Wave(time, kStrideSeconds / 2, 0.3f), 0};
    pose.hips = {2, -8 * right_ahead, 4.5f * over_right};
    pose.spine = {0, 6 * right_ahead, -3.5f * over_right};
    pose.chest = {-2, 8 * right_ahead, -2.5f * over_right};
    pose.neck = {1.5f * Wave(time, kStrideSeconds / 2, 0.45f), -5 * right_ahead, 2 * over_right};
    for (Side side : {kRightSide, kLeftSide}) {
      // Puts the two feet half a stride apart, given that the numbers of the sides differ by one.
      const float phase = glm::fract(time / kStrideSeconds + 0.5f * static_cast<float>(side));
      pose.legs[side] = {
          {is_woman_ ? 0.042f : 0.068f, lift(phase), 1.1f * reach(phase)}, kForward, {pitch(phase), 5, 0}, toes(phase)};
      // Near -1 when the foot of the same side lands, and 1 at a share of 0.54, so each arm goes
      // against its own leg. The squared term below raises the hand at both ends of the swing, by
      // 0.064 in front and 0.02 behind.
      const float swing = -Wave(phase, 1, -0.21f);
      ArmPose& arm = pose.arms[side];
      arm.wrist += Vec3(0.014f - 0.014f * swing, 0.012f + 0.022f * swing + 0.03f * swing * swing, 0.135f * swing);
      arm.fingers += Vec3(0.22f * sway_, 0, -0.65f * Wave(phase, 1, -0.14f));
    }
    return pose;
  }

  Clip TurnToChair() const {
    Pose stepping = Standing();
    stepping.shift.y -= 0.012f;
    stepping.chest.y = 12;
    stepping.neck.y = 16;
    stepping.legs[kRightSide] = {{0.08f, 0.035f, 0.03f}, {0.4f, 0, 1}, {14, 28, 0}};
    return Play("turnR90", {{0, Standing()}, {0.12f, stepping}, {0.3f, Standing()}});
  }

  Clip SitDown() const {
    Pose landing = Seated();
    landing.shift.y -= 0.008f;
    landing.spine.x = 9;
    landing.neck.x = -3;
    const Keys<Pose> keys{{0, Standing()}, {0.38f, Crouching()}, {0.65f, landing}, {1, AtEase()}};
    return Perform("Sit", 1, false,
                   [&](float time) { return Stepping(PoseAt(keys, time), Standing(), AtEase(), 0.2f, 0.8f, time); });
  }

  Clip Greet() const {
    Pose greeting = Leaning(1);
    greeting.arms[kRightSide] = kWaving;
    greeting.neck.z = -7;
    const Keys<Pose> keys{{0, HandsClasped()}, {0.4f, greeting}, {1.9f, greeting}, {2.5f, HandsClasped()}};
    return Perform("Idle2", 2.5f, false, [&](float time) {
      Pose pose = PoseAt(keys, time);
      // With its edges swapped, Smooth falls instead of rising. The product grows from 0.25 to
      // 0.5, stays at 1 until 1.7 and is gone at 2, so the waving fades in and out.
      const float waving = Smooth(0.25f, 0.5f, time) * Smooth(2, 1.7f, time);
      pose.arms[kRightSide].wrist.x += 0.03f * waving * Wave(time, 0.45f);
      pose.arms[kRightSide].fingers.x += 0.45f * waving * Wave(time, 0.45f, 0.12f);
      return pose;
    });
  }

  Pose Reading(Pose pose) const {
    pose.arms[kRightSide] = Roomy(kWithPhone);
    pose.chest.x = 3;
    pose.neck = {13, 4, -3};
    return pose;
  }

  Clip OnThePhone() const {
    // No key covers the time before 0.6 or after 7.8, so PoseAt has to hold the outermost ones
    // there. Both are AtEase, which closes the loop.
    const Keys<Pose> keys{{0.6f, AtEase()}, {1.4f, Reading(AtEase())}, {7, Reading(AtEase())}, {7.8f, AtEase()}};
    Clip clip =
        Perform("SitIdleMain", 2 * kIdleSeconds, true, [&](float time) { return Alive(PoseAt(keys, time), time); });
    // Both events come while the hand is on its way: just after it starts up at 0.6, and just
    // before it is down at 7.8.
    clip.events = {{0.75f, "ShowPhone"}, {7.65f, "HidePhone"}};
    return clip;
  }

  /// Ankles crossed, one foot tapping.
  Clip Waiting() const {
    Pose waiting = Seated();
    waiting.legs[kLeftSide] = {{0.005f, 0, 0.36f}, {0.08f, 1, 0.6f}, {0, -4, 0}};
    waiting.legs[kRightSide] = {{-0.045f, 0.03f, 0.44f}, {0.05f, 1, 0.4f}, {12, -8, 0}};
    waiting.spine.x = -3;
    waiting.neck.z = 4;
    return Perform("SitIdleGroup", kIdleSeconds, true, [&](float time) {
      Pose pose = Alive(waiting, time);
      pose.legs[kRightSide].foot.x += 8 * Wave(time, kIdleSeconds / 8);
      // Adds to the 6 that Alive gives in the same rhythm, for a glance of 16 to either side.
      pose.neck.y += 10 * Wave(time, kIdleSeconds, 0.1f);
      return pose;
    });
  }

  /// For the camera: one hand up, and both feet held out, pointed.
  Pose Showing() const {
    Pose showing = Seated();
    showing.spine = {-3, 0, -4 * sway_};
    showing.chest = {-3, 8, -2 * sway_};
    showing.neck = {3, -7, 4 + 9 * sway_};
    showing.arms[kRightSide] = Roomy(kPresenting);
    showing.arms[kLeftSide] = Roomy(is_woman_ ? kOnWaist : kOnSeat);
    showing.legs[kRightSide] = {{0.05f, 0.085f, 0.5f}, {-0.03f, 1, 0.3f}, {32, 3, 0}, 4};
    showing.legs[kLeftSide] = {{0.05f, 0.075f, 0.47f}, {-0.03f, 1, 0.3f}, {32, 3, 0}, 4};
    return showing;
  }

  /// The feet keep still for their photograph.
  Clip WaveToCamera() const {
    return Perform("Posing", kIdleSeconds, true, [&](float time) {
      Pose pose = Alive(Showing(), time);
      const float waving = Smooth(0, 0.3f, time) * Smooth(2.6f, 2, time);
      pose.arms[kRightSide].wrist.x += 0.012f * waving * Wave(time, 0.5f);
      pose.arms[kRightSide].fingers.x += 0.45f * waving * Wave(time, 0.5f, 0.12f);
      return pose;
    });
  }

  Clip StandUp(const std::string& name, const Keys<Pose>& reaction) const {
    // Stepping is done at 0.42 and holds the feet in Standing until here; then the keys take over,
    // which lets StandUpHappy lift them. The first reaction key should follow soon and have the
    // legs of Standing, as at 0.58 and 0.6 below, or the feet would jump.
    constexpr float kOnHerFeetAfter = 0.56f;
    Keys<Pose> keys{{0, AtEase()}, {0.3f, Crouching()}, {1.5f, Standing()}};
    keys.insert(reaction.begin(), reaction.end());
    Clip clip = Perform(name, keys.rbegin()->first, false, [&](float time) {
      const Pose pose = PoseAt(keys, time);
      return time < kOnHerFeetAfter ? Stepping(pose, AtEase(), Standing(), 0, 0.42f, time) : pose;
    });
    clip.events = {{1.4f, "OnReactionCompleted"}};
    return clip;
  }

  Clip StandUpHappy() const {
    Pose gathering = Standing();
    gathering.shift.y = -0.05f;
    gathering.spine.x = 6;
    gathering.arms = {Roomy(kAtHeart), Roomy(kAtHeart)};
    Pose leaping = Standing();
    leaping.shift.y = 0.075f;
    leaping.chest.x = -6;
    leaping.neck = {-6, 0, 7};
    leaping.arms = {kCheering, kCheering};
    leaping.legs[kRightSide] = {{0.06f, 0.075f, 0}, kForward, {35, 5, 0}};
    leaping.legs[kLeftSide] = {{0.08f, 0.24f, -0.2f}, kForward, {80, 5, 0}};
    // Copying gathering puts the feet back on the floor with the back still bent; only the height
    // and the arms differ.
    Pose landing = gathering;
    landing.shift.y = -0.03f;
    landing.arms = {kWaving, kWaving};
    return StandUp("StandUpHappy", {{0.58f, gathering}, {0.88f, leaping}, {1.15f, landing}});
  }

  Clip StandUpPlain() const {
    Pose shrugging = Leaning(1);
    shrugging.arms = {kShrugging, kShrugging};
    shrugging.neck = {2, -12, 9};
    // Only the turn of the neck differs, so from 0.9 to 1.15 the head swings from -12 to 12 while
    // the shrug holds.
    Pose doubting = shrugging;
    doubting.neck.y = 12;
    return StandUp("StandUpPlain", {{0.6f, Standing()}, {0.9f, shrugging}, {1.15f, doubting}});
  }

  // Must be declared before sway_, which the constructor works out from it.
  bool is_woman_;
  float sway_;
};

}  // namespace

std::vector<Clip> FigureClips(Sex sex) { return Choreographer(sex).All(); }

}  // namespace art
