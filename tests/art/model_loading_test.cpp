/*
 * Saves a small handmade model to a temporary folder, loads it through the engine and compares the
 * result with the recipe. The fixture writes the file before each test and removes the folder
 * afterwards. The tests cover the plain contents, reading ahead against reading on demand, several
 * queued reads with a damaged file among them, and the skin as posed by a clip.
 */
#include <unistd.h>

#include <thread>

#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/assets/model_cache.h"
#include "engine/assets/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/storage.h"
#include "kit/output.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

/// A lopsided arm, so that a mirroring left undone shows.
art::Model Arm() {
  art::Mesh mesh;
  mesh.positions = {{0.1f, 0, 0}, {0.2f, 1, 0}, {2, 0, 0.3f}, {2, 1, 0.4f}};
  mesh.normals.assign(4, glm::normalize(Vec3(0.2f, 0, -1)));
  mesh.uvs = {{0, 0.1f}, {0, 0.8f}, {1, 0.1f}, {1, 0.8f}};
  mesh.colors.assign(4, Rgb(0x804020));
  // The numbers index `model.bones`, where 0 is the shoulder and 1 the elbow. The last vertex
  // follows both, 0.3 to 0.7, so a mix-up of bones or weights would move it.
  mesh.weights = {{}, {}, {.bones = {1, 0, 0, 0}}, {.bones = {0, 1, 0, 0}, .weights = {0.3f, 0.7f, 0, 0}}};
  // Only vertex 1 moves, and by different amounts in x and y, so a wrong vertex or swapped axes
  // would show.
  mesh.shapes = {{.name = "Bulge", .position_offsets = {{0, 0, 0}, {0.5f, 0.25f, 0}, {0, 0, 0}, {0, 0, 0}}}};
  // The second triangle starts at 2 and not at its lowest index, so a change in the order of the
  // corners is noticed.
  mesh.sub_meshes = {{"Sleeve", {0, 1, 2}}, {"Cuff", {2, 1, 3}}};

  // Two pixels, the brightness of each taken from its uv.y, are enough to reveal a picture stored
  // upside down.
  const art::Image darker_below(1, 2, [](Vec2 uv) { return Color(Vec3(uv.y), 1); });
  art::Model model({art::Cloth("Sleeve", Rgb(0xff88aa)).Textured({"Cloth/Stripe", darker_below}), art::Glass("Cuff")});
  model.Add("Arm", mesh);
  model.Add("Shoulder").At({0.1f, 0.2f, 0}).Turned(10, 20, 30).Add("Elbow").At({1, 0, 0});
  model.bones = {"Shoulder", "Elbow"};
  art::Clip& wave = model.clips.emplace_back(art::Clip{.name = "Wave", .loop = true, .events = {{0.5f, "Hello"}}});
  // At second 1 the elbow is exactly on a key, while the shoulder is between two. A pose taken
  // there tests both cases.
  wave.tracks["Elbow"].rotations = {{0, kNoRotation}, {1, Euler(20, 40, 70)}, {2, kNoRotation}};
  wave.tracks["Shoulder"].positions = {{0, {0, 0, 0}}, {2, {1, 2, 3}}};
  return model;
}

class ModelLoading : public EngineTest {
 protected:
  // `folder` and `made` have initialisers of their own and are ready before this body runs. The
  // engine must look in the same folder into which the model is saved.
  ModelLoading() {
    Folders.assets = folder;
    art::Output(folder).Save("Models/Arm", made);
  }
  ~ModelLoading() override { std::filesystem::remove_all(folder); }

  // The process id keeps test runs that go on at the same time out of each other's folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("salon-models-{}", getpid());
  art::Model made = Arm();
};

