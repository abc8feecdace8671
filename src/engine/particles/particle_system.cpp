/*
 * Emits, moves and draws the particles of one effect on a node. Play only arms the emission;
 * OnLateUpdate then ages and moves the living particles, drops the expired ones and lets
 * EmitOverTime add new ones through Spawn, so those born there first move a frame later. Draw
 * derives each camera-facing quad from the particle's age and leaves the particles unchanged.
 * Random values come from a generator shared by the systems here, not from the run's Random, so
 * effects do not disturb the game's draws.
 */
#include "engine/particles/particle_system.h"

#include <random>

#include "engine/core/run_global.h"
#include "engine/render/draw_list.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kTurn = 2.0f * kPi;
constexpr float kSwaysPerSecond = 0.7f;

struct Shared {
  std::minstd_rand random;
  MaterialPtr additive;
};
RunGlobal<Shared> shared;

float Pick(Spread spread) {
  return Lerp(spread.low, spread.high,
              static_cast<float>(shared.random()) / static_cast<float>(std::minstd_rand::max()));
}

/// Evenly within `degrees` of +z.
Vec3 PickDirection(float degrees) {
  // Equal steps in height cover equal areas of a sphere, so an even draw of the cosine gives even
  // directions. With 60 degrees it lies between 0.5 and 1; with 180, between -1 and 1.
  const float along = Pick({std::cos(glm::radians(degrees)), 1.0f});
  const float around = Pick({0.0f, kTurn});
  return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1.0f - along * along)), along};
}

Vec3 PickPlace(const ParticleEffect& effect) {
  const Spread across{-0.5f, 0.5f};
  const Vec3 in_box = effect.box * Vec3{Pick(across), Pick(across), Pick(across)};
  // Volume grows with the cube of the distance, so without the cube root particles would crowd the
  // centre.
  const float distance = effect.radius * std::cbrt(Pick({0.0f, 1.0f}));
  return in_box + PickDirection(180.0f) * distance;
}

/// Rises from 0 to 1 while `share` goes from 0 to `length`.
float Ramp(float share, float length) { return length > 0.0f ? Clamp01(share / length) : 1.0f; }

MaterialPtr MaterialOf(const ParticleEffect& effect) {
  if (effect.material || !effect.additive) return effect.material;
  if (!shared.additive) {
    shared.additive = Material::CreateUnlit("Additive");
    shared.additive->SetBlend(Blend::Additive);
  }
  return shared.additive;
}

TexturePtr TextureOf(const ParticleEffect& effect) {
  if (effect.texture) return effect.texture;
  // A texture in the effect's own material is kept by returning null here instead of a shape.
  return effect.material && effect.material->GetTexture() ? nullptr : ShapeTexture(effect.shape);
}

}  // namespace

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool with_children) {
  if (with_children) return Owner()->GetAllInChildren<ParticleSystem>();
  return {this};
}

void ParticleSystem::Play(bool with_children) {
  for (const Ref<ParticleSystem>& system : Family(with_children)) {
    // A system that is already emitting is left alone, so repeated calls neither restart its time
    // nor repeat its burst.
    if (!system->IsRunning() || system->emitting_) continue;
    system->emitting_ = true;
    system->burst_due_ = true;
    system->elapsed_ = 0.0f;
    system->owed_ = 0.0f;
  }
}

// Living particles are kept and fly on until their lifetime ends; Clear is what removes them.
void ParticleSystem::Stop(bool with_children) {
  for (const Ref<ParticleSystem>& system : Family(with_children)) system->emitting_ = system->running_out_ = false;
}

void ParticleSystem::Clear(bool with_children) {
  for (const Ref<ParticleSystem>& system : Family(with_children)) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (!IsRunning()) return;
  for (int i = 0; i < count; ++i) Spawn(Vec3(0.0f));
}

void ParticleSystem::OnEnable() {
  emitting_ = running_out_ = false;  // A clone starts afresh.
  particles_.clear();
  if (effect.play_on_enable) Play(false);
}

