#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/render/material.h"

namespace engine {

/// A value that each particle draws for itself: `{1, 2}`, or just `1`.
struct Spread {
  constexpr Spread(float value = 0.0f) : low(value), high(value) {}
  constexpr Spread(float from, float to) : low(from), high(to) {}

  float low;
  float high;
};

/// White pictures that the engine paints itself.
enum class ParticleShape { Glow, Disc, Square, Sparkle, Star, Heart, Ring, Bubble, Puff };

/// The picture of a shape; also good for a sprite or a stamp.
TexturePtr ShapeTexture(ParticleShape shape);

/// Describes an effect; write it with designated initialisers, in this order. Lengths are in the node's units (so they
/// grow with its scale), angles in degrees and times in seconds.
struct ParticleEffect {
  // When.
  bool play_on_enable = false;
  bool loop = false;
  float duration = 1.0f;       ///< Of the emission, or of one loop.
  int burst = 0;               ///< At the start of each.
  float rate = 0.0f;           ///< A second.
  float rate_per_unit = 0.0f;  ///< For each unit that the node moves: a trail.
  int limit = 400;

  // Where from, and where to.
  float radius = 0.0f;               ///< Born within this ball...
  Vec3 box{0.0f};                    ///< ...plus this box (its whole size).
  Vec3 direction{0.0f, 1.0f, 0.0f};  ///< In the node's space.
  float cone = 180.0f;               ///< The most by which a particle strays from the direction; 180 is any way.
  Spread speed = 1.0f;
  Vec3 gravity{0.0f};         ///< Along the world's axes.
  float drag = 0.0f;          ///< The rate a second at which speed decays.
  float sway = 0.0f;          ///< How far a particle swings from side to side.
  bool follows_node = false;  ///< Otherwise particles stay behind when the node moves.

  // Life.
  Spread lifetime = 1.0f;
  Spread size = 0.1f;     ///< Width.
  float end_size = 1.0f;  ///< As a share of the size at birth.
  float grow_in = 0.0f;   ///< The share of its life in which it swells from nothing.
  float fade_in = 0.0f;   ///< Shares of its life.
  float fade_out = 0.3f;
  Spread rotation = 0.0f;
  Spread spin = 0.0f;   ///< Degrees a second.
  float tumble = 0.0f;  ///< Turns a second about its own width, like confetti.

  // Look.
  ParticleShape shape = ParticleShape::Glow;
  TexturePtr texture = nullptr;    ///< Replaces the shape.
  std::vector<Color> colors = {};  ///< Each particle picks one; white when empty.
  float aspect = 1.0f;             ///< Height over width.
  bool along_velocity = false;     ///< Its height points the way it flies: drops, clippings.
  bool additive = false;
  bool on_top = false;             ///< Not hidden by models.
  MaterialPtr material = nullptr;  ///< Optional, for a shared "_TintColor"; its blend replaces `additive`.
};

}  // namespace engine
