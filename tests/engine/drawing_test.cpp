#include "engine/render/drawing.h"

#include <malloc.h>
#include <unistd.h>

#include <limits>
#include <map>
#include <random>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/mipmaps.h"
#include "engine/render/gpu/painter.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/photo_adjustments.h"
#include "engine/render/screen_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_blur.h"
#include "tests/engine/engine_test.h"

namespace engine {

void PrintTo(const Color32& pixel, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr int kSide = 32;

MATCHER_P(Shows, color, "") { return glm::length(ToColor(arg) - Color(color)) < 0.02f; }

/// Its cameras see the square from (-1, -1) to (1, 1).
class Drawing : public EngineTest {
 protected:
  static Ref<Camera> AddCamera(int layer = 0) {
    const Ref<Camera> camera = Node::Create("Camera")->At({0, 0, -10})->Add<Camera>();
    camera->orthographic = true;
    camera->orthographic_size = 1;
    camera->aspect = 1;
    camera->layer_mask = MaskOf(layer);
    return camera;
  }
  static Ref<Camera> AddTargetCamera(RenderTexture::Use use = RenderTexture::Use::Mask) {
    const Ref<Camera> camera = AddCamera();
    camera->target = RenderTexture::Create(kSide, kSide, use);
    return camera;
  }
  Ref<SpriteRenderer> AddStamp(Vec3 position, Color color) {
    const Ref<SpriteRenderer> stamp = Node::Create("Stamp")->At(position)->Add<SpriteRenderer>();
    stamp->sprite = unit_sprite_;
    stamp->color = color;
    return stamp;
  }
  static Ref<MeshRenderer> AddTile(Vec3 position, Color color, float side = 1) {
    return AddMesh(Node::Create("Tile")->At(position), Mesh::Quad(Vec2(side)),
                   Material::Create("Tile", Shading::Unlit, color));
  }
  /// A square sheet of `cells` by `cells` quads, `side` wide, around the origin.
  static MeshPtr Sheet(int cells, float side) {
    std::vector<Vec3> positions;
    std::vector<int> triangles;
    for (int y = 0; y <= cells; ++y) {
      for (int x = 0; x <= cells; ++x) positions.emplace_back(Vec2(x, y) * (side / cells) - side / 2, 0.0f);
    }
    for (int y = 0; y < cells; ++y) {
      for (int x = 0; x < cells; ++x) {
        const int corner = y * (cells + 1) + x;
        triangles.insert(triangles.end(), {corner, corner + cells + 1, corner + cells + 2});
        triangles.insert(triangles.end(), {corner, corner + cells + 2, corner + 1});
      }
    }
    return Mesh::Create(std::move(positions), std::move(triangles));
  }
  static Color32 At(const Texture& picture, Vec2 point) {
    const glm::ivec2 pixel = (point * 0.5f + 0.5f) * Vec2(picture.Width(), picture.Height());
    return picture.Pixel(pixel.x, pixel.y);
  }
  static Color32 OnScreen(Vec2 point) { return At(*CaptureScreen(kSide, kSide), point); }
  struct Painted {
    int triangles;
    std::vector<Color32> pixels;
  };
  static Painted PaintNextFrame(int side = kSide) {
    RunFrame();
    gpu::Painter::Get().TakeStatistics();
    std::vector<Color32> pixels = CaptureScreen(side, side)->Pixels();
    return {gpu::Painter::Get().TakeStatistics().triangles, std::move(pixels)};
  }
  /// The screen as it is painted when none of its models is kept.
  static std::vector<Color32> PaintedWhole() {
    RunFrames(5);
    return CaptureScreen(kSide, kSide)->Pixels();
  }
  /// A camera of layer 2 that paints a picture of the tile it returns, shown on a monitor on layer 1 at the left.
  static Ref<MeshRenderer> AddFilmedTile(Ref<Camera>& camera) {
    camera = AddCamera(2);
    camera->target = RenderTexture::Create(kSide / 2, kSide / 2, RenderTexture::Use::Picture);
    const Ref<MeshRenderer> inside = AddTile({}, kWhite);
    inside->Owner()->SetLayer(2);
    const Ref<MeshRenderer> monitor = AddTile({-0.5f, 0, 0}, kWhite);
    monitor->Owner()->SetLayer(1);
    monitor->SharedMaterial()->SetTexture(camera->target);
    return inside;
  }
  /// Eight frames of a caster that slides to the right in front of whatever else there is.
  static std::vector<Painted> PaintASlidingCaster() {
    const Ref<MeshRenderer> caster = AddTile({-0.4f, 0, 0}, kRed, 0.7f);
    caster->casts_shadow = true;
    std::vector<Painted> frames;
    for (int i = 0; i < 8; ++i) {
      caster->Owner()->At({-0.4f + 0.01f * static_cast<float>(i), 0, 0});
      frames.push_back(PaintNextFrame());
    }
    return frames;
  }

 private:
  SpritePtr unit_sprite_ = Sprite::Create(Texture::Create(1, 1, ToColor32(kWhite)), 1);
};

TEST_F(Drawing, MaskReadsBackFromTheBottomRowWithExactValuesAndHardEdges) {
  const Ref<Camera> camera = AddTargetCamera();
  EXPECT_THAT(camera->target->Pixels(), testing::Each(Color32{}));
  AddStamp({0.51f, -0.51f, 0}, Rgb(0x010000))->Owner()->Turned({0, 0, 20});
  RunFrame();
  EXPECT_EQ(camera->target->Pixels()[8 * kSide + 24], (Color32{1, 0, 0, 255}));
  EXPECT_EQ(camera->target->Pixels()[24 * kSide + 24], (Color32{0, 0, 0, 255}));
  const std::vector<Color32> read = camera->target->Pixels();
  camera->target->ForgetPixels();
  EXPECT_EQ(camera->target->Pixels(), read);
  // Handed over, they are read again when next asked.
  EXPECT_EQ(camera->target->TakePixels(), read);
  EXPECT_EQ(camera->target->Pixels(), read);

  AddStamp({0, 0, 0}, kWhite)->Owner()->Turned({0, 0, 20});
  RunFrame();
  camera->target->ForgetPixels();
  EXPECT_THAT(camera->target->Pixels(), testing::Each(testing::Field(&Color32::r, testing::AnyOf(0, 1, 255))));
  EXPECT_EQ(camera->target->Pixels()[16 * kSide + 16], (Color32{255, 255, 255, 255}));
}

TEST_F(Drawing, ThousandsOfStampsAreOneDrawCallInSiblingOrderAndOnlyRedrawnAfterAChange) {
  const RenderTexturePtr mask = AddTargetCamera()->target;
  const Ref<SpriteRenderer> first = AddStamp({}, kRed);
  for (int i = 0; i < 3000; ++i) AddStamp({}, kGreen);
  AddCamera(1);
  const Ref<MeshRenderer> monitor = AddTile({}, kWhite, 2);
  monitor->Owner()->SetLayer(1);
  monitor->SharedMaterial()->SetTexture(mask);

  RunFrame();
  EXPECT_EQ(DrawScreenAndWait(kSide, kSide).draw_calls, 2);
  EXPECT_THAT(OnScreen({0, 0}), Shows(kGreen));
  RunFrame();
  EXPECT_EQ(DrawScreenAndWait(kSide, kSide).draw_calls, 1);

  first->Owner()->SetAsLastSibling();
  RunFrame();
  EXPECT_THAT(OnScreen({0, 0}), Shows(kRed));
  first->Owner()->SetActive(false);
  RunFrame();
  EXPECT_THAT(OnScreen({0, 0}), Shows(kGreen));
}

TEST_F(Drawing, AGrowingStrokePaintsOnlyItsNewestStampsYetEqualsAMaskPaintedAfresh) {
  const Ref<Camera> camera = AddTargetCamera();
  const Ref<Camera> fresh = AddTargetCamera();
  std::vector<Ref<SpriteRenderer>> stamps;
  for (int frame = 0; frame < 40; ++frame) {
    for (const Ref<SpriteRenderer>& stamp : stamps) {
      stamp->Owner()->Scaled(std::min(stamp->Owner()->LocalScale().x + 0.1f, 0.5f));
    }
    for (int i = 0; i < 5; ++i) {
      const auto along = static_cast<float>(stamps.size());
      stamps.push_back(AddStamp({std::sin(along * 0.1f), along * 0.01f - 1, 0}, {i % 2, 0, 1, 0.3f}));
      stamps.back()->Owner()->Scaled(0.1f);
    }
    if (frame == 20) stamps[3]->color = kGreen;
    if (frame == 30) stamps[60]->Owner()->SetActive(false);
    fresh->target = RenderTexture::Create(kSide, kSide, RenderTexture::Use::Mask);
    RunFrame();
    ASSERT_EQ(camera->target->Pixels(), fresh->target->Pixels()) << frame;
  }

  AddCamera(1);
  const Ref<MeshRenderer> monitor = AddTile({}, kWhite);
  monitor->Owner()->SetLayer(1);
  monitor->SharedMaterial()->SetTexture(camera->target);
  AddStamp({}, kRed);
  RunFrame();
  EXPECT_LT(DrawScreenAndWait(kSide, kSide).triangles, 100);
}

TEST_F(Drawing, TargetShowsTheSceneAsItStoodWhenTheCameraRenderedHoweverLateItIsRead) {
  const Ref<Camera> camera = AddTargetCamera(RenderTexture::Use::Picture);
  const Ref<MeshRenderer> tile = AddTile({}, kRed);
  RunFrame();
  camera->Owner()->SetActive(false);
  tile->SharedMaterial()->SetColor(kGreen);
  tile->Owner()->At({0.5f, 0.5f, 0});
  RunFrames(3);
  EXPECT_THAT(At(*camera->target, {-0.3f, -0.3f}), Shows(kRed));

  camera->clear = ClearMode::Depth;
  camera->Render();
  Destroy(tile->Owner());
  RunFrame();
  EXPECT_THAT(At(*camera->target, {-0.3f, -0.3f}), Shows(kRed));
  EXPECT_THAT(At(*camera->target, {0.3f, 0.3f}), Shows(kGreen));
}

TEST_F(Drawing, APictureOfModelsIsPaintedAgainOnlyAfterAChange) {
  const RenderTexturePtr picture = AddTargetCamera(RenderTexture::Use::Picture)->target;
  const Ref<MeshRenderer> tile = AddTile({0, 0, 0}, kWhite);
  const TexturePtr skin = Texture::Create(1, 1, ToColor32(kRed));
  tile->SharedMaterial()->SetTexture(skin);
  const auto is_repainted = [&] {
    picture->Pixels();
    const std::uint64_t before = picture->Revision();
    RunFrame();
    return picture->Revision() != before;
  };
  EXPECT_TRUE(is_repainted());

  const std::function<void()> changes[] = {[&] { skin->SetPixel(0, 0, ToColor32(kBlue)); },
                                           [&] { tile->SharedMaterial()->SetColor(kGreen); },
                                           [&] {
                                             tile->Owner()->At({0.1f, 0, 0});
                                           },
                                           [&] {
                                             tile->mesh->SetTriangles({0, 1, 2});
                                           }};
  for (const std::function<void()>& change : changes) {
    EXPECT_FALSE(is_repainted());
    change();
    EXPECT_TRUE(is_repainted());
  }
}

// A small picture is painted only when something in it changed, such as the HUD's portrait when she blinks. What
// stands still in it, such as her hair, is kept across its paintings, however far apart, and each looks as one that
// keeps none.
TEST_F(Drawing, APictureKeepsWhatStandsStillInItBetweenPaintingsFarApart) {
  const Ref<Camera> camera = AddTargetCamera(RenderTexture::Use::Picture);
  AddMesh(Node::Create("Still")->At({0, 0, 1}), Sheet(8, 1.6f), Material::Create("Still", Shading::Unlit, kWhite));
  const Ref<MeshRenderer> face = AddTile({0.2f, 0.1f, 0}, kGreen);
  face->Owner()->Turned({0, 0, 30});  // Its edges cross pixels, so the samples count.
  const auto painted = [&] {
    RunFrame();
    gpu::Painter::Get().TakeStatistics();
    std::vector<Color32> pixels = camera->target->Pixels();
    return Painted{gpu::Painter::Get().TakeStatistics().triangles, std::move(pixels)};
  };
  const RenderTexturePtr picture = camera->target;
  std::vector<RenderTexturePtr> fresh;  // Each painted once, and kept alive so that none takes another's place.
  const Color colors[] = {kBlue, kRed, kGreen};
  for (int painting = 0; painting < 8; ++painting) {
    face->SharedMaterial()->SetColor(colors[painting % 3]);
    const Painted kept = painted();
    if (painting >= 3) {
      EXPECT_EQ(kept.triangles, 2) << "painting " << painting;
    }
    camera->target = fresh.emplace_back(RenderTexture::Create(kSide, kSide, RenderTexture::Use::Picture));
    EXPECT_EQ(kept.pixels, painted().pixels) << "painting " << painting;
    camera->target = picture;
    RunFrames(painting % 2 == 0 ? 1 : 20);  // Nothing changes, so it is not painted.
  }
}

// Such pictures are painted while the screen is, and resolved only when they are needed.
TEST_F(Drawing, TheScreenKeepsModelsThatStayTheSameAndPaintsThemAgainAfterAnyChange) {
  const Ref<Camera> camera = AddCamera();
  const Ref<MeshRenderer> back = AddTile({0, 0, 1}, kWhite, 1.5f);
  const TexturePtr skin = Texture::Create(1, 1, ToColor32(kRed));
  back->SharedMaterial()->SetTexture(skin);
  const Ref<MeshRenderer> front = AddTile({0.3f, 0.2f, 0}, kGreen);
  front->Owner()->Turned({0, 0, 30});  // Its edges cross pixels, so the samples count.
  const auto kept_again = [] {
    for (int i = 0; i < 8; ++i) {
      if (PaintNextFrame().triangles == 0) return true;
    }
    return false;
  };

  EXPECT_EQ(PaintNextFrame().triangles, 4);
  EXPECT_EQ(PaintNextFrame().triangles, 4);
  EXPECT_EQ(PaintNextFrame().triangles, 4);  // Drawn the same three times, so now they are kept.
  EXPECT_EQ(PaintNextFrame().triangles, 0);
  EXPECT_EQ(gpu::Painter::Get().WorkspaceCount(), 3);  // The screen's, the kept models' and its copy.

  // The kept one stays under the one that moves.
  std::vector<int> triangles;
  std::vector<Color32> moved;
  for (int i = 0; i < 3; ++i) {
    front->Owner()->At({0.1f * static_cast<float>(i), 0.1f, 0});
    Painted painted = PaintNextFrame();
    triangles.push_back(painted.triangles);
    moved = std::move(painted.pixels);
  }
  EXPECT_THAT(triangles, testing::ElementsAre(4, 2, 2));  // At first the kept picture is painted again without it.
  EXPECT_EQ(moved, PaintedWhole());

  const std::function<void()> changes[] = {[&] { skin->SetPixel(0, 0, ToColor32(kBlue)); },
                                           [&] { back->SharedMaterial()->SetColor(kGreen); },
                                           [&] {
                                             back->Owner()->At({0.1f, 0, 1});
                                           },
                                           [&] {
                                             back->mesh->SetTriangles({0, 1, 2});
                                           },
                                           [&] {
                                             camera->Owner()->At({0.1f, 0, -10});
                                           }};
  for (const std::function<void()>& change : changes) {
    ASSERT_TRUE(kept_again());
    change();
    const Painted painted = PaintNextFrame();
    EXPECT_GE(painted.triangles, 1);
    EXPECT_EQ(painted.pixels, PaintedWhole());
  }
  ASSERT_TRUE(kept_again());
  EXPECT_GT(PaintNextFrame(kSide * 2).triangles, 0);
}

// A small kept model that goes leaves a hole in the kept picture, where what it hid is painted again over the copy in
// each frame, for as long as steady models that it lacks would wait, and then the kept picture is painted anew.
TEST_F(Drawing, AKeptModelThatGoesLeavesAHoleThatWhatItHidFillsUntilTheKeptPictureIsPaintedAnew) {
  AddCamera();
  AddTile({0, 0, 1}, kWhite, 1.5f);
  const Ref<MeshRenderer> speck = AddTile({0.3f, 0.2f, 0}, kGreen, 0.1f);
  for (int i = 0; i < 3; ++i) PaintNextFrame();
  ASSERT_EQ(PaintNextFrame().triangles, 0);
  speck->SetEnabled(false);
  std::vector<int> triangles;
  std::vector<std::vector<Color32>> frames;
  for (int i = 0; i < 17; ++i) {
    Painted painted = PaintNextFrame();
    triangles.push_back(painted.triangles);
    frames.push_back(std::move(painted.pixels));
  }
  EXPECT_THAT(triangles, testing::ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0));
  const std::vector<Color32> whole = PaintedWhole();
  for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], whole) << "frame " << i;
}

