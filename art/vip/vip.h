#pragma once

#include "kit/model.h"

/// The photo stage and what the VIPs bring along. All are in metres and face +z, as a customer does.
namespace art {

/// The customer's feet stand at the origin.
Model Stage();
Model Stool();

/// He peeks out of a basket whose bottom is the origin. `PuppyHead` tilts; `PuppyEyeL` and `PuppyEyeR` blink.
Model Puppy();

/// These three rest on the origin, and are set on top of the hair.
Model Tiara();
Model PartyHat();
Model FlowerCrown();

/// These are centred on the origin.
Model Handbag();
Model Guitar();
Model ViewFinder();
Model NoteBook();

}  // namespace art
