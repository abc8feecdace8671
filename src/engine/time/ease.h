#pragma once

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack,    OutBack,    InOutBack,
  InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// Makes a back ease swing 10 % past its end.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The curve at `t` in [0, 1]: exactly 0 and 1 at the ends; back and elastic eases leave that range in between.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
