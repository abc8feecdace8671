#pragma once

#include "kit/color.h"

/// The salon's floor plan and colours. Lengths are metres. The work chair stands at the origin, the cameras look along
/// +z at the back wall, and customers walk along z = 0, which must stay clear.
namespace art::salon {

inline constexpr float kBackWall = 2.2f;
inline constexpr float kLeftWall = -4.3f;
inline constexpr float kRightWall = 2.9f;
/// The room is open towards the cameras, and ends where none of them can see.
inline constexpr float kFrontEdge = -3.6f;
inline constexpr float kCeiling = 3.1f;
inline constexpr float kDadoHeight = 0.78f;
/// The floor lies a rug's thickness below the feet.
inline constexpr float kFloorLevel = -0.008f;
/// Of every seat; a sitter's back is 0.14 behind her root and her knees 0.2 before it.
inline constexpr float kSeatHeight = 0.34f;

inline constexpr Vec3 kCustomerPlace{-2.4f, 0, 0};
inline constexpr Vec3 kDeskPlace{-3.2f, 0, 1.15f};
inline constexpr Vec3 kSofaPlace{-1.68f, 0, 1.75f};
inline constexpr Vec3 kWindowPlace{-1.72f, 0, kBackWall};
inline constexpr Vec3 kVanityPlace{0, 0, 1.97f};
inline constexpr float kDeskHeight = 0.8f;
inline constexpr float kVanityHeight = 0.66f;

inline constexpr Color kCream = Rgb(0xfff7f0);
inline constexpr Color kBlush = Rgb(0xffcfdf);
inline constexpr Color kRose = Rgb(0xff94bd);
inline constexpr Color kBerry = Rgb(0xfa5c9e);
inline constexpr Color kLilac = Rgb(0xd2b8ff);
inline constexpr Color kViolet = Rgb(0xa27cf5);
inline constexpr Color kMint = Rgb(0xa2f2dc);
inline constexpr Color kTeal = Rgb(0x4fdcc8);
inline constexpr Color kButter = Rgb(0xffe28a);
inline constexpr Color kPeach = Rgb(0xffb896);
inline constexpr Color kSky = Rgb(0xa6dcff);
inline constexpr Color kOak = Rgb(0xf7c898);
inline constexpr Color kLeaf = Rgb(0x5fd694);
inline constexpr Color kPlum = Rgb(0x7a4690);
/// What shade does to a colour.
inline constexpr Color kShade = Rgb(0x6b3a86);

}  // namespace art::salon
