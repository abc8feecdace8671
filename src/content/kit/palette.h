#pragma once

#include "engine/math/math.h"

namespace salon {

/// The shades of one colour that a raised piece of the interface is made of.
struct Tone {
  engine::Color light;  ///< The top of its face.
  engine::Color main;   ///< The bottom of its face.
  engine::Color deep;   ///< Its thick lower edge.
  engine::Color ink;    ///< The outline of white letters on it.
};

/// Every colour of the interface.
namespace palette {

using engine::Rgb;

inline constexpr Tone kRose{Rgb(0xff9cc6), Rgb(0xf8559a), Rgb(0xcc2f76), Rgb(0xa81d5e)};
inline constexpr Tone kLilac{Rgb(0xc9a6ff), Rgb(0x9868f0), Rgb(0x7044c9), Rgb(0x552ba3)};
inline constexpr Tone kMint{Rgb(0x8ff0dc), Rgb(0x35cdb8), Rgb(0x1c9f93), Rgb(0x117a74)};
/// To go on.
inline constexpr Tone kGreen{Rgb(0xa6f05e), Rgb(0x45c63f), Rgb(0x28982f), Rgb(0x1b7526)};
/// For a video, and for what is precious.
inline constexpr Tone kGold{Rgb(0xffe766), Rgb(0xffb01f), Rgb(0xdb7f0d), Rgb(0xa85708)};
/// For what is off or out of reach.
inline constexpr Tone kGrey{Rgb(0xe2dbea), Rgb(0xb9aec9), Rgb(0x9488a8), Rgb(0x716486)};

/// Text on light surfaces, and the same for small print.
inline constexpr engine::Color kPlum = Rgb(0x5b2a63);
inline constexpr engine::Color kSoftPlum = Rgb(0x9a74a3);
/// The faces of panels, their rims, and the hollows in them.
inline constexpr engine::Color kCream = Rgb(0xfff8f1);
inline constexpr engine::Color kBlush = Rgb(0xffd6e6);
inline constexpr engine::Color kHollow = Rgb(0xf2dcea);
/// Shadows, and the veil behind a dialogue.
inline constexpr engine::Color kNight = Rgb(0x34124a);

}  // namespace palette
}  // namespace salon
