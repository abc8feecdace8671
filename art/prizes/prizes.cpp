/*
 * Fills one workshop with four groups before running it on the command line.
 */
#include "prizes/prizes.h"

int main(int argc, char** argv) {
  art::Workshop workshop;
  art::AddInfluencers(workshop);
  art::AddAccessories(workshop);
  art::AddPhotoEffects(workshop);
  art::AddGiftBoxes(workshop);
  return workshop.Run(argc, argv);
}
