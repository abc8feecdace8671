#pragma once

#include <memory>
#include <string>

#include "kit/image.h"

namespace art {

/// A picture that a material uses.
struct Texture {
  Texture() = default;
  /// Saved beside the model that uses it.
  Texture(Image picture) : image(std::make_shared<Image>(std::move(picture))) {}
  /// Saved once under its own path, however many models use it.
  Texture(std::string asset_path, Image picture) : Texture(std::move(picture)) { path = std::move(asset_path); }
  /// A picture that another recipe makes. A snapshot cannot show it.
  explicit Texture(std::string asset_path) : path(std::move(asset_path)) {}

  explicit operator bool() const { return image || !path.empty(); }

  std::string path;
  std::shared_ptr<const Image> image;
};

/// How the game lights a surface.
enum class Shading { Standard, Skin, Hair, Cloth, Eye, Metal, Gem, Glass, Unlit };

enum class Alpha { Opaque, Cutout, Blend };

struct Material {
  std::string name;
  Color color = kWhite;
  Shading shading = Shading::Standard;
  /// 0 is a mirror, 1 is chalk.
  float roughness = 0.5f;
  /// Multiplies `color`.
  Texture texture;
  /// Grey; black is wholly shut in.
  Texture occlusion;
  Color emissive = kBlack;
  /// A colour whose alpha is below 1 blends whatever this says.
  Alpha alpha = Alpha::Opaque;
  bool double_sided = false;

  bool Blends() const { return alpha == Alpha::Blend || color.a < 1; }

  Material Textured(Texture picture, Alpha mode = Alpha::Opaque) const {
    Material textured = *this;
    textured.texture = std::move(picture);
    textured.alpha = mode;
    return textured;
  }
  Material TwoSided() const {
    Material two_sided = *this;
    two_sided.double_sided = true;
    return two_sided;
  }
};

inline Material Matte(std::string name, Color color = kWhite) { return {name, color, Shading::Standard, 0.85f}; }
inline Material Plastic(std::string name, Color color = kWhite) { return {name, color, Shading::Standard, 0.4f}; }
inline Material Glossy(std::string name, Color color = kWhite) { return {name, color, Shading::Standard, 0.15f}; }
inline Material Cloth(std::string name, Color color = kWhite) { return {name, color, Shading::Cloth, 0.9f}; }
inline Material Metal(std::string name, Color color = Rgb(0xdfe3ec)) { return {name, color, Shading::Metal, 0.22f}; }
inline Material Gold(std::string name) { return Metal(name, Rgb(0xffcf6b)); }
inline Material Jewel(std::string name, Color color = kWhite) { return {name, color, Shading::Gem, 0.05f}; }
inline Material Glass(std::string name, Color color = Rgb(0xe8f6ff, 0.3f)) {
  return {name, color, Shading::Glass, 0.05f};
}
inline Material Unlit(std::string name, Color color = kWhite) { return {name, color, Shading::Unlit, 1}; }

}  // namespace art
