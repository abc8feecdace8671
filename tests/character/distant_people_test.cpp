/*
 * Pairs the models whose path ends in "Distant" with their detailed twins and compares the parts
 * that have a mesh by name: material names and bones must match in order, and the number of blend
 * shapes must be equal.
 */
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

std::vector<std::string> MaterialNames(const Model::Part& part) {
  std::vector<std::string> names;
  for (const MaterialPtr& material : part.materials) names.push_back(material->name);
  return names;
}

// A renderer keeps its materials, bones and blend weights when it is given the coarse mesh.
TEST(DistantPeople, EveryCoarseMeshFitsTheRendererOfItsFineTwin) {
  const Playthrough game;
  constexpr std::string_view kSuffix = "Distant";
  int meshes = 0;
  for (const char* folder : {"Models/Figures", "Models/Heads", "Models/Hair"}) {
    for (const std::string& path : ListAssets(folder, ".glb")) {
      if (!path.ends_with(kSuffix)) continue;
      // Cutting the suffix off gives the twin's path: "Models/Hair/BobDistant" would lead to
      // "Models/Hair/Bob".
      const auto fine_model = LoadModel(path.substr(0, path.size() - kSuffix.size()));
      for (const Model::Part& coarse : LoadModel(path)->parts) {
        if (!coarse.mesh) continue;
        SCOPED_TRACE(path + " " + coarse.name);
        const Model::Part& fine = *std::ranges::find(fine_model->parts, coarse.name, &Model::Part::name);
        EXPECT_EQ(MaterialNames(coarse), MaterialNames(fine));
        EXPECT_EQ(coarse.bones, fine.bones);
        EXPECT_EQ(coarse.mesh->BlendShapeCount(), fine.mesh->BlendShapeCount());
        ++meshes;
      }
    }
  }
  // Without this the test would also pass if no path ended in the suffix and nothing had been
  // compared.
  EXPECT_GT(meshes, 0);
}

}  // namespace
}  // namespace playtest