TEST_F(ModelLoading, TheGameSeesWhatTheRecipeMade) {
  const art::Mesh& source = made.Find("Arm").mesh;
  const MeshPtr mesh = LoadModel("Models/Arm")->MeshNamed("Arm");
  EXPECT_EQ(mesh->Positions(), source.positions);
  EXPECT_THAT(mesh->SubMesh(1), testing::ElementsAre(2, 1, 3));
  EXPECT_THAT(mesh->Normals()[0], IsNear(source.normals[0]));
  EXPECT_THAT(mesh->Uvs()[1], IsNear(source.uvs[1]));
  EXPECT_EQ(mesh->Colors()[0], ToColor32(source.colors[0]));

  const Ref<SkinnedMeshRenderer> renderer = AddModel({}, "Models/Arm")->GetInChildren<SkinnedMeshRenderer>();
  renderer->SetBlendWeight(renderer->BlendShapeIndex("Bulge"), 100);
  // A weight of 100 applies the shape in full: (0.2, 1, 0) plus (0.5, 0.25, 0) gives (0.7, 1.25,
  // 0).
  EXPECT_THAT(renderer->Bake()->Positions()[1], IsNear(Vec3(0.7f, 1.25f, 0)));

  const MaterialPtr sleeve = renderer->SharedMaterial(0);
  EXPECT_THAT(sleeve->GetColor(), IsNear(Rgb(0xff88aa)));
  EXPECT_EQ(sleeve->State().shading, Shading::Cloth);
  // Row 0 has to be the darker one, as in the recipe, where brightness grows with uv.y.
  EXPECT_LT(sleeve->GetTexture()->Pixel(0, 0).r, sleeve->GetTexture()->Pixel(0, 1).r);
  EXPECT_EQ(renderer->SharedMaterial(1)->State().blend, Blend::Alpha);
}

// A model read in the background, and taken some frames later, is handed over whole: the same as one read when it
// is wanted.
TEST_F(ModelLoading, AModelReadAheadIsTheModelReadOnDemand) {
  PrefetchModel("Models/Arm");
  // Gives the background read time to finish before the file is moved away.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Once read, the file is not wanted again: the frames between, and other reads, keep what was read.
  const std::filesystem::path file = folder / "Models/Arm.glb";
  // With the file out of its place, `LoadModel` can succeed only with what has already been read.
  std::filesystem::rename(file, folder / "Arm.glb");
  RunFrames(3);
  // No such file has been saved, so this is also a read that fails, and it must not disturb the
  // one that is waiting.
  PrefetchModel("Models/Other");
  const std::shared_ptr<const Model> ahead = LoadModel("Models/Arm");
  // Put back before the first assertion, because the read on demand below needs it.
  std::filesystem::rename(folder / "Arm.glb", file);
  ASSERT_TRUE(ahead);
  // Without this the second load could return the cached model, and the comparison would be of one
  // object with itself. `ahead` shares ownership and stays valid.
  Unload("Models/Arm");
  const std::shared_ptr<const Model> on_demand = LoadModel("Models/Arm");
  // Compares the pointers, not the contents, and so proves that there were two reads.
  ASSERT_NE(ahead, on_demand);

  ASSERT_EQ(ahead->parts.size(), on_demand->parts.size());
  for (size_t i = 0; i < ahead->parts.size(); ++i) {
    const Model::Part& part = ahead->parts[i];
    const Model::Part& again = on_demand->parts[i];
    SCOPED_TRACE(part.name);
    EXPECT_EQ(part.name, again.name);
    EXPECT_EQ(part.parent, again.parent);
    EXPECT_EQ(part.position, again.position);
    EXPECT_EQ(part.bones, again.bones);
    EXPECT_EQ(part.materials.size(), again.materials.size());
    // Either both parts have a mesh or neither has. This must stop the test on failure, as the
    // lines below use both pointers.
    ASSERT_EQ(part.mesh == nullptr, again.mesh == nullptr);
    if (!part.mesh) continue;
    EXPECT_EQ(part.mesh->Positions(), again.mesh->Positions());
    EXPECT_EQ(part.mesh->Normals(), again.mesh->Normals());
    EXPECT_EQ(part.mesh->Uvs(), again.mesh->Uvs());
    EXPECT_EQ(part.mesh->Triangles(), again.mesh->Triangles());
    ASSERT_EQ(part.mesh->BlendShapeCount(), again.mesh->BlendShapeCount());
    for (int shape = 0; shape < part.mesh->BlendShapeCount(); ++shape) {
      const BlendShape& offsets = part.mesh->BlendShapes()[shape];
      const BlendShape& again_offsets = again.mesh->BlendShapes()[shape];
      EXPECT_EQ(offsets.name, again_offsets.name);
      // Fatal as well, since the loop indexes both lists by the length of the first.
      ASSERT_EQ(offsets.offsets.size(), again_offsets.offsets.size());
      for (size_t k = 0; k < offsets.offsets.size(); ++k) {
        EXPECT_EQ(offsets.offsets[k].vertex, again_offsets.offsets[k].vertex);
        EXPECT_EQ(offsets.offsets[k].position, again_offsets.offsets[k].position);
      }
    }
  }
  EXPECT_EQ(ahead->clips.size(), on_demand->clips.size());
}

