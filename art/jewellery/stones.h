#pragma once

#include <string>
#include <vector>

#include "kit/material.h"
#include "kit/solids.h"

/// What jewellery is made of. Everything has its back near z = 0 and shows its front to +z.
namespace art {

/// The metals, stones and enamels, which meshes name.
std::vector<Material> JewelleryMaterials();

/// Figures about the origin that reach to a radius of about 1.
Outline RoundFigure(int corners = 10);
Outline StarFigure();
Outline HeartFigure(int points = 32);
Outline DropFigure(int points = 28);
/// The right half of a figure, listed from the top down, and its mirror image.
Outline Symmetric(Outline half);
Outline Scaled(Outline figure, float factor);

/// A faceted stone. The whole figure must be visible from the origin.
Mesh CutStone(const Outline& figure, const std::string& stone);
/// A smooth, domed form, under the same condition.
Mesh Puff(const Outline& figure, float height, const std::string& material);
/// A flat form with rounded edges.
Mesh Plate(const Outline& figure, float thickness, const std::string& material);
/// A wire round a figure.
Mesh Rim(const Outline& figure, float radius, const std::string& metal);
Mesh Ball(Vec3 center, float radius, const std::string& material);
/// A stone in a rim.
Mesh Bezel(const Outline& figure, const std::string& stone, const std::string& metal);
/// A small round stone in a cup.
Mesh Chip(Vec3 center, float radius, const std::string& stone, const std::string& metal);
Mesh Spike(Vec3 foot, Vec3 point, float radius, const std::string& metal);

/// `count` evenly spaced points round a figure.
Path Around(const Outline& figure, int count, float z = 0);

}  // namespace art
