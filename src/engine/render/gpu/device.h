#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gpu/mipmaps.h"
#include "engine/render/texture.h"

namespace engine {
class Surface;
}

/// The part of drawing that speaks to OpenGL. Only engine/render and the window use it.
namespace engine::gpu {

/// Draws with this surface's context for the rest of the run.
void DrawOn(const std::shared_ptr<Surface>& surface);
/// The run's surface. Without a window, a hidden one is opened at the first call.
const std::shared_ptr<Surface>& CurrentSurface();

/// Owns one OpenGL object. It may outlive its context, as a texture may outlive its run.
class Handle {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Sampler, Program };

  Handle() = default;
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept { *this = std::move(other); }
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  unsigned Name() const { return name_; }
  bool IsAlive() const { return !surface_.expired(); }

 private:
  Kind kind_ = Kind::Texture;
  unsigned name_ = 0;
  std::weak_ptr<Surface> surface_;
};

/// An RGBA8 texture on the device.
struct Image {
  /// For drawing into; all zeroes.
  static Image Blank(glm::ivec2 size);
  /// For sampling only.
  static Image FromPixels(glm::ivec2 size, std::span<const Color32> pixels, const Mipmaps& mipmaps);
  /// Whether `Rewrite` takes pictures of that size with so many smaller levels, for one made by `FromPixels`.
  bool Fits(glm::ivec2 picture_size, const Mipmaps& mipmaps) const;
  /// Writes over one made by `FromPixels`, in the memory that it has: taking new memory costs more than the writing.
  void Rewrite(std::span<const Color32> pixels, const Mipmaps& mipmaps) const;

  /// These need a blank one.
  void BindAsTarget() const;
  std::vector<Color32> ReadPixels() const;
  void StretchInto(const Image& destination) const;
  /// As far as `destination` reaches.
  void CopyInto(const Image& destination, glm::ivec2 corner) const;

  Handle texture;
  Handle framebuffer;
  glm::ivec2 size{0};
  bool mipmapped = false;
  int levels = 1;
};

/// Makes `image` a blank one of that size, unless it has that size already.
void FitImage(Image& image, glm::ivec2 size);
/// Before `image` is read by a shader, which does not go through it.
void ResolveBeforeSampling(const Image& image);

/// Colour and depth, with several samples a pixel if asked, for drawing models: a whole picture, or a tile of one.
struct Workspace {
  Workspace(glm::ivec2 size, int samples);

  /// Draws the part of a picture of `picture_size` that begins `corner` pixels from its bottom left.
  void BindAsTarget(glm::ivec2 picture_size, glm::ivec2 corner) const;
  /// Into the bottom left of `destination`, as far as either reaches.
  void ResolveInto(const Image& destination) const;
  /// The same, but only once either of them is used again, or at `ResolveLateOnes`. Meanwhile a software rasteriser
  /// draws the samples, and whoever asked can set up other work instead of waiting for them.
  void ResolveLater(const Image& destination) const;
  /// Makes the bottom left of `other`, which has as many samples, a copy of the bottom left of this one, with its
  /// depth, as far as either reaches. Needs `CopiesSamples`.
  void CopyInto(const Workspace& other) const;
  /// Trades samples and depth with `other`, which has the same size and samples, and so any resolve put off of either.
  void TradeWith(Workspace& other);

  Handle framebuffer{Handle::Kind::Framebuffer};
  Handle color{Handle::Kind::Renderbuffer};
  Handle depth{Handle::Kind::Renderbuffer};
  glm::ivec2 size;
  int samples;             ///< As asked for.
  std::int64_t frame = 0;  ///< When it was last used.
};

/// Whether the device copies workspaces with their samples.
bool CopiesSamples();
/// Where a workspace of so many samples a pixel takes them, from the bottom left of a pixel, as the device reports
/// them; none if it does not tell. One sample, or none, is taken at the middle.
std::span<const Vec2> SamplePlaces(int samples);

/// The vertex attributes, as assets/shaders/vertex.glsl numbers them.
enum Attribute : unsigned { kPosition, kNormal, kUv, kColor, kRamp };

/// A mesh on the device. Each attribute has its own buffer, so that a pose replaces only positions and normals.
struct Geometry {
  /// One whose handles die when it has not been drawn for long.
  static std::shared_ptr<Geometry> Create();

  void SetShape(std::span<const Vec3> new_positions, std::span<const Vec3> new_normals);
  void SetLayout(std::span<const Vec2> new_uvs, std::span<const Color32> new_colors);
  /// Only a mesh drawn whole needs its triangles here; the culler hands over the visible ones of the others.
  void SetIndexes(std::span<const int> triangles);

  Handle vertex_array{Handle::Kind::VertexArray};
  Handle positions{Handle::Kind::Buffer};
  Handle normals{Handle::Kind::Buffer};
  Handle uvs{Handle::Kind::Buffer};
  Handle colors{Handle::Kind::Buffer};
  Handle indexes{Handle::Kind::Buffer};
  std::int64_t frame = 0;  ///< When it was last drawn.
};

void ReleaseIdleGeometry();

/// Does every resolve that was put off.
void ResolveLateOnes();

/// Copies `picture` into the window with its bottom left corner at `corner`, and fills the rest with `bars`.
void ShowInWindow(const Image& picture, glm::ivec2 corner, const Color& bars);
/// Has the device start on what was asked of it so far.
void Flush();

/// Flushes, and tells when the device has done all that it was handed then. A software rasteriser shades each flush's
/// work as a whole, all of its threads at once, so work handed to it while it is still busy waits for all of them.
class Handover {
 public:
  Handover() = default;
  Handover(const Handover&) = delete;
  Handover& operator=(const Handover&) = delete;
  ~Handover();

  void Now();
  /// Whether the device has done what it was handed at the last `Now`, which it has before the first. It does not wait.
  bool IsDone();

 private:
  void* fence_ = nullptr;
};
/// Waits until all that was asked of the device is done.
void Finish();

}  // namespace engine::gpu