// Making the memory of a workspace takes milliseconds, so the frame that first keeps models leaves making their copy to
// the next, which then starts from the kept models themselves rather than from what it painted before.
TEST_F(Drawing, TheFrameAfterModelsAreFirstKeptStartsFromThemAndNotFromThePictureBefore) {
  AddCamera();
  AddTile({0, 0, 1}, kWhite, 1.5f);
  const Ref<MeshRenderer> mover = AddTile({}, kGreen, 0.4f);
  std::vector<int> triangles;
  std::vector<Color32> last;
  for (int i = 0; i < 4; ++i) {
    mover->Owner()->At({-0.6f + 0.3f * static_cast<float>(i), 0, 0});
    Painted painted = PaintNextFrame();
    triangles.push_back(painted.triangles);
    last = std::move(painted.pixels);
  }
  EXPECT_THAT(triangles, testing::ElementsAre(4, 4, 4, 2));  // The third keeps the one that stood still.
  EXPECT_EQ(last, PaintedWhole());
}

// A frozen blur of the whole screen shows the models below as they were when it came, so the kept ones still stand for
// them when it goes, unless they changed meanwhile.
TEST_F(Drawing, KeptModelsOutlastAFrozenBlurOfTheWholeScreenUnlessTheyChangedUnderIt) {
  AddCamera();
  const Ref<MeshRenderer> back = AddTile({0, 0, 1}, kWhite, 1.5f);
  const Ref<MeshRenderer> front = AddTile({0.3f, 0.2f, 0}, kGreen);
  front->Owner()->Turned({0, 0, 30});
  const Ref<Camera> upper = AddCamera(1);
  upper->depth = 1;
  upper->clear = ClearMode::Depth;
  upper->Owner()->OnLayer(1)->Add<BlurBackdrop>();
  for (const bool changes : {false, true}) {
    upper->Owner()->SetActive(false);
    for (int i = 0; i < 3; ++i) PaintNextFrame();
    ASSERT_EQ(PaintNextFrame().triangles, 0);
    upper->Owner()->SetActive(true);
    for (int i = 0; i < 10; ++i) PaintNextFrame();
    if (changes) back->SharedMaterial()->SetColor(kBlue);
    upper->Owner()->SetActive(false);
    const Painted painted = PaintNextFrame();
    EXPECT_EQ(painted.triangles, changes ? 4 : 0);
    EXPECT_EQ(painted.pixels, PaintedWhole());
  }
}

// Where a change leaves the rest as they were, the kept picture is painted again only where the change may show.
TEST_F(Drawing, KeptModelsArePaintedAgainOnlyWhereModelsCameOrWent) {
  AddCamera();
  std::vector<Ref<MeshRenderer>> tiles;
  for (const float x : {-0.7f, 0.0f, 0.7f}) tiles.push_back(AddTile({x, 0, 0}, kWhite, 0.3f));
  tiles.front()->Owner()->Turned({0, 0, 30});  // Its edges cross pixels, so the samples count.
  // Steady ones that the kept picture lacks join it after a while.
  const auto kept_again = [] {
    for (int i = 0; i < 30; ++i) {
      if (PaintNextFrame().triangles == 0) return true;
    }
    return false;
  };

  const std::function<void()> changes[] = {[&] { tiles[0]->SharedMaterial()->SetColor(kGreen); },
                                           [&] {
                                             tiles[0]->Owner()->At({-0.8f, 0.1f, 0});
                                           },
                                           [&] { tiles[0]->SetEnabled(false); }};
  for (const std::function<void()>& change : changes) {
    ASSERT_TRUE(kept_again());
    change();
    // The others lie clear of it, so only the changed one is painted.
    const Painted painted = PaintNextFrame();
    EXPECT_EQ(painted.triangles, tiles[0]->Enabled() ? 2 : 0);
    EXPECT_EQ(painted.pixels, PaintedWhole());
    tiles[0]->SetEnabled(true);
  }
  // Once it has stood still, it joins the kept ones, and the others are not painted again for that either.
  ASSERT_TRUE(kept_again());
  tiles[1]->Owner()->At({0, 0.5f, 0});
  std::vector<int> triangles(24);
  for (int& painted : triangles) painted = PaintNextFrame().triangles;
  EXPECT_THAT(triangles, testing::Each(testing::Le(2)));
  EXPECT_EQ(triangles.back(), 0);
  EXPECT_EQ(PaintNextFrame().pixels, PaintedWhole());
}

