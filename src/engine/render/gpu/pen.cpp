/*
 * Turns recorded items, one at a time, into draw calls on whatever target is bound. Prepare and
 * then Bake come first for an item, since both may bind another target, and flat geometry and
 * visible indexes must be loaded before a Draw that uses them. Draw picks a shader variant from
 * the item, its material and the light, binds the textures, sets blending and depth, and ends in
 * DrawTriangles. Baked images are kept by surface and inputs, so that Draw finds what Bake made.
 */
#include "engine/render/gpu/pen.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/math/normal_matrix.h"
#include "engine/render/posed_mesh.h"
#include "engine/time/clock.h"

namespace engine::gpu {
namespace {

using SlotType = SurfaceSource::Slot::Type;

constexpr size_t kMainTextureSlot = 0;
constexpr glm::ivec2 kBakedSize{256, 256};
/// Up to here, lighting.glsl mirrors nothing of the room.
constexpr float kMatteSmoothness = 0.55f;

// Repeating adds 2 and mipmaps add 1, so a repeating texture without mipmaps uses sampler 2 of 0
// to 3.
size_t SamplerIndex(bool repeats, bool mipmapped) { return (repeats ? 2 : 0) + (mipmapped ? 1 : 0); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Alpha adds up the target's coverage apart from its colour: 0.5 drawn over 0.5 leaves 0.5 + 0.5 *
// 0.5 = 0.75. Additive and Multiply leave the target's alpha as it was.
void SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque && blend != Blend::Cutout);
  if (blend == Blend::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  if (blend == Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
}

void SetPlainState() {
  for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SAMPLE_ALPHA_TO_COVERAGE}) {
    glDisable(capability);
  }
}

void SetMatrix(int uniform, const Mat4& matrix) { glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(matrix)); }

// The item's own texture replaces the material's in the main slot. Null means an empty slot, for
// which the shader gets a constant.
const Texture* TextureIn(const SurfaceSource& surface, size_t index, const DrawItem& item,
                         const MaterialState& material) {
  if (index == kMainTextureSlot && item.texture) return item.texture.get();
  if (surface.slots[index].type != SlotType::Texture) return nullptr;
  const MaterialState::Slot* slot = material.Find(surface.slots[index].name);
  return slot ? slot->texture.get() : nullptr;
}

// The match has to be exact, because the studio variant has the default light direction written
// into its source as a constant.
bool HasStudioLight(const ViewSetup& view) {
  const ViewSetup studio;
  return view.to_light == studio.to_light && view.light_color == studio.light_color &&
         view.ambient_color == studio.ambient_color;
}

}  // namespace

const Mesh& ShapeOf(const DrawItem& item) { return item.pose ? item.posed->Update(item.mesh, item.pose) : *item.mesh; }

bool WritesDepth(const DrawItem& item) {
  return item.mesh && item.material->depth_test &&
         (!item.material->IsTransparent() || item.material->always_writes_depth);
}

