// Draws models with the game's own renderer into a contact sheet; docs/art.md has examples.

#include <CLI/CLI.hpp>

#include "engine/assets/model.h"
#include "engine/core/log.h"
#include "engine/frame.h"
#include "preview/contact_sheet.h"

namespace {

// Parts are printed in the order the model stores them, so the indent alone shows the tree. The
// optional pieces follow on the same line: mesh size, then materials in square brackets, then
// blend shapes in angle brackets.
void PrintContents(const engine::Model& model) {
  for (const engine::Model::Part& part : model.parts) {
    std::string indent;
    // Climbs from the part to its root, adding two spaces for each ancestor; a negative parent
    // marks a root. A part whose parent is a child of a root gets four spaces. The walk ends
    // because a parent chain must not loop.
    for (int parent = part.parent; parent >= 0; parent = model.parts[parent].parent) indent += "  ";
    fmt::print("{}{} at ({:.4g}, {:.4g}, {:.4g})", indent, part.name, part.position.x, part.position.y,
               part.position.z);
    if (part.mesh) {
      const engine::Vec3 size = part.mesh->LocalBounds().Size();
      // Three entries of the triangle list make one triangle, so 36 entries print as 12.
      fmt::print(": {} triangles, {:.4g} x {:.4g} x {:.4g}", part.mesh->Triangles().size() / 3, size.x, size.y, size.z);
      for (const engine::MaterialPtr& material : part.materials) fmt::print(" [{}]", material->name);
      for (const engine::BlendShape& shape : part.mesh->BlendShapes()) fmt::print(" <{}>", shape.name);
    }
    fmt::print("\n");
  }
  for (const auto& clip : model.clips) fmt::print("clip {}: {:.3g} s\n", clip->name, clip->seconds);
}

int Run(int argc, char** argv) {
  // The defaults give 4 views x 1 time x 1 weight list, four tiles for each sheet. A list given on
  // the command line replaces its default.
  preview::SheetRequest request{.views = {"0", "35", "90", "180"}, .times = {0}, .weights = {""}};
  std::string output = "preview.png";
  // CLI11 fills WIDTHxHEIGHT into one pair. It starts from the request's own size, so copying it
  // back after parsing changes nothing when --size is absent.
  std::pair size{request.width, request.height};
  bool list = false;

  CLI::App app{"Draws models into a contact sheet: a tile for each combination of weights, time and view."};
  app.add_option("models", request.models, "Asset paths; PATH@NODE hangs one on a node of an earlier one")->required();
  app.add_option("-o,--output", output, "The PNG file to write");
  app.add_option("--views", request.views, "YAW[:PITCH],... of the camera; 0 sees the +z side")->delimiter(',');
  app.add_option("--clip", request.clip, "NAME, or PATH:NAME for a clip of another file");
  app.add_option("--times", request.times, "Moments of the clip, from 0 to 1")->delimiter(',');
  // Has no delimiter, unlike the views and times: a comma here separates shapes within one
  // expression and must stay in the string.
  app.add_option("--weights", request.weights, "SHAPE=WEIGHT,...; one such list for each expression");
  app.add_option("--color", request.colors, "MATERIAL=RRGGBB");
  app.add_option("--texture", request.textures, "MATERIAL=PATH");
  app.add_option("--hide", request.hidden, "Nodes to leave out")->delimiter(',');
  app.add_option("--focus", request.focus, "The node to frame");
  app.add_option("--half-height", request.half_height, "Of the view, in the model's units");
  app.add_option("--size", size, "WIDTHxHEIGHT of a tile")->delimiter('x');
  app.add_option("--columns", request.columns, "Tiles in a row")->check(CLI::PositiveNumber);
  app.add_flag("--list", list, "Print the nodes, materials, blend shapes and clips instead");
  // Returns from Run for --help or bad arguments, before a model is loaded.
  CLI11_PARSE(app, argc, argv);
  std::tie(request.width, request.height) = size;

  bool done = true;
  try {
    if (list) {
      for (const std::string& path : request.models) PrintContents(*engine::LoadModel(path));
    } else {
      done = preview::DrawContactSheet(request)->WritePng(output);
    }
  } catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    done = false;
  }
  // A fault that the engine counted without throwing also fails the run, even if the PNG was
  // written.
  done = done && engine::FaultCount() == 0;
  // Reached after a failure too, because the catch above ends the exception.
  engine::EndRun();
  return done ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& problem) {
    fmt::print(stderr, "preview: {}\n", problem.what());
    return EXIT_FAILURE;
  }
}