// A backdrop is painted only where the models leave it uncovered, so the kept ones must start from what the screen
// held there, as a painting of the whole screen does.
TEST_F(Drawing, KeptModelsOverABackdropArePaintedAgainAsTheWholeScreenIs) {
  AddCamera();
  const Ref<Backdrop> backdrop = Node::Create("Backdrop")->Add<Backdrop>();
  backdrop->top = kBlue;
  backdrop->bottom = kWhite;
  const Ref<MeshRenderer> back = AddTile({0, 0, 1}, kRed, 1.2f);
  const Ref<MeshRenderer> front = AddTile({0.3f, 0.2f, 0}, kGreen, 0.6f);
  front->Owner()->Turned({0, 0, 30});
  const auto kept_again = [] {
    for (int i = 0; i < 8; ++i) {
      if (PaintNextFrame().triangles <= 2) return true;
    }
    return false;
  };

  const std::function<void()> changes[] = {[&] {
                                             front->Owner()->At({-0.2f, 0.1f, 0});
                                           },
                                           [&] { back->SharedMaterial()->SetColor(kGreen); },
                                           [&] { backdrop->top = kRed; }};
  for (const std::function<void()>& change : changes) {
    ASSERT_TRUE(kept_again());
    change();
    EXPECT_EQ(PaintNextFrame().pixels, PaintedWhole());
    const Painted next = PaintNextFrame();
    EXPECT_EQ(next.pixels, PaintedWhole());
  }
}

TEST_F(Drawing, AShadowThatMovesIsPaintedAgainOnWhatItFallsOnAndNothingElse) {
  AddCamera();
  Node::Create("Sun")->Turned({0, 45, 0})->Add<Light>();
  AddTile({0, 0, 0.8f}, Rgb(0x808080), 1.5f)->SharedMaterial()->SetShading(Shading::Cloth);
  AddTile({0.85f, 0.85f, 0.5f}, kBlue, 0.2f);  // Unlit, so no shadow falls on it.
  const std::vector<Painted> frames = PaintASlidingCaster();
  // The caster, in its shadow and on the screen, and the tile that the shadow falls on, but not the blue one.
  EXPECT_EQ(frames.front().triangles, 8);
  EXPECT_EQ(frames.back().triangles, 6);
  EXPECT_EQ(frames.back().pixels, PaintedWhole());
}

// The shadow fades out some way behind its casters, so a moving one leaves what lies far behind them alone, even where
// the same model, as a slanted floor, also comes near them elsewhere.
TEST_F(Drawing, AMovingShadowLeavesWhatLiesFarBehindItsCastersAlone) {
  AddCamera();
  Node::Create("Sun")->Turned({0, 45, 0})->Add<Light>();
  AddTile({0, 0, 0.8f}, Rgb(0x808080), 1.5f)->SharedMaterial()->SetShading(Shading::Cloth);
  const Ref<MeshRenderer> floor = AddTile({0, 0, 5}, Rgb(0xa0a0a0), 20);
  floor->Owner()->Turned({60, 0, 0});
  floor->SharedMaterial()->SetShading(Shading::Cloth);
  const std::vector<Painted> frames = PaintASlidingCaster();
  // The caster, in its shadow and on the screen, and the tile near behind it, but not the floor.
  EXPECT_EQ(frames.front().triangles, 8);
  EXPECT_EQ(frames.back().triangles, 6);
  EXPECT_EQ(frames.back().pixels, PaintedWhole());
}

// A model that casts a shadow, such as a tool that the finger rests for a moment, counts as steady only once it has
// stood still for longer than one that casts none: keeping it and letting it go each paint the kept picture again
// wherever its shadow falls.
TEST_F(Drawing, AModelThatCastsAShadowIsKeptOnlyOnceItHasStoodStillLonger) {
  AddCamera();
  Node::Create("Sun")->Turned({0, 45, 0})->Add<Light>();
  const Ref<MeshRenderer> floor = AddTile({0, 0, 0.8f}, Rgb(0x808080));
  floor->Owner()->Scaled({2, 2, 1});
  floor->SharedMaterial()->SetShading(Shading::Cloth);
  const Ref<MeshRenderer> caster = AddTile({}, kRed, 0.3f);
  caster->casts_shadow = true;
  std::vector<int> triangles(30);
  for (int& painted : triangles) painted = PaintNextFrame().triangles;
  // The caster in its shadow, on the screen and the floor; from the fourth painting the floor is kept, and the caster
  // only once it has been steady and left out for a while, in a painting of all three.
  std::vector<int> expected(30, 2);
  std::fill_n(expected.begin(), 3, 6);
  std::fill(expected.begin() + 3, expected.begin() + 21, 4);
  expected[21] = 6;
  EXPECT_THAT(triangles, testing::ElementsAreArray(expected));
  EXPECT_EQ(PaintNextFrame().pixels, PaintedWhole());
}

TEST_F(Drawing, AMovingShadowLeavesWhatItCannotReachAloneAndWhatItComesToSteady) {
  const Ref<Camera> camera = AddCamera();
  Node::Create("Sun")->Turned({0, 45, 0})->Add<Light>();
  // Two lit bands, one above the other, and a caster that moves in front of the lower one.
  for (const float y : {-0.6f, 0.6f}) {
    const Ref<MeshRenderer> band = AddTile({0, y, 0.8f}, Rgb(0x808080));
    band->Owner()->Scaled({2, 0.7f, 1});
    band->SharedMaterial()->SetShading(Shading::Cloth);
  }
  const Ref<MeshRenderer> caster = AddTile({}, kRed, 0.3f);
  caster->casts_shadow = true;
  const auto paint_at = [&](Vec2 position) {
    caster->Owner()->SetPosition(Vec3(position, 0));
    return PaintNextFrame().triangles;
  };
  const auto low = [](int i) { return Vec2(0.02f * static_cast<float>(i), -0.6f); };

  // The upper band, which the shadow never reaches, is kept once it has stood still three times.
  std::vector<int> triangles;
  triangles.reserve(6);
  for (int i = 0; i < 6; ++i) triangles.push_back(paint_at(low(i)));
  EXPECT_THAT(triangles, testing::ElementsAre(8, 8, 8, 6, 6, 6));
  EXPECT_EQ(PaintNextFrame().pixels, PaintedWhole());

  // Seen anew, it is steady all the same when the shadow comes to it for a frame and leaves it, which changes its
  // pixels only where the shadow fell, and so both are kept three paintings after they were first seen.
  camera->Owner()->At({0.01f, 0, -10});
  triangles.clear();
  for (const Vec2 position : {low(0), Vec2(0, 0.6f), low(1), low(2), low(3)}) triangles.push_back(paint_at(position));
  EXPECT_THAT(triangles, testing::ElementsAre(8, 8, 8, 6, 6));
  EXPECT_EQ(PaintNextFrame().pixels, PaintedWhole());
}

// A floor that the shadow of a moving caster falls on is kept all the same, and painted again over the kept picture
// only where the shadow falls now or fell when it was kept, also in a frame that paints the kept picture again where
// a model went.
TEST_F(Drawing, AKeptModelThatAMovingShadowReachesLooksAsIfPaintedWholeInEveryFrame) {
  AddCamera();
  Node::Create("Sun")->Turned({20, 45, 0})->Add<Light>();
  const MaterialPtr lit = Material::Create("Floor", Shading::Cloth, Rgb(0x808080));
  AddMesh(Node::Create("Floor")->At({0, 0, 0.8f}), Sheet(8, 2), lit);
  const Ref<MeshRenderer> aside = AddMesh(Node::Create("Aside")->At({0.7f, 0.7f, 0.5f}), Sheet(1, 0.3f), lit);
  const Ref<MeshRenderer> caster = AddTile({}, kRed, 0.4f);
  caster->casts_shadow = true;
  const auto pose = [&](int frame) {
    const float along = 0.06f * static_cast<float>(frame);
    caster->Owner()->At({along - 0.5f, 0.3f * std::sin(along * 4), 0});
    aside->SetEnabled(frame < 9);
  };
  std::vector<std::vector<Color32>> frames;
  for (int frame = 0; frame < 14; ++frame) {
    pose(frame);
    frames.push_back(PaintNextFrame().pixels);
  }
  for (int frame = 0; frame < 14; ++frame) {
    pose(frame);
    EXPECT_EQ(frames[frame], PaintedWhole()) << "frame " << frame;
  }
}

TEST_F(Drawing, PicturesThatTheScreenShowsAreResolvedBeforeTheyAreShownReusedOrRead) {
  constexpr int kSmall = kSide / 2;
  std::vector<RenderTexturePtr> pictures;
  std::vector<Ref<MeshRenderer>> tiles;
  for (const auto& [layer, place] : {std::pair{2, -0.5f}, std::pair{3, 0.5f}}) {
    const Ref<Camera> camera = AddCamera(layer);
    camera->target = RenderTexture::Create(kSmall, kSmall, RenderTexture::Use::Picture);
    tiles.push_back(AddTile({}, kWhite, 2));
    tiles.back()->Owner()->SetLayer(layer);
    const Ref<MeshRenderer> monitor = AddTile({place, 0, 0}, kWhite);
    monitor->Owner()->SetLayer(1);
    monitor->SharedMaterial()->SetTexture(camera->target);
    pictures.push_back(camera->target);
  }
  AddCamera(1)->background = kBlue;

  // The second time round, the screen has its workspace already.
  for (const auto& [left, right] : {std::pair{kRed, kGreen}, std::pair{kGreen, kRed}}) {
    tiles[0]->SharedMaterial()->SetColor(left);
    tiles[1]->SharedMaterial()->SetColor(right);
    RunFrame();
    EXPECT_THAT(OnScreen({-0.5f, 0}), Shows(left));
    EXPECT_THAT(OnScreen({0.5f, 0}), Shows(right));
    EXPECT_THAT(At(*pictures[0], {}), Shows(left));
    EXPECT_THAT(At(*pictures[1], {}), Shows(right));
  }
}

