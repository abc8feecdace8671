#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface answers the light.
enum class Shading { Standard, Skin, Hair, Cloth, Eye, Metal, Gem, Glass, Unlit };

/// How a surface is laid over what is behind it.
enum class Blend {
  Opaque,
  Cutout,  ///< Opaque where alpha exceeds "_AlphaCutoff" (0.5), absent elsewhere.
  Alpha,
  Additive,
  Multiply,
};

/// The value of a texture slot that is neither tiled nor offset.
inline constexpr Vec4 kUntiled{1.0f, 1.0f, 0.0f, 0.0f};

/// Everything that decides how a material looks.
struct MaterialState {
  struct Slot {
    std::string name;
    Vec4 value;  ///< For a texture: tiling in xy, offset in zw.
    TexturePtr texture;

    bool operator==(const Slot&) const = default;
  };

  const Slot* Find(std::string_view slot) const;
  Vec4 ValueOr(std::string_view slot, const Vec4& fallback) const {
    const Slot* found = Find(slot);
    return found ? found->value : fallback;
  }
  bool IsTransparent() const { return blend != Blend::Opaque && blend != Blend::Cutout; }
  bool operator==(const MaterialState&) const = default;

  std::string surface = "plain";
  Shading shading = Shading::Standard;
  Blend blend = Blend::Opaque;
  bool double_sided = false;
  bool depth_test = true;
  bool always_writes_depth = false;
  bool decal = false;
  /// A texture slot where this see-through look shows nothing wherever the picture is clear (see `SetShownBy`).
  std::string shown_by;
  std::vector<Slot> slots;
};

/// A look that any number of renderers share: a surface shader, a kind of shading and values in named slots.
///
/// Every surface reads "_MainTex", "_Color" and "_TintColor" (all multiplied), "_Smoothness", "_Metallic",
/// "_EmissionColor", "_OcclusionMap" and "_AlphaCutoff"; assets/shaders/surfaces/ holds the others' slots.
/// Any slot may be written and read back, whether the surface uses it or not.
class Material : public Object {
 public:
  static MaterialPtr Create(std::string name, Shading shading = Shading::Standard, const Color& color = Color(1.0f));
  /// Shows `texture` times `color` as they are, blended by alpha and visible from both sides.
  static MaterialPtr CreateUnlit(std::string name, TexturePtr texture = nullptr, const Color& color = Color(1.0f));

  /// An independent material with the same name and look.
  MaterialPtr Copy() const;
  /// Takes over the whole look of `other`, keeping this name.
  void CopyFrom(const Material& other) { state_ = other.state_; }

  /// Names a file of assets/shaders/surfaces/ without its extension, such as "layered".
  Material& SetSurface(std::string surface);
  Material& SetShading(Shading shading);
  Material& SetBlend(Blend blend);
  Material& SetDoubleSided(bool double_sided);
  /// Off: drawn over everything that was drawn before.
  Material& SetDepthTest(bool test);
  /// Lets a blended surface hide what is drawn behind it later, such as its own far side.
  Material& SetAlwaysWritesDepth(bool writes);
  /// Wins against a surface that it coincides with.
  Material& SetDecal(bool decal);
  /// Promises that this see-through look leaves every pixel as it was wherever the picture in `slot` is clear, as an
  /// unlit overlay that fades by that picture's alpha does. Its renderers then draw only the part of the mesh near the
  /// rest of the picture, which saves shading the whole mesh for a small design on it. Empty: no promise.
  Material& SetShownBy(std::string slot);

  Material& SetFloat(std::string_view slot, float value);
  Material& SetColor(std::string_view slot, const Color& color);
  Material& SetColor(const Color& color) { return SetColor("_Color", color); }
  Material& SetVector(std::string_view slot, const Vec4& value) { return SetColor(slot, value); }
  /// Null empties the slot: a mask then samples white and a design transparent.
  Material& SetTexture(std::string_view slot, TexturePtr texture);
  Material& SetTexture(TexturePtr texture) { return SetTexture("_MainTex", std::move(texture)); }
  Material& SetTextureOffset(std::string_view slot, Vec2 offset);
  Material& SetTextureTiling(std::string_view slot, Vec2 tiling);

  /// A slot that was never written reads as 0, white, zero, null, no offset and a tiling of one.
  bool Has(std::string_view slot) const { return state_->Find(slot) != nullptr; }
  float GetFloat(std::string_view slot) const { return GetVector(slot).x; }
  Color GetColor(std::string_view slot = "_Color") const;
  Vec4 GetVector(std::string_view slot) const;
  TexturePtr GetTexture(std::string_view slot = "_MainTex") const;
  Vec2 GetTextureOffset(std::string_view slot = "_MainTex") const;
  Vec2 GetTextureTiling(std::string_view slot = "_MainTex") const;

  const MaterialState& State() const { return *state_; }
  /// The look as it is now; later changes to the material leave it alone.
  std::shared_ptr<const MaterialState> Snapshot() const { return state_; }

  std::string name;

 private:
  MaterialState& Edit();
  MaterialState::Slot& EditSlot(std::string_view slot);

  std::shared_ptr<MaterialState> state_ = std::make_shared<MaterialState>();
};

}  // namespace engine
