/*
 * Brings up the game manager in a fixed order, initialising it, loading the game and then
 * reporting that loading is done, and paints the salon from a palette. Both colour choices end in
 * `Paint`, which remembers the index for `NextBgColor` and renews the wall texture.
 */
#include "core/game_start.h"

#include "core/game_manager.h"
#include "engine/render/material.h"
#include "foundation/flicker.h"
#include "foundation/haptics_controller.h"

namespace salon {

Routine GameStart::LoadGame() {
  co_await NextFrame();
  HapticsController.Initialize();
  m_GameManager->Initialize();
  m_GameManager->LoadGame();
  m_GameManager->LoadingCompleted();
}

void GameStart::SetBackgroundColor() { Paint(Random.Int(0, static_cast<int>(m_BackgroundColors.size()))); }

// Starts over after the last colour: in a palette of 5, index 4 is followed by 0.
void GameStart::NextBgColor() { Paint(Wrap(currentBgColor + 1, static_cast<int>(m_BackgroundColors.size()))); }

void GameStart::Paint(int colorIndex) {
  // The pattern is a touch lighter than the wall that it lies on.
  constexpr float kPatternLift = 1.04f;
  constexpr float kPatternAlpha = 0.4f;

  const Color color = m_BackgroundColors.at(colorIndex);
  currentBgColor = colorIndex;
  m_WallColorMaterial->SetColor("_Color", color);
  m_WallPatternMaterial->SetColor("_Color", WithAlpha(color * kPatternLift, kPatternAlpha));
  m_FloorMaterial->SetColor("_Color", color);
  SetBackgroundTexture();
  for (const std::shared_ptr<Material>& material : m_BackgroundMats) material->SetColor("_Color", color);
}

void GameStart::SetBackgroundTexture() {
  constexpr std::size_t kLastPatternedLevel = 3;
  const std::size_t level = m_GameManager->ReturnShopLevel();
  // With 6 textures, level 2 shows texture 2 and level 4 shows texture 5. `at` throws if the list
  // is too short for the level.
  const std::size_t pattern = level <= kLastPatternedLevel ? level : m_WallTextureSprites.size() - 1;
  m_WallPatternMaterial->SetTexture("_MainTex", m_WallTextureSprites.at(pattern));
}

void GameStart::UpdateShopFlash() { Start(Flicker(m_Flash)); }

}  // namespace salon
