#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace salon {

/// Chooses the fabrics of a customer's outfit. It sits beside her rig; a material that her outfit lacks is null.
class CharacterCloths : public Component {
 public:
  /// Each argument is an index, or -1 for a random one.
  virtual void Setup(int /*hair*/, int /*shoes*/, int /*shirts*/) {}

 protected:
  static void SetTexture(const MaterialPtr& material, const std::vector<TexturePtr>& textures, int index = -1);
};

class CharacterClothsNormal : public CharacterCloths {
 public:
  std::vector<int> ShirtTextureNumbers{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
  MaterialPtr ShirtMaterial;
  std::vector<int> PantTextureNumbers{1, 3, 4, 7, 10, 13, 14, 15, 16, 21};
  MaterialPtr PantsMaterial;
  std::vector<TexturePtr> ShoesTextures;
  MaterialPtr ShoesMaterial;
  std::vector<TexturePtr> HairTextures;
  MaterialPtr HairMaterial;

  /// The shirt and the trousers arrive a little later.
  void Setup(int hair, int shoes, int shirts) override;

 private:
  void LoadFabric(const MaterialPtr& material, std::string path);
};

class CharacterClothsVIP : public CharacterCloths {
 public:
  MaterialPtr frok;
  MaterialPtr shirtPant;
  MaterialPtr suit;
  std::vector<TexturePtr> frokTextures;
  std::vector<TexturePtr> shirtPantTextures;
  std::vector<TexturePtr> suitTextures;

  void Setup(int hair, int shoes, int shirts) override;
};

/// A male VIP always comes in the same suit.
class CharacterClothsMaleVIP : public CharacterCloths {};

}  // namespace salon
