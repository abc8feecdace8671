/*
 * Registers a builder under the output name of each piercing picture and model, then passes the
 * command line to Run, whose result becomes the exit code. The loop's jobs copy the skin number,
 * since the loop is over before Run starts.
 */
#include "piercing/piercing.h"

#include "kit/snapshot.h"
#include "kit/workshop.h"

int main(int argc, char** argv) {
  using namespace art;
  Workshop workshop;
  for (int skin = 0; skin < kSkinCount; ++skin) {
    const std::string name = "Piercing/Skin" + std::to_string(skin);
    workshop.Add(name, [skin] { return ToolSkin(skin); });
    workshop.Add("Icons/" + name, [skin] { return Snapshot(Gun(ToolSkin(skin)), {.yaw = -80, .roll = -15}); });
  }
  workshop.Add("Models/Piercing/Pen", MarkerPen);
  workshop.Add("Models/Piercing/Needle", StraightNeedle);
  workshop.Add("Models/Piercing/CurvedNeedle", CurvedNeedle);
  workshop.Add("Models/Piercing/Gun", [] { return Gun(Texture{std::string{"Piercing/Skin0"}}); });
  workshop.Add("Models/Piercing/Tray", JewelleryTray);
  workshop.Add("Piercing/PremiumCard", PremiumCard);
  workshop.Add("Models/Piercing/BeadBox", BeadBox);
  return workshop.Run(argc, argv);
}
