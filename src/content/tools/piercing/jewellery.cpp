// The catalogue, and the tray on which its pieces are offered.

#include "content/kit/kit.h"
#include "content/tools/piercing/piercing_studio.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/tags.h"
#include "gameplay/icon_refs.h"
#include "tools/piercing/jewel_models.h"
#include "tools/piercing/jewellery_tray.h"

namespace salon {
namespace {

constexpr const char* kTrayModel = "Models/Piercing/Tray";
constexpr int kPiecesInAFamily = 4;
constexpr float kSlotPitch = 0.314f;
constexpr float kSlotHeight = 0.49f;

// Builds one piece on the shelf, such as Ear0 of the Simple model. A part named Center makes it a
// ring, which also needs a Clip and a Hole under that part. Without a Center it is a stud and
// needs a Head.
Ref<Node> AddPiece(Ref<Node> shelf, const std::string& style, const std::string& part, int number) {
  const Ref<Node> piece = AddModelPart(shelf, "Models/Jewellery/" + style, part + std::to_string(number));
  const Ref<Node> taps = piece->AddChild("Taps")->At({0, 0, 0.06f})->Turned({0, 180, 0});
  taps->SetSiblingIndex(0);
  // Narrower than a slot: 0.314 / 1.1 is about 0.285. A piece enlarged 1.1 times, the anchor scale
  // of the earring tray, is one pitch wide again, so the tap areas of neighbours meet without
  // overlapping.
  taps->Add<MeshCollider>(Mesh::Quad({kSlotPitch / 1.1f, kSlotHeight}));

  const Ref<Node> center = piece->TryFind("Center");
  taps->SetTag(center ? tags::kEarring : tags::kStud);
  if (center) {
    const Ref<EarringModel> ring = piece->Add<EarringModel>();
    ring->center = center;
    ring->clip = center->Find("Clip");
    // The negated position brings the hole to the origin, and the forward part then shifts the
    // ring along z, further for brows. A hole at (0, 0.05, 0) on an ear ring gives (0, -0.05,
    // 0.03).
    ring->centerOffset = -center->Find("Hole")->LocalPosition() + kForward * (part == "Brow" ? 0.07f : 0.03f);
  } else {
    // A stud stops at the spot's circle, which floats above the skin, and on brows and nose short of even that.
    const Ref<StudModel> stud = piece->Add<StudModel>();
    stud->obj = piece->Find("Head");
    stud->placementOffset.z = part == "Ear" ? -0.015f : part == "Lip" ? -0.04f : -0.09f;
  }
  AddParticles(center ? center : piece->Find("Head"), "Glints", Twinkles({0.14f, 0.14f, 0}, 0.2f, 1.1f))
      ->Owner()
      ->At({0, 0, 0.08f});
  return piece;
}

Ref<Node> AddVideoButton(Ref<Node> place) {
  const Ref<Node> button = place->AddChild("Video")->At({0, 0, -0.3f})->Tagged(tags::kPremiumEarring)->Hidden();
  // While shown, this lies nearer to the camera than the piece and covers the whole slot, so a tap
  // meets it first.
  button->Add<BoxCollider>(Vec3{kSlotPitch + 0.01f, kSlotHeight + 0.1f, 0.02f});
  const Ref<Node> canvas = AddWorldCanvas(button, "Badge", Vec2{100}, 0.002f)->Owner()->At({0, 0.265f, 0});
  kit::Icon(kit::Slab(canvas, "Pill", {112, 70}, palette::kGold), "Video", 56).At(0, 3);
  return button;
}

Ref<Slot> AddSlot(Ref<Node> page, int index) {
  // Indices count from the left, and the 2.5 centres a row of six: index 0 stands at -0.785 and
  // index 5 at 0.785.
  const Ref<Node> place = page->AddChild("Place")->At({kSlotPitch * (static_cast<float>(index) - 2.5f), 0, 0});
  // The rules turn an anchor upside down; its stand turns it back, with the piece's front to the camera.
  const Ref<Node> stand = place->AddChild("Stand")->At({0, 0.045f, 0})->Turned({194, 0, 0});
  const Ref<Slot> slot = stand->AddChild("Anchor")->Add<Slot>();
  slot->premiumJewelleryCard = AddModelPart(place, kTrayModel, "Card")->Get<MeshRenderer>();
  slot->premiumJewelleryCardMaterial = Material::CreateUnlit("Premium", LoadTexture("Piercing/PremiumCard"));
  slot->AdsButton = AddVideoButton(place);
  slot->AdsParticles = AddParticles(place, "Sparkles", Twinkles({0.26f, 0.44f, 0}, 0.1f, 7))->Owner()->Hidden();
  const auto label = kit::WorldLabel(place, "", 0.075f, 3.6f);
  label.Root()->At({0, -0.192f, -0.1f});
  label->format.wrap = false;
  slot->Reward = label;
  return slot;
}

Ref<Node> AddArrow(Ref<Node> tray, std::string name, float side) {
  // A side of -1 both moves the arrow to the left and mirrors it, so one model serves both ends.
  // The tray's unit is half the screen's width, so the sphere of 0.15 ends at 0.99, just inside
  // the edge.
  const Ref<Node> arrow = AddModelPart(tray, kTrayModel, "Arrow")->At({0.84f * side, 0.46f, 0})->Scaled({side, 1, 1});
  arrow->SetName(std::move(name));
  arrow->Add<SphereCollider>(0.15f);
  return arrow;
}

}  // namespace

// The stars alive at once are about the rate times the mean life of 0.575 seconds: some four at a
// rate of 7, and usually one or none at 1.1.
ParticleEffect Twinkles(Vec3 box, float size, float rate) {
  return {.play_on_enable = true,
          .loop = true,
          .rate = rate,
          .box = box,
          .speed = 0,
          .follows_node = true,
          .lifetime = {0.45f, 0.7f},
          .size = {size * 0.6f, size},
          .end_size = 0,
          .grow_in = 0.35f,
          .spin = {-70, 70},
          .shape = ParticleShape::Sparkle};
}

void BuildJewelleryCatalogue(const ToolScene& scene) {
  std::vector<Jewlery>& catalogue = scene.icons->allJewelery;
  for (const std::string style : {"Simple", "Elegant", "Gothic", "Kawaii", "Basic", "Punk", "Fancy"}) {
    for (const std::string part : {"Ear", "Brow", "Nose", "Lip"}) {
      // The type is the row's position, so EarringTypeNew must follow the order of these loops,
      // and the catalogue must be empty at the start. The nose pieces of Gothic, for instance, are
      // row 2 * 4 + 2 = 10.
      Jewlery row{.earringType = static_cast<EarringTypeNew>(catalogue.size())};
      for (int number = 0; number < kPiecesInAFamily; ++number) {
        row.JewleryList.push_back(AddPiece(scene.shelf, style, part, number));
        row.Icons.push_back(LoadSprite(fmt::format("Icons/Jewellery/{}{}{}", style, part, number)));
      }
      catalogue.push_back(std::move(row));
    }
  }
}

// The size comes from the tool's NormalZoom, so a tool with a zoom of its own must set it before
// this call, as AddEarrings does.
Ref<JewelleryTray> AddJewelleryTray(const ToolScene& scene, const AbstractTool& tool) {
  // A page is as wide as the screen, so its neighbours are just out of sight.
  const float size = tool.ToolCameraControls.NormalZoom;
  const Ref<Node> root = tool.Owner()->AddChild("Tray")->Scaled(size * kScreenSize.x / kScreenSize.y)->Hidden();
  const Ref<JewelleryTray> tray = root->Add<JewelleryTray>();
  // At a zoom of 1.5 the height is -1.68 - 1.035 = -2.715.
  tray->TrayInitPos = kPiercingFocus + Vec3{0, -0.69f * size, -5.5f};
  tray->TrayContainer = root->AddChild("Pages");
  tray->LeftArrow = AddArrow(root, "LeftArrow", -1);
  tray->RightArrow = AddArrow(root, "RightArrow", 1);

  const Ref<Node> page = scene.shelf->AddChild("Page");
  AddModelPart(page, kTrayModel, "Base");
  tray->TrayPrefab = page->Add<Tray>();
  for (int i = 0; i < Tray::kSlotCount; ++i) tray->TrayPrefab->slots.push_back(AddSlot(page, i));
  return tray;
}

}  // namespace salon
