/*
 * Fills one workshop with the skin care assets, then runs it.
 */
#include "skin_care/skin_care.h"

int main(int argc, char** argv) {
  art::Workshop workshop;
  art::AddStrips(workshop);
  art::AddFaceMask(workshop);
  art::AddBlackheads(workshop);
  art::AddCup(workshop);
  return workshop.Run(argc, argv);
}
