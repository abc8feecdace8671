/*
 * Runs recipes through a Workshop into a temporary folder and examines what comes out: a good
 * model is read back with tinygltf, a spoilt one is judged by its exit code and its message on
 * stderr. Both start from a one-triangle model that the test changes before the recipe returns it.
 * The last two tests need no folder: one draws the same red square in three ways and compares
 * pixels, the other trims a ball and inspects the edge that is left.
 */
#include "kit/workshop.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <cstring>
#include <limits>

#include "kit/canvas.h"
#include "kit/skinning.h"
#include "kit/snapshot.h"
#include "kit/solids.h"
#include "kit/trim.h"

namespace art {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed = Rgb(0xff0000);

class WorkshopTest : public testing::Test {
 protected:
  ~WorkshopTest() override { std::filesystem::remove_all(folder_); }

  int Run(const Workshop& workshop) const {
    // Laid out like the arguments of main, with the program's name first, so the folder makes the
    // count 2.
    const char* arguments[] = {"workshop", folder_.c_str()};
    return workshop.Run(2, arguments);
  }

  // The process id keeps test processes that run side by side apart. Tests within one process get
  // the same name, so the destructor has to empty the place for the next one.
  const std::filesystem::path folder_ =
      std::filesystem::path(testing::TempDir()) / fmt::format("workshop-{}", getpid());
};

template <class T>
std::vector<T> Read(const tinygltf::Model& file, int accessor) {
  // Copies the accessor's whole buffer view and looks at neither the accessor's own offset and
  // count nor a stride. It therefore suits tightly packed views that serve one accessor, in the
  // first buffer, with T matching the stored type.
  const tinygltf::BufferView& view = file.bufferViews.at(file.accessors.at(accessor).bufferView);
  std::vector<T> values(view.byteLength / sizeof(T));
  std::memcpy(values.data(), &file.buffers.at(0).data.at(view.byteOffset), view.byteLength);
  return values;
}

// The uv of a corner repeats its x and y, so a single corner shows which axis the export has
// flipped.
Model OneTriangle() {
  Mesh mesh;
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}) mesh.AddVertex({corner, 0}, corner, kForward);
  mesh.AddTriangle(0, 1, 2);
  return {"Triangle", mesh, {Matte("Paint")}};
}

TEST_F(WorkshopTest, WritesModelsInTheFormatsOwnConventions) {
  Model model = OneTriangle();
  model.materials[0].texture = {"Textures/Paint", Image(1, 2, [](Vec2 uv) { return uv.y > 0.5f ? kRed : kBlack; })};
  model.Add("Bone").At({2, 0, 0});
  model.bones = {"Bone"};
  // Bone 0 is an index into model.bones, where it stands for "Bone".
  BindRigid(model.Find("Triangle").mesh, 0);
  Clip& clip = model.clips.emplace_back(Clip{.name = "Turn", .events = {{0.5f, "Halfway"}}});
  clip.tracks["Bone"].rotations = {{0, Euler(0, 90, 0)}};
  Workshop workshop;
  workshop.Add("Models/Test/Triangle", [&] { return model; });
  ASSERT_EQ(Run(workshop), EXIT_SUCCESS);

  tinygltf::Model file;
  std::string error, warning;
  ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, folder_ / "Models/Test/Triangle.glb"));
  const tinygltf::Primitive& primitive = file.meshes.at(0).primitives.at(0);
  // The export mirrors x, so (1, 0, 0) becomes (-1, 0, 0).
  EXPECT_EQ(Read<Vec3>(file, primitive.attributes.at("POSITION")).at(1), Vec3(-1, 0, 0));
  // glTF measures v from the top, so the corner's uv (0, 1) is written as (0, 0).
  EXPECT_EQ(Read<Vec2>(file, primitive.attributes.at("TEXCOORD_0")).at(2), Vec2(0, 0));
  // Mirroring one axis turns a triangle's front to the back, so two corners swap to keep it facing
  // the same way.
  EXPECT_THAT(Read<uint32_t>(file, primitive.indices), ElementsAre(0, 2, 1));
  // The bone at x = 2 is written at -2, and the inverse of that moves by +2. Column 3 of a glm
  // matrix holds the translation.
  EXPECT_EQ(Read<Mat4>(file, file.skins.at(0).inverseBindMatrices).at(0)[3], Vec4(2, 0, 0, 1));
  // The output is a quaternion in the order x, y, z, w. A turn of 90 degrees about y has a
  // positive y, and mirroring x reverses the turn.
  EXPECT_LT(Read<Vec4>(file, file.animations.at(0).samplers.at(0).output).at(0).y, 0);
  EXPECT_EQ(file.animations[0].extras.Get("events").Get(0).Get("name").Get<std::string>(), "Halfway");
  EXPECT_THAT(file.images.at(0).image, ElementsAre(255, 0, 0, 255, 0, 0, 0, 255)) << "the top row comes first";
}

