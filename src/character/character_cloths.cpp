/*
 * Dresses a customer by putting textures on the materials of the outfit. Shoes, hair and VIP
 * clothes take textures that are already in memory, while shirts and trousers are loaded by number
 * in the background.
 */
#include "character/character_cloths.h"

#include "engine/assets/resources.h"

namespace salon {
namespace {

template <class T>
const T& Chosen(const std::vector<T>& list, int index) {
  // The list must not be empty, and an index other than -1 must lie within it, or `at` throws.
  return index == -1 ? Random.Pick(list) : list.at(index);
}

}  // namespace

void CharacterCloths::SetTexture(const MaterialPtr& material, const std::vector<TexturePtr>& textures, int index) {
  if (material && !textures.empty()) material->SetTexture(Chosen(textures, index));
}

void CharacterClothsNormal::Setup(int hair, int shoes, int shirts) {
  // Numbers are padded to two digits, so 3 loads "Legs/Legs03".
  LoadFabric(PantsMaterial, fmt::format("Legs/Legs{:02}", Random.Pick(PantTextureNumbers)));
  LoadFabric(ShirtMaterial, fmt::format("Shirts/Tshirt{:02}", Chosen(ShirtTextureNumbers, shirts)));
  SetTexture(ShoesMaterial, ShoesTextures, shoes);
  SetTexture(HairMaterial, HairTextures, hair);
}

void CharacterClothsNormal::LoadFabric(const MaterialPtr& material, std::string path) {
  if (!material) return;
  LoadAsync<Texture>(std::move(path), this, [material](TexturePtr fabric) { material->SetTexture(std::move(fabric)); });
}

// Ignores the requested indices; each texture is drawn at random.
void CharacterClothsVIP::Setup(int, int, int) {
  SetTexture(frok, frokTextures);
  SetTexture(shirtPant, shirtPantTextures);
  SetTexture(suit, suitTextures);
}

}  // namespace salon
