// The marks that painting tools leave in their masks. They are white, so that a tool can tint them.
#include "kit/workshop.h"

namespace {

using art::Color;
using art::Image;
using art::Vec2;

constexpr int kSide = 64;

/// Opaque out to `core`, a share of the radius, and gone at the rim.
float Coverage(Vec2 uv, float core) { return 1 - glm::smoothstep(core, 1.0f, glm::length(2.0f * uv - 1.0f)); }

Image Disc(float core) {
  return Image(kSide, kSide, [core](Vec2 uv) { return Color(1, 1, 1, Coverage(uv, core)); });
}

/// A normal map of a shallow drop: flat in the middle, and falling away towards its rim.
Image Drop() {
  return Image(kSide, kSide, [](Vec2 uv) {
    constexpr float kRimSlope = 0.8f;
    const Vec2 outward = 2.0f * uv - 1.0f;
    const art::Vec3 normal = glm::normalize(art::Vec3(outward * glm::length(outward) * kRimSlope, 1));
    return Color(normal * 0.5f + 0.5f, Coverage(uv, 0.7f));
  });
}

}  // namespace

int main(int argc, char** argv) {
  art::Workshop workshop;
  workshop.Add("Stamps/Round", [] { return Disc(0.7f); });
  workshop.Add("Stamps/Feathered", [] { return Disc(0.3f); });
  workshop.Add("Stamps/Polish", [] { return Disc(0.85f); });
  workshop.Add("Stamps/PolishRelief", Drop);
  return workshop.Run(argc, argv);
}
