#pragma once

#include "heads/face_pose.h"
#include "heads/skull.h"
#include "kit/mesh.h"

/// What sits in and on the skin: the +x one of each pair, in head units. Those that take a pose have the same vertices
/// in every pose.
namespace art {

/// The part of the eyeball that can ever show. `mirrored_picture` is for the one that will be mirrored, so that the
/// highlights of both fall on the same side.
Mesh Eyeball(const Skull& skull, bool mirrored_picture);
Mesh Lashes(const Skull& skull, const FacePose& pose);
Mesh Brow(const Skull& skull, const FacePose& pose);
/// Half of the teeth and the tongue, coloured at the vertices.
Mesh Teeth(const Skull& skull, const FacePose& pose);

/// Melts into the side of the skull.
Mesh Ear(const Skull& skull);
/// From the ear's own space (x from the canal to the back of the rim, y up, z out of its hollow) to head units.
Mat4 EarPlacement();

}  // namespace art
