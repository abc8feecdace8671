#pragma once

#include <string>

#include "character/character_controls.h"
#include "content/character/figure.h"

namespace salon {

/// What the steps of building one template share.
struct CustomerBuild {
  const Look& look;
  Ref<Node> root;
  Figure figure;
  Ref<CharacterControls> rig;

  /// Makes `resting` a material that can be painted on, with `working` in its place during her visit.
  void MakePaintable(const MaterialPtr& resting, const MaterialPtr& working) const;
};

/// `wardrobe` picks the clothes that she waits in.
Ref<Node> BuildCustomerTemplate(Ref<Node> shelf, const Look& look, int wardrobe);

// The steps that have a file of their own.

void AddDummyLeg(const CustomerBuild& build);
void AddCompletionEffects(const CustomerBuild& build);
void AddVipProp(const CustomerBuild& build);

/// The leg's model, as `name`, with the big toe's plain nail left out and a node "WorkingNail" in its place.
Ref<Node> AddWorkingLeg(Ref<Node> parent, std::string name);
/// The plain nail, at its parent's origin.
Ref<MeshRenderer> AddPlainNail(Ref<Node> parent);

}  // namespace salon
