#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "character/character_types.h"
#include "engine/math/math.h"

namespace salon {

/// Which models and colours make one person. The names are those of the files (docs/art.md).
struct Look {
  CharacterGender gender;
  std::string head;
  /// From 0 (light) to 3 (deep).
  int skin;
  std::string hair;
  uint32_t hair_color;
  std::string figure;
  /// Empty for none.
  std::string glasses = {};
  CharacterAnimation show = CharacterAnimation::none;

  bool IsVip() const { return show != CharacterAnimation::none; }
  bool IsMan() const { return gender == CharacterGender::Male; }
};

/// In the order of the tones, which the level table's customer ids stand for.
std::span<const Look> OrdinaryLooks();
std::span<const Look> VipLooks();
Look ReceptionistLook();

inline constexpr int kSkinCount = 4;
engine::Color SkinColor(int skin);

}  // namespace salon
