// The phone that photographs the finished customer, and its filters.

#include "content/meta/meta_content.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/screen_effects.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/layers.h"
#include "gameplay/camera/orbit_camera.h"
#include "meta/photo/filter.h"
#include "meta/photo/filters_manager.h"
#include "meta/photo/insta_filter_handler.h"
#include "screens/level_end_bonus_reward_view.h"
#include "screens/level_end_view.h"
#include "screens/rising_message.h"

namespace salon {
namespace {

using namespace kit;

/// The overlay pictures have this size too.
constexpr int kPhotoPixels = 768;
// The screen inside is 22 smaller both ways, which leaves a frame of 11 all round.
constexpr Vec2 kPhone{464, 808};
// The side of the viewfinder in canvas units. It is independent of kPhotoPixels, so the layout can
// change without altering the resolution of the picture.
constexpr float kPhotoSide = 412;

// What sets one filter apart: its label, how it is obtained, its colour adjustments and an
// optional picture laid over the photo.
struct FilterLook {
  std::string name;
  filterType type;
  PhotoAdjustments adjustments;
  SpritePtr overlay;
};

// The order here is the order of the buttons in the row. Fields left out keep their defaults, so
// Natural changes nothing and Twinkle differs only by its overlay picture.
std::vector<FilterLook> FilterLooks() {
  using enum filterType;
  return {
      {"Natural", Default},
      {"Sunset", Free, {.saturation = -0.12f, .gamma = 0.85f, .overlay = WithAlpha(Rgb(0xf07a48), 0.5f)}},
      {"Twinkle", RvBased, {}, LoadSprite("Photo/Twinkle")},
      {"Noir", Free, {.contrast = 0.3f, .gamma = 0.85f, .greyscale = 1}},
      {"In Love", RvBased, {.overlay = WithAlpha(palette::kRose.light, 0.4f), .scatter = LoadTexture("Photo/Heart")}},
      {"Vintage",
       Free,
       {.saturation = -0.6f, .contrast = 0.2f, .gamma = 0.8f, .output_white = 0.94f, .overlay = Rgb(0xa88458)}},
      {"Cinema", RvBased, {.lookup_table = LoadTexture("Photo/CinemaColors")}},
      {"Candy", Gift, {.hue = -9, .saturation = 0.3f, .brightness = 0.03f}},
  };
}

// Sets up the camera that takes the photo, the filters that work on its picture and the orbit
// control. The other helpers read what it stores in the phone, so it has to run first.
void AddCamera(Ref<Node> root, InstaFilterHandler& phone) {
  constexpr Vec3 kChin{0, -2.1f, 0};
  constexpr float kDistance = 19;
  phone.m_cameraGroup = root->AddChild("PhoneCamera")->At(kChin)->Hidden();
  // The camera is a child set 19 units back from the group, so turning the group swings it round
  // the chin at a constant distance.
  const Ref<Camera> camera = phone.m_cameraGroup->AddChild("Camera")->At({0, 0, -kDistance})->Add<Camera>();
  camera->layer_mask = MaskOf(layers::kDefault);
  camera->background = palette::kBlush;
  camera->near_plane = 2;
  camera->target = RenderTexture::Create(kPhotoPixels, kPhotoPixels, RenderTexture::Use::Picture);
  phone.m_filtersManager = camera->Owner()->Add<FiltersManager>();
  // Camera and filters share this one texture: the camera draws into it and the filters manager
  // reads the same target, so replacing one means replacing both.
  phone.m_filtersManager->m_renderTexture = camera->target;

  cameraController& orbit = *(phone.m_instaCameraController = phone.m_cameraGroup->Add<cameraController>());
  orbit.fgCamera = camera;
  orbit.rotationSpeed = 0.12f;
  orbit._panSpeed = 50;
  orbit.clampHorizontalMin = -32;
  orbit.clampHorizontalMax = 32;
  // The vertical range is lopsided: 22 degrees one way but 6 the other, while the sideways range
  // is even.
  orbit.clampVerticalMin = -6;
  orbit.clampVerticalMax = 22;
  orbit.zoomSpeed = 4;
  // Zooming changes the field of view and not the distance. At 19 units, 15 degrees takes in about
  // 5 units of height, 11 degrees about 3.7 and 52 about 18.5, so most of the range lies in
  // zooming out.
  orbit.minFOV = 11;
  orbit.maxFOV = 52;
  orbit.defaultFOV = 15;
}

void AddBadges(Ref<Node> picture, Filter& filter) {
  const auto corner = Box(picture, "Badges").At(anchor::kBottomRight, -11, 11);
  const auto price = Chip(corner, "Price", {58, 26}).At(-14, 0);
  filter.m_priceText = Headline(price, "", 15, 52);
  // The entries lie in one corner and are meant to be shown by turns. Free and Default are empty
  // boxes: they keep their place in the list but draw nothing. The braces are evaluated from left
  // to right, so the nodes are also created in this order.
  filter.m_badges = {Icon(corner, "Video", 32), Box(corner, "Free"), Icon(corner, "Video", 32), price,
                     Box(corner, "Default")};
}

// Makes the button for one look and hands the look's data to its Filter. The viewfinder must exist
// already, because a look with an overlay borrows the material of the large one.
Ref<Filter> AddFilterButton(Ref<Node> row, Ref<InstaFilterHandler> phone, const FilterLook& look) {
  const auto button = MakeButton(Box(row, look.name, {84, 122}));
  const Ref<Filter> filter = button.Root()->Add<Filter>();
  button->OnClick.Add(filter, [filter] { filter->OnButtonClick(true); });
  filter->m_handler = phone;
  filter->m_name = look.name;
  filter->m_type = look.type;
  filter->m_parameters = look.adjustments;
  filter->m_overlay = look.overlay;

  filter->m_selectionIndicator = Shape(button, "Selected", {90, 90}, palette::kRose.main, 22).At(0, 12).Hidden();
  const auto picture = Shape(button, "Thumbnail", {80, 80}, kWhite, 17).At(0, 12);
  filter->m_previewImage = picture;
  if (look.overlay) {
    const auto light = Shape(picture, "Overlay", {80, 80}, kWhite, 17);
    light->sprite = look.overlay;
    // Sharing the material gives the thumbnail the same additive blend as the viewfinder. Any
    // change to it shows in both.
    light->material = phone->m_filtersManager->m_overlay->material;
  }
  AddBadges(picture, *filter);
  filter->m_nameText = Label(button, "", 17, 84).At(0, -47);
  return filter;
}

// Shows the photo in the handset and lets drags on it turn the camera. It needs the orbit control
// and the filters manager from AddCamera, and leaves behind the overlay that the filter buttons
// rely on.
void AddViewfinder(Ref<Node> screen, InstaFilterHandler& phone) {
  const auto photo = Shape(screen, "Photo", Vec2{kPhotoSide}, kWhite, 22).At(anchor::kTop, 0, -306);
  photo.Root()->Add<OrbitDragArea>()->orbit = phone.m_instaCameraController;
  phone.m_filtersManager->m_previewImage = photo;
  // Its light is added, as it is to the saved photo.
  const auto overlay = Shape(photo, "Overlay", Vec2{kPhotoSide}, kWhite, 22).Hidden();
  overlay->material = Material::CreateUnlit("PhotoOverlay");
  // With additive blending, black parts of an overlay leave the photo as it is and bright parts
  // lighten it.
  overlay->material->SetBlend(Blend::Additive);
  phone.m_filtersManager->m_overlay = overlay;
}

// Draws the body of the phone and returns its screen, on which the viewfinder and the controls are
// placed. The animation finds the shell by the name "Handset", so renaming it would stop the phone
// from rising.
Ref<Node> AddHandset(Ref<Node> parent, InstaFilterHandler& phone) {
  const auto shell = Shape(parent, "Handset", kPhone, kWhite, 60).Solid();
  shell->gradient = {palette::kRose.light, palette::kLilac.main};
  shell->rim_width = 3;
  shell->rim_color = palette::kLilac.ink;
  shell->shadow = {WithAlpha(palette::kNight, 0.5f), {0, -10}, 30};
  // The corner radius shrinks from 60 to 50 along with the size, so the frame looks about equally
  // thick round the corners.
  const auto screen = Shape(shell, "Screen", kPhone - 22.0f, kWhite, 50);
  screen->gradient = {palette::kCream, palette::kBlush};
  screen->rim_width = 5;
  screen->rim_color = palette::kNight;

  Shape(screen, "Notch", {110, 26}, palette::kNight, kRound).At(anchor::kTop, 0, -30);
  phone.m_clockText = Label(screen, "", 18, 90).At(anchor::kTopLeft, 84, -30).Named("Clock");
  const auto battery = Shape(screen, "Battery", {32, 15}, palette::kPlum, 5).At(anchor::kTopRight, -76, -30);
  Shape(battery, "Tip", {3, 7}, palette::kPlum, 1.5f).At(anchor::kRight, 3, 0);
  Label(screen, "Drag to turn, pinch to zoom", 20, 380).At(anchor::kTop, 0, -73).Tinted(palette::kSoftPlum);
  return screen;
}

void AddControls(Ref<Node> screen, Ref<InstaFilterHandler> phone) {
  // The outer box fixes the place on the screen and the inner one starts at zero within it, so the
  // panel can be shifted and put back without knowing where it sits.
  phone->m_filtersPanel = Box(Box(screen, "FiltersPlace").At(anchor::kBottom, 0, 198), "Filters");
  const auto row = ScrollArea(phone->m_filtersPanel, "FilterRow", {430, 136}, Axis::Horizontal, 11);
  // The vector returned here lives until the loop ends, so the references to its looks are valid
  // throughout the body.
  for (const FilterLook& look : FilterLooks()) {
    phone->m_filtersManager->m_filterComponents.push_back(AddFilterButton(row->content->Owner(), phone, look));
  }
  phone->m_shutterButton = RoundButton(screen, "Shutter", "Camera", palette::kRose, 100).At(anchor::kBottom, 0, 74);
  RoundButton(screen, "ClosePhone", "Glyphs/Back", palette::kLilac, 60)
      .At(anchor::kBottom, -146, 70)
      ->OnClick.Add(phone, [phone] { phone->Hide(); });
}

// Two states driven by the "show" parameter: setting it raises the handset in half a second, and 0
// sends it back down. The single key of the lower clip pins the handset at -900, which is also
// where the rising clip starts, so the two join without a jump.
std::shared_ptr<const AnimatorGraph> Raising() {
  constexpr float kBelow = -900;
  const auto down = ClipBuilder{0.1f}.Number("Handset", widget_track::AnchoredY, {{0, kBelow}});
  const auto up =
      ClipBuilder{0.5f}.Number("Handset", widget_track::AnchoredY, {{0, kBelow}, {0.5f, 0, Ease::OutCubic}});
  const AnimatorLayer layer{
      .states = {{"Phone Down", down.Build(), 1, {{.to = "Phone Up", .when = "show"}}},
                 {"Phone Up", up.Build(), 1, {{.to = "Phone Down", .when = "show", .equals = 0}}}}};
  return std::make_shared<AnimatorGraph>(AnimatorGraph{.layers = {layer}});
}

/// It comes and goes with the level's reward.
void AddCameraButton(Ref<LevelEndView> level_end, Ref<InstaFilterHandler> phone) {
  const Ref<Node> holder = Box(level_end->refs.m_BonusRewardView->Owner(), "PhoneButton").At(-208, 296);
  const Ref<PhoneButton> opener = holder->Add<PhoneButton>();
  opener->phone = phone;
  opener->button = TileButton(holder, "OpenPhone", "Camera", "PHOTO", palette::kMint);
}

}  // namespace

// Builds the phone from back to front: blur, interface, then flash, so the flash covers the
// handset. The order of the helpers is fixed by what they store: camera, handset, viewfinder,
// controls. The level-end view must already be set in the game, because the button that opens the
// phone hangs on it.
void BuildPhone(const GameplayScene& scene) {
  // Over the top bar, and under the flashes and toasts.
  const Ref<Node> root = Layer(scene.ui.overlay, "Phone");
  root->SetSiblingIndex(0);
  const Ref<InstaFilterHandler> phone = root->Add<InstaFilterHandler>();
  phone->m_profileTexture = LoadTexture("Icons/Influencers/Hired0");
  AddCamera(scene.root, *phone);

  phone->m_staticBlur = Shape(root, "Blur", kCanvasSize, kWhite).Solid().Hidden();
  phone->m_staticBlur->material = CreateBlurMaterial(0, /*frozen=*/false);
  phone->m_interface = Layer(root, "Interface").Hidden();
  phone->m_phoneGroup = Box(phone->m_interface, "PhoneGroup");
  // Half the height of a banner, the distance by which the centre of an area moves when a banner
  // takes a strip from one edge.
  phone->m_bannerOffset = {0, kBannerHeight / 2, 0};
  const Ref<Node> screen = AddHandset(phone->m_phoneGroup, *phone);
  AddViewfinder(screen, *phone);
  AddControls(screen, phone);
  phone->m_videoNotLoadedYet = Headline(screen, kAdLoadingText, 26, 400).Named("PhoneMessage").Hidden();
  phone->m_flash = Shape(root, "Flash", kCanvasSize, WithAlpha(kWhite, 0.55f)).Hidden();
  // The animator sits on the interface layer, above the handset in the tree, so its tracks can
  // reach the handset by name.
  phone->m_animator = phone->m_interface->Add<Animator>(Raising());
  AddCameraButton(scene.game->m_LevelEnd, phone);
}

}  // namespace salon