// Where the screen has its workspace already, a smaller picture is painted in a corner of it.
TEST_F(Drawing, APictureThatSharesTheScreensWorkspaceAndTheScreenNeverSeeEachOther) {
  AddCamera(1)->background = kBlue;
  const Ref<MeshRenderer> beside = AddTile({0.5f, 0, 0}, kGreen);
  beside->Owner()->SetLayer(1);
  EXPECT_THAT(OnScreen({0.5f, 0}), Shows(kGreen));

  Ref<Camera> camera;
  const Ref<MeshRenderer> inside = AddFilmedTile(camera);
  camera->background = kWhite;
  for (const auto& [shown, outside] : {std::pair{kRed, kGreen}, std::pair{kGreen, kRed}}) {
    inside->SharedMaterial()->SetColor(shown);
    beside->SharedMaterial()->SetColor(outside);
    RunFrame();
    EXPECT_THAT(OnScreen({-0.5f, 0}), Shows(shown));
    EXPECT_THAT(OnScreen({0.5f, 0}), Shows(outside));
    for (const Vec2 ground : {Vec2(0, 0.8f), Vec2(-0.5f, -0.8f)}) EXPECT_THAT(OnScreen(ground), Shows(kBlue));
    EXPECT_THAT(At(*camera->target, {}), Shows(shown));
    for (const Vec2 corner : {Vec2(-0.9f), Vec2(0.9f), Vec2(0.9f, -0.9f)}) {
      EXPECT_THAT(At(*camera->target, corner), Shows(kWhite));
    }
  }
}

// The screen trades its workspace for the copy of its kept models while a picture painted there is still drawn, and
// sets its models up meanwhile: the picture is resolved from the samples that it was painted into.
TEST_F(Drawing, APictureDrawnInTheScreensWorkspaceKeepsItsSamplesWhenTheScreenStartsFromItsKeptModels) {
  AddCamera(1)->background = kBlue;
  const Ref<MeshRenderer> beside = AddTile({0.5f, 0, 0}, kGreen);
  beside->Owner()->SetLayer(1);
  Ref<Camera> camera;
  const Ref<MeshRenderer> inside = AddFilmedTile(camera);
  camera->background = kWhite;
  const auto at = [](const Painted& painted, Vec2 point) {
    const glm::ivec2 pixel = (point * 0.5f + 0.5f) * Vec2(kSide);
    return painted.pixels[pixel.y * kSide + pixel.x];
  };
  for (const Color shown : {kRed, kGreen, kRed}) {
    for (int i = 0; i < 5; ++i) PaintNextFrame();
    inside->SharedMaterial()->SetColor(shown);
    const Painted painted = PaintNextFrame();
    EXPECT_GT(painted.triangles, 0);
    EXPECT_THAT(at(painted, {-0.5f, 0}), Shows(shown));
    EXPECT_THAT(at(painted, {0.5f, 0}), Shows(kGreen));
    EXPECT_THAT(at(painted, {0, 0.8f}), Shows(kBlue));
    EXPECT_THAT(At(*camera->target, {}), Shows(shown));
    EXPECT_THAT(At(*camera->target, Vec2(0.9f)), Shows(kWhite));
  }
}

TEST_F(Drawing, FramesThatDrawNoModelsLeaveThePictureItsShareOfTheScreensWorkspace) {
  AddCamera(1)->background = kBlue;
  AddTile({0.5f, 0, 0}, kGreen)->Owner()->SetLayer(1);
  EXPECT_THAT(OnScreen({0.5f, 0}), Shows(kGreen));

  Ref<Camera> camera;
  const Ref<MeshRenderer> inside = AddFilmedTile(camera);
  for (const Color shown : {kRed, kGreen, kRed}) {
    inside->SharedMaterial()->SetColor(shown);
    for (int undrawn = 0; undrawn < 4; ++undrawn) RunFrame();
    // Read first, it is painted before the screen and in the screen's workspace.
    EXPECT_THAT(At(*camera->target, {}), Shows(shown));
    EXPECT_THAT(OnScreen({-0.5f, 0}), Shows(shown));
    // A screen painted only now and then keeps no models, nor memory for them.
    EXPECT_EQ(gpu::Painter::Get().WorkspaceCount(), 1);
  }
}

TEST_F(Drawing, APhotoIsPaintedInBandsYetEqualsAPicturePaintedWhole) {
  constexpr int kLarge = 1024;
  const auto add_target = [](RenderTexture::Use use) {
    const Ref<Camera> camera = AddCamera();
    camera->target = RenderTexture::Create(kLarge, kLarge, use);
    return camera->target;
  };
  const RenderTexturePtr whole = add_target(RenderTexture::Use::Picture);
  const RenderTexturePtr photo = add_target(RenderTexture::Use::Photo);
  AddTile({0.2f, 0.1f, 0}, kRed)->Owner()->Turned({30, 0, 20});
  AddTile({-0.2f, -0.1f, -0.1f}, kGreen)->Owner()->Turned({0, 40, -10});
  RunFrame();
  whole->PaintPending();
  [[maybe_unused]] const size_t held = mallinfo2().hblkhd;
  photo->PaintPending();
  // Its tiles borrow the workspace of the picture painted whole: it takes the memory of its pixels, 4 MB, and of a
  // tile's, 1 MB, but none for samples, which would be 8 MB a tile.
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT(mallinfo2().hblkhd - held, size_t{8} << 20);
#endif

  EXPECT_THAT(At(*photo, {0.3f, 0.4f}), Shows(kRed));
  EXPECT_THAT(At(*photo, {-0.3f, -0.3f}), Shows(kGreen));
  const std::vector<Color32>& expected = whole->Pixels();
  const std::vector<Color32>& painted = photo->Pixels();
  ASSERT_EQ(painted.size(), expected.size());
  // Moving the viewport by a band may round an edge's coverage by a step.
  const auto alike = [](Color32 one, Color32 other) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    return near(one.r, other.r) && near(one.g, other.g) && near(one.b, other.b) && near(one.a, other.a);
  };
  int unlike = 0;
  for (size_t i = 0; i < painted.size(); ++i) unlike += !alike(painted[i], expected[i]);
  EXPECT_EQ(unlike, 0);
}

TEST_F(Drawing, PictureOnATransparentGroundHasSmoothEdgesWithoutADarkFringe) {
  const Ref<Camera> camera = AddTargetCamera(RenderTexture::Use::Picture);
  camera->background = kTransparent;
  AddTile({}, kWhite)->Owner()->Turned({0, 0, 20});
  camera->Render();
  int partly_covered = 0;
  for (const Color32 pixel : camera->target->Pixels()) {
    partly_covered += pixel.a > 0 && pixel.a < 255;
    EXPECT_TRUE(pixel.a == 0 || pixel.r > 250);
  }
  EXPECT_GT(partly_covered, 20);
}

TEST_F(Drawing, WithoutMultisamplingFineEdgesAreSmoothedAndTheRestIsLeftAlone) {
  SetQualityLevel(0);
  const Ref<Camera> camera = AddCamera();
  AddTile({}, kWhite)->Owner()->Turned({0, 0, 20});
  const auto greys = [] {
    const TexturePtr screen = CaptureScreen(kSide, kSide);
    return std::ranges::count_if(screen->Pixels(), [](Color32 pixel) { return pixel.r > 10 && pixel.r < 245; });
  };
  EXPECT_EQ(greys(), 0);
  camera->Owner()->Add<FineEdges>();
  EXPECT_GT(greys(), 20);
  EXPECT_THAT(OnScreen({0, 0}), Shows(kWhite));
  EXPECT_THAT(OnScreen({0.9f, 0.9f}), Shows(kBlack));
}

TEST_F(Drawing, CamerasStackByDepthWithTheirLayersAndClearModes) {
  const Ref<Camera> upper = AddCamera(1);
  upper->depth = 1;
  upper->background = kBlue;
  AddCamera(0);
  AddTile({0, 0, 0}, kRed, 2);
  AddTile({0, 0, 5}, kGreen)->Owner()->SetLayer(1);
  AddTile({0, 0, -5}, kWhite, 2)->Owner()->SetLayer(3);

  for (const auto& [clear, middle, corner] : {std::tuple{ClearMode::Color, kGreen, kBlue},
                                              {ClearMode::Depth, kGreen, kRed},
                                              {ClearMode::Nothing, kRed, kRed}}) {
    upper->clear = clear;
    EXPECT_THAT(OnScreen({0, 0}), Shows(middle));
    EXPECT_THAT(OnScreen({0.9f, 0.9f}), Shows(corner));
  }
}

TEST_F(Drawing, MirroredAndFlattenedMeshesDrawAndBacksAndThingsOutOfViewDoNot) {
  AddCamera();
  const Ref<Node> tile = AddTile({}, kRed)->Owner();
  for (const Vec3 scale : {Vec3(-1, 1, 1), Vec3(1, 1, 0), Vec3(-1, -1, 1)}) {
    tile->Scaled(scale);
    EXPECT_THAT(OnScreen({0, 0}), Shows(kRed));
  }
  tile->Scaled(1)->Turned({0, 180, 0});
  EXPECT_THAT(OnScreen({0, 0}), Shows(kBlack));
  tile->At({1.6f, 0, 0});
  EXPECT_EQ(DrawScreenAndWait(kSide, kSide).triangles, 0);
}

TEST_F(Drawing, ACoarseMeshIsDrawnInsteadWhereItsDetailLooksShorterThanAFewPixels) {
  AddCamera();
  const Ref<MeshRenderer> tile = AddTile({}, kRed);
  tile->coarse_mesh = Mesh::Create({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}}, {0, 1, 2});
  // Half the view's height is a unit, so the detail is a quarter of the picture's height.
  tile->coarse_detail = 0.5f;
  const int fine = static_cast<int>(tile->mesh->Triangles().size() / 3);
  const int near = static_cast<int>(MeshRenderer::kCoarsePixels * 4) + 4;
  const int far = static_cast<int>(MeshRenderer::kCoarsePixels * 4) - 4;
  EXPECT_EQ(DrawScreenAndWait(near, near).triangles, fine);
  EXPECT_EQ(DrawScreenAndWait(far, far).triangles, 1);
  tile->Owner()->Scaled(2);
  EXPECT_EQ(DrawScreenAndWait(far, far).triangles, fine) << "as large as a nearer one";
}

