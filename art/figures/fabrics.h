#pragma once

#include "kit/material.h"
#include "kit/workshop.h"

/// The pictures on clothes. Any shirt fabric suits any everyday top, and likewise for trousers and shoes.
namespace art {

inline constexpr int kGoldShoes = 7;
inline constexpr int kDarkShoes = 8;

/// Each throws for a number that has no picture.
Texture ShirtFabric(int number);
Texture TrouserFabric(int number);
Texture ShoeFabric(int number);
Texture FrockFabric(int number);
Texture JumpsuitFabric(int number);
Texture SuitFabric(int number);
Texture UniformFabric();

/// Adds a recipe for every fabric.
void AddFabrics(Workshop& workshop);

}  // namespace art
