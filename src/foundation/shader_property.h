#pragma once

/// The material slots that the painting tools share.
namespace salon::ShaderProperty {

inline constexpr char MainTexture[] = "_MainTex";
inline constexpr char NormalMap[] = "_NormalMap";
inline constexpr char Stencil[] = "_Stencil";
inline constexpr char Mask1[] = "_Mask1";
inline constexpr char Details1Texture[] = "_Details1Texture";
inline constexpr char Factor[] = "_Factor";

}  // namespace salon::ShaderProperty