TEST_F(WorkshopTest, FailsWithTheNameOfABadRecipe) {
  // Pairs a piece of the expected message with a function that spoils the model. The triangle has
  // one material, "Paint", and lists no bones, so "Missing" and bone 3 refer to nothing.
  const std::pair<const char*, void (*)(Model&)> mistakes[] = {
      {"no material is named", [](Model& model) { model.Find("Triangle").mesh.Material("Missing"); }},
      {"not finite",
       [](Model& model) { model.Find("Triangle").mesh.positions[1].x = std::numeric_limits<float>::quiet_NaN(); }},
      {"bone that is not listed", [](Model& model) { BindRigid(model.Find("Triangle").mesh, 3); }},
      {"no node is named", [](Model& model) { model.clips.emplace_back().tracks["Missing"].scales[0] = Vec3(1); }}};
  for (const auto& [complaint, spoil] : mistakes) {
    Model model = OneTriangle();
    spoil(model);
    Workshop workshop;
    workshop.Add("Models/Bad", [&] { return model; });
    // Captured anew for each mistake, so an earlier message cannot satisfy a later check.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(workshop), EXIT_FAILURE);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr("Models/Bad"), HasSubstr(complaint)));
  }
}

TEST(Pictures, CanvasSvgAndSnapshotAgreeOnWhichWayIsUp) {
  // The square belongs in the upper right quarter. The canvas and the snapshot's frame run from -1
  // to 1 with y up, while SVG counts y downwards, so there the square begins at y = 0.
  Canvas canvas(8, 8);
  canvas.Fill(Contour::Rectangle({0.5f, 0.5f}, {1, 1}), kRed);
  const Image svg = DrawSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
                                 <rect x="4" width="4" height="4" fill="red"/></svg>)");
  const Model square("Square", Sheet({1, 1}).Move({0.5f, 0.5f, 0}), {Unlit("Paint", kRed)});
  const Image snapshot = Snapshot(square, {.width = 8, .height = 8, .frame = Bounds{Vec3(-1), Vec3(1)}, .margin = 0});
  for (const Image& picture : {canvas.ToImage(), svg, snapshot}) {
    // Image::At counts rows from the bottom, so (6, 6) lies in the upper right quarter. A picture
    // upside down would fill (6, 1) instead, and a mirrored one (1, 6).
    EXPECT_LT(glm::distance(picture.At(6, 6), kRed), 0.01f);
    EXPECT_EQ(picture.At(1, 6).a, 0);
    EXPECT_EQ(picture.At(6, 1).a, 0);
  }
}

TEST(Trim, LeavesOneCleanBorder) {
  Mesh ball = Shape::Ball({0, 0, 0}, 1).ToMesh(400);
  // A closed ball has no border, so the one found comes from the cut. Its points must lie on the
  // plane y = 0.3 itself, not at nearby corners of the coarse mesh.
  const std::vector<Path> borders = Borders(Trim(ball, [](Vec3 point) { return point.y - 0.3f; }));
  ASSERT_EQ(borders.size(), 1u);
  for (Vec3 point : borders[0]) EXPECT_NEAR(point.y, 0.3f, 1e-5f);
}

}  // namespace
}  // namespace art
