// Draws every assets/icons/**/name.svg as the picture "Icons/**/name", at the document's own size. Each tool also
// gets a grey twin, "Icons/Tools/Grey/name".

#include <fstream>
#include <iterator>

#include "kit/canvas.h"
#include "kit/workshop.h"

namespace {

art::Image DrawIcon(const std::filesystem::path& file) {
  std::ifstream text(file);
  return art::DrawSvg(std::string(std::istreambuf_iterator<char>(text), {}));
}

/// The grey leans to lilac, and is pale enough for the colours to stand out beside it.
art::Color Greyed(art::Vec2, art::Color color) {
  const float brightness = glm::dot(art::Vec3{color}, art::Vec3{0.3f, 0.59f, 0.11f});
  return {glm::mix(art::Vec3{0.42f, 0.38f, 0.5f}, art::Vec3{0.9f, 0.88f, 0.93f}, brightness), color.a};
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path sources = "assets/icons";
  art::Workshop workshop;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".svg") continue;
    workshop.Add("Icons/" + file.lexically_relative(sources).replace_extension().generic_string(),
                 [file] { return DrawIcon(file); });
    if (file.parent_path() != sources / "Tools") continue;
    workshop.Add("Icons/Tools/Grey/" + file.stem().string(),
                 [file] { return art::Image{DrawIcon(file).Change(Greyed)}; });
  }
  return workshop.Run(argc, argv);
}
