#include "content/foundation/foundation_content.h"

#include "content/foundation/sound_clips.h"
#include "core/game_manager.h"
#include "engine/assets/resources.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/layers.h"
#include "foundation/performance_optimization.h"
#include "foundation/sounds_controller.h"
#include "foundation/tool_bursh_object_pool.h"
#include "foundation/widget_behaviours.h"
#include "services/services.h"

namespace salon {
namespace {

/// Every first launch is `LowEnd` at best, so that tier has all that the look depends on.
std::shared_ptr<PerformanceTiers> MakeTiers() {
  const PerformanceSettings veryLow{
      .DeviceType = DevicePerformanceType::VeryLowEnd, .FXAAEffect = true, .LevelEndPictureSize = 512};
  const PerformanceSettings low{.DeviceType = DevicePerformanceType::LowEnd,
                                .PostProccesing = true,
                                .LightShadows = true,
                                .QualityLevel = 1,
                                .IsBlurSupported = true,
                                .IsWindowTransparencySupported = true,
                                .EnableVibrations = true};
  PerformanceSettings medium = low;
  medium.DeviceType = DevicePerformanceType::Medium;
  medium.FXAAEffect = true;
  medium.QualityLevel = 2;
  PerformanceSettings high = medium;
  high.DeviceType = DevicePerformanceType::High;
  high.QualityLevel = 3;
  return std::make_shared<PerformanceTiers>(PerformanceTiers{veryLow, low, medium, high});
}

/// A sprite one unit across.
Ref<SpriteRenderer> AddStamp(Ref<Node> parent, const std::string& picture, int layer) {
  const TexturePtr texture = LoadTexture("Stamps/" + picture);
  if (!texture) throw Fault("there is no stamp " + picture);
  const Ref<SpriteRenderer> stamp = parent->AddChild(picture)->OnLayer(layer)->Add<SpriteRenderer>();
  stamp->sprite = Sprite::Create(texture, static_cast<float>(texture->Width()));
  return stamp;
}

Ref<ToolBurshObjectPool> AddStampPool(Ref<Node> parent, const std::string& picture) {
  constexpr int kStampsAtStart = 200;
  const Ref<Node> node = parent->AddChild(picture + "Stamps");
  const Ref<ToolBurshObjectPool> pool = node->Add<ToolBurshObjectPool>();
  // Hidden, so that idle stamps cost the cameras nothing; a stamp shows once a tool takes it into its own container.
  pool->PoolContainer = node->AddChild("Idle")->Hidden();
  pool->_objectToPool = AddStamp(pool->PoolContainer, picture, layers::kMakeUpMask);
  pool->_initialPoolSize = kStampsAtStart;
  return pool;
}

}  // namespace

void ProvideFoundationAssets() {
  Provide<SoundsData>(SoundsData::kPath, MakeSoundsData);
  Provide<PerformanceTiers>(PerformanceTiers::kPath, MakeTiers);
}

void BuildServices(Ref<Node> scene) {
  scene->AddChild("AnalyticsManager")->Add<AnalyticsManager>();
  const Ref<Node> ads = scene->AddChild("AdsManager");
  ads->Add<AdsManager>();
  // It shares a node that is kept, because the splash scene may be gone before it has had its frame.
  ads->Add<PrivacyLinkController>()->LinksToAdd = services::Config().consent.privacy_links;
  scene->AddChild("PerformanceOptimization")->Add<PerformanceOptimization>();
}

void BuildSoundAndStamps(Ref<Node> scene, Ref<GameManager> game) {
  scene->AddChild("Sounds")->Add<SoundsController>();

  const Ref<Node> pools = scene->AddChild("StampPools");
  game->m_toolBurshObjectPool = AddStampPool(pools, "Round");
  game->m_toolBurshWithFeatherObjectPool = AddStampPool(pools, "Feathered");
  game->m_nailPolishBurshObjectPool = AddStampPool(pools, "Polish");
  AddStamp(game->m_nailPolishBurshObjectPool->_objectToPool->Owner(), "PolishRelief", layers::kNormalMask);
}

}  // namespace salon
