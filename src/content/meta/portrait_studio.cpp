#include "content/meta/meta_content.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/layers.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "meta/photo/render_character_image.h"
#include "meta/photo/screenshot_handler.h"

namespace salon {
namespace {

/// The rules fix the pictures' sizes and the copy's scale, so this is what makes both feet fill the level-end picture.
constexpr float kStudioScale = 0.3f;
/// She faces +z.
constexpr Vec3 kCameraAngles{24, 192, 0};
constexpr float kDistance = 4;

/// The camera's place for a picture of a point of the copy, given in metres.
Vec3 PlaceFor(Vec3 point, float copy_scale) {
  return point * copy_scale * kStudioScale - Euler(kCameraAngles) * kForward * kDistance;
}

Ref<Camera> AddStudioCamera(Ref<Node> studio, std::string name) {
  const Ref<Camera> camera = studio->AddChild(std::move(name))->Turned(kCameraAngles)->Add<Camera>();
  camera->SetEnabled(false);
  camera->orthographic = true;
  camera->far_plane = 3 * kDistance;
  camera->layer_mask = MaskOf(layers::kPortrait);
  camera->background = palette::kBlush;
  return camera;
}

/// It hangs on the camera. Its picture repeats, and one tile fills the closest view.
Ref<Node> AddBackground(Ref<Camera> camera, const MaterialPtr& material) {
  constexpr float kTiles = 9;
  constexpr float kTileSide = 0.8f;
  const Ref<Node> sheet = AddModel(camera->Owner(), "Models/Prizes/PhotoBackdrop");
  material->SetTexture(LoadTexture("Photo/Backdrop")).SetTextureTiling("_MainTex", Vec2{kTiles});
  ReplaceMaterial(sheet, "Backdrop", material);
  return sheet->At({0, 0, 2 * kDistance})->Scaled(kTiles * kTileSide);
}

}  // namespace

void BuildPortraitStudio(const GameplayScene& scene) {
  // Out of the sight of the salon's cameras.
  const Ref<Node> studio = scene.root->AddChild("PortraitStudio")->At({500, 0, 0})->OnLayer(layers::kPortrait);
  const Ref<GameplayWorldRefs> world = scene.game->m_Gameplay->m_GameplayWorldRefs;
  const Ref<RenderCharacterImage> pictures = world->initCharacterRenderTexture = studio->Add<RenderCharacterImage>();
  pictures->characterContainer = studio->AddChild("Customer")->Scaled(kStudioScale);
  pictures->pictureCam = AddStudioCamera(studio, "PictureCamera");
  pictures->galleryCam = AddStudioCamera(studio, "GalleryCamera");
  pictures->m_Background = AddBackground(pictures->pictureCam, world->imageBackgroundMaterial);
  // All of her, her feet held out, and a VIP's face.
  pictures->camPos = {PlaceFor({0, 0.75f, 0}, 10), PlaceFor({0, 0.17f, 0.58f}, 9), PlaceFor({0, 0.99f, 0}, 9)};
  scene.game->m_InitialCharacterImgContainer = pictures->characterContainer;
  studio->Add<ScreenshotHandler>();
}

}  // namespace salon
