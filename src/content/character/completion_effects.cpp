/*
 * Builds the sparkles that mark a finished treatment and stores them in the customer's rig. Each
 * effect is a pair of particle systems made by AddGleam at a named anchor of the head or leg, and
 * differs only in its area, scale and flying shape. The anchors, the dummy leg and the eye
 * controls must therefore be in place before this runs.
 */
#include "character/character_eyes_controls.h"
#include "content/character/customer_template.h"
#include "engine/particles/particle_system.h"

namespace salon {
namespace {

/// Twinkles over an area, with a few small shapes flying out of it. Lengths are metres; `size` is that of a twinkle.
Ref<ParticleSystem> AddGleam(Ref<Node> place, Vec3 area, float size, ParticleShape flying) {
  // Everything is scaled from `size`: at 0.035, twinkles measure 0.028 to 0.056 metres. They also
  // drift slowly, at 0.3 of their size.
  const Ref<ParticleSystem> twinkles = AddParticles(place, "Gleam",
                                                    {.duration = 0.7f,
                                                     .burst = 5,
                                                     .rate = 20,
                                                     .box = area,
                                                     .speed = size * 0.3f,
                                                     .lifetime = {0.45f, 0.8f},
                                                     .size = {size * 0.8f, size * 1.6f},
                                                     .end_size = 0,
                                                     .grow_in = 0.3f,
                                                     .spin = {-70, 70},
                                                     .shape = ParticleShape::Sparkle,
                                                     .colors = {kWhite, Rgb(0xfff3b8)},
                                                     .on_top = true});
  // The burst hangs below the twinkles' node, so it shares their place. It starts within half the
  // area and flies at 4 to 9 times `size`, which is 0.14 to 0.315 for a size of 0.035, until the
  // drag slows it.
  AddParticles(twinkles->Owner(), "Burst",
               {.duration = 0.1f,
                .burst = 16,
                .box = area * 0.5f,
                .speed = {size * 4, size * 9},
                .drag = 3,
                .lifetime = {0.6f, 1},
                .size = {size * 0.35f, size * 0.7f},
                .end_size = 0.5f,
                .grow_in = 0.15f,
                .rotation = {-30, 30},
                .spin = {-90, 90},
                .shape = flying,
                .colors = {Rgb(0xffd84d), Rgb(0xff8fc0), Rgb(0xc9a6ff), Rgb(0x8ff0dc)},
                .on_top = true});
  // Only the twinkles are handed back; the burst is reached through their node.
  return twinkles;
}

}  // namespace

void AddCompletionEffects(const CustomerBuild& build) {
  using enum ParticleShape;
  // Wide, low and almost flat, to suit the lips, the philtrum and the eyes alike.
  constexpr Vec3 kSmallPatch{0.06f, 0.03f, 0.005f};
  CharacterControls& rig = *build.rig;
  const Ref<Node> anchors = rig.HeadBone->Find("Anchors");
  rig.faceMaskCompletionParticle = AddGleam(anchors->Find("NoseTip"), {0.14f, 0.16f, 0.01f}, 0.035f, Star);
  rig.waxStripCompletionParticle = AddGleam(anchors->Find("Philtrum"), kSmallPatch, 0.022f, Star);
  rig.lipBotoxCompletionParticle = AddGleam(anchors->Find("Lips"), kSmallPatch, 0.022f, Heart);
  rig.tickParticle = AddGleam(anchors->Find("CheekL"), Vec3{0.02f}, 0.03f, Star);
  // The leg has its own node outside the head's anchors, and its tall area follows the shin.
  rig.legWaxCompletionParticle = AddGleam(rig.m_dummyLeg->Find("Shin"), {0.08f, 0.24f, 0.02f}, 0.04f, Star);
  for (const char* eye : {"EyeL", "EyeR"}) {
    // Appended left eye first, so running this twice on one rig would leave four entries.
    rig.m_Eyes->particles.push_back(AddGleam(anchors->Find(eye), kSmallPatch, 0.018f, Star));
  }
}

}  // namespace salon
