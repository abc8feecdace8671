#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "engine/render/gpu/device.h"
#include "engine/render/material.h"

namespace engine::gpu {

/// A file of assets/shaders/surfaces/, with its `slot` lines read.
struct SurfaceSource {
  struct Slot {
    enum class Type { Float, Vector, Texture };

    Type type = Type::Float;
    std::string name;
    Vec4 fallback{0.0f};  ///< Its value while unset; for a texture, what it samples.
    bool baked = false;   ///< A texture that `Bake` may read, so that the bake is made again when it changes.
  };

  std::string name;
  std::vector<Slot> slots;  ///< Those of every surface come first, and "_MainTex" is the very first.
  std::string code;
  bool displaces = false;
  bool bakes = false;
  bool sets_smoothness = false;
};

/// What a program is specialised for. A software rasteriser pays for every branch and every texture, used or not.
struct Variant {
  const SurfaceSource* surface = nullptr;
  Shading shading = Shading::Unlit;
  Blend blend = Blend::Opaque;
  std::uint32_t filled_slots = 0;  ///< A bit for each slot that holds a texture.
  bool baking = false;             ///< Runs the surface's `Bake`, and nothing else.
  bool flat = false;
  bool premultiplied = false;  ///< Said of "_MainTex".
  bool shadowed = false;
  bool studio_light = false;  ///< The usual light, whose values are then constants.
  bool glossy = false;        ///< Smooth enough, somewhere, to mirror the room.
  bool metallic = false;

  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on a defaulted comparison
  auto operator<=>(const Variant&) const = default;
};

/// A linked program and the places of its uniforms.
struct Program {
  struct SlotUniform {
    int value = -1;  ///< For a texture, its tiling and offset.
    int unit = -1;
  };

  int Uniform(const char* name) const;

  Handle handle{Handle::Kind::Program};
  int model_view = -1;
  int projection = -1;
  int normal_matrix = -1;
  int world = -1;
  int to_light = -1;
  int light_color = -1;
  int ambient_color = -1;
  int shadow_matrix = -1;
  int pixel_size = -1;
  std::vector<SlotUniform> slots;
  std::int64_t frame = 0;  ///< When it was last needed.
};

inline constexpr int kShadowUnit = 0;
inline constexpr int kScreenUnit = 1;
inline constexpr int kBakedUnit = 2;

/// Builds programs from assets/shaders/ when they are first needed. One that does not compile is a fault.
class ShaderLibrary {
 public:
  const SurfaceSource& Surface(const std::string& name);
  const Program& For(const Variant& variant);
  /// A file of assets/shaders/passes/, which holds both of its stages.
  const Program& Pass(const std::string& name);
  /// A program takes a megabyte, so only about as many are kept as one visit needs.
  void ReleaseIdlePrograms();

 private:
  std::map<std::string, SurfaceSource> surfaces_;
  std::map<Variant, Program> variants_;
  std::map<std::string, Program> passes_;
};

}  // namespace engine::gpu