TEST_F(Drawing, ACameraThatLetsModelsStrayDrawsBigFiguresWithFewerTrianglesOnceTheyAreWorkedOut) {
  constexpr int kCells = 36;
  const Ref<Camera> camera = AddCamera();
  // Two figures of one mesh, as a customer and her clone.
  const MeshPtr sheet = Sheet(kCells, 0.8f);
  sheet->SetBlendShapes({{.name = "Still", .offsets = {{.vertex = 0}}}});
  const MaterialPtr red = Material::Create("Sheet", Shading::Unlit, kRed);
  AddMesh(Node::Create("Left")->At({-0.5f, 0, 0}), sheet, red);
  AddMesh(Node::Create("Right")->At({0.5f, 0, 0}), sheet, red);
  // Large enough for every triangle to take a sample.
  constexpr int kPixels = 200;
  const Painted whole = PaintNextFrame(kPixels);
  constexpr int kSheet = kCells * kCells * 2;
  EXPECT_EQ(whole.triangles, 2 * kSheet);

  camera->model_error = 0.5f;
  Painted coarse = PaintNextFrame(kPixels);
  EXPECT_EQ(coarse.triangles, whole.triangles) << "while it is worked out beside the frame";
  for (int frame = 0; frame < 4 && coarse.triangles == whole.triangles; ++frame) coarse = PaintNextFrame(kPixels);
  EXPECT_LT(coarse.triangles, kSheet / 5) << "both figures, from one copy";
  EXPECT_EQ(coarse.pixels, whole.pixels);

  camera->orthographic_size = 2;
  EXPECT_LE(PaintNextFrame(kPixels).triangles, coarse.triangles) << "the finer copy, until a coarser one comes";
  camera->orthographic_size = 1;
  camera->model_error = 0;
  EXPECT_EQ(PaintNextFrame(kPixels).triangles, whole.triangles);
}

TEST_F(Drawing, WhatSolidMeshesHideIsLeftOutButNotWhatShowsThroughGlassOrASlit) {
  constexpr int kPixels = 240;
  AddCamera();
  AddTile({0, 0, 1}, kRed, 0.04f);
  const Ref<MeshRenderer> left = AddTile({-0.5f, 0, 0}, kBlue);
  AddTile({0.5f, 0, 0}, kBlue);
  EXPECT_EQ(DrawScreenAndWait(kPixels, kPixels).triangles, 4);

  left->SharedMaterial()->SetBlend(Blend::Alpha);
  EXPECT_EQ(DrawScreenAndWait(kPixels, kPixels).triangles, 6);

  left->SharedMaterial()->SetBlend(Blend::Opaque);
  left->Owner()->At({-0.5f - 2.0f / kPixels, 0, 0});
  EXPECT_THAT(CaptureScreen(kPixels, kPixels)->Pixel(kPixels / 2 - 1, kPixels / 2), Shows(kRed));
}

// A wall of many triangles, nearly all behind a tile, is drawn only within rectangles around what shows of it: a band
// along the top and a slit at the left. A finer one is looked at by several cores in pieces.
TEST_F(Drawing, AWallMostlyHiddenShowsEveryPartThatIsNotHidden) {
  constexpr int kPixels = 240;
  AddCamera();
  const Ref<Node> wall = Node::Create("Wall")->At({0, 0, 1});
  const Ref<MeshRenderer> drawn = AddMesh(wall, Sheet(12, 2.4f), Material::Create("Wall", Shading::Unlit, kBlue));
  AddTile({0.1f, -0.2f, 0}, kRed, 2.0f);
  // The fine one's triangles are a third of those of the whole wall.
  for (const auto& [cells, most_drawn] : {std::pair{12, 2 * 12 * 12 + 2}, {80, 2 * 80 * 80 / 3}}) {
    drawn->mesh = Sheet(cells, 2.4f);
    EXPECT_LE(DrawScreenAndWait(kPixels, kPixels).triangles, most_drawn) << cells;
    const TexturePtr picture = CaptureScreen(kPixels, kPixels);
    for (const Vec2 point : {Vec2(0.0f, 0.9f), Vec2(-0.95f, 0.0f), Vec2(-0.95f, -0.9f), Vec2(0.9f, 0.95f)}) {
      EXPECT_THAT(At(*picture, point), Shows(kBlue)) << cells << ": " << point.x << ", " << point.y;
    }
    for (const Vec2 point : {Vec2(0.0f, 0.0f), Vec2(0.9f, -0.9f), Vec2(-0.8f, 0.7f)}) {
      EXPECT_THAT(At(*picture, point), Shows(kRed)) << cells << ": " << point.x << ", " << point.y;
    }
  }
}

TEST_F(Drawing, WhatASurfaceBakesFollowsItsTextures) {
  AddCamera();
  const TexturePtr mask = Texture::Create(1, 1, ToColor32(kBlack));
  AddTile({0, 0, 0}, kGreen)->SharedMaterial()->SetSurface("cream").SetBlend(Blend::Alpha).SetTexture("_Mask", mask);
  EXPECT_THAT(OnScreen({0, 0}), Shows(ToColor(OnScreen({0.9f, 0.9f}))));
  mask->SetPixel(0, 0, ToColor32(kRed));
  EXPECT_THAT(OnScreen({0, 0}), Shows(kGreen));
}

TEST_F(Drawing, ASurfaceBakesAgainOnlyWhenATextureThatItsBakeReadsChanges) {
  AddCamera();
  // The film's relief is baked from its picture; its mask is read only where it is shown.
  const TexturePtr relief = Texture::Create(1, 1, ToColor32(kGreen));
  const TexturePtr bites = Texture::Create(1, 1, ToColor32(kRed));
  AddTile({0, 0, 0}, kWhite)
      ->SharedMaterial()
      ->SetSurface("film")
      .SetBlend(Blend::Alpha)
      .SetTexture("_Details1Texture", relief)
      .SetTexture("_Mask1", bites);
  const auto draw_calls = [] {
    OnScreen({0, 0});
    return gpu::Painter::Get().TakeStatistics().draw_calls;
  };
  draw_calls();
  const int drawn = draw_calls();
  EXPECT_EQ(draw_calls(), drawn);
  bites->SetPixel(0, 0, ToColor32(kBlack));
  EXPECT_EQ(draw_calls(), drawn) << "a new mask";
  EXPECT_THAT(OnScreen({0, 0}), Shows(ToColor(OnScreen({0.9f, 0.9f})))) << "and the film is gone";
  relief->SetPixel(0, 0, ToColor32(kBlue));
  EXPECT_GT(draw_calls(), drawn) << "a new relief";
}

TEST_F(Drawing, SpritesAndLinesHideBehindModelsAndSortByOrderBeforeDistance) {
  AddCamera();
  AddTile({-0.5f, 0, 0}, kRed);
  const Ref<SpriteRenderer> far = AddStamp({0, 0, 3}, kGreen);
  const Ref<LineRenderer> line = Node::Create("Line")->Add<LineRenderer>();
  line->points = {{-1, 0, 2}, {1, 0, 2}};
  line->width = 0.4f;
  line->color = kBlue;
  EXPECT_THAT(OnScreen({-0.25f, 0}), Shows(kRed));
  EXPECT_THAT(OnScreen({0.25f, 0}), Shows(kBlue));
  far->sorting_order = 1;
  EXPECT_THAT(OnScreen({0.25f, 0}), Shows(kGreen));
}

TEST_F(Drawing, LayeredSurfaceShowsADesignThroughItsMaskAndFollowsEdits) {
  AddCamera();
  const MaterialPtr skin = AddTile({}, kRed, 2)->SharedMaterial();
  skin->SetSurface("layered");
  EXPECT_THAT(OnScreen({0, 0}), Shows(kRed)) << "an empty design is transparent";
  skin->SetTexture("_Details1Texture", Texture::Create(1, 1, ToColor32(kGreen)));
  EXPECT_THAT(OnScreen({0, 0}), Shows(kGreen)) << "an empty mask is white";

  const TexturePtr mask = Texture::Create(1, 2, {ToColor32(kRed), ToColor32(kBlack)});
  skin->SetTexture("_Mask1", mask);
  EXPECT_THAT(OnScreen({0, -0.8f}), Shows(kGreen)) << "row 0 is v = 0";
  EXPECT_THAT(OnScreen({0, 0.8f}), Shows(kRed));
  skin->SetTextureOffset("_Mask1", {0, -1});
  EXPECT_THAT(OnScreen({0, 0.8f}), Shows(kGreen));
  mask->SetPixel(0, 0, ToColor32(kBlack));
  EXPECT_THAT(OnScreen({0, 0.8f}), Shows(kRed));
}

TEST_F(Drawing, LegSurfaceLaysItsDirtByAMapOfItsMeshAndShowsItThroughTheMask) {
  AddCamera();
  // Its v is 0 at the mesh's bottom edge and 1 at its top, wherever the leg stands and however large it is.
  const Ref<MeshRenderer> leg = AddTile({0.2f, 0.5f, 0}, kRed, 2);
  leg->Owner()->Scaled(0.5f);
  const MaterialPtr skin = leg->SharedMaterial();
  skin->SetShading(Shading::Skin).SetSurface("leg").SetVector("_DirtU", {0.5f, 0, 0, 0.5f});
  skin->SetVector("_DirtV", {0, 0.5f, 0, 0.5f});
  const auto dirty = [](Vec2 point) {
    const Color32 pixel = OnScreen(point);
    return pixel.g > pixel.r;
  };
  EXPECT_FALSE(dirty({0.2f, 0.3f})) << "no dirt";

  skin->SetTexture("_Details1Texture", Texture::Create(1, 2, {ToColor32(kGreen), ToColor32(kTransparent)}));
  EXPECT_TRUE(dirty({0.2f, 0.3f}));
  EXPECT_FALSE(dirty({0.2f, 0.8f}));
  skin->SetVector("_DirtV", {0, -0.5f, 0, 0.5f});
  EXPECT_FALSE(dirty({0.2f, 0.3f}));
  EXPECT_TRUE(dirty({0.2f, 0.8f}));
  skin->SetTexture("_Mask1", Texture::Create(1, 1, ToColor32(kBlack)));
  EXPECT_FALSE(dirty({0.2f, 0.8f})) << "scrubbed";
}

