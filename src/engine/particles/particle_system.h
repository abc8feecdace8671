#pragma once

#include <vector>

#include "engine/particles/particle_effect.h"
#include "engine/render/renderer.h"

namespace engine {

/// Emits and draws the particles of one effect, turned to the camera; below a canvas they draw between the widgets.
/// They use a random source of their own, so they never change how a game plays. Hiding the node ends them.
class ParticleSystem : public Renderer {
 public:
  /// Starts emitting, from the beginning unless it already is. Does nothing on a hidden node.
  void Play(bool with_children = true);
  /// Stops emitting; the living particles run their course.
  void Stop(bool with_children = true);
  /// Removes the living particles.
  void Clear(bool with_children = true);
  /// Adds particles at once, whether it is emitting or not.
  void Emit(int count);

  /// Emitting, or still showing particles of a play that ran to its end. False from `Stop` on.
  bool IsPlaying() const { return emitting_ || (running_out_ && !particles_.empty()); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Draw(DrawList& list, DrawStage stage) override;

  ParticleEffect effect;
  Color start_color{1.0f};  ///< Multiplies the colour of particles born from now on.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float scale;  ///< From the units of the effect to those of the position.
    float size;
    float rotation;
    float spin;
    float phase;
    float age;
    float lifetime;
  };

  std::vector<Ref<ParticleSystem>> Family(bool with_children);
  void EmitOverTime(float seconds);
  void Spawn(const Vec3& world_shift);
  float Scale() const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool running_out_ = false;
  bool burst_due_ = false;
  float elapsed_ = 0.0f;
  float owed_ = 0.0f;  ///< The fraction of a particle left over from earlier frames.
  Vec3 last_position_{0.0f};
};

/// A new child of `parent` with this effect.
Ref<ParticleSystem> AddParticles(Ref<Node> parent, std::string name, ParticleEffect effect);

}  // namespace engine
