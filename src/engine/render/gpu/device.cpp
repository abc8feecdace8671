/*
 * Wraps the OpenGL ES calls that create, fill, read and copy the renderer's textures, sampled
 * workspaces and meshes. Drawing goes into a workspace, whose samples are resolved by a blit into
 * an image, which is then read back, copied, stretched or shown in the window. A resolve may be
 * put off in a list shared by the whole run, so the methods that touch a workspace's or image's
 * pixels first have pending ones done if they involve it. A shader's read bypasses these methods,
 * so `ResolveBeforeSampling` has to come before it. Many calls leave their own framebuffer bound,
 * and a caller must bind its target again before drawing on.
 */
#include "engine/render/gpu/device.h"

#include <GLES3/gl32.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/run_global.h"
#include "engine/platform/surface.h"
#include "engine/time/clock.h"

namespace engine::gpu {
namespace {

// Both are plain addresses, compared to find what a resolve involves and followed when it is done.
// Until then the workspace and the image must neither move nor die.
struct Resolve {
  const Workspace* workspace;
  const Image* destination;
};

struct Context {
  std::shared_ptr<Surface> surface;
  // Weak, so that this list keeps no mesh alive; `ReleaseIdleGeometry` drops the entries whose
  // mesh is gone.
  std::vector<std::weak_ptr<Geometry>> geometries;
  std::vector<Resolve> resolves;  ///< Asked for, and not yet done.
  std::optional<bool> copies_samples;
  std::map<int, std::vector<Vec2>> sample_places;  ///< By the samples asked for.
};
RunGlobal<Context> context;

/// Before anything reads or changes `thing`, a workspace or an image.
void ResolveBeforeUse(const void* thing) {
  const auto involves = [thing](const Resolve& resolve) {
    return resolve.workspace == thing || resolve.destination == thing;
  };
  // One match does the whole list, not just the matching resolve. This may be reached from within
  // a resolve, and ends there because the list is emptied before the first one is done.
  if (std::ranges::any_of(context.resolves, involves)) ResolveLateOnes();
}

void Blit(const Handle& from, glm::ivec2 from_size, GLuint to, glm::ivec2 corner, glm::ivec2 to_size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Equal sizes copy pixel for pixel; others are blended linearly. Both framebuffer bindings are
  // changed and not put back.
  glBlitFramebuffer(0, 0, from_size.x, from_size.y, corner.x, corner.y, corner.x + to_size.x, corner.y + to_size.y,
                    GL_COLOR_BUFFER_BIT, from_size == to_size ? GL_NEAREST : GL_LINEAR);
}

void BindTarget(const Handle& framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glViewport(0, 0, size.x, size.y);
}

/// An attribute without values keeps the constant that the painter gave it.
template <class T>
void SetAttribute(Attribute attribute, const Handle& buffer, std::span<const T> values, int count, GLenum type) {
  if (values.empty()) return glDisableVertexAttribArray(attribute);
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(attribute);
  // Bytes are normalised, so that a colour value of 255 reaches the shader as 1.0, while floats
  // pass as they are. The call records the buffer bound at that moment, so the binding above must
  // come first.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(T), nullptr);
}

}  // namespace

void DrawOn(const std::shared_ptr<Surface>& surface) { context.surface = surface; }

const std::shared_ptr<Surface>& CurrentSurface() {
  if (!context.surface) context.surface = Surface::OpenOffscreen();
  return context.surface;
}

// Asking for the surface comes before any GL call, as it opens one if the run has none yet. Only a
// weak reference is kept, which is how the handle later knows whether its name still means
// anything.
Handle::Handle(Kind kind) : kind_(kind), surface_(CurrentSurface()) {
  switch (kind) {
    case Kind::Texture:
      glGenTextures(1, &name_);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &name_);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name_);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name_);
      break;
    case Kind::Sampler:
      glGenSamplers(1, &name_);
      break;
    case Kind::Program:
      name_ = glCreateProgram();
      break;
  }
}

// By swapping, the object held so far passes to `other` and is deleted when that dies. The move
// constructor relies on this too: it swaps with a fresh, empty handle, which leaves the source
// empty.
Handle& Handle::operator=(Handle&& other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(name_, other.name_);
  std::swap(surface_, other.surface_);
  return *this;
}