TEST_F(Drawing, TinyTrianglesThatMeetNoSampleAreLeftOutAndTheRestCoverTheirSamples) {
  constexpr int kPixels = 64;
  constexpr int kCells = 20;  // Three pixels apart, so that no two triangles reach the same pixel.
  const std::span<const Vec2> places = gpu::SamplePlaces(4);
  if (places.size() != 4) GTEST_SKIP() << "The device does not tell where it takes its samples";

  // Each triangle lies around one pixel, and no sample is so near its edge that rounding could decide it.
  std::mt19937 random(5);
  std::uniform_real_distribution<float> around(-0.3f, 1.3f);
  std::vector<Vec3> positions;
  std::vector<int> triangles;
  std::map<std::pair<int, int>, int> covered;  // Samples of each pixel.
  int drawn = 0;
  for (int cell = 0; cell < kCells * kCells; ++cell) {
    const glm::ivec2 pixel(3 * (cell % kCells) + 1, 3 * (cell / kCells) + 1);
    std::array<Vec2, 3> corners;
    std::map<std::pair<int, int>, int> samples;
    for (bool clear = false; !clear;) {
      for (Vec2& corner : corners) corner = Vec2(pixel) + Vec2(around(random), around(random));
      const float turn = glm::determinant(glm::mat2(corners[1] - corners[0], corners[2] - corners[0]));
      clear = true;
      samples.clear();
      for (int column = pixel.x - 1; column <= pixel.x + 1; ++column) {
        for (int row = pixel.y - 1; row <= pixel.y + 1; ++row) {
          for (const Vec2 place : places) {
            float inside = std::numeric_limits<float>::infinity();  // The distance to the nearest edge.
            for (int i = 0; i < 3; ++i) {
              const Vec2 edge = corners[(i + 1) % 3] - corners[i];
              const Vec2 to = Vec2(column, row) + place - corners[i];
              inside = std::min(inside, glm::determinant(glm::mat2(edge, to)) / glm::length(edge) * glm::sign(turn));
            }
            clear = clear && std::abs(inside) > 0.06f;
            samples[{column, row}] += inside > 0.0f;
          }
        }
      }
    }
    for (const Vec2 corner : corners) positions.push_back(Vec3(corner / (kPixels * 0.5f) - 1.0f, 0.0f));
    for (int i = 0; i < 3; ++i) triangles.push_back(static_cast<int>(positions.size()) - 3 + i);
    int met = 0;
    for (const auto& [at, count] : samples) met += count;
    drawn += met > 0;
    covered.merge(samples);
  }
  ASSERT_GT(drawn, kCells * 2);
  ASSERT_LT(drawn, kCells * kCells - kCells * 2);

  AddCamera();
  AddMesh(Node::Create("Dust"), Mesh::Create(std::move(positions), std::move(triangles)),
          Material::Create("Dust", Shading::Unlit, kWhite))
      ->SharedMaterial()
      ->SetDoubleSided(true);
  EXPECT_EQ(DrawScreenAndWait(kPixels, kPixels).triangles, drawn);
  const TexturePtr picture = CaptureScreen(kPixels, kPixels);
  for (const auto& [pixel, samples] : covered) {
    EXPECT_NEAR(picture->Pixel(pixel.first, pixel.second).r, 255.0f * static_cast<float>(samples) / 4.0f, 2.0f)
        << "pixel " << pixel.first << ", " << pixel.second;
  }
}

TEST_F(Drawing, EverySurfaceAndEveryShadingCompilesAndAMissingSurfaceIsAFault) {
  AddCamera();
  const MaterialPtr material = AddTile({}, kRed, 2)->SharedMaterial();
  for (int shading = 0; shading <= static_cast<int>(Shading::Unlit); ++shading) {
    material->SetShading(static_cast<Shading>(shading));
    EXPECT_GT(OnScreen({0, 0}).r, 100) << shading;
  }
  material->SetShading(Shading::Skin).SetTexture("_NormalMap", Texture::Create(1, 1));
  for (const std::string& path : ListAssets("shaders/surfaces", ".glsl")) {
    material->SetSurface(std::filesystem::path(path).filename());
    EXPECT_EQ(DrawScreenAndWait(kSide, kSide).triangles, 2) << path;
  }
  material->SetSurface("absent");
  CaptureScreen(kSide, kSide);
  expected_faults = 1;
}

TEST_F(Drawing, ACasterShadesWhatLiesBehindItUntilShadowsAreSwitchedOff) {
  AddCamera();
  Node::Create("Sun")->Turned({0, 45, 0})->Add<Light>();
  AddTile({0, 0, 0.8f}, Rgb(0x808080), 2)->SharedMaterial()->SetShading(Shading::Cloth);
  AddTile({-0.4f, 0, 0}, kRed, 0.7f)->casts_shadow = true;
  const int shaded = OnScreen({0.4f, 0}).g;
  const int beside = OnScreen({0.4f, 0.8f}).g;
  SetShadowsEnabled(false);
  EXPECT_LT(shaded, OnScreen({0.4f, 0}).g - 8);
  EXPECT_EQ(beside, OnScreen({0.4f, 0.8f}).g);
}

// Of a lit model that a shadow falls on in part, only the triangles that it may darken look it up, in a draw of their
// own, and the rest look just as they would without any shadow.
TEST_F(Drawing, OnlyTheTrianglesThatAShadowMayDarkenLookItUp) {
  AddCamera();
  Node::Create("Sun")->Turned({0, 45, 0})->Add<Light>();
  const MaterialPtr look = Material::Create("Sheet", Shading::Cloth, Rgb(0x808080));
  AddMesh(Node::Create("Sheet")->At({0, 0, 0.3f}), Sheet(8, 2), look);
  AddTile({-0.5f, 0.5f, 0}, kRed, 0.3f)->casts_shadow = true;
  const auto paint = [] {
    RunFrame();
    gpu::Painter::Get().TakeStatistics();
    std::vector<Color32> pixels = CaptureScreen(kSide, kSide)->Pixels();
    return std::pair{gpu::Painter::Get().TakeStatistics().draw_calls, std::move(pixels)};
  };
  const auto [draw_calls, shadowed] = paint();
  look->SetShading(Shading::Unlit);  // Which no shadow falls on.
  EXPECT_EQ(paint().first, draw_calls - 1);
  look->SetShading(Shading::Cloth);
  SetShadowsEnabled(false);
  const std::vector<Color32> unshadowed = paint().second;

  const auto green = [](const std::vector<Color32>& pixels, Vec2 point) {
    const glm::ivec2 pixel = (point * 0.5f + 0.5f) * static_cast<float>(kSide);
    return pixels[pixel.y * kSide + pixel.x].g;
  };
  EXPECT_LT(green(shadowed, {-0.2f, 0.5f}), green(unshadowed, {-0.2f, 0.5f}) - 8);
  // The lower half, which the shadow cannot reach.
  const auto half = static_cast<std::ptrdiff_t>(kSide * kSide / 2);
  EXPECT_TRUE(std::equal(shadowed.begin(), shadowed.begin() + half, unshadowed.begin()));
}

TEST_F(Drawing, AMeshDrawnWholeOnlyLaterUsesItsTrianglesAsTheyAreThen) {
  AddCamera();
  Node::Create("Sun")->Turned({0, 45, 0})->Add<Light>();
  AddTile({0, 0, 0.8f}, Rgb(0x808080), 2)->SharedMaterial()->SetShading(Shading::Cloth);
  const Ref<MeshRenderer> caster = AddTile({-0.4f, 0, 0}, kRed, 0.7f);
  // The culler has handed over its triangles so far.
  const int unshaded = OnScreen({0.25f, 0.15f}).g;
  ASSERT_EQ(OnScreen({0.55f, -0.15f}).g, unshaded);
  caster->casts_shadow = true;
  EXPECT_LT(OnScreen({0.25f, 0.15f}).g, unshaded - 8);
  EXPECT_LT(OnScreen({0.55f, -0.15f}).g, unshaded - 8);
  caster->mesh->SetTriangles({0, 2, 3});  // Only the lower right half.
  EXPECT_EQ(OnScreen({0.25f, 0.15f}).g, unshaded);
  EXPECT_LT(OnScreen({0.55f, -0.15f}).g, unshaded - 8);
}

TEST_F(Drawing, FrozenBlurKeepsItsPictureAndSparesTheCamerasBelowWhileALiveOneFollows) {
  AddCamera();
  const Ref<MeshRenderer> left_half = AddTile({-1, 0, 0}, kRed, 2);
  const Ref<Camera> upper = AddCamera(1);
  upper->depth = 1;
  upper->clear = ClearMode::Depth;
  const Ref<BlurBackdrop> blur = upper->Owner()->OnLayer(1)->Add<BlurBackdrop>();
  const TexturePtr blurred = CaptureScreen(480, 480);
  EXPECT_THAT(At(*blurred, {-0.5f, 0}), Shows(kRed));
  EXPECT_THAT(At(*blurred, {0.025f, 0}).r, testing::AllOf(testing::Gt(15), testing::Lt(120)));

  left_half->SharedMaterial()->SetColor(kGreen);
  RunFrame();
  EXPECT_EQ(DrawScreenAndWait(kSide, kSide).draw_calls, 1);
  EXPECT_THAT(OnScreen({-0.5f, 0}), Shows(kRed));
  blur->frozen = false;
  EXPECT_THAT(OnScreen({-0.5f, 0}), Shows(kGreen));
}

// An advertisement over the gift boxes hides their frozen blur for seconds; when it goes, the blur shows the scene as
// it was, and the scene is not painted again for it.
TEST_F(Drawing, AFrozenBlurKeepsItsPictureWhileSomethingHidesIt) {
  AddCamera();
  const Ref<MeshRenderer> tile = AddTile({}, kRed, 2);
  AddInterfaceCamera({});
  const Ref<Node> canvas = AddScreenCanvas({}, "Canvas")->Owner();
  AddWidget(canvas, "Blur", kCanvasSize)->Owner()->Add<ScreenBlur>()->Capture();
  EXPECT_THAT(PaintNextFrame().pixels, testing::Each(ToColor32(kRed)));

  tile->SharedMaterial()->SetColor(kGreen);
  const Ref<Node> advert = AddWidget(canvas, "Advert", kCanvasSize)->Owner();
  advert->Add<Image>()->color = kBlue;
  for (int frame = 0; frame < 90; ++frame) PaintNextFrame();
  EXPECT_THAT(OnScreen({}), Shows(kBlue));
  advert->SetActive(false);
  RunFrame();
  EXPECT_EQ(DrawScreenAndWait(kSide, kSide).draw_calls, 1);
  EXPECT_THAT(OnScreen({}), Shows(kRed));
}

