#include "content/character/wishes.h"

#include "content/character/customer_template.h"
#include "content/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/layers.h"

namespace salon {
namespace {

Ref<Node> AddIconGroup(Ref<Node> row, std::string name, std::vector<Ref<Image>>& icons) {
  constexpr int kIcons = 3;
  const Ref<Node> group = kit::Shape(row, std::move(name), {94, 114}, palette::kBlush, 24);
  for (int i = 0; i < kIcons; ++i) icons.push_back(kit::Icon(group, "", 82));
  return group;
}

}  // namespace

Ref<RequirementDialogMenu> BuildWishBubble(Ref<Node> screens) {
  const auto bubble = kit::Box(screens, "WishBubble").At(112, 130).Hidden();
  const Ref<RequirementDialogMenu> wish = bubble.Root()->Add<RequirementDialogMenu>();

  // It grows up and to the right from its tail, which is a trail of thought dots.
  kit::Card(bubble, "SmallDot", {12, 12}, kit::kRound).At(-36, 0);
  kit::Card(bubble, "LargeDot", {22, 22}, kit::kRound).At(-18, 17);
  const auto card = kit::Card(bubble, "Cloud", {110, 130}, 31).Pivot(anchor::kBottom).At(36, 32);
  wish->dialog = card.Frame();

  const Ref<Node> row = kit::Row(card, "Wishes", 6);
  wish->piercingToolsContainer = AddIconGroup(row, "Piercing", wish->piercingTools);
  wish->otherToolsContainer = AddIconGroup(row, "Other", wish->otherTools);
  return wish;
}

Ref<CustomerRequirementController> BuildNailWishCard(Ref<Node> scene) {
  constexpr Vec3 kOutOfSight{0, -300, 0};
  constexpr int kPixels = 512;
  const Ref<Node> studio = scene->AddChild("NailWishCard")->At(kOutOfSight);
  const Ref<Node> leg = AddWorkingLeg(studio, "CardLeg")->Scaled(kFigureScale)->Turned({0, 180, 0});
  const Ref<Node> seat = leg->Find("WorkingNail");

  const Ref<CustomerRequirementNailRefs> nail = studio->Add<CustomerRequirementNailRefs>();
  nail->m_LegRenderer = leg->Find("Leg")->Get<MeshRenderer>();
  nail->m_NailRenderer = AddPlainNail(seat);
  nail->m_NailMaterial = nail->m_NailRenderer->SharedMaterial();
  studio->SetLayerOfTree(layers::kPortrait);

  const Ref<Node> lens = studio->AddChild("Camera")->Turned({90, 0, 0})->Hidden();
  lens->SetPosition(seat->Position() + Vec3{0, 1, 0.01f});
  const Ref<Camera> camera = lens->Add<Camera>();
  camera->orthographic = true;
  camera->orthographic_size = 0.21f;
  camera->far_plane = 3;
  camera->layer_mask = MaskOf(layers::kPortrait);
  camera->background = Rgb(0xe6d6ff);
  camera->target = RenderTexture::Create(kPixels, kPixels, RenderTexture::Use::Picture);

  const Ref<CustomerRequirementController> card = studio->Add<CustomerRequirementController>();
  card->NailRefs = nail;
  card->Camera = camera;
  return card;
}

}  // namespace salon
