#include <set>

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

// Her lashes are fitted to her head, so once no customer who is kept wears that head, they are not kept either.
TEST(CustomerModels, TheLashesOfAHeadAreNotKeptLongerThanTheCustomersWhoWearIt) {
  Playthrough game{Store{{"GameLevelNumber", 3}}};
  game.PlayUntil("Hub");
  const std::vector<CharacterTone>& tones = RunningGame()->m_CharacterInfo->characterTones;
  std::set<std::string> lashes_worn;
  for (int customer = 0; customer < 6; ++customer) {
    game.ServeCustomer();
    lashes_worn.insert(tones.at(GameConst.m_PickAvatar).character.fittings.at(0));
  }
  ASSERT_GT(lashes_worn.size(), 4U);

  std::set<std::string> kept_lashes;
  std::set<std::string> lashes_of_kept_customers;
  for (const CharacterTone& tone : tones) {
    const std::string& lashes = tone.character.fittings.at(0);
    if (IsLoaded(lashes)) kept_lashes.insert(lashes);
    if (IsLoaded(tone.character.path)) lashes_of_kept_customers.insert(lashes);
  }
  EXPECT_FALSE(kept_lashes.empty());
  // The ones of the customer whose template went last go when the next template is made.
  std::vector<std::string> stale;
  std::ranges::set_difference(kept_lashes, lashes_of_kept_customers, std::back_inserter(stale));
  EXPECT_LE(stale.size(), 1U) << fmt::format("{}", fmt::join(stale, ", "));
}

}  // namespace
}  // namespace playtest