Handle::~Handle() {
  // True of a handle that was never given an object, and of one whose surface is gone, where the
  // name could belong to nothing or to another context.
  if (!IsAlive()) return;
  switch (kind_) {
    case Kind::Texture:
      glDeleteTextures(1, &name_);
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &name_);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name_);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name_);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name_);
      break;
    case Kind::Sampler:
      glDeleteSamplers(1, &name_);
      break;
    case Kind::Program:
      glDeleteProgram(name_);
      break;
  }
}

Image Image::Blank(glm::ivec2 size) {
  Image image{.texture = Handle(Handle::Kind::Texture), .framebuffer = Handle(Handle::Kind::Framebuffer), .size = size};
  glBindTexture(GL_TEXTURE_2D, image.texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  // Binding comes before attaching, since the texture is attached to whichever framebuffer is
  // bound. The new image is still the bound target on return.
  image.BindAsTarget();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.texture.Name(), 0);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  return image;
}

Image Image::FromPixels(glm::ivec2 size, std::span<const Color32> pixels, const Mipmaps& mipmaps) {
  // The full picture counts as a level, so two mipmaps make three levels.
  const int levels = 1 + static_cast<int>(mipmaps.size());
  Image image{.texture = Handle(Handle::Kind::Texture), .size = size, .mipmapped = !mipmaps.empty(), .levels = levels};
  glBindTexture(GL_TEXTURE_2D, image.texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  image.Rewrite(pixels, mipmaps);
  return image;
}

bool Image::Fits(glm::ivec2 picture_size, const Mipmaps& mipmaps) const {
  // The first test rejects a texture that has outlived its surface, even if its size and levels
  // match.
  return texture.IsAlive() && size == picture_size && levels == 1 + static_cast<int>(mipmaps.size());
}

void Image::Rewrite(std::span<const Color32> pixels, const Mipmaps& mipmaps) const {
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glm::ivec2 level_size = size;
  int level = 0;
  // The storage fixed each level's size when it was made, so each smaller picture must hold
  // exactly the pixels of its halved size, in order from the largest.
  for (const std::vector<Color32>& smaller : mipmaps) {
    level_size = HalfSize(level_size);
    glTexSubImage2D(GL_TEXTURE_2D, ++level, 0, 0, level_size.x, level_size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    smaller.data());
  }
}

void Image::BindAsTarget() const {
  ResolveBeforeUse(this);
  BindTarget(framebuffer, size);
}

std::vector<Color32> Image::ReadPixels() const {
  ResolveBeforeUse(this);
  std::vector<Color32> pixels(static_cast<size_t>(size.x) * size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void Image::StretchInto(const Image& destination) const {
  ResolveBeforeUse(this);
  ResolveBeforeUse(&destination);
  Blit(framebuffer, size, destination.framebuffer.Name(), {0, 0}, destination.size);
}

void Image::CopyInto(const Image& destination, glm::ivec2 corner) const {
  ResolveBeforeUse(this);
  ResolveBeforeUse(&destination);
  // Cuts off what would pass the far edges: 50 pixels wide at corner 80 of a destination 100 wide
  // leaves 20. The same part is used on both sides, so nothing is scaled.
  const glm::ivec2 part = glm::min(size, destination.size - corner);
  Blit(framebuffer, part, destination.framebuffer.Name(), corner, part);
}

void FitImage(Image& image, glm::ivec2 size) {
  if (image.size == size) return;
  // A pending resolve knows the image by its address, which stays the same while its handles are
  // replaced. Put off any longer, it would draw into the new, blank picture.
  ResolveBeforeUse(&image);
  image = Image::Blank(size);
}

void ResolveBeforeSampling(const Image& image) {
  if (!context.resolves.empty()) ResolveBeforeUse(&image);
}

Workspace::Workspace(glm::ivec2 workspace_size, int workspace_samples)
    : size(workspace_size), samples(workspace_samples) {
  GLint most_samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most_samples);
  // The attachments below go to the framebuffer bound here. It stays bound on return, which
  // `SamplePlaces` depends on.
  BindTarget(framebuffer, size);
  // For sides that are powers of two, a software rasteriser would spend a tenth of a second on a second way to resolve.
  const auto padded = [](unsigned side) { return side + std::has_single_bit(side); };
  // A side of 256 gets room for 257, and one of 300 stays 300. `size` keeps the unpadded value,
  // and the viewport and copies go by that.
  const glm::ivec2 room{padded(size.x), padded(size.y)};
  const auto attach = [&](const Handle& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, most_samples), format, room.x, room.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Workspace::BindAsTarget(glm::ivec2 picture_size, glm::ivec2 corner) const {
  ResolveBeforeUse(this);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  // The viewport spans the whole picture, shifted so that the tile's corner lands at 0. For a tile
  // at x = 256 of a picture 1024 wide it runs from -256 to 768, and what falls outside the
  // workspace is cut off.
  glViewport(-corner.x, -corner.y, picture_size.x, picture_size.y);
}

void Workspace::ResolveInto(const Image& destination) const {
  ResolveBeforeUse(this);
  ResolveBeforeUse(&destination);
  // OpenGL ES resolves samples only between equal rectangles, so both sides start at the bottom
  // left with the same part.
  const glm::ivec2 part = glm::min(size, destination.size);
  Blit(framebuffer, part, destination.framebuffer.Name(), {0, 0}, part);
}

void Workspace::ResolveLater(const Image& destination) const {
  // Earlier resolves of either are done first, so no workspace or image is ever in two pending
  // ones, and their order cannot matter.
  ResolveBeforeUse(this);
  ResolveBeforeUse(&destination);
  context.resolves.push_back({this, &destination});
}

/// Whether the device speaks OpenGL ES of at least that version, such as 32 for 3.2.
bool HasVersion(int least) {
  CurrentSurface();
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  int minor = 0;
  // "OpenGL ES 3.2" gives 3 * 10 + 2 = 32. A missing or differently worded version counts as too
  // old.
  return version && std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) == 2 && major * 10 + minor >= least;
}

bool CopiesSamples() {
  // Version 3.2 is the first with `glCopyImageSubData`, which `CopyInto` needs. The answer is kept
  // for the run.
  if (!context.copies_samples) context.copies_samples = HasVersion(32);
  return *context.copies_samples;
}

std::span<const Vec2> SamplePlaces(int samples) {
  const auto found = context.sample_places.find(samples);
  if (found != context.sample_places.end()) return found->second;
  // The entry is made before the answer is known, so an empty one is remembered too and not asked
  // for again. Spans handed out stay valid as other counts are added, because a map does not move
  // its entries.
  std::vector<Vec2>& places = context.sample_places[samples];
  if (samples <= 1) return places = {Vec2(0.5f)};
  // `glGetMultisamplefv` came with version 3.1.
  if (!HasVersion(31)) return places;

  // Asked of a small workspace like the real ones, leaving the drawing where it was.
  GLint drawn = 0;
  GLint read = 0;
  GLint renderbuffer = 0;
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  {
    // Its constructor leaves it bound, so the queries below are about it. The block ends its life
    // before the old bindings are restored, as deleting a bound framebuffer resets the binding.
    const Workspace probe({1, 1}, samples);
    GLint taken = 0;
    glGetIntegerv(GL_SAMPLES, &taken);
    if (taken <= 1) {
      places = {Vec2(0.5f)};
    } else if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
      // The device may take another number of samples than was asked for, so its own count decides
      // how many places there are.
      places.resize(static_cast<size_t>(taken));
      for (GLuint sample = 0; sample < places.size(); ++sample) {
        // Writes two floats, filling `x` and the `y` after it.
        glGetMultisamplefv(GL_SAMPLE_POSITION, sample, &places[sample].x);
      }
    }
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  return places;
}

void Workspace::CopyInto(const Workspace& other) const {
  ResolveBeforeUse(this);
  // Needed as `other` is about to be overwritten, and a pending resolve from it must still get the
  // old samples.
  ResolveBeforeUse(&other);
  // A blit may not draw into samples, but a copy of their memory may.
  const glm::ivec2 part = glm::min(size, other.size);
  for (const auto& [from, to] : {std::pair{&color, &other.color}, {&depth, &other.depth}}) {
    glCopyImageSubData(from->Name(), GL_RENDERBUFFER, 0, 0, 0, 0, to->Name(), GL_RENDERBUFFER, 0, 0, 0, 0, part.x,
                       part.y, 1);
  }
}

void Workspace::TradeWith(Workspace& other) {
  // A resolve that was put off goes with the samples that it reads, so that neither waits for them now.
  for (Resolve& resolve : context.resolves) {
    // If a resolve from this one into an image is pending, it names `other` after the trade, where
    // its samples then are. Size and sample count are not traded, hence the need for them to
    // match.
    if (resolve.workspace == this) {
      resolve.workspace = &other;
    } else if (resolve.workspace == &other) {
      resolve.workspace = this;
    }
  }
  std::swap(framebuffer, other.framebuffer);
  std::swap(color, other.color);
  std::swap(depth, other.depth);
}

void ResolveLateOnes() {
  if (context.resolves.empty()) return;
  // This may come in the middle of drawing, which goes on where it was.
  GLint drawn = 0;
  GLint read = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  // The list is emptied before the loop, because `ResolveInto` checks it again through
  // `ResolveBeforeUse` and would otherwise come back here without end. The viewport needs no
  // restoring, as blits neither use nor change it.
  for (const Resolve& resolve : std::exchange(context.resolves, {})) {
    resolve.workspace->ResolveInto(*resolve.destination);
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}

std::shared_ptr<Geometry> Geometry::Create() {
  auto geometry = std::make_shared<Geometry>();
  context.geometries.push_back(geometry);
  return geometry;
}

void ReleaseIdleGeometry() {
  constexpr int kIdleFrames = 600;
  std::erase_if(context.geometries, [](const std::weak_ptr<Geometry>& entry) {
    const std::shared_ptr<Geometry> geometry = entry.lock();
    // One last drawn in frame 100 is kept in frame 699 and released in frame 700.
    if (geometry && Time.Frame() - geometry->frame < kIdleFrames) return false;
    // The handles are swapped into the temporary, whose end deletes the buffers. Holders keep the
    // object, but its handles are no longer alive and its entry leaves the list.
    if (geometry) *geometry = {{}, {}, {}, {}, {}, {}};
    return true;
  });
}

void Geometry::SetShape(std::span<const Vec3> new_positions, std::span<const Vec3> new_normals) {
  // The vertex array records the attribute settings that follow, so it must be bound first.
  glBindVertexArray(vertex_array.Name());
  SetAttribute(kPosition, positions, new_positions, 3, GL_FLOAT);
  SetAttribute(kNormal, normals, new_normals, 3, GL_FLOAT);
}

void Geometry::SetLayout(std::span<const Vec2> new_uvs, std::span<const Color32> new_colors) {
  glBindVertexArray(vertex_array.Name());
  SetAttribute(kUv, uvs, new_uvs, 2, GL_FLOAT);
  SetAttribute(kColor, colors, new_colors, 4, GL_UNSIGNED_BYTE);
}

void Geometry::SetIndexes(std::span<const int> triangles) {
  // The index buffer's binding belongs to the vertex array too; in the other order it would be
  // recorded in whichever array was bound before.
  glBindVertexArray(vertex_array.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexes.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(),
               GL_STATIC_DRAW);
}

void ShowInWindow(const Image& picture, glm::ivec2 corner, const Color& bars) {
  ResolveBeforeUse(&picture);
  // Framebuffer 0 is the window's own. It is cleared whole before the picture is laid over it,
  // which leaves the bars around it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(bars.r, bars.g, bars.b, bars.a);
  glClear(GL_COLOR_BUFFER_BIT);
  Blit(picture.framebuffer, picture.size, 0, corner, picture.size);
}

void Flush() { glFlush(); }

Handover::~Handover() {
  if (fence_) glDeleteSync(static_cast<GLsync>(fence_));
}

void Handover::Now() {
  // An earlier fence is dropped even if it has not been reached, so `IsDone` tells of the latest
  // handover alone.
  if (fence_) glDeleteSync(static_cast<GLsync>(fence_));
  fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Without this the fence might never reach the device, since `IsDone` does not ask for a flush
  // itself.
  glFlush();
}

bool Handover::IsDone() {
  if (!fence_) return true;
  const GLenum state = glClientWaitSync(static_cast<GLsync>(fence_), 0, 0);
  // With a timeout of zero the wait returns at once. Any other result, even a failed wait, counts
  // as done, so a caller that keeps asking is not held up forever.
  if (state == GL_TIMEOUT_EXPIRED) return false;
  glDeleteSync(static_cast<GLsync>(fence_));
  fence_ = nullptr;
  return true;
}

void Finish() { glFinish(); }

}  // namespace engine::gpu
