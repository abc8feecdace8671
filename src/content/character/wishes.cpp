#include "content/character/wishes.h"

#include "content/character/customer_template.h"
#include "content/kit/kit.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/layers.h"
#include "gameplay/camera/camera_controller.h"

namespace salon {
namespace {

constexpr float kTailLength = 26;
/// At this size the widest bubble fits between her head and the edge of the screen.
constexpr float kBubbleScale = 0.86f;

/// Keeps the bubble's parent beside the customer's head, wherever she stands or sits, and the bubble on the screen.
class BesideHerHead : public Component {
 public:
  Ref<Widget> cloud;

  void OnLateUpdate() override {
    /// High enough to clear the head of whoever waits on the sofa.
    constexpr Vec3 kByHerHair{1.4f, 1.9f, 0};
    constexpr float kMargin = 8;
    /// The hub's row of days begins above this.
    constexpr float kHighest = 175;
    const Ref<CameraController> cameras = GameManager::Instance()->cameraController;
    if (!cameras || !GameConst.CurrentCharacter) return;
    const Vec3 beside = GameConst.CurrentCharacter->HeadBone->Position() + kByHerHair;
    const Vec2 tail = (Vec2{cameras->m_SalonCamera->WorldToViewportPoint(beside)} - 0.5f) * kCanvasSize;
    const float rightmost = kCanvasSize.x / 2 - kMargin - (cloud->Size().x + kTailLength) * kBubbleScale;
    Owner()->Parent()->SetLocalPosition({std::min(tail.x, rightmost), std::min(tail.y, kHighest), 0});
  }
};

Ref<Node> AddIconGroup(Ref<Node> row, std::string name, std::vector<Ref<Image>>& icons) {
  constexpr int kIcons = 3;
  const Ref<Node> group = kit::Shape(row, std::move(name), {94, 114}, palette::kBlush, 24);
  for (int i = 0; i < kIcons; ++i) icons.push_back(kit::Icon(group, "", 82).Tinted(Rgb(0xdccbe8)));
  return group;
}

}  // namespace

Ref<RequirementDialogMenu> BuildWishBubble(Ref<Node> screens) {
  const Ref<Node> place = kit::Box(screens, "WishPlace").Scaled(kBubbleScale);
  const Ref<Node> bubble = kit::Box(place, "WishBubble").Hidden();
  const Ref<RequirementDialogMenu> wish = bubble->Add<RequirementDialogMenu>();

  // It grows to the right from its tail, a trail of thought dots; the receptionist stands on the left.
  kit::Card(bubble, "SmallDot", {10, 10}, kit::kRound).At(0, 0);
  kit::Card(bubble, "LargeDot", {18, 18}, kit::kRound).At(14, 14);
  const auto card = kit::Card(bubble, "Cloud", {110, 130}, 31).Pivot(anchor::kLeft).At(kTailLength, 56);
  wish->dialog = card.Frame();
  bubble->Add<BesideHerHead>()->cloud = wish->dialog;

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
  nail->m_NailMaterial = nail->m_NailRenderer->OwnMaterial();
  nail->m_NailMaterial->SetSurface("nail");
  studio->SetLayerOfTree(layers::kPortrait);

  const Ref<Node> lens = studio->AddChild("Camera")->Turned({90, 0, 0})->Hidden();
  lens->SetPosition(seat->Position() + Vec3{0, 1, -0.045f});
  const Ref<Camera> camera = lens->Add<Camera>();
  camera->orthographic = true;
  camera->orthographic_size = 0.19f;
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
