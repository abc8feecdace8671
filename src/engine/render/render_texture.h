#pragma once

#include "engine/render/texture.h"

namespace engine {

class DrawList;
class Material;

/// A texture that a camera draws into. It starts as all zeroes and keeps its contents.
///
/// Drawing is put off until somebody reads the pixels or a drawn frame shows them, so a target that nobody looks at
/// costs next to nothing. What is then drawn is the scene as it stood when the camera rendered.
class RenderTexture : public Texture {
 public:
  enum class Use {
    Mask,     ///< Exact values for stamps: no depth, no edge smoothing.
    Picture,  ///< Models: depth and smooth edges.
    Photo,    ///< A picture painted once, in tiles: a little slower, in the working memory of another where it can.
  };

  static RenderTexturePtr Create(int width, int height, Use use);
  RenderTexture(int width, int height, Use use) : Texture(width, height), use_(use) {}

  Use Purpose() const { return use_; }

  /// Reads the pixels back; `Copy()` keeps them as a plain texture.
  const std::vector<Color32>& Pixels() const override;
  /// Frees what `Pixels()` read back, which it reads again when next asked.
  void ForgetPixels() const;
  /// Reads the pixels back and hands them over, keeping no copy.
  std::vector<Color32> TakePixels() const;
  /// Paints the recording that waits now, rather than when the pixels are read or shown; false when none waits.
  bool PaintPending() const;
  std::span<Color32> EditPixels() override;

  void Clear(const Color& color = Color(0.0f));
  /// Replaces the contents with `source`, stretched to fit and drawn through `material` when there is one.
  void Blit(const TexturePtr& source, const std::shared_ptr<Material>& material = nullptr);
  /// Takes over a camera's recording.
  void Submit(std::shared_ptr<const DrawList> list);

  const gpu::Image& OnDevice() const override;
  bool IsPremultiplied() const override { return use_ != Use::Mask; }

 private:
  void Shown() const override;
  void DrawPending() const;
  void Paint(const DrawList& list, const gpu::Image& image) const;
  /// Paints what `list` shares with the last drawn one into `settled_`, as far as it is not there yet.
  void Settle(const DrawList& list) const;

  Use use_;
  mutable std::shared_ptr<const DrawList> pending_;
  mutable std::shared_ptr<const DrawList> drawn_;
  /// The first `settled_indexes_` of `drawn_`, painted. A stroke changes only its newest stamps, so the thousands
  /// before them are painted once.
  mutable std::shared_ptr<gpu::Image> settled_;
  mutable size_t settled_indexes_ = 0;
  mutable std::uint64_t read_revision_ = 0;
};

}  // namespace engine