Pen::Pen() {
  for (const bool repeats : {false, true}) {
    for (const bool mipmapped : {false, true}) {
      const GLuint sampler = (samplers_[SamplerIndex(repeats, mipmapped)] = Handle(Handle::Kind::Sampler)).Name();
      // Blending two mipmaps would double the cost of every texture on a software rasteriser.
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }

  glBindVertexArray(flat_array_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, flat_vertices_.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, flat_indexes_.Name());
  const auto describe = [](Attribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // The graphics library takes a buffer's offsets as pointers.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(FlatVertex),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  };
  describe(kPosition, 3, GL_FLOAT, offsetof(FlatVertex, position));
  describe(kUv, 2, GL_FLOAT, offsetof(FlatVertex, uv));
  describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
  describe(kRamp, 2, GL_FLOAT, offsetof(FlatVertex, ramp));

  // These constants stand in wherever a vertex array has no such attribute enabled, such as the
  // normal of flat geometry. They belong to the context, not to the array.
  glVertexAttrib3f(kNormal, 0, 0, -1);
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  glPolygonOffset(-1.0f, -8.0f);
}

void Pen::Prepare(const DrawItem& item) {
  // A missing surface is found here, so that its item is left out before the culler or the bake looks at it.
  if (item.material) shaders_.Surface(item.material->surface);
  for (const Texture* texture : item.Textures()) texture->OnDevice();
  if (item.mesh) ShapeOf(item).OnDevice();
}

// Fills the cache and drops the result. UseProgram asks BakedFor again while drawing and must find
// the image by then, as making it there would bind another target in mid-draw.
void Pen::Bake(const DrawItem& item) {
  if (!item.material) return;
  if (const SurfaceSource& surface = shaders_.Surface(item.material->surface); surface.bakes) BakedFor(item, surface);
}

// Finds the image by its surface and inputs. On a miss, the surface's baking variant is drawn into
// an image that has fallen out of use, or into a new one.
const Image& Pen::BakedFor(const DrawItem& item, const SurfaceSource& surface) {
  std::vector<Baked::Input> inputs;
  for (const SurfaceSource::Slot& declared : surface.slots) {
    const MaterialState::Slot* slot = declared.type == SlotType::Texture ? item.material->Find(declared.name) : nullptr;
    // Each slot gets an entry, so that positions match. A slot that the bake does not read keeps
    // this blank one, and changing its texture causes no new bake. The revision catches a texture
    // whose contents changed.
    Baked::Input& input = inputs.emplace_back(Baked::Input{.placement = kUntiled});
    if (slot && slot->texture && declared.baked) input = {slot->texture, slot->texture->Revision(), slot->value};
  }

  auto baked =
      std::ranges::find_if(baked_, [&](const Baked& old) { return old.surface == &surface && old.inputs == inputs; });
  if (baked == baked_.end()) {
    // In frame 10, an image last needed in frame 8 may be overwritten, but one from frame 9 may
    // still be wanted in this frame.
    baked = std::ranges::find_if(baked_, [](const Baked& old) { return old.frame < Time.Frame() - 1; });
    if (baked == baked_.end()) baked = baked_.insert(baked, {.image = Image::Blank(kBakedSize)});
    // The variant is selected before the target is bound, since bringing its textures to the
    // device may bind another target.
    UseVariant({.surface = &surface, .baking = true, .flat = true}, item, *item.material);
    baked->image.BindAsTarget();
    CoverTarget();
    // The key is written after the drawing, so a fault in UseVariant leaves a new entry without a
    // surface, which no look-up matches.
    baked->surface = &surface;
    baked->inputs = std::move(inputs);
  }
  baked->frame = Time.Frame();
  return baked->image;
}

void Pen::LoadFlatGeometry(const DrawList& list) {
  if (list.Indexes().empty()) return;
  const auto load = [](GLenum target, const auto& values) {
    glBufferData(target, static_cast<GLsizeiptr>(std::span(values).size_bytes()), values.data(), GL_STREAM_DRAW);
  };
  glBindVertexArray(flat_array_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, flat_vertices_.Name());
  load(GL_ARRAY_BUFFER, list.Vertices());
  load(GL_ELEMENT_ARRAY_BUFFER, list.Indexes());
}

void Pen::LoadVisibleIndexes(std::span<const std::uint32_t> indexes) {
  // The index binding is stored in whichever vertex array is bound. Binding the one without
  // attributes keeps a mesh's array from being pointed at these indexes.
  glBindVertexArray(no_vertices_.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, visible_indexes_.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexes.size_bytes()), indexes.data(), GL_STREAM_DRAW);
}

// Splits indexes that were sorted by shadow: first 30, count 90 and in_shadow 60 become {30, 60}
// with the look-up and {90, 30} without. An empty half is skipped. in_shadow must not exceed the
// count, or the subtraction would wrap.
void Pen::Draw(const DrawItem& item, const ViewSetup& view, const TargetState& state, const VisiblePart& part) {
  if (part.indexes && part.in_shadow) {
    // The triangles that the shadow may darken, and then the rest, which are spared its look-up.
    const VisiblePart::Indexes all = *part.indexes;
    const size_t in_shadow = *part.in_shadow;
    VisiblePart some = part;
    some.in_shadow.reset();
    for (const bool shadowed : {true, false}) {
      some.indexes = shadowed ? VisiblePart::Indexes{all.first, in_shadow}
                              : VisiblePart::Indexes{all.first + in_shadow, all.count - in_shadow};
      if (!some.IsEmpty()) DrawPart(item, view, state, some, shadowed);
    }
    return;
  }
  DrawPart(item, view, state, part, std::nullopt);
}

void Pen::DrawPart(const DrawItem& item, const ViewSetup& view, const TargetState& state, const VisiblePart& part,
                   std::optional<bool> shadowed) {
  const MaterialState& material = item.material ? *item.material : plain_flat_;
  const Program& program = UseProgram(item, material, view, state, shadowed);
  const Mat4 model_view = view.view * item.world;
  SetMatrix(program.model_view, model_view);
  SetMatrix(program.projection, view.projection);
  SetMatrix(program.world, item.world);
  glUniform2f(program.pixel_size, 1.0f / static_cast<float>(state.size.x), 1.0f / static_cast<float>(state.size.y));
  if (state.blurred_screen) BindImage(kScreenUnit, *state.blurred_screen, Texture::Wrap::Clamp);

  SetBlend(material.blend);
  Switch(GL_SAMPLE_ALPHA_TO_COVERAGE, material.blend == Blend::Cutout && state.multisampled);
  // With no depth in the target yet, the test could reject nothing and is left out. An item that
  // writes depth needs it all the same, because OpenGL writes none with the test off.
  Switch(GL_DEPTH_TEST, item.depth_test && (state.has_depth || WritesDepth(item)));
  glDepthMask(WritesDepth(item));
  Switch(GL_POLYGON_OFFSET_FILL, material.decal);
  Switch(GL_CULL_FACE, item.mesh && !material.double_sided);

  if (!item.mesh) {
    glBindVertexArray(flat_array_.Name());
    return DrawTriangles(item.first_index, item.index_count, part, state.band);
  }
  glUniformMatrix3fv(program.normal_matrix, 1, GL_FALSE, glm::value_ptr(NormalMatrix(model_view)));
  glUniform3fv(program.to_light, 1, glm::value_ptr(view.to_light));
  glUniform3fv(program.light_color, 1, glm::value_ptr(view.light_color));
  glUniform3fv(program.ambient_color, 1, glm::value_ptr(view.ambient_color));
  if (program.shadow_matrix >= 0) {
    SetMatrix(program.shadow_matrix, state.shadow.from_view);
    BindImage(kShadowUnit, *state.shadow.map, Texture::Wrap::Clamp);
  }
  // In a left-handed world an outward face is seen clockwise, unless it is mirrored.
  glFrontFace(glm::determinant(glm::mat3(item.world)) < 0.0f ? GL_CCW : GL_CW);
  DrawSubMesh(item, part, state.band);
}

const Program& Pen::UseProgram(const DrawItem& item, const MaterialState& material, const ViewSetup& view,
                               const TargetState& state, std::optional<bool> shadowed) {
  const SurfaceSource& surface = shaders_.Surface(material.surface);
  Variant variant{.surface = &surface, .blend = material.blend, .flat = !item.mesh};
  if (item.mesh && material.shading != Shading::Unlit) {
    // A displaced item counts as within the shadow's reach, since its mesh does not tell where the
    // vertices end up. If Draw has split the item, its answer wins. An item with shadow_bounds is
    // never shadowed.
    variant.shading = material.shading;
    // What the shadow cannot reach gets all the light, and is spared the look-up of the map.
    variant.shadowed =
        state.shadow.map && !item.shadow_bounds &&
        shadowed.value_or(Displaces(item) || state.shadow.reach.MeetsShape(ShapeOf(item), item.sub_mesh,
                                                                           state.shadow.world_to_light * item.world));
    variant.studio_light = HasStudioLight(view);
    const bool is_plain = material.shading == Shading::Standard || material.shading == Shading::Glass;
    // A _Smoothness of 0.55 is still matte, while 0.6 is glossy. A surface that sets smoothness in
    // its code counts as glossy, since its values are not known here.
    variant.metallic = is_plain && material.ValueOr("_Metallic", Vec4(0.0f)).x > 0.0f;
    variant.glossy = (is_plain || material.shading == Shading::Skin) &&
                     (surface.sets_smoothness || material.ValueOr("_Smoothness", Vec4(0.0f)).x > kMatteSmoothness);
  }
  // This goes before UseVariant, because a miss in the cache makes the baking program current and
  // binds its textures.
  if (surface.bakes) BindImage(kBakedUnit, BakedFor(item, surface), Texture::Wrap::Clamp);
  return UseVariant(variant, item, material);
}

// Adds what depends on the textures to the variant, then makes its program current and sets the
// slots. Bit i of filled_slots is slot i, so slots 0 and 2 filled give 5.
const Program& Pen::UseVariant(Variant variant, const DrawItem& item, const MaterialState& material) {
  const SurfaceSource& surface = *variant.surface;
  for (size_t i = 0; i < surface.slots.size(); ++i) {
    const Texture* texture = TextureIn(surface, i, item, material);
    if (texture) variant.filled_slots |= 1u << i;
    if (texture && i == kMainTextureSlot) variant.premultiplied = texture->IsPremultiplied();
  }

  const Program& program = shaders_.For(variant);
  glUseProgram(program.handle.Name());
  for (size_t i = 0; i < surface.slots.size(); ++i) {
    const Program::SlotUniform uniform = program.slots[i];
    if (uniform.value < 0 && uniform.unit < 0) continue;
    const SurfaceSource::Slot& declared = surface.slots[i];
    const Vec4 value =
        material.ValueOr(declared.name, declared.type == SlotType::Texture ? kUntiled : declared.fallback);
    if (declared.type == SlotType::Float) {
      glUniform1f(uniform.value, value.x);
    } else {
      glUniform4fv(uniform.value, 1, glm::value_ptr(value));
    }
    if (uniform.unit < 0) continue;
    // Only a filled slot has a sampler, and the program was chosen by filled_slots, so the texture
    // is not null here.
    const Texture* texture = TextureIn(surface, i, item, material);
    BindImage(uniform.unit, texture->OnDevice(), texture == item.texture.get() ? Texture::Wrap::Clamp : texture->wrap);
  }
  return program;
}

void Pen::DrawShadowCaster(const DrawItem& item, const Mat4& world_to_map) {
  const Program& program = shaders_.Pass("shadow_caster");
  glUseProgram(program.handle.Name());
  SetMatrix(program.shadow_matrix, world_to_map * item.world);
  SetPlainState();
  glEnable(GL_BLEND);
  // Where casters overlap, the map keeps the larger value of each channel, whatever the order they
  // are drawn in.
  glBlendEquation(GL_MAX);
  DrawSubMesh(item, {}, {});
  // SetBlend sets only the factors, so the usual equation has to be put back here.
  glBlendEquation(GL_FUNC_ADD);
}

void Pen::Smear(const Image& source, Vec2 step) {
  const Program& program = shaders_.Pass("smear");
  glUseProgram(program.handle.Name());
  glUniform2f(program.Uniform("uStep"), step.x, step.y);
  BindImage(kScreenUnit, source, Texture::Wrap::Clamp);
  CoverTarget();
}

void Pen::SmoothEdges(const Image& source) {
  glUseProgram(shaders_.Pass("fxaa").handle.Name());
  BindImage(kScreenUnit, source, Texture::Wrap::Clamp);
  CoverTarget();
}

// No attributes are enabled, so the vertex shader has to work out the three corners by itself. The
// program and the target must be bound already.
void Pen::CoverTarget() {
  SetPlainState();
  glBindVertexArray(no_vertices_.Name());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++statistics.draw_calls;
}

// The sampler bound to the unit overrides the texture's own filter and wrap, so one image can
// repeat in one draw and be clamped in another.
void Pen::BindImage(int unit, const Image& image, Texture::Wrap wrap) {
  ResolveBeforeSampling(image);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, image.texture.Name());
  glBindSampler(unit, samplers_[SamplerIndex(wrap == Texture::Wrap::Repeat, image.mipmapped)].Name());
}

