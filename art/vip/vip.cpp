/*
 * Registers a builder for each model of the photo stage and its VIP props under an asset path. The
 * workshop then acts on the command line, and its result becomes the exit code.
 */
#include "vip/vip.h"

#include "kit/workshop.h"

int main(int argc, char** argv) {
  art::Workshop workshop;
  workshop.Add("Models/Vip/Puppy", art::Puppy);
  workshop.Add("Models/Vip/Stage", art::Stage);
  workshop.Add("Models/Vip/Stool", art::Stool);
  workshop.Add("Models/Vip/Tiara", art::Tiara);
  workshop.Add("Models/Vip/PartyHat", art::PartyHat);
  workshop.Add("Models/Vip/FlowerCrown", art::FlowerCrown);
  workshop.Add("Models/Vip/Handbag", art::Handbag);
  workshop.Add("Models/Vip/Guitar", art::Guitar);
  workshop.Add("Models/Vip/ViewFinder", art::ViewFinder);
  workshop.Add("Models/Vip/NoteBook", art::NoteBook);
  return workshop.Run(argc, argv);
}
