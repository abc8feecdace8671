/*
 * Registers the outputs of the leg and foot spa with one workshop, whose Run gives the exit code.
 * A skin's job copies its arguments and runs the recipe once for model and icon.
 */
#include "spa/spa.h"

#include "kit/snapshot.h"

namespace art {

void AddSkin(Workshop& workshop, const std::string& name, std::function<Model()> recipe, float roll) {
  workshop.Add(name, [=](Output& output) {
    const Model model = recipe();
    output.Save("Models/Spa/" + name, model);
    output.Save("Icons/Spa/" + name, Snapshot(model, {.pitch = -8, .roll = roll, .margin = 0.1f}));
  });
}

}  // namespace art

int main(int argc, char** argv) {
  art::Workshop workshop;
  art::AddFootFilms(workshop);
  art::AddWax(workshop);
  art::AddBasin(workshop);
  art::AddApplicators(workshop);
  art::AddBottles(workshop);
  art::AddShower(workshop);
  return workshop.Run(argc, argv);
}