void ParticleSystem::OnDisable() {
  Stop(false);
  Clear(false);
}

// One number for a scale that may differ by axis: the mean of x and y without their signs, so (2,
// -4, 1) gives 3 and a mirrored node still has a positive size.
float ParticleSystem::Scale() const {
  const Vec3 scale = glm::abs(Owner()->WorldScale());
  return (scale.x + scale.y) * 0.5f;
}

// Particles that stay behind live in world units; those that follow, in the node's.
void ParticleSystem::Spawn(const Vec3& world_shift) {
  if (ParticleCount() >= effect.limit) return;
  // PickDirection strays around +z, so the result is turned from there onto the effect's
  // direction.
  const Vec3 heading = FromToRotation(kForward, effect.direction) * PickDirection(effect.cone);
  Particle particle{.position = PickPlace(effect),
                    .velocity = heading * Pick(effect.speed),
                    .color = start_color,
                    .scale = 1.0f,
                    .size = Pick(effect.size),
                    .rotation = Pick(effect.rotation),
                    .spin = Pick(effect.spin),
                    .phase = Pick({0.0f, kTurn}),
                    .age = 0.0f,
                    .lifetime = Pick(effect.lifetime)};
  if (!effect.colors.empty()) particle.color *= effect.colors[shared.random() % effect.colors.size()];
  // Converted once at birth, so later moves of the node do not drag these particles along.
  // Followers keep node units and a scale of 1, and get the node's matrix in Draw.
  if (!effect.follows_node) {
    particle.scale = Scale();
    particle.position = Owner()->PointToWorld(particle.position) + world_shift;
    particle.velocity = Owner()->DirectionToWorld(particle.velocity) * particle.scale;
  }
  // Draw divides age by lifetime, so a particle without a lifetime must not enter the list.
  if (particle.lifetime > 0.0f) particles_.push_back(particle);
}

void ParticleSystem::EmitOverTime(float seconds) {
  // The node is often placed after `Play`, so nothing is born before its first frame is over.
  if (elapsed_ == 0.0f) last_position_ = Owner()->Position();
  if (std::exchange(burst_due_, false)) Emit(effect.burst);

  // Leads from the node's present place back to its last one. Each birth below is shifted by a
  // random share of it, which spreads a trail along the path instead of leaving clumps.
  const Vec3 way_back = std::exchange(last_position_, Owner()->Position()) - Owner()->Position();
  // A single run pays only for the time it has left: with duration 1, elapsed_ 0.95, a frame of
  // 0.1 and rate 100, it owes 5 particles, not 10.
  owed_ += effect.rate * (effect.loop ? seconds : std::min(seconds, effect.duration - elapsed_));
  // The distance is in world units, so dividing by the scale turns it into the node's: 4 units at
  // scale 2 count as 2.
  if (const float scale = Scale(); scale > 0.0f) owed_ += effect.rate_per_unit * glm::length(way_back) / scale;
  // Bounds the loop below after a long frame or a far jump. The fraction left over carries on, so
  // a rate of 30 at 60 frames a second gives one birth every other frame.
  owed_ = std::min(owed_, static_cast<float>(effect.limit));
  for (; owed_ >= 1.0f; owed_ -= 1.0f) Spawn(way_back * Pick({0.0f, 1.0f}));

  elapsed_ += seconds;
  if (elapsed_ < effect.duration) return;
  // Keeps the overshoot, so loops hold their rhythm: 1.05 with duration 1 becomes 0.05. Taking the
  // longer of the two also keeps the length above zero when duration is 0.
  elapsed_ = Repeat(elapsed_, std::max(effect.duration, seconds));
  emitting_ = burst_due_ = effect.loop;
  running_out_ = !effect.loop;
}

