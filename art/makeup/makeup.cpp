// Make-up: the designs, the brushes, and what is laid on the face to apply them.
#include "makeup/makeup.h"

#include "kit/synth.h"

namespace art {
namespace {

/// One stroke of damp cotton over skin.
void Wipe(Output& output) {
  constexpr float kSeconds = 0.45f;
  const synth::Sound wipe = synth::Noise(kSeconds, 17)
                                .BandPass({{0, 1300}, {0.2f, 2400}, {kSeconds, 1600}}, 1.3f)
                                .LowPass(6000)
                                .Shaped({{0, 0}, {0.14f, 1}, {0.25f, 0.8f}, {kSeconds, 0}})
                                .AtLoudness(-27);
  output.Save("MakeUp/Wipe", wipe.samples, synth::kSampleRate);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  art::Workshop workshop;
  art::AddHairCoats(workshop);
  art::AddBrushes(workshop);
  art::AddEyeProps(workshop);
  art::AddEyeShadows(workshop);
  art::AddEyeLiners(workshop);
  art::AddEyeStencils(workshop);
  workshop.Add("MakeUp/Wipe", art::Wipe);
  return workshop.Run(argc, argv);
}
