// The jewellery catalogue and the face gems, in the units of the tray, whose page is 2 wide.

#include "jewellery/pieces.h"
#include "jewellery/stones.h"
#include "kit/snapshot.h"
#include "kit/workshop.h"

namespace art {
namespace {

void SaveStyle(Output& output, const Style& style) {
  Model catalogue(JewelleryMaterials());
  for (const Node& piece : PiecesOf(style)) {
    catalogue.root.children.push_back(piece);
    Model alone(JewelleryMaterials());
    alone.root.children.push_back(piece);
    output.Save("Icons/Jewellery/" + style.name + piece.name,
                Snapshot(alone, {.width = 160, .height = 160, .yaw = 180, .shadow = 0.45f}));
  }
  output.Save("Models/Jewellery/" + style.name, catalogue);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  art::Workshop workshop;
  for (const art::Style& style : art::Styles()) {
    workshop.Add(style.name + " jewellery", [&style](art::Output& output) { art::SaveStyle(output, style); });
  }
  workshop.Add("Models/Jewellery/Beads", art::Beads);
  return workshop.Run(argc, argv);
}