void ParticleSystem::OnLateUpdate() {
  const float seconds = Time.Delta();
  if (seconds <= 0.0f || (!emitting_ && particles_.empty())) return;
  // Followers store velocity in the node's space, so gravity, given along the world's axes, has to
  // be turned into it.
  const Vec3 gravity = effect.follows_node ? Owner()->DirectionToLocal(effect.gravity) : effect.gravity;
  // Exponential decay does not depend on the frame rate: a drag of 2 leaves 37% of the speed after
  // half a second, however many frames that took.
  const float kept_speed = std::exp(-effect.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * particle.scale * seconds) * kept_speed;
    particle.position += particle.velocity * seconds;
  }
  // Comes before emission so that expired particles free their places under the limit, and before
  // Draw so that life stays below 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (particles_.empty()) running_out_ = false;
  if (emitting_) EmitOverTime(seconds);
}

void ParticleSystem::Draw(DrawList& list, DrawStage stage) {
  if (particles_.empty() || stage != (effect.on_top ? DrawStage::Overlay : DrawStage::Transparent)) return;
  const FlatStyle style{.texture = TextureOf(effect), .material = MaterialOf(effect), .depth_test = !effect.on_top};
  const Mat4 to_world = effect.follows_node ? Owner()->WorldMatrix() : Mat4(1.0f);
  const float node_scale = effect.follows_node ? Scale() : 1.0f;
  const Vec3 view_right = list.View().Right();
  const Vec3 view_up = list.View().Up();

  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float scale = particle.scale * node_scale;
    // Squaring what is left makes the growth fast at first and gentle at the end: halfway through
    // grow_in the width is already at 0.75.
    const float still_to_grow = 1.0f - Ramp(life, effect.grow_in);
    const float width =
        particle.size * scale * Lerp(1.0f, effect.end_size, life) * (1.0f - still_to_grow * still_to_grow);
    const float flip = effect.tumble == 0.0f ? 1.0f : std::cos(particle.phase + particle.age * effect.tumble * kTurn);

    float angle = glm::radians(particle.rotation + particle.spin * particle.age);
    if (effect.along_velocity) {
      const Vec3 velocity = to_world * Vec4(particle.velocity, 0.0f);
      // Measures the velocity as seen on screen, from view up. For flight straight to the right
      // the angle is -90 degrees, which turns the quad's up onto view right.
      angle = std::atan2(-glm::dot(velocity, view_right), glm::dot(velocity, view_up));
    }
    const Vec3 right = (view_right * std::cos(angle) + view_up * std::sin(angle)) * width;
    const Vec3 up = (view_up * std::cos(angle) - view_right * std::sin(angle)) * width * effect.aspect * flip;
    // Subtracting the sine of the phase makes the swing zero at birth, so sway does not shift the
    // place where a particle appears.
    const float swing = std::sin(particle.phase + particle.age * kSwaysPerSecond * kTurn) - std::sin(particle.phase);
    const Vec3 center = Vec3(to_world * Vec4(particle.position, 1.0f)) + view_right * swing * effect.sway * scale;

    const float alpha = particle.color.a * Ramp(life, effect.fade_in) * Ramp(1.0f - life, effect.fade_out);
    const float shade = Lerp(0.8f, 1.0f, std::abs(flip));  // A tumbling piece catches the light.
    list.AddQuad(center - (right + up) * 0.5f, right, up, {Vec2(0.0f), Vec2(1.0f)},
                 ToColor32(Color(Vec3(particle.color) * shade, alpha)), style);
  }
}

Ref<ParticleSystem> AddParticles(Ref<Node> parent, std::string name, ParticleEffect effect) {
  const Ref<ParticleSystem> system = Node::Create(std::move(name), parent)->Add<ParticleSystem>();
  system->effect = std::move(effect);
  // The effect is assigned only after Add, so an OnEnable during Add saw the default one, with
  // play_on_enable off; the start has to be made up for here.
  if (system->effect.play_on_enable) system->Play();
  return system;
}

}  // namespace engine
