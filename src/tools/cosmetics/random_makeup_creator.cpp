/*
 * Rolls a colour for one zone at a time, writes it to that zone's material slots and keeps it for
 * printing as hex.
 */
#include "tools/cosmetics/random_makeup_creator.h"

namespace salon {
namespace {

std::string HexCode(Color color) {
  const Color32 bytes = ToColor32(color);
  return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

}  // namespace

void RandomMakeupCreator::Draw(Zone& zone, std::initializer_list<int> slots) {
  constexpr float kVariation = 0.3f;
  for (int channel = 0; channel < 3; ++channel) {
    // A base channel of 0.5 gives 0.2 to 0.8 with variation on; alpha is left as it was.
    zone.chosen[channel] =
        zone.create_variation ? zone.base[channel] + Random.Float(-kVariation, kVariation) : Random.Float(0, 1);
  }
  for (const int slot : slots) m_Material->SetColor(fmt::format("_Texture{}Color", slot), zone.chosen);
}

void RandomMakeupCreator::LogColorCodes() const {
  LogInfo("Colour on LEFT: {}", HexCode(left.chosen));
  LogInfo("Colour on Middle: {}", HexCode(middle.chosen));
  LogInfo("Colour on Right: {}", HexCode(right.chosen));
}

}  // namespace salon
