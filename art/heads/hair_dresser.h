#pragma once

#include <vector>

#include "heads/skull.h"
#include "kit/curve.h"
#include "kit/mesh.h"
#include "kit/noise.h"

/// The hairdresser's hands. Everything is in head units.
namespace art {

/// A place over the scalp: degrees round from the forehead towards +x, degrees up from the level of the brows, and
/// the height above the skin.
Vec3 OverScalp(float around, float up, float height);
/// The place at `height` over the scalp, in line with `point`.
Vec3 LiftedOverScalp(Vec3 point, float height);
float HeightOverScalp(Vec3 point);
/// How many degrees up the hairline lies at so many degrees round.
float Hairline(float around);

Path MirroredX(Path path);

/// How a stretch of hair is divided into locks.
struct Combing {
  int locks = 6;
  /// Points along each lock.
  int steps = 14;
  /// A lock's width against its share of the stretch, from root to tip. Above 1, neighbours overlap.
  Ramp width = {{0, 1.5f}, {0.7f, 1.5f}, {0.9f, 0.9f}, {1, 0}};
  /// A lock's thickness against its width.
  float roundness = 0.42f;
  /// How much shorter than the guides a lock may be, as a share of their length.
  float raggedness = 0;
};

/// Collects one hair style.
class HairDresser {
 public:
  /// Starts with a close cap that reaches the hairline, `thickness` deep, so that no scalp shows between locks.
  explicit HairDresser(float thickness = 0.03f);

  /// Fills the stretch between guides that run from root to tip and have equally many points. Where the guides keep
  /// close to the scalp, the hair follows its curve.
  void Comb(const std::vector<Path>& guides, const Combing& combing);
  /// Draws the hair along the hairline, between two angles round, to a tie. `volume` lifts it on the way.
  void Gather(float from_around, float to_around, Vec3 tie, int locks, float volume);
  /// One free lock, flat side to the head.
  void Lock(const Path& through, const Ramp& half_width, float flatten = 0.55f, int steps = 14);
  /// Locks wound round a ball that sits on the head.
  void Bun(Vec3 center, Vec3 axis, float radius, int locks);
  /// A bundle of locks along a path, turning about it by `twist` degrees in all.
  void Tail(const Path& through, const Ramp& radius, int locks, float twist);
  void Braid(const Path& through, const Ramp& radius, int crossings);
  /// One tight curl that faces `outward`.
  void Curl(Vec3 center, Vec3 outward, float radius);
  /// A scrunchy band, in the ribbon's material.
  void Band(Vec3 center, Vec3 axis, float radius, float thickness);
  /// Any other hair.
  void Add(Mesh hair);

  /// The style with its shade baked, in the materials "Hair" and "Ribbon". `volume` lifts everything on top of the
  /// head.
  Mesh Finish(float volume) const;

 private:
  Mesh hair_;
  Dice dice_{1};
};

}  // namespace art