void Pen::DrawSubMesh(const DrawItem& item, const VisiblePart& part, const Rect& band) {
  const Mesh& mesh = ShapeOf(item);
  if (item.sub_mesh >= mesh.SubMeshCount()) return;  // The mesh was edited after the recording.
  const Geometry& geometry = mesh.OnDevice(!part.indexes);
  glBindVertexArray(geometry.vertex_array.Name());
  // Bound at each draw, as the mesh's vertex array remembers whichever index buffer it was last
  // drawn with.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, (part.indexes ? visible_indexes_ : geometry.indexes).Name());
  if (part.indexes) return DrawTriangles(part.indexes->first, part.indexes->count, part, band);
  const std::span<const int> indexes = mesh.SubMesh(item.sub_mesh);
  DrawTriangles(indexes.data() - mesh.Triangles().data(), indexes.size(), part, band);
}

void Pen::DrawTriangles(size_t first_index, size_t index_count, const VisiblePart& part, const Rect& band) {
  const auto draw = [&] {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first_index * sizeof(GLuint)));  // NOLINT(performance-no-int-to-ptr)
    statistics.triangles += static_cast<int>(index_count / 3);
    ++statistics.draw_calls;
  };
  if (!part.areas) return draw();
  glEnable(GL_SCISSOR_TEST);
  // The scissor counts from the band's corner: with a band from (0, 256), an area from (10, 300)
  // starts at (10, 44). An area that merely touches the band is skipped. Each one repeats the
  // whole draw, so overlapping areas would blend twice.
  for (const Rect& area : *part.areas) {
    if (glm::any(glm::lessThanEqual(area.max, band.min)) || glm::any(glm::greaterThanEqual(area.min, band.max)))
      continue;
    const glm::ivec2 corner = area.min - band.min;
    const glm::ivec2 size = area.Size();
    glScissor(corner.x, corner.y, size.x, size.y);
    draw();
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gpu