// Reads that can wait are queued. Whatever order they are taken in, each is handed over whole, and a damaged file
// among them spoils none of the others. One that is never taken does not hold up the end of the run.
TEST_F(ModelLoading, ModelsReadAheadInTurnAreAllHandedOver) {
  for (const char* path : {"Models/Second", "Models/Untaken"}) art::Output(folder).Save(path, made);
  // The text begins with the four letters that open a binary glTF file, so a look at those alone
  // would not reject it.
  ASSERT_TRUE(WriteFileAtomically(folder / "Models/Damaged.glb", "glTF, but not really"));
  for (const char* path : {"Models/Damaged", "Models/Arm", "Models/Second", "Models/Untaken"}) {
    PrefetchModel(path, Haste::Later);
  }

  // Takes the third in the queue first, while the damaged file and the arm were queued before it.
  const std::shared_ptr<const Model> second = LoadModel("Models/Second");
  // The error comes out where the damaged model is asked for, not at the prefetch or in the load
  // of another model.
  EXPECT_ANY_THROW(LoadModel("Models/Damaged"));
  RunFrames(3);
  // Taken some frames later than the second model, to cover a read that has been waiting.
  const std::shared_ptr<const Model> arm = LoadModel("Models/Arm");
  for (const std::shared_ptr<const Model>& model : {arm, second}) {
    ASSERT_TRUE(model);
    EXPECT_EQ(model->MeshNamed("Arm")->Positions(), made.Find("Arm").mesh.positions);
    EXPECT_EQ(model->ClipNamed("Wave")->tracks.size(), made.clips[0].tracks.size());
  }
}

TEST_F(ModelLoading, AClipPosesTheSkinAsInTheWorkshop) {
  const std::shared_ptr<const Clip> wave = LoadModel("Models/Arm")->ClipNamed("Wave");
  EXPECT_TRUE(wave->loop);
  EXPECT_EQ(wave->events.at(0).name, "Hello");

  // The node's own scale and turn must not enter the baked positions: the expected ones below come
  // from the recipe, which knows of neither.
  const Ref<Node> arm = AddModel({}, "Models/Arm")->Scaled(10)->Turned({0, 180, 0});
  auto graph = std::make_shared<AnimatorGraph>();
  graph->layers.push_back({.states = {{.name = "Wave", .clip = wave}}});
  // Moves the animator one second on, to the same moment at which the recipe is posed below.
  arm->Add<Animator>(graph)->Advance(1);
  const MeshPtr posed = arm->GetInChildren<MeshRenderer>()->Bake();
  // The recipe poses its own mesh, so the engine's skinning is compared with a separate
  // calculation and not with stored numbers.
  const art::Mesh expected = made.Flattened(made.clips[0], 1);
  for (int i = 0; i < 4; ++i) EXPECT_THAT(posed->Positions()[i], IsNear(expected.positions[i])) << i;
}

}  // namespace
}  // namespace engine
