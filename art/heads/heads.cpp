/*
 * Registers the jobs that write heads, highlights, ray surfaces, hair, glasses and face pictures,
 * then hands the command line to the Workshop. Each look in HeadLooks yields three jobs: its head,
 * its surfaces and its hair.
 */
#include "heads/face_highlights.h"
#include "heads/face_paint.h"
#include "heads/glasses.h"
#include "heads/hair_styles.h"
#include "heads/head.h"
#include "kit/workshop.h"
#include "people/distant.h"
#include "people/skin_tones.h"

namespace art {
namespace {

/// Every variant, also those that no head's file starts with.
void SaveFacePictures(Output& output) {
  // Pictures depend on tone and sex, not on the look, so each tone is saved twice.
  for (size_t tone = 0; tone < kSkinTones.size(); ++tone) {
    for (bool is_man : {false, true}) {
      output.Save(WholeFacePicture(is_man, tone));
      output.Save(EyeAreaPicture(is_man, tone));
    }
  }
  for (int iris = 0; iris < kIrisCount; ++iris) output.Save(EyeballPicture(iris));
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  art::Workshop workshop;
  workshop.Add("Faces", art::SaveFacePictures);
  for (const art::HeadLook& look : art::HeadLooks()) {
    // Holding the look by reference works because HeadLooks returns a static list.
    workshop.Add(look.name, [&look](art::Output& output) {
      art::Model head = art::Head(look);
      art::SaveWithDistantCopy(output, "Models/Heads/" + look.name, head, {{"Face", 0.4f}});
      output.Save("Models/Heads/" + look.name + "Highlights", art::FaceHighlights(look, head.Find("Face").mesh));
    });
    workshop.Add("Models/Heads/" + look.name + "Surfaces", [&look] { return art::HeadSurfaces(look); });
    workshop.Add(look.hair, [&look](art::Output& output) {
      art::SaveWithDistantCopy(output, "Models/Hair/" + look.hair, art::Hair(look.hair, look.hair_color),
                               {{"Hair", 0.4f}});
    });
  }
  for (const std::string& style : art::GlassesStyleNames()) {
    // The name is copied, so the job does not rely on the list of styles outliving this loop.
    workshop.Add("Models/Glasses/" + style, [style] { return art::Glasses(style); });
  }
  return workshop.Run(argc, argv);
}
