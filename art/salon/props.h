#pragma once

#include "salon/piece.h"

/// The small things that stand about. Each has its origin at the middle of its foot.
namespace art::salon {

/// One of the salon's bright colours; any index will do.
Color Candy(int index);

Mesh PolishBottle(Color color);
/// `count` bottles of polish along x, centred.
Mesh PolishRow(int count, int first_color);
/// A pump bottle, a jar, a flask or a tube, by index.
Mesh Cosmetic(int index);
Mesh CosmeticRow(int count, int first);
/// Three rolled towels in a stack, their ends to the front.
Mesh Towels(Color color);
Mesh Books(int count, int first_color);
/// A board on two brackets, from the wall at z = 0; its top is at y = 0.
Mesh Shelf(float width);
/// A square cushion, standing on its edge about its own middle.
Mesh Pillow(float size, Color color);
/// Plump figures of the x-y plane, about their own middle.
Mesh PuffyHeart(float width, float depth);
Mesh PuffyStar(float radius, float depth);

/// Grows from the origin along +z, face up, and droops by a share of its length.
Mesh Leaf(float length, float width, float droop, Color color);
/// Open to -z, about its own middle.
Mesh Blossom(float radius, Color color, int petals = 5);
Mesh Pot(float radius, float height, Color color);
/// A tuft of pointed leaves in a small pot.
Mesh Succulent(Color pot);
/// A small vase of flowers.
Mesh Posy(Color vase, Color flowers);
/// A pot that overflows with trailing stems, the longest `drop` long.
Mesh Ivy(float drop, Color pot);

}  // namespace art::salon
