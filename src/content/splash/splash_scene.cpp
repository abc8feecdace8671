/*
 * Sets up the splash scene and the cover that fills the screen while the game loads.
 * BuildSplashScene makes the camera and the services first, then a loader node with the cover
 * canvas below it. The loader is handed the cover's widget group, the logo's animator, the bar and
 * the brush, which are the parts it works with. AddTitleCard needs nothing from the loader and can
 * draw the same wallpaper and logo under another parent.
 */
#include "content/splash/splash_scene.h"

#include "content/foundation/foundation_content.h"
#include "content/kit/kit.h"
#include "core/ab_test_config_manager.h"
#include "core/scene_loading.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/render/camera.h"

namespace salon {
namespace {

using namespace kit;

/// Above every canvas of the gameplay scene, whose camera draws the cover once the splash scene has gone.
constexpr int kCoverOrder = 1000;

/// The emblem, the name and the ribbon pop in one after the other.
std::shared_ptr<const AnimatorGraph> LogoGraph() {
  // Holds the scale at 0 until `time`, then springs to 1 within 0.45 seconds. The ribbon starts
  // last, at 0.55, and is done at 1.0, inside the clip's 1.5 seconds.
  const auto pop_at = [](float time) -> std::vector<Key<float>> {
    return {{0, 0}, {time, 0}, {time + 0.45f, 1, Ease::OutBack}};
  };
  const auto entrance = ClipBuilder{1.5f}
                            .Scale("Emblem", pop_at(0.02f))
                            .Rotation("Emblem", {{0, {0, 0, -25}}, {0.7f, {0, 0, 0}, Ease::OutBack}})
                            .Scale("Name", pop_at(0.3f))
                            .Scale("Ribbon", pop_at(0.55f))
                            .Build();
  AnimatorLayer layer;
  // "rest" has no clip and no way out, so the entrance plays once and the animator stays there.
  layer.states = {{.name = SceneLoading::kLogoState, .clip = entrance, .transitions = {{.to = "rest", .after = 1}}},
                  {.name = "rest"}};
  return std::make_shared<AnimatorGraph>(AnimatorGraph{.layers = {layer}});
}

void AddLoadingBar(Ref<Node> cover, SceneLoading& loader) {
  const auto group = Box(cover, "Loading").At(anchor::kBottom, 0, 150).Scaled(0.74f);
  const auto bar = ProgressBar(group, "Bar", {SceneLoading::kBarWidth, 34}, palette::kRose);
  loader.loadingBar = bar;

  // The brush paints the bar: the tip of its bristles is the marker's origin.
  const auto brush = Box(bar->Owner(), "Brush").At(anchor::kLeft, 0, 0);
  Icon(brush, "Splash/Brush", 150).At(52, 62);
  loader.brush = brush;
  Headline(group, "LOADING...", 34).At(0, -62);
}

}  // namespace

Ref<Node> AddTitleCard(Ref<Node> parent) {
  Wallpaper(parent, Rgb(0xc7a4fb), Rgb(0xffa9cd));
  const auto logo = Box(parent, "Logo").At(0, 70);
  Spin(Rays(logo, 900, WithAlpha(kWhite, 0.45f)).At(0, 110), 24);
  Glow(logo, 640, WithAlpha(kWhite, 0.75f)).At(0, 110);
  Icon(logo, "Splash/Emblem", 350).At(0, 125);

  RibbonTitle(logo, "SALON", 230, palette::kLilac).At(0, -178);
  // The entrance clip finds its pieces by name, so this has to match the "Name" track in
  // LogoGraph.
  const auto name = Headline(logo, "Tip to Toe", 88, 480, palette::kRose.ink).At(0, -82).Turned(3).Named("Name");
  name->foot_tint = palette::kBlush;
  name->weight = 0.022f;
  Sparkles(logo, {470, 340}, 8).At(0, 150);
  return logo;
}

void BuildSplashScene(Ref<Node> root) {
  const Ref<Camera> camera = AddInterfaceCamera(root, -100);
  camera->clear = ClearMode::Color;
  BuildServices(root);
  root->AddChild("Experiments")->Add<ABTestConfigManager>();

  const Ref<SceneLoading> loader = root->AddChild("Loader")->Add<SceneLoading>();
  // The cover hangs below the loader's node, so it lasts as long as the loader and not just as
  // long as the splash scene's other nodes.
  const Ref<Node> cover = AddScreenCanvas(loader->Owner(), "Splash", kCoverOrder)->Owner();
  loader->m_LoadingCanvasGroup = cover->Add<WidgetGroup>();
  loader->logoAnimator = AddTitleCard(cover)->Add<Animator>(LogoGraph());
  AddLoadingBar(cover, *loader);
}

}  // namespace salon
