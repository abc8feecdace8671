#include "character/characters_data.h"
#include "core/game_const.h"
#include "core/level_data.h"
#include "engine/assets/model_cache.h"
#include "engine/assets/resources.h"
#include "gameplay/salon/waiting_area.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

std::vector<std::string> Missing(const std::vector<std::string>& models) {
  std::vector<std::string> missing;
  for (const std::string& model : models) {
    if (!IsLoaded(model)) missing.push_back(model);
  }
  return missing;
}

// What a customer reads ahead is what building her and fitting her out then read, so no read is wasted.
TEST(CustomerModels, TheModelsReadAheadAreTheOnesThatHerVisitReads) {
  Playthrough game;
  game.PlayUntil("Hub");
  const Ref<GameManager> manager = RunningGame();
  for (const CharactersData* customers : {&*manager->m_CharacterInfo, &*manager->m_VIPCharacterInfo}) {
    for (const CharacterTone& tone : customers->characterTones) {
      const CustomerTemplate& customer = tone.character;
      SCOPED_TRACE(customer.path);
      for (const auto* models : {&customer.models, &customer.fittings, &customer.distant}) {
        EXPECT_FALSE(models->empty());
        for (const std::string& model : *models) EXPECT_TRUE(FindAssetFile(model, ".glb")) << model;
      }
    }
  }

  const CustomerTemplate& in_chair = manager->m_CharacterInfo->characterTones.at(GameConst.m_PickAvatar).character;
  EXPECT_THAT(Missing(in_chair.models), testing::IsEmpty());
  EXPECT_THAT(Missing(in_chair.fittings), testing::IsEmpty());
  const CustomerTemplate& waiting = WaitingArea::NextCustomer(GameConst.m_PickAvatar, manager->isVIPLevel);
  EXPECT_THAT(Missing(waiting.models), testing::IsEmpty());
  EXPECT_THAT(Missing(waiting.distant), testing::IsEmpty());
}

// The models read ahead at the level end are those of the customer who then comes in.
TEST(CustomerModels, TheCustomerForeseenAtTheLevelEndIsTheOneWhoComes) {
  Playthrough game{Store{{"GameLevelNumber", 3}}};
  game.PlayUntil("Hub");
  // After level 3 comes a VIP, then level 4.
  int foreseen_ones = 0;
  int vips = 0;
  for (int customer = 0; customer < 4; ++customer) {
    game.PlayUntil([] { return RunningGame() && RunningGame()->isLevelEnd; });
    const std::optional<GameManager::Foreseen> foreseen = RunningGame()->ForeseeNextCustomer();
    game.PlayUntil("Hub");
    if (!foreseen) continue;
    SCOPED_TRACE(RunningGame()->CurrentLevel().m_LevelNumber);
    EXPECT_EQ(GameConst.m_PickAvatar, foreseen->pick);
    EXPECT_EQ(RunningGame()->isVIPLevel, foreseen->vip);
    ++foreseen_ones;
    vips += foreseen->vip ? 1 : 0;
  }
  EXPECT_EQ(foreseen_ones, 4);
  EXPECT_EQ(vips, 1);
}

}  // namespace
}  // namespace playtest
