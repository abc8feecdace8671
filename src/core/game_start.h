#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Camera;
class Image;
class Texture;
}  // namespace engine

namespace salon {

class GameManager;

/// The entry of the gameplay scene: starts the game one frame after the scene is made. It also colours the salon.
class GameStart : public Component {
 public:
  Ref<GameManager> m_GameManager;
  Ref<Camera> m_UICamera;
  /// Switched off for good when the first level starts.
  Ref<Node> m_Environment;
  Ref<Image> m_Flash;

  /// The palette of the walls, and the materials that take its colours.
  std::vector<Color> m_BackgroundColors;
  std::shared_ptr<Material> m_WallColorMaterial;
  std::shared_ptr<Material> m_WallPatternMaterial;
  std::shared_ptr<Material> m_FloorMaterial;
  std::vector<std::shared_ptr<Material>> m_BackgroundMats;
  /// The wall's pattern at shop levels 0 to 3; later levels show the last one.
  std::vector<std::shared_ptr<Texture>> m_WallTextureSprites;

  void OnCreate() override { Start(LoadGame()); }

  /// Paints the salon in a random colour of the palette, or in the next one.
  void SetBackgroundColor();
  void NextBgColor();
  void SetBackgroundTexture();
  /// Flickers `m_Flash`.
  void UpdateShopFlash();

 private:
  Routine LoadGame();
  void Paint(int colorIndex);

  int currentBgColor = 0;
};

}  // namespace salon