// The memory of the screen's kept models stays while it paints none, however long, as the next frames would only make
// it again; what it kept is forgotten, and the models come back as they are.
TEST_F(Drawing, TheKeptModelsMemoryOutlastsAnAdvertisement) {
  AddCamera();
  const Ref<MeshRenderer> tile = AddTile({}, kRed, 1);
  AddInterfaceCamera({});
  const Ref<Node> advert = AddWidget(AddScreenCanvas({}, "Canvas")->Owner(), "Advert", kCanvasSize)->Owner();
  advert->Add<Image>()->color = kBlue;
  advert->SetActive(false);
  // Kept, then never the same twice for longer than the memory would last unused.
  for (int frame = 0; frame < 4; ++frame) PaintNextFrame();
  ASSERT_EQ(gpu::Painter::Get().WorkspaceCount(), 3);
  for (int frame = 0; frame < 200; ++frame) {
    tile->Owner()->At({0.001f * static_cast<float>(frame), 0, 0});
    PaintNextFrame();
  }
  EXPECT_EQ(gpu::Painter::Get().WorkspaceCount(), 3);

  advert->SetActive(true);
  for (int frame = 0; frame < 320; ++frame) PaintNextFrame();
  EXPECT_THAT(OnScreen({}), Shows(kBlue));
  EXPECT_EQ(gpu::Painter::Get().WorkspaceCount(), 3);

  advert->SetActive(false);
  tile->SharedMaterial()->SetColor(kGreen);
  for (int frame = 0; frame < 4; ++frame) {
    const std::vector<Color32> pixels = PaintNextFrame().pixels;
    EXPECT_THAT(pixels[kSide / 2 * kSide + kSide / 2], Shows(kGreen)) << frame;
  }
  EXPECT_EQ(gpu::Painter::Get().WorkspaceCount(), 3);
}

TEST_F(Drawing, ModelsAndParticlesDrawBetweenWidgetsWhateverTheirDepth) {
  AddInterfaceCamera({});
  const Ref<Node> canvas = AddScreenCanvas({}, "Canvas")->Owner();
  AddWidget(canvas, "Panel", kCanvasSize)->Owner()->Add<Image>()->color = kRed;
  AddTile({0, 0, -1000}, kGreen, 400)->Owner()->SetParent(canvas, Keep::Local);
  const Ref<Node> card = AddWidget(canvas, "Card", {200, 200})->Owner();
  card->Add<Image>()->color = kBlue;
  EXPECT_THAT(OnScreen({0.9f, 0}), Shows(kRed));
  EXPECT_THAT(OnScreen({0.55f, 0}), Shows(kGreen));
  EXPECT_THAT(OnScreen({0, 0}), Shows(kBlue));

  AddParticles(card, "Spark", {.speed = 0, .size = 150, .shape = ParticleShape::Square})->Emit(1);
  EXPECT_THAT(OnScreen({0, 0}), Shows(kWhite));
}

TEST_F(Drawing, ABlurWidgetShowsWhatIsBehindItAndSparesDrawingItOnlyWhenItFillsTheScreen) {
  AddCamera();
  AddTile({}, kRed, 2);
  AddInterfaceCamera({});
  const Ref<Node> canvas = AddScreenCanvas({}, "Canvas")->Owner();
  for (const auto& [size, draw_calls] : {std::pair{kCanvasSize * 0.5f, 2}, {kCanvasSize, 1}}) {
    AddWidget(canvas, "Blur", size)->Owner()->Add<ScreenBlur>()->Capture();
    EXPECT_THAT(CaptureScreen()->Pixels(), testing::Each(ToColor32(kRed)));
    EXPECT_EQ(DrawScreenAndWait(540, 960).draw_calls, draw_calls);
  }
}

TEST_F(Drawing, PhotoAdjustments) {
  std::vector<Color32> inverting;
  inverting.reserve(8);
  for (int i = 0; i < 8; ++i) inverting.push_back(ToColor32({1 - i % 2, 1 - i / 4, 1 - i / 2 % 2, 1}));
  const TexturePtr photo = Texture::Create(4, 4, ToColor32({0.8f, 0.4f, 0.2f, 1}));
  const RenderTexturePtr result = RenderTexture::Create(4, 4, RenderTexture::Use::Picture);
  const std::pair<PhotoAdjustments, Vec3> cases[] = {
      {{}, {0.8f, 0.4f, 0.2f}},
      {{.hue = 120}, {0.2f, 0.8f, 0.4f}},
      {{.saturation = -1}, Vec3(0.497f)},
      {{.lightness = 0.5f}, {0.9f, 0.7f, 0.6f}},
      {{.brightness = 0.1f, .contrast = 1}, {1, 0.5f, 0.1f}},
      {{.lookup_table = Texture::Create(4, 2, inverting)}, {0.2f, 0.6f, 0.8f}},
      {{.input_black = 0.2f, .input_white = 0.8f, .gamma = 0.5f, .output_white = 0.9f}, {0.9f, 0.1f, 0}},
      {{.overlay = {1, 1, 0, 1}}, {1, 0.8f, 0}},
      {{.overlay = {1, 1, 0, 1}, .greyscale = 1}, Vec3(0.769f)},
  };
  for (const auto& [adjustments, expected] : cases) {
    AdjustPhoto(photo, adjustments, *result);
    EXPECT_THAT(result->Pixel(1, 1), Shows(Color(expected, 1)));
  }
}

TEST_F(Drawing, ScreenRaysAndProjectionsAgreeForEveryKindOfCamera) {
  const Ref<Camera> camera = Node::Create("Camera")->At({1, 2, -41})->Turned({5, -10, 0})->Scaled(3)->Add<Camera>();
  const Mat4 flat = Camera::OrthographicMatrix(2, camera->Aspect(), 16.5f, 100);
  const Mat4 deep = Camera::PerspectiveMatrix(30, camera->Aspect(), 0.3f, 100);
  for (const Mat4& projection : {flat, deep, flat * 0.5f + deep * 0.5f}) {
    camera->projection = projection;
    const Vec3 point = camera->ScreenToWorldPoint({900, 300, 40});
    EXPECT_THAT(camera->WorldToViewportPoint(point), IsNear(Vec3(900.0f / 1080, 300.0f / 1920, 40)));
    const Ray ray = camera->ScreenPointToRay({900, 300});
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));
  }
  camera->Owner()->At({})->Turned({});
  camera->projection = flat;
  EXPECT_THAT(camera->ScreenPointToRay({1080, 1920}).origin, IsNear(Vec3(1.125f, 2, 16.5f)));
}

TEST(Letterbox, CentresThePortraitPicture) {
  EXPECT_EQ(Letterbox({540, 960}), (Rect{{0, 0}, {540, 960}}));
  EXPECT_EQ(Letterbox({1000, 480}), (Rect{{365, 0}, {635, 480}}));
  EXPECT_EQ(Letterbox({270, 1000}), (Rect{{0, 260}, {270, 740}}));
}

