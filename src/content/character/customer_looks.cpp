/*
 * Fixed tables say who can visit the salon: ordinary customers, VIPs and the receptionist, each as
 * a set of model names, a skin number and a hair colour. ProvideTones walks the first two in order
 * and makes one template per entry, so an entry's place becomes its tone index, part of its
 * template path and the number that picks its clothes. SkinColor turns the skin number of an entry
 * into the colour that is put on the body and the leg.
 */
#include "content/character/customer_looks.h"

#include <array>

namespace salon {
namespace {

constexpr CharacterGender kWoman = CharacterGender::Female;
constexpr CharacterGender kMan = CharacterGender::Male;

// Hair colours, packed as 0xRRGGBB for Rgb. The brows are derived from the same value, so there is
// no separate colour for them.
constexpr uint32_t kInk = 0x342a3c;
constexpr uint32_t kEspresso = 0x35232a;
constexpr uint32_t kCocoa = 0x4f2c22;
constexpr uint32_t kChestnut = 0x7a4428;
constexpr uint32_t kAuburn = 0xa2502f;
constexpr uint32_t kToffee = 0x9a6234;
constexpr uint32_t kGinger = 0xd9692e;
constexpr uint32_t kHoney = 0xf2c572;
constexpr uint32_t kPlatinum = 0xf6e6c8;
constexpr uint32_t kSilver = 0xc4c2d2;
constexpr uint32_t kMulberry = 0x5c2a4a;
constexpr uint32_t kCandy = 0xf58fb8;
constexpr uint32_t kLavender = 0xa98ae6;
constexpr uint32_t kLagoon = 0x3fa7b0;

}  // namespace

std::span<const Look> OrdinaryLooks() {
  // Static, because the returned span only points at the array. Putting an entry in the middle
  // moves all later ones to another tone and other clothes: the first Leo is at index 23 and so
  // waits in shoe picture 23 % 6 = 5, the sixth.
  static const Look kLooks[] = {
      {kWoman, "Mia", 0, "Bun", kChestnut, "WomanTee"},
      {kWoman, "Amara", 3, "Puff", kEspresso, "WomanVest"},
      {kWoman, "Chloe", 1, "Ponytail", kHoney, "WomanBlouse"},
      {kWoman, "Yuna", 0, "Bob", kInk, "WomanJumper"},
      {kWoman, "Priya", 2, "TwinBuns", kMulberry, "WomanTee"},
      {kWoman, "Poppy", 0, "Braids", kGinger, "WomanVest"},
      {kWoman, "Sofia", 1, "Waves", kCocoa, "WomanBlouse"},
      {kWoman, "Amara", 2, "Braids", kInk, "WomanJumper", "Round"},
      {kWoman, "Yuna", 1, "TwinBuns", kCandy, "WomanVest"},
      {kWoman, "Priya", 3, "Ponytail", kEspresso, "WomanBlouse"},
      {kWoman, "Mia", 1, "Bob", kAuburn, "WomanTee", "CatEye"},
      {kWoman, "Chloe", 0, "Waves", kPlatinum, "WomanJumper"},
      {kWoman, "Sofia", 2, "Bun", kInk, "WomanVest"},
      {kWoman, "Poppy", 1, "Puff", kAuburn, "WomanTee"},
      {kWoman, "Amara", 3, "Chignon", kMulberry, "WomanBlouse"},
      {kWoman, "Yuna", 0, "Ponytail", kLavender, "WomanTee"},
      {kWoman, "Priya", 2, "Waves", kInk, "WomanJumper", "Square"},
      {kWoman, "Mia", 0, "Braids", kHoney, "WomanBlouse"},
      {kWoman, "Sofia", 3, "TwinBuns", kCocoa, "WomanVest"},
      {kWoman, "Chloe", 1, "Bob", kLagoon, "WomanTee"},
      {kWoman, "Poppy", 0, "Chignon", kSilver, "WomanJumper", "Round"},
      {kWoman, "Amara", 2, "Bun", kToffee, "WomanVest"},
      {kWoman, "Yuna", 1, "Waves", kChestnut, "WomanBlouse"},
      {kMan, "Leo", 0, "Quiff", kToffee, "ManTee"},
      {kMan, "Marcus", 3, "Curls", kEspresso, "ManPolo"},
      {kMan, "Kenji", 1, "Swept", kInk, "ManJumper"},
      {kMan, "Leo", 1, "Curls", kGinger, "ManPolo", "Square"},
      {kMan, "Marcus", 2, "Quiff", kInk, "ManJumper"},
      {kMan, "Kenji", 0, "Swept", kHoney, "ManTee"},
  };
  return kLooks;
}

std::span<const Look> VipLooks() {
  using enum CharacterAnimation;
  // The glasses have to be given here, since the fields are filled by position and the show comes
  // after them. A show other than none is what makes the entry a VIP; without one she would be
  // dressed and typed as an ordinary customer.
  static const Look kLooks[] = {
      {kWoman, "Chloe", 0, "Waves", kHoney, "VipGown", "", _tiara},
      {kMan, "Leo", 0, "Swept", kSilver, "VipManTuxedo", "", _director},
      {kWoman, "Amara", 3, "Puff", kEspresso, "VipJumpsuit", "", _puppy},
      {kMan, "Marcus", 3, "Curls", kEspresso, "VipManVelvet", "", _guitar},
      {kWoman, "Yuna", 0, "Bob", kCandy, "VipParty", "", _birthday},
      {kMan, "Kenji", 1, "Quiff", kPlatinum, "VipManTuxedo", "", _mobile},
      {kWoman, "Poppy", 1, "Braids", kGinger, "VipParty", "", _musicFestival},
      {kMan, "Leo", 2, "Quiff", kCocoa, "VipManVelvet", "", _notebook},
      {kMan, "Kenji", 0, "Swept", kInk, "VipManVelvet", "", _mobile},
      {kWoman, "Sofia", 1, "Ponytail", kAuburn, "VipSuit", "", _handbag},
      {kWoman, "Priya", 2, "Chignon", kInk, "VipGown", "", _fashionDress},
  };
  return kLooks;
}

Look ReceptionistLook() { return {kWoman, "Receptionist", 1, "Chignon", kAuburn, "Receptionist"}; }

engine::Color SkinColor(int skin) {
  // If kSkinCount grows without a colour being added here, the new entry is zero, which is black.
  constexpr std::array<uint32_t, kSkinCount> kColors{0xffd3bc, 0xf0b992, 0xc98a5e, 0x8d5a3c};
  // A skin outside 0 to 3 throws, negative numbers included, as they turn into huge indices.
  return engine::Rgb(kColors.at(skin));
}

}  // namespace salon
