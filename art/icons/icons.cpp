// Draws every assets/icons/**/name.svg as the picture "Icons/**/name", at the document's own size.

#include <fstream>
#include <iterator>

#include "kit/canvas.h"
#include "kit/workshop.h"

int main(int argc, char** argv) {
  const std::filesystem::path sources = "assets/icons";
  art::Workshop workshop;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    const std::filesystem::path file = entry.path();
    if (file.extension() != ".svg") continue;
    workshop.Add("Icons/" + file.lexically_relative(sources).replace_extension().generic_string(), [file] {
      std::ifstream text(file);
      return art::DrawSvg(std::string(std::istreambuf_iterator<char>(text), {}));
    });
  }
  return workshop.Run(argc, argv);
}