TEST(Mipmaps, AverageTwoByTwoWeightedByAlphaSoThatWhatIsTransparentLeavesNoFringe) {
  struct Case {
    std::array<Color32, 4> block;  // Bottom left, bottom right, top left, top right.
    Color32 halved;
  };
  const Case cases[] = {
      {{{{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}, {43, 0, 0, 255}}}, {26, 0, 0, 255}},
      {{{{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, {252, 0, 0, 64}},
      {{{{0, 8, 0, 0}, {0, 16, 0, 0}, {0, 24, 0, 0}, {0, 33, 0, 0}}}, {0, 20, 0, 0}},
      // Alphas that add up as four equal ones would, yet differ.
      {{{{0, 0, 0, 100}, {0, 0, 0, 100}, {0, 0, 0, 50}, {200, 0, 0, 150}}}, {75, 0, 0, 100}},
  };
  for (const Case& each : cases) {
    const std::vector<Color32> halved = gpu::Halved(each.block, {2, 2});
    ASSERT_EQ(halved.size(), 1u);
    EXPECT_EQ(halved[0], each.halved) << testing::PrintToString(each.block);
  }
  // An odd side repeats its last row or column; the levels go down to one pixel.
  const std::vector<Color32> column{{0, 0, 0, 255}, {90, 0, 0, 255}, {200, 0, 0, 255}};
  EXPECT_THAT(gpu::Halved(column, {1, 3}), testing::ElementsAre(Color32{45, 0, 0, 255}));
  EXPECT_EQ(gpu::MipmapsOf(std::vector<Color32>(5 * 3), {5, 3}).size(), 2u);
}

/// The assets of a test, in a folder of their own that goes with it; the shaders stay where they were.
struct AssetFolder {
  explicit AssetFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / fmt::format("salon-{}-{}", name, getpid())) {
    const std::optional<std::filesystem::path> shaders = FindAssetFile("shaders/common", ".glsl");
    std::filesystem::create_directories(path);
    if (shaders) std::filesystem::create_directory_symlink(shaders->parent_path(), path / "shaders");
    Folders.assets = path;
  }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;
  ~AssetFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

TEST_F(Drawing, PicturesDecodedAheadLookTheSameAndGiveWayToLaterEdits) {
  const AssetFolder folder("ahead");
  std::vector<Color32> checks(kSide * kSide);
  for (int i = 0; i < kSide * kSide; ++i) checks[i] = ToColor32((i / kSide + i % kSide) % 2 ? kRed : kBlue);
  ASSERT_TRUE(Texture::Create(kSide, kSide, checks)->WritePng(folder.path / "Checks.png"));
  AddCamera();

  // A picture decoded ahead may be brought to the device by a painting of the screen before the one that shows it; an
  // edit before or after that still shows.
  enum class Edit { None, Early, Late };
  const auto show = [](bool ahead, Edit edit) {
    const TexturePtr picture = Texture::FromAsset("Checks");
    const Ref<MeshRenderer> tile = AddTile({0, 0, 0}, kWhite, 2);
    tile->SharedMaterial()->SetTexture(picture);
    tile->Owner()->SetActive(false);
    const Node* root = tile->Owner();
    if (ahead) DecodePicturesAhead({&root, 1});
    if (edit == Edit::Early) picture->SetPixel(kSide / 2, kSide / 2, ToColor32(kGreen));
    CaptureScreen(kSide, kSide);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RunFrame();
    CaptureScreen(kSide, kSide);
    if (edit == Edit::Late) picture->SetPixel(kSide / 2, kSide / 2, ToColor32(kGreen));
    tile->Owner()->SetActive(true);
    std::vector<Color32> shown = CaptureScreen(kSide, kSide)->Pixels();
    Destroy(tile->Owner());
    RunFrame();
    return shown;
  };
  for (const Edit edit : {Edit::None, Edit::Early, Edit::Late}) {
    EXPECT_EQ(show(true, edit), show(false, edit)) << static_cast<int>(edit);
    if (edit != Edit::None) {
      EXPECT_NE(show(true, edit), show(true, Edit::None)) << static_cast<int>(edit);
    }
  }
}

// A renderer that the caller says will not be seen has its picture decoded when it is shown: a file that changed
// since shows as it is now, while the picture decoded ahead shows as it was. A backdrop's picture is decoded ahead too.
TEST_F(Drawing, PicturesOfUnseenRenderersAreNotDecodedAhead) {
  const AssetFolder folder("unseen");
  const auto paint = [&](Color color) {
    for (const char* name : {"Seen.png", "Unseen.png", "Backdrop.png"}) {
      ASSERT_TRUE(Texture::Create(kSide, kSide, ToColor32(color))->WritePng(folder.path / name));
    }
  };
  paint(kBlue);
  AddCamera();
  const Ref<MeshRenderer> seen = AddTile({-0.5f, 0, 0}, kWhite);
  const Ref<MeshRenderer> unseen = AddTile({0.5f, 0, 0}, kWhite);
  seen->SharedMaterial()->SetTexture(Texture::FromAsset("Seen"));
  unseen->SharedMaterial()->SetTexture(Texture::FromAsset("Unseen"));
  const Ref<Backdrop> backdrop = Node::Create("Backdrop")->Add<Backdrop>();
  backdrop->picture = Texture::FromAsset("Backdrop");

  const Node* roots[] = {seen->Owner(), unseen->Owner(), backdrop->Owner()};
  const Renderer* left_out[] = {&*unseen};
  DecodePicturesAhead(roots, left_out);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  paint(kRed);
  RunFrame();
  EXPECT_EQ(OnScreen({-0.5f, 0}), ToColor32(kBlue));
  EXPECT_EQ(OnScreen({0.5f, 0}), ToColor32(kRed));
  EXPECT_EQ(OnScreen({0, 0.8f}), ToColor32(kBlue)) << "the backdrop, behind the tiles";
}

// So has an interface's hidden image, such as a transition's.
TEST_F(Drawing, PicturesOfHiddenImagesAreDecodedAhead) {
  const AssetFolder folder("images");
  const auto paint = [&](Color color) {
    ASSERT_TRUE(Texture::Create(kSide, kSide, ToColor32(color))->WritePng(folder.path / "Glyph.png"));
  };
  paint(kBlue);
  AddInterfaceCamera({});
  const Ref<Node> overlay = AddWidget(AddScreenCanvas({}, "Canvas")->Owner(), "Overlay", kCanvasSize)->Owner();
  overlay->Add<Image>()->sprite = Sprite::FromAsset("Glyph");
  overlay->SetActive(false);
  const Node* root = overlay.Pointer();
  DecodeImagesAhead({&root, 1});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  paint(kRed);
  RunFrame();
  overlay->SetActive(true);
  EXPECT_THAT(OnScreen({0, 0}), Shows(kBlue));
}

// A customer comes into view at once, and her first tool and her leg only at the step, a few seconds later: their
// pictures are still the ones decoded ahead then, as files changed since tell, though hers was shown long before.
TEST_F(Drawing, PicturesDecodedAheadOfWhatIsShownLaterWaitApartFromThoseShownAtOnce) {
  const AssetFolder folder("apart");
  const auto paint = [&](const char* name, Color color) {
    ASSERT_TRUE(Texture::Create(kSide, kSide, ToColor32(color))->WritePng(folder.path / name));
  };
  for (const char* name : {"Customer.png", "Leg.png", "Tool.png"}) paint(name, kBlue);
  AddCamera();
  const Ref<MeshRenderer> customer = AddTile({-0.5f, 0.5f, 0}, kWhite);
  const Ref<MeshRenderer> leg = AddTile({-0.5f, -0.5f, 0}, kWhite);
  const Ref<MeshRenderer> tool = AddTile({0.5f, 0, 0}, kWhite);
  leg->Owner()->SetParent(customer->Owner(), Keep::World);
  for (const auto& [tile, name] : {std::pair{customer, "Customer"}, {leg, "Leg"}, {tool, "Tool"}}) {
    tile->SharedMaterial()->SetTexture(Texture::FromAsset(name));
  }
  leg->Owner()->SetActive(false);
  tool->Owner()->SetActive(false);
  const Node* roots[] = {customer->Owner(), tool->Owner()};
  DecodePicturesAhead(roots, {}, HiddenParts::ComeLater);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (int frame = 0; frame < 90; ++frame) PaintNextFrame();
  paint("Leg.png", kRed);
  paint("Tool.png", kRed);
  leg->Owner()->SetActive(true);
  tool->Owner()->SetActive(true);
  EXPECT_EQ(OnScreen({-0.5f, -0.5f}), ToColor32(kBlue));
  EXPECT_EQ(OnScreen({0.5f, 0}), ToColor32(kBlue));
}

// The pictures on the device are kept within a budget, and one that was not drawn lately makes way for those that were.
// A camera's picture that stands unchanged, as the HUD's portrait does between her expressions, still shows what its
// models read: while it is shown, those keep their place, and are not decoded again when it changes.
TEST_F(Drawing, PicturesThatAShownCameraPictureShowsKeepTheirPlaceOnTheDeviceThoughItStandsUnchanged) {
  const AssetFolder folder("shown");
  constexpr int kLargeSide = 2048;  // More than the whole budget.
  ASSERT_TRUE(Texture::Create(kLargeSide, kLargeSide, ToColor32(kWhite))->WritePng(folder.path / "Large.png"));
  const Ref<Camera> screen = AddCamera();
  Ref<Camera> camera;
  const Ref<MeshRenderer> filmed = AddFilmedTile(camera);
  const Ref<MeshRenderer> large = AddTile({0.5f, 0, 0}, kWhite);
  large->SharedMaterial()->SetTexture(Texture::FromAsset("Large"));
  // Whether the filmed picture shows the file as it was first read, after standing unchanged while the monitor was
  // shown or not, with the large one in view all along.
  const auto keeps = [&](bool monitor_shown, Color first, Color then) {
    ASSERT_TRUE(Texture::Create(kSide, kSide, ToColor32(first))->WritePng(folder.path / "Filmed.png"));
    filmed->SharedMaterial()->SetTexture(Texture::FromAsset("Filmed"));
    filmed->Owner()->At({});
    screen->layer_mask = MaskOf(0, 1);
    ASSERT_THAT(PaintNextFrame().pixels[(kSide / 2) * kSide + kSide / 4], Shows(first));
    screen->layer_mask = monitor_shown ? MaskOf(0, 1) : MaskOf(0);
    for (int i = 0; i < 100; ++i) PaintNextFrame();
    // The file changes behind the game's back, so a picture decoded again shows it.
    ASSERT_TRUE(Texture::Create(kSide, kSide, ToColor32(then))->WritePng(folder.path / "Filmed.png"));
    screen->layer_mask = MaskOf(0, 1);
    filmed->Owner()->At({0.1f, 0, 0});
    const Painted painted = PaintNextFrame();
    EXPECT_THAT(painted.pixels[(kSide / 2) * kSide + kSide / 4], Shows(monitor_shown ? first : then)) << monitor_shown;
    EXPECT_THAT(painted.pixels[(kSide / 2) * kSide + kSide * 3 / 4], Shows(kWhite));
  };
  keeps(true, kRed, kBlue);
  keeps(false, kGreen, kBlue);
}

// Pictures beyond the device's budget make room for new ones once they have not been shown for a frame. A picture
// painted within a frame, before the screen's own painting, leaves those that the screen showed in the frame before:
// had they gone, the screen would decode their files again at once. A file that changed on the disk tells which way.
TEST_F(Drawing, APicturePaintedWithinAFrameLeavesTheScreensPicturesOnTheDevice) {
  const AssetFolder folder("budget");
  // Larger than the whole budget.
  constexpr int kLarge = 2048;
  const auto paint = [&](Color color) {
    ASSERT_TRUE(Texture::Create(kLarge, kLarge, ToColor32(color))->WritePng(folder.path / "Large.png"));
  };
  paint(kBlue);
  for (const char* name : {"Small0.png", "Small1.png"}) {
    ASSERT_TRUE(Texture::Create(kSide, kSide, ToColor32(kGreen))->WritePng(folder.path / name));
  }
  const Ref<Camera> screen = AddCamera();
  AddTile({}, kWhite, 2)->SharedMaterial()->SetTexture(Texture::FromAsset("Large"));
  const RenderTexturePtr picture = RenderTexture::Create(kSide, kSide, RenderTexture::Use::Picture);
  const auto paint_picture_of = [&](const char* name) {
    picture->Blit(Texture::FromAsset(name));
    EXPECT_THAT(At(*picture, {0, 0}), Shows(kGreen));
  };

  EXPECT_THAT(OnScreen({0, 0}), Shows(kBlue));
  paint(kRed);
  RunFrame();
  paint_picture_of("Small0");
  EXPECT_THAT(OnScreen({0, 0}), Shows(kBlue));

  // Shown in neither this frame nor the last, it goes.
  screen->SetEnabled(false);
  RunFrames(2);
  paint_picture_of("Small1");
  screen->SetEnabled(true);
  EXPECT_THAT(OnScreen({0, 0}), Shows(kRed));
}

}  // namespace
}  // namespace engine
