/*
 * Tests loading by path below the assets folder: textures, sprites, models and values registered
 * with Provide. The fixture points the global Folders.assets at a temporary folder of its own, so
 * it must do so before anything is written or loaded. Files that a test needs are written first
 * and then asked for without their extension.
 */
#include "engine/assets/resources.h"

#include <unistd.h>

#include "engine/assets/model.h"
#include "engine/storage/storage.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Resources : public EngineTest {
 protected:
  Resources() {
    Folders.assets = home / "assets";
    // Creating the inner folder also creates home and the assets folder above it.
    fs::create_directories(Folders.assets / "Icons");
  }
  ~Resources() override { fs::remove_all(home); }

  fs::path home = fs::temp_directory_path() / fmt::format("salon-resources-{}", getpid());
  // The first pixel is nearly transparent, so a path that loses or scales its colour would show.
  TexturePtr picture = Texture::Create(1, 2, {{1, 2, 3, 4}, {5, 6, 7, 255}});
};

TEST_F(Resources, APictureComesBackAsItWasWrittenAndIsShared) {
  ASSERT_TRUE(picture->WritePng(Folders.assets / "Icons/coin.png"));
  EXPECT_EQ(LoadTexture("Icons/coin")->Pixels(), picture->Pixels());
  EXPECT_EQ(LoadSprites("Icons").at(0)->texture, LoadTexture("Icons/coin"));
  // Writing does not create missing folders; it reports failure.
  EXPECT_FALSE(picture->WritePng(home / "absent/coin.png"));
}

TEST_F(Resources, MissingDamagedAndOutsideFilesAreNotLoaded) {
  // This file is a good picture just outside the assets, so a null result for its paths means that
  // they were refused, not that nothing was there.
  ASSERT_TRUE(picture->WritePng(home / "secret.png"));
  ASSERT_TRUE(WriteFileAtomically(Folders.assets / "noise.png", "no picture"));
  ASSERT_TRUE(WriteFileAtomically(Folders.assets / "noise.glb", "no model, though long enough"));
  const std::filesystem::path absolute = home / "secret";
  for (const char* path : {"absent", "noise", "../secret", "Icons/../../secret", absolute.c_str()}) {
    EXPECT_EQ(LoadTexture(path), nullptr) << path;
  }
  EXPECT_THAT(ListAssets("..", ".png"), testing::IsEmpty());
  EXPECT_EQ(Load<Model>("absent"), nullptr);
  // An absent model gives null, but one that exists and cannot be read throws.
  EXPECT_THROW(Load<Model>("noise"), Fault);
}

TEST_F(Resources, AsynchronousLoadsComeLaterInOrderThenAtOnceAndNeverToADestroyedOwner) {
  Provide<int>("One", [] { return std::make_shared<int>(1); });
  Provide<int>("Two", [] { return std::make_shared<int>(2); });
  const Ref<Node> owner = Node::Create("Owner");
  const Ref<Node> doomed = Node::Create("Doomed");
  std::vector<int> arrived;
  // Null is noted as 0, so a failed load still shows its place in the order.
  const auto note = [&](std::shared_ptr<int> value) { arrived.push_back(value ? *value : 0); };

  for (const char* path : {"Two", "Absent", "One"}) LoadAsync<int>(path, owner, note);
  LoadAsync<int>("One", doomed, note);
  // Destroyed before the frame that delivers, so its 1 must be absent from the list.
  DestroyNow(doomed);
  EXPECT_THAT(arrived, testing::IsEmpty());
  RunFrame();
  // "Two" has been loaded by now, so the callback runs inside this call and no frame follows.
  LoadAsync<int>("Two", owner, note);
  EXPECT_THAT(arrived, testing::ElementsAre(2, 0, 1, 2));
}

}  // namespace
}  // namespace engine
